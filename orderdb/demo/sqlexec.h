#pragma once

struct sqlite3;

namespace orderdb {

// Runs SQLite statements on a raw handle; a failure throws db::DbError with
// SQLite's text.
void execSql(sqlite3* db, const char* sql);

} // namespace orderdb
