/*
 * Fills the search criteria lists by running stored procedures on the database the object was
 * built with. The text lists read one column of an opened query through `sutun`, after a starting
 * list that gives either a leading blank item or none. The category functions hand back the opened
 * query itself, which the caller then owns and reads.
 */
#include "catalogue/core/arama/kriterlisteleri.h"

#include "app/core/db/query.h"

namespace katalog {

namespace {

// The texts of one column of an open query, after `bas`.
QStringList sutun(db::Query& q, const QString& alan, QStringList bas) {
    // Walks every row from the first, so the query must already be open; with no rows the starting
    // list comes back unchanged.
    for (q.first(); !q.eof(); q.next())
        bas << q.fieldByName(alan).asString();
    return bas;
}

std::unique_ptr<db::Query> ac(db::Database& db, const QString& sql) {
    auto q = std::make_unique<db::Query>(db, sql);
    q->open();
    return q;
}

} // namespace

QStringList KriterListeleri::tedarikciler() {
    db::Query q(m_db, QStringLiteral("EXEC ap_Marka"));
    q.open();
    return sutun(q, QStringLiteral("MARKA"), {QString()});
}

QStringList KriterListeleri::aracMarkalari() {
    db::Query q(m_db, QStringLiteral("EXEC ap_AracMarka"));
    q.open();
    // The column is picked by position, the name of the procedure's first column; with no columns
    // value(0) gives an empty name.
    return sutun(q, q.fieldNames().value(0), {QString()});
}

QStringList KriterListeleri::aracModelleri(const QString& aracMarka) {
    db::Query q(m_db, QStringLiteral("EXEC ap_AracModel :MARKA"));
    q.setParam(QStringLiteral("MARKA"), db::ParamType::String, aracMarka);
    q.open();
    return sutun(q, q.fieldNames().value(0), {});
}

std::unique_ptr<db::Query> KriterListeleri::anaKategoriler() { return ac(m_db, QStringLiteral("EXEC ap_AnaKategori")); }

std::unique_ptr<db::Query> KriterListeleri::altKategoriler(const QString& anaKategoriKodu) {
    auto q = std::make_unique<db::Query>(m_db, QStringLiteral("EXEC ap_AltKategori :KOD"));
    // The code is sent with a % appended, e.g. "01" goes as "01%".
    q->setParam(QStringLiteral("KOD"), db::ParamType::String, QString(anaKategoriKodu + QLatin1Char('%')));
    q->open();
    return q;
}

std::unique_ptr<db::Query> KriterListeleri::altKategoriler2() { return ac(m_db, QStringLiteral("EXEC ap_AltKategori2")); }

} // namespace katalog
