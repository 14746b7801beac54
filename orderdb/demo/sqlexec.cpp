#include "orderdb/demo/sqlexec.h"

#include "app/core/db/dberror.h"

#include <sqlite3.h>

namespace orderdb {

void execSql(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw db::DbError(msg);
    }
}

} // namespace orderdb
