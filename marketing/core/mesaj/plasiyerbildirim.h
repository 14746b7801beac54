#pragma once

#include "app/core/db/resultset.h"

#include <memory>

namespace db {
class Database;
class Query;
}

namespace pazarlama {

// The representatives' notification list (qryPlasiyerBildirim):
// "EXEC ap_PlasiyerBildirim", columns BASLIK and ACIKLAMA.
class PlasiyerBildirimSorgusu {
public:
    explicit PlasiyerBildirimSorgusu(db::Database& db);
    ~PlasiyerBildirimSorgusu();

    // Closes the query, sets its text and opens it. Throws db::DbError.
    db::ResultSetPtr ac();
    db::Query& sorgu() { return *m_qry; }

private:
    std::unique_ptr<db::Query> m_qry;
};

} // namespace pazarlama
