/*
 * Wraps the one query that lists the representatives' notifications; ac closes it first, so it can
 * be called again, and hands back the new result.
 */
#include "marketing/core/mesaj/plasiyerbildirim.h"

#include "app/core/db/query.h"

namespace pazarlama {

PlasiyerBildirimSorgusu::PlasiyerBildirimSorgusu(db::Database& db) : m_qry(std::make_unique<db::Query>(db)) {}

PlasiyerBildirimSorgusu::~PlasiyerBildirimSorgusu() = default;

db::ResultSetPtr PlasiyerBildirimSorgusu::ac() {
    m_qry->close();
    m_qry->setSql(QStringLiteral("EXEC ap_PlasiyerBildirim"));
    m_qry->open();
    return m_qry->result();
}

} // namespace pazarlama
