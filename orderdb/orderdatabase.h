#pragma once

#include "orderdb/demo/demoscale.h"

#include <QString>

namespace orderdb {

// The embedded order database file: created on first use with the schema and
// demo data, upgraded in place (after a backup copy) when this program's
// schema is newer, refused when the file is newer. Never replaced.
class OrderDatabase {
public:
    struct Outcome {
        bool created = false;
        int fromVersion = 0;
        int toVersion = 0;
        QString backupPath;  // set when an upgrade made a copy first
    };

    // The file in the user's data folder (or PS_ORDERDB when set).
    static QString defaultPath();

    // Makes `path` a database of the current schema. Throws db::DbError.
    static Outcome prepare(const QString& path, DemoScale scale = DemoScale::demo());
};

} // namespace orderdb
