/*
 * Registers two order procedures: ap_SiparisToSepet copies an order's lines back into its
 * customer's basket, and ap_MSiparisBak lists a customer's open ERP order lines with product
 * details from the catalogue search. Both match stock and customer codes through kirpikAnahtar,
 * which trims a code and upper-cases it by Turkish rules, so "abc " and "ABC" compare equal. The
 * basket copy checks the order and the caller first, then merges repeated products in memory, then
 * updates or inserts one basket row per product. The listing uses a single filter twice, once for
 * the lines and once as the product search's subquery.
 */
#include "orderdb/procedures/siparistakip.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/katalogarama.h"
#include "orderdb/procedures/yardimci.h"

#include <QDateTime>

namespace orderdb {

namespace {

// A code as the database's Turkish case rules compare it, without its blanks.
QString kirpikAnahtar(const QString& kod) {
    return kodAnahtari(kod.trimmed());
}

db::ResultSet siparisToSepet(ProcCall& call) {
    // An unknown order number raises SQL state 42000 with code 50000 before anything is written.
    const qint64 siparisNo = call.integer(QStringLiteral("SIPNO"));
    const db::ResultSet baslik = call.query(QStringLiteral("SELECT cari_kodu FROM tb_siparis WHERE siparis_no = :NO"),
                                            {param("NO", siparisNo)});
    if (baslik.rowCount() == 0)
        throw db::DbError(QStringLiteral("Sipariş bulunamadı: %1").arg(siparisNo), QStringLiteral("42000"), 50000);
    const QString cari = baslik.at(0, 0).toString();
    // Only "E", in any case and with padding allowed, marks a sales representative. Empty or any
    // other text is handled as a customer user and triggers the ownership check.
    const bool plasiyer =
        call.text(QStringLiteral("PLASIYERMI")).trimmed().compare(u"E", Qt::CaseInsensitive) == 0;
    // A customer user writes as itself: another customer's order is not its to repeat.
    if (!plasiyer && kirpikAnahtar(call.text(QStringLiteral("KAYITID"))) != kirpikAnahtar(cari))
        throw db::DbError(QStringLiteral("Sipariş bu cariye ait değil: %1").arg(siparisNo), QStringLiteral("42000"),
                          50000);

    // One row per product, in the order's line order; the same product on
    // two lines is one basket row with both quantities.
    const db::ResultSet satirlar = call.query(
        QStringLiteral("SELECT stok_kodu, miktar, IFNULL(sp_not, '') FROM tb_siparisdetay WHERE siparis_no = :NO "
                       "ORDER BY SIRA, inckeyno"),
        {param("NO", siparisNo)});
    // One basket candidate: the product code as first seen, the summed quantity, and the note of
    // its first line.
    struct Urun {
        QString kod;
        double miktar = 0;
        QString not_;
    };
    QList<Urun> urunler;
    // Maps a code key to its index in urunler, so a product's first line fixes its position and
    // note and later lines only add quantity. For example, lines A 2, B 1, "a " 3 become A 5 and B
    // 1.
    QHash<QString, qsizetype> sira;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const QString kod = satirlar.at(r, 0).toString();
        const QString anahtar = kirpikAnahtar(kod);
        auto it = sira.constFind(anahtar);
        if (it == sira.cend()) {
            sira.insert(anahtar, urunler.size());
            // The note is cut to its first 35 characters.
            urunler.append({kod, satirlar.at(r, 1).toDouble(), satirlar.at(r, 2).toString().left(35)});
        } else {
            urunler[*it].miktar += satirlar.at(r, 1).toDouble();
        }
    }

    const QString plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    for (const Urun& u : urunler) {
        // The basket lookup compares the stored code with SQL equality, not kirpikAnahtar. When
        // several rows match, the one with the lowest inckeyno receives the quantity.
        const db::ResultSet var = call.query(
            QStringLiteral("SELECT inckeyno FROM TB_SEPET WHERE cari_kodu = :CARI AND stok_kodu = :STOK "
                           "ORDER BY inckeyno LIMIT 1"),
            {param("CARI", cari), param("STOK", u.kod)});
        if (var.rowCount() > 0) {
            call.query(QStringLiteral("UPDATE TB_SEPET SET miktar = miktar + :MIKTAR WHERE inckeyno = :KEY"),
                       {param("MIKTAR", u.miktar), param("KEY", var.at(0, 0).toLongLong())});
            continue;
        }
        // A new row records the caller's trimmed representative code, terminal and KAYITID, with
        // plasiyermi as "E" or "H".
        call.query(
            QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                           "terminal_no, kayit_id, sp_not) VALUES (:CARI, :STOK, :MIKTAR, :PM, :PK, :T, :KAYIT, "
                           ":NOT)"),
            {param("CARI", cari), param("STOK", u.kod), param("MIKTAR", u.miktar), param("PM", plasiyermi),
             param("PK", call.text(QStringLiteral("PLASIYERKODU")).trimmed()),
             param("T", call.integer(QStringLiteral("TERMINALNO"))),
             param("KAYIT", call.text(QStringLiteral("KAYITID")).trimmed()), param("NOT", u.not_)});
    }
    // The procedure returns no rows; its effect is the basket writes alone.
    return db::ResultSet();
}

