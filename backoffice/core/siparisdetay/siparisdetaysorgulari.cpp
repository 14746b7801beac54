/*
 * Runs the order detail's statements on the company database. Floats read from queries go through
 * ondalik to decimals before any arithmetic, and go back to double for the caller or the UPDATE.
 * altToplamHesapla and siparisSil do their reads and writes inside one db::Transaction, which is
 * committed only as their last step; the other functions run single statements.
 */
#include "backoffice/core/siparisdetay/siparisdetaysorgulari.h"

#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "backoffice/core/siparisdetay/kalemtutari.h"

#include <cmath>

namespace siparisdetay {

using db::ParamType;
using money::Decimal;

// Both sums are clamped to zero in SQL, so a customer without movements gets zeros. The balance is
// the absolute decimal difference: 150.10 debit and 200.30 credit give 50.20.
CariBakiye cariBakiye(db::Database& db, const QString& cariKod) {
    db::Query q(db);
    q.setSql(QStringList{QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "),
                         QStringLiteral(",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "),
                         QStringLiteral(" from tblcahar where cari_kod=:cari_kod")});
    q.setParam(QStringLiteral("cari_kod"), ParamType::String, cariKod);
    q.open();
    CariBakiye b;
    // An aggregate without GROUP BY returns one row, so this path only guards; it leaves all three
    // at zero.
    if (q.isEmpty())
        return b;
    const Decimal borc = ondalik(q.fieldByName(QStringLiteral("TBORC")).asFloat());
    const Decimal alacak = ondalik(q.fieldByName(QStringLiteral("TALACAK")).asFloat());
    const Decimal fark = borc - alacak;
    b.borc = borc.toDouble();
    b.alacak = alacak.toDouble();
    b.bakiye = (fark.sign() < 0 ? -fark : fark).toDouble();
    return b;
}

// The comma join keeps only lines whose stock code exists in tb_stoksabit; other lines count in
// neither sum. Both sums are rounded to six decimals before use.
std::optional<double> karMarji(db::Database& db, int siparisNo) {
    db::Query q(db);
    q.setSql(QStringList{
        QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam "
                       "from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no "),
        QStringLiteral("and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu")});
    q.setParam(QStringLiteral("siparis_no"), ParamType::String, QString::number(siparisNo));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const Decimal net = ondalik(q.fieldByName(QStringLiteral("nettoplam")).asFloat()).rounded(6);
    const Decimal alis = ondalik(q.fieldByName(QStringLiteral("alistoplam")).asFloat()).rounded(6);
    if (net.isZero())
        return std::nullopt; // nothing sold: no margin to score
    // Divided to eight places: net 200 and purchase 150 give 50 x 100 / 200 = 25, which puanHarfi
    // scores "C".
    return ((net - alis) * Decimal::fromInt(100)).divided(net, 8).toDouble();
}

// Bands are scanned upward and the first bound not below the margin wins: 5 gives "G", 5.01 gives
// "F", and a negative margin gives "H".
QString puanHarfi(double marj) {
    static const struct {
        int sinir;
        char harf;
    } bantlar[] = {{0, 'H'}, {5, 'G'}, {10, 'F'}, {15, 'E'}, {20, 'D'}, {25, 'C'}, {30, 'B'}};
    for (const auto& b : bantlar)
        if (marj <= b.sinir)
            return QString(QLatin1Char(b.harf));
    return QStringLiteral("A");
}

QString siparisPuani(db::Database& db, int siparisNo) {
    const std::optional<double> m = karMarji(db, siparisNo);
    return m ? puanHarfi(*m) : QString();
}

