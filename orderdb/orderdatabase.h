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
    // Several processes may prepare one file at the same time: they take
    // turns through a lock file beside it (lockPath), so exactly one creates
    // or upgrades it (and makes the one backup).
    static Outcome prepare(const QString& path, DemoScale scale = DemoScale::demo());
    static QString lockPath(const QString& path);
};

} // namespace orderdb
