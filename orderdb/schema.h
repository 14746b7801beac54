#pragma once

#include <QList>
#include <QString>
#include <functional>

struct sqlite3;

namespace orderdb {

// The versioned schema: resource files :/orderdb/schema/NNN_name.sql, applied
// in order; the file's version lives in PRAGMA user_version. A released
// migration is never edited: a change is a new file.
class Schema {
public:
    static int currentVersion();
    static int fileVersion(sqlite3* db);
    // Applies the migrations the file has not had, in order, and then
    // `afterwards` with their numbers, all in one transaction. Throws
    // db::DbError when the file is newer than this program; a failure leaves
    // the file as it was.
    using Step = std::function<void(sqlite3* db, const QList<int>& applied)>;
    static void upgrade(sqlite3* db, const Step& afterwards = {});
    static QList<int> pendingMigrations(sqlite3* db);
};

} // namespace orderdb
