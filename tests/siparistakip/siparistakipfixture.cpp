/*
 * Seeds the order-tracking tests with order headers, order lines and ERP order lines through
 * KatalogFixture::sql, and reads query results back as text. Lines copy their customer from the
 * header, so siparisEkle must run for an order before satirEkle adds its lines. ac runs a
 * parameterised statement and sutun flattens one of its columns, while sepet gives a sorted
 * one-string-per-row view of a customer's basket.
 */
#include "tests/siparistakip/siparistakipfixture.h"

#include "app/core/db/query.h"

namespace takiptest {

// The day is no % 9 + 1, from 1 to 9, so it stays one digit after '2026-03-0'; for example, 110
// gives 2026-03-03.
void siparisEkle(KatalogFixture& f, const Siparis& s) {
    // The state decides the approval fields: H has no approver and every other state gets D01,
    // while only E gets a transferer and an approval time; an empty entegreNo or yanit is stored
    // as NULL.
    f.sql(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, onaylanmis, siparis_not, entegre_no, "
                         "siparis_yanit, genel_toplam, gonderen_id, onaylayan, aktaran, onay_tarih) VALUES (:NO, :CARI, "
                         "'2026-03-0' || (:NO % 9 + 1) || ' 10:00:00.000', :DURUM, :NOT, :ENTEGRE, :YANIT, :GENEL, "
                         "'GND', CASE WHEN :DURUM = 'H' THEN NULL ELSE 'D01' END, "
                         "CASE WHEN :DURUM = 'E' THEN 'D01' END, CASE WHEN :DURUM = 'E' THEN '2026-03-20 09:00:00.000' END)"),
          {{QStringLiteral("NO"), s.no},
           {QStringLiteral("CARI"), s.cari},
           {QStringLiteral("DURUM"), s.durum},
           {QStringLiteral("NOT"), s.not_},
           {QStringLiteral("ENTEGRE"), s.entegreNo.isEmpty() ? QVariant() : QVariant(s.entegreNo)},
           {QStringLiteral("YANIT"), s.yanit.isEmpty() ? QVariant() : QVariant(s.yanit)},
           {QStringLiteral("GENEL"), s.genelToplam}});
}

// INSERT … SELECT copies cari_kodu from the header, so a line whose order number has no header
// inserts nothing; the VAT rate is fixed at 20 and the writer at YAZAN, and zero amounts are
// stored as zero.
void satirEkle(KatalogFixture& f, qint64 siparisNo, int sira, const QString& stok, double miktar, double netFiyat,
               double netTutar, double kdvliTutar, const QString& not_) {
    f.sql(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, netfiyat, "
                         "net_tutar, kdvli_tutar, kdv_orani, kayit_id, sp_not) SELECT :NO, :SIRA, cari_kodu, :STOK, "
                         ":MIKTAR, :NET, :NETTUTAR, :KDVLI, 20, 'YAZAN', :NOT FROM tb_siparis WHERE siparis_no = :NO"),
          {{QStringLiteral("NO"), siparisNo},
           {QStringLiteral("SIRA"), sira},
           {QStringLiteral("STOK"), stok},
           {QStringLiteral("MIKTAR"), miktar},
           {QStringLiteral("NET"), netFiyat},
           {QStringLiteral("NETTUTAR"), netTutar},
           {QStringLiteral("KDVLI"), kdvliTutar},
           {QStringLiteral("NOT"), not_}});
}

// Both quantity columns take the ordered amount, and FIRMA_DOVTUT holds the delivered one; kind
// 'C', type '6' and warehouse 20 are fixed, the date is written as text with milliseconds, and an
// empty yedek6 becomes NULL.
void erpSatiriEkle(KatalogFixture& f, const ErpSatiri& s) {
    f.sql(QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, STHAR_GCMIK2, "
                         "STHAR_GCKOD, STHAR_TARIH, DEPO_KODU, STHAR_CARIKOD, STHAR_FTIRSIP, FIRMA_DOVTUT, STHAR_HTUR, "
                         "C_YEDEK6) VALUES (:SUBE, :STOK, :FIS, :SIRA, :MIK, :MIK, 'C', :TARIH, 20, :CARI, '6', :TESLIM, "
                         ":HTUR, :Y6)"),
          {{QStringLiteral("SUBE"), s.sube},
           {QStringLiteral("STOK"), s.stok},
           {QStringLiteral("FIS"), s.fisNo},
           {QStringLiteral("SIRA"), s.sira},
           {QStringLiteral("MIK"), s.siparis},
           {QStringLiteral("TARIH"), s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
           {QStringLiteral("CARI"), s.cari},
           {QStringLiteral("TESLIM"), s.teslim},
           {QStringLiteral("HTUR"), s.htur},
           {QStringLiteral("Y6"), s.yedek6.isEmpty() ? QVariant() : QVariant(s.yedek6)}});
}

// Each map entry is bound as a named parameter before the statement opens, and the result set is
// returned by value.
db::ResultSet ac(KatalogFixture& f, const QString& sql, const QVariantMap& degerler) {
    db::Query q(f.db(), sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return *q.result();
}

QStringList sutun(const db::ResultSet& r, const QString& ad) {
    QStringList out;
    const int c = r.columnIndex(ad);
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, c).toString();
    return out;
}

QStringList sepet(KatalogFixture& f, const QString& cari) {
    // IFNULL turns a NULL plasiyer_kodu or kayit_id into empty text so the row still forms, as in
    // "A|5.0|H||TB01".
    db::Query q(f.db(), QStringLiteral("SELECT stok_kodu || '|' || miktar || '|' || plasiyermi || '|' || "
                                       "IFNULL(plasiyer_kodu, '') || '|' || IFNULL(kayit_id, '') FROM TB_SEPET "
                                       "WHERE cari_kodu = :CARI"));
    q.setParam(QStringLiteral("CARI"), cari);
    q.open();
    // The concatenation has no alias, so the column is found by the result's first column name.
    QStringList out = sutun(*q.result(), q.result()->columns().value(0));
    // Sorting makes comparisons independent of the order the table returns rows in.
    out.sort();
    return out;
}

} // namespace takiptest
