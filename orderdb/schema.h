#pragma once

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
    // Applies the migrations after the file's version and then `afterwards`
    // (from, to), all in one transaction. Throws db::DbError when the file is
    // newer than this program; a failure leaves the file as it was.
    using Step = std::function<void(sqlite3* db, int fromVersion, int toVersion)>;
    static void upgrade(sqlite3* db, const Step& afterwards = {});
};

} // namespace orderdb
