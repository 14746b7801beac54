#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace orderdb {

// Runs SQLite statements on a raw handle; a failure throws db::DbError with
// SQLite's text.
void execSql(sqlite3* db, const char* sql);
// Runs one statement with values bound by position.
void execSql(sqlite3* db, const QByteArray& sql, std::initializer_list<QVariant> values);

// The first column of every row of a statement, as text (NULL as empty).
QStringList sqlColumn(sqlite3* db, const QByteArray& sql);

// One prepared statement, run many times: values are bound by position.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QByteArray& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Runs it once with these values and makes it ready for the next run.
    void run(std::initializer_list<QVariant> values);
    template <typename List> void runList(const List& values) {
        int i = 1;
        for (const auto& v : values)
            bind(i++, v);
        finish();
    }

    void bind(int index, const QVariant& value);
    // The next row of a query; false at its end.
    bool step();
    QString text(int column) const; // UTF-8 text, NULL as empty
    double number(int column) const;
    qint64 integer(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    void finish();

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace orderdb
