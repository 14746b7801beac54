/*
 * Reads a product's stock movements and the lists around them: fiscal years, a product's previous
 * code and the customer accounts linked to one another. Each function opens its own parameterised
 * query on the given database. The two movement functions return the query's result set instead of
 * walking its rows.
 */
#include "catalogue/core/hareket/stokhareketleri.h"

#include "app/core/db/query.h"

namespace katalog {

namespace {

// An empty text becomes a null QVariant, so the parameter reaches the procedure as NULL.
QVariant bosIseNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

} // namespace

QList<MaliYil> maliYillar(db::Database& db) {
    db::Query q(db, QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"));
    q.open();
    QList<MaliYil> out;
    for (q.first(); !q.eof(); q.next())
        out.append({q.fieldByName(QStringLiteral("SIRKET")).asString(), q.fieldByName(QStringLiteral("YIL")).asString()});
    return out;
}

QString oncekiKod(db::Database& db, const QString& stokKodu) {
    db::Query q(db, QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"));
    q.setParam(QStringLiteral("STKODU"), stokKodu);
    q.open();
    // With no matching row the result is an empty string; a found code is trimmed of surrounding
    // spaces.
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("ONCEKI_KOD")).asString().trimmed();
}

QStringList hareketCarileri(db::Database& db, const QString& ayniCari, const QString& cariKodu) {
    // The AYNICARI <> '' condition makes an empty `ayniCari` match nothing, so ayniCari "" with
    // cariKodu "120.01" gives just ["120.01"].
    db::Query q(db, QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI"));
    q.setParam(QStringLiteral("AYNICARI"), ayniCari);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.fieldByName(QStringLiteral("CARI_KOD")).asString();
    if (out.isEmpty())
        out << cariKodu;
    return out;
}

db::ResultSetPtr stokHareketleri(db::Database& db, const QString& stokKodu, const QString& yil,
                                 const QString& plasiyerKodu) {
    db::Query q(db, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    // The branch code is always 0.
    q.setParam(QStringLiteral("SUBEKODU"), 0);
    q.setParam(QStringLiteral("YIL"), yil);
    q.setParam(QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu));
    q.open();
    return q.result();
}

db::ResultSetPtr cariStokHareketleri(db::Database& db, const QString& stokKodu, const QString& cariKod,
                                     const QString& yil, const QString& plasiyerKodu) {
    db::Query q(db, QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.setParam(QStringLiteral("YIL"), yil);
    q.setParam(QStringLiteral("PLASIYERKODU"), bosIseNull(plasiyerKodu));
    q.open();
    return q.result();
}

} // namespace katalog
