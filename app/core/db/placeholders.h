#pragma once

#include <QString>
#include <QStringList>

namespace db {

// ":NAME" placeholders of a statement, found outside string literals, quoted
// identifiers and comments, in order of appearance (a name may repeat).
struct PlaceholderScan {
    QString positionalSql;  // the statement with each placeholder replaced by '?'
    QStringList names;      // upper-cased, one entry per '?'
};

PlaceholderScan scanPlaceholders(const QString& sql);

} // namespace db