// The header's three general percentages are read first, because every line's iskontolu needs
// their combined factor.
void altToplamHesapla(db::Database& db, int siparisNo, const QString& cariKodu) {
    db::Transaction tx(db);
    db::Query h(db, QStringLiteral("select genel_isk1o,genel_isk2o,genel_isk3o from tb_siparis "
                                   "where siparis_no=:siparis_no"));
    h.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    h.open();
    if (h.isEmpty())
        throw db::DbError(QStringLiteral("%1 numaralı sipariş bulunamadı.").arg(siparisNo));
    const double o1 = h.fieldByName(QStringLiteral("genel_isk1o")).asFloat();
    const double o2 = h.fieldByName(QStringLiteral("genel_isk2o")).asFloat();
    const double o3 = h.fieldByName(QStringLiteral("genel_isk3o")).asFloat();
    const Decimal g = genelCarpan(o1, o2, o3);

    // Lines are matched on both the customer and the order, so a line carrying another customer
    // code stays out of the totals.
    db::Query k(db);
    k.setSql(QStringList{QStringLiteral("SELECT miktar,brutfiyat,isk1,isk2,isk3,isk4,isk5,isk6,kdv_orani"),
                         QStringLiteral(" from tb_siparisdetay"),
                         QStringLiteral("WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no")});
    k.setParam(QStringLiteral("cari_kodu"), ParamType::String, cariKodu);
    k.setParam(QStringLiteral("siparis_no"), ParamType::String, QString::number(siparisNo));
    k.open();
    // An order without lines gets zero totals written; only a missing header throws.
    SiparisToplami t;
    for (k.first(); !k.eof(); k.next()) {
        KalemGirdisi g1;
        g1.miktar = k.fieldByName(QStringLiteral("miktar")).asFloat();
        g1.brutFiyat = k.fieldByName(QStringLiteral("brutfiyat")).asFloat();
        for (int i = 0; i < 6; ++i)
            g1.isk[size_t(i)] = k.fieldByName(QStringLiteral("isk%1").arg(i + 1)).asFloat();
        g1.kdvOrani = k.fieldByName(QStringLiteral("kdv_orani")).asFloat();
        t.ekle(kalemTutari(g1, g));
    }
    // The general discount amounts come from the order-level net after line discounts, not from
    // per-line sums, each rounded on its own.
    const std::array<Decimal, 3> genel = genelIskontoTutarlari(t.brut - t.satirIskonto, o1, o2, o3);

    db::Query u(db);
    u.setSql(QStringLiteral(
        "UPDATE tb_siparis SET brut_toplam = :brut_toplam, kdv = :kdv, genel_toplam = :genel_toplam, "
        "iskonto = :iskonto, satir_iskonto = :satir_iskonto, net_toplam = :net_toplam, "
        "genel_isk1t = :genel_isk1t, genel_isk2t = :genel_isk2t, genel_isk3t = :genel_isk3t "
        "WHERE siparis_no = :siparis_no"));
    u.setParam(QStringLiteral("brut_toplam"), ParamType::Float, t.brut.toDouble());
    u.setParam(QStringLiteral("kdv"), ParamType::Float, t.kdv.toDouble());
    u.setParam(QStringLiteral("genel_toplam"), ParamType::Float, t.genelToplam().toDouble());
    u.setParam(QStringLiteral("iskonto"), ParamType::Float, t.iskonto.toDouble());
    u.setParam(QStringLiteral("satir_iskonto"), ParamType::Float, t.satirIskonto.toDouble());
    // net_toplam is the gross minus all discounts; genel_toplam adds the VAT to the same rounded
    // sums.
    u.setParam(QStringLiteral("net_toplam"), ParamType::Float, (t.brut - t.iskonto).toDouble());
    for (int i = 0; i < 3; ++i)
        u.setParam(QStringLiteral("genel_isk%1t").arg(i + 1), ParamType::Float, genel[size_t(i)].toDouble());
    u.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    u.execute();
    tx.commit();
}

// The header totals are not touched here; they change only when altToplamHesapla runs.
void satirSil(db::Database& db, qint64 incKeyNo) {
    db::Query q(db, QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno"));
    q.setParam(QStringLiteral("inckeyno"), ParamType::Integer, incKeyNo);
    q.execute();
}

// The order's state is not checked, so a repeated approval just rewrites the approver.
void muhasebeOnayla(db::Database& db, int siparisNo, const QString& kullaniciKodu) {
    db::Query q(db, QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan "
                                   "where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("onaylayan"), ParamType::String, kullaniciKodu);
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.execute();
}

bool siparisSil(db::Database& db, int siparisNo, const QString& kullaniciKodu) {
    // Read and write in one transaction: an order another user transferred
    // meanwhile keeps its transfer mark.
    db::Transaction tx(db);
    db::Query bekliyor(db, QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' "
                                          "and siparis_no=:siparis_no"));
    bekliyor.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    bekliyor.open();
    // Returns before commit, with nothing written.
    if (bekliyor.isEmpty())
        return false;
    // The order gets state 'S', with the user as approver and the server's time as approval time.
    db::Query q(db, QStringLiteral("update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,"
                                   "ONAY_TARIH =GETDATE() where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("ONAYLAYAN"), ParamType::String, kullaniciKodu);
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.execute();
    tx.commit();
    return true;
}

db::ResultSetPtr plasiyerler(db::Database& db) {
    db::Query q(db, QStringLiteral("EXEC ap_GetPlasiyer"));
    q.open();
    return q.result();
}

// Only the character count is checked; any 15-character text passes.
bool belgeNoGecerli(const QString& belgeNo) {
    return belgeNo.isEmpty() || belgeNo.size() == 15;
}

} // namespace siparisdetay
