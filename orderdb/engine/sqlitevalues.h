#pragma once

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

namespace orderdb {

// How a column's declared type asks its values to be read.
enum class ColumnKind { Plain, Boolean, DateTime };

ColumnKind columnKindOf(const char* declaredType);
QVariant readValue(sqlite3_stmt* stmt, int column, ColumnKind kind);
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// Text read and bound as UTF-16; NULL reads as an empty text.
QString valueText(sqlite3_value* value);
QString columnText(sqlite3_stmt* stmt, int column);
int bindText(sqlite3_stmt* stmt, int index, const QString& text);

// Dates are stored as text "yyyy-MM-dd HH:mm:ss.zzz", which sorts and compares as time.
QString dateTimeToText(const QDateTime& dt);
QDateTime textToDateTime(QStringView text);

} // namespace orderdb