// Turns a date argument into ISO date text so it can be compared with date(...) in SQL. Empty or
// unparsable input returns `bos` instead.
QString gunMetni(const QVariant& v, const QString& bos) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Text as the server reads a date literal: 'yyyyMMdd' or ISO.
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return bos;
    // yyyyMMdd is tried on the first 8 characters first. An ISO string fails there, because of its
    // dash, and is parsed on its first 10.
    QDate d = QDate::fromString(s.left(8), QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(Qt::ISODate) : bos;
}

db::ResultSet siparisBakiye(ProcCall& call) {
    const QString cari = call.text(QStringLiteral("CARKODS")).trimmed();
    // A single filter and parameter list serve both the line query and the product subquery, so
    // the products fetched are exactly those of the listed lines.
    const QString kosul = QStringLiteral(
        "t.STHAR_CARIKOD = :CARI AND t.STHAR_GCKOD = 'C' AND t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H' "
        "AND IFNULL(t.C_YEDEK6, '') <> 'P' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT "
        "AND date(t.STHAR_TARIH) BETWEEN :ILK AND :SON");
    // A missing or unreadable bound falls back to the widest range, so either end may be left
    // open.
    const db::ParamList kosulParametreleri = {
        param("CARI", cari), param("ILK", gunMetni(call.value(QStringLiteral("ILKTARIH")), QStringLiteral("1900-01-01"))),
        param("SON", gunMetni(call.value(QStringLiteral("SONTARIH")), QStringLiteral("9999-12-31")))};
    const db::ResultSet satirlar = call.query(
        QStringLiteral("SELECT t.FISNO, t.STHAR_TARIH, t.STOK_KODU, t.STHAR_GCMIK, t.FIRMA_DOVTUT, "
                       "ROUND(t.STHAR_GCMIK - t.FIRMA_DOVTUT, 4) FROM TBLSIPATRA t WHERE ") +
            kosul + QStringLiteral(" ORDER BY t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT"),
        kosulParametreleri);

    db::ResultSet sonuc(QStringList{QStringLiteral("FISNO"), QStringLiteral("sthar_tarih"), QStringLiteral("stok_kodu"),
                                    QStringLiteral("stok_Adi"), QStringLiteral("URETICI_KODU"), QStringLiteral("MARKA"),
                                    QStringLiteral("muadil"), QStringLiteral("muadil_kod"), QStringLiteral("STOK_DURUM"),
                                    QStringLiteral("STOK_BAKIYE"), QStringLiteral("STHAR_GCMIK"),
                                    QStringLiteral("TESLIMMIK"), QStringLiteral("KALANMIK")});
    // With no lines, only the column header is returned and the product search is not run.
    if (satirlar.rowCount() == 0)
        return sonuc;
    // The search's own columns for the products (what a customer sees).
    const KatalogSorgusu q = urunSorgusu(
        QStringLiteral("SELECT s.rowid FROM TBLSTSABIT s WHERE s.STOK_KODU IN (SELECT t.STOK_KODU FROM TBLSIPATRA t "
                       "WHERE ") + kosul + u')',
        kosulParametreleri, cari, true);
    const db::ResultSet urunler = call.query(q.sql, q.params);
    // Keys products by their code key. If two search rows share a key, QHash::insert keeps the
    // later one.
    const int uKod = urunler.columnIndex(QStringLiteral("stok_kodu"));
    QHash<QString, int> urunSatiri;
    for (int r = 0; r < urunler.rowCount(); ++r)
        urunSatiri.insert(kirpikAnahtar(urunler.at(r, uKod).toString()), r);
    // Looks a column up by name on each call. A product the search did not return (r = −1) or an
    // absent column yields a null QVariant instead of failing.
    const auto u = [&urunler](int r, const char* ad) -> QVariant {
        const int c = urunler.columnIndex(QString::fromLatin1(ad));
        return r < 0 || c < 0 ? QVariant() : urunler.at(r, c);
    };
    sonuc.reserveRows(satirlar.rowCount());
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const int p = urunSatiri.value(kirpikAnahtar(satirlar.at(r, 2).toString()), -1);
        // TESLIMMIK is FIRMA_DOVTUT, and KALANMIK is the difference rounded to 4 places in SQL.
        sonuc.appendRow({satirlar.at(r, 0), satirlar.at(r, 1), satirlar.at(r, 2), u(p, "stok_adi"),
                         u(p, "uretici_kodu"), u(p, "Marka"), u(p, "muadil"), u(p, "muadil_kod"), u(p, "stok_durum"),
                         u(p, "stok_bakiye"), satirlar.at(r, 3), satirlar.at(r, 4), satirlar.at(r, 5)});
    }
    return sonuc;
}

} // namespace

void registerSiparisTakipProcedures(ProcedureRegistry& registry) {
    using T = db::ParamType;
    registry.add(
        {QStringLiteral("ap_SiparisToSepet"),
         {girdi("SIPNO", T::Integer), girdi("PLASIYERMI", T::String), girdi("PLASIYERKODU", T::String),
          girdi("TERMINALNO", T::Integer), girdi("KAYITID", T::String)},
         siparisToSepet});
    registry.add(
        {QStringLiteral("ap_MSiparisBak"),
         {girdi("CARKODS", T::String), girdi("ILKTARIH", T::DateTime), girdi("SONTARIH", T::DateTime)},
         siparisBakiye,
         false});
}

} // namespace orderdb
