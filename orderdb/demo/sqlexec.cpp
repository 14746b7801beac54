/*
 * Helpers over the SQLite C API for the demo generator. The free functions run a whole script or
 * one statement with values bound by position. SqlStatement owns one prepared statement, which
 * run() binds, steps and resets so a loop can reuse it. Every SQLite failure is thrown as
 * db::DbError with SQLite's message.
 */
#include "orderdb/demo/sqlexec.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/sqlitevalues.h"

#include <sqlite3.h>

namespace orderdb {

void execSql(sqlite3* db, const char* sql) {
    char* err = nullptr;
    // SQLite's own message buffer is preferred and the handle's last error is the fallback; the
    // buffer is freed before the throw so it does not leak.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw db::DbError(msg);
    }
}

void execSql(sqlite3* db, const QByteArray& sql, std::initializer_list<QVariant> values) {
    SqlStatement(db, sql).run(values);
}

QStringList sqlColumn(sqlite3* db, const QByteArray& sql) {
    SqlStatement st(db, sql);
    QStringList out;
    while (st.step())
        out << st.text(0);
    return out;
}

SqlStatement::SqlStatement(sqlite3* db, const QByteArray& sql) : m_db(db) {
    // Only the first statement in sql is prepared; any text after it is ignored.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_stmt);
}

void SqlStatement::run(std::initializer_list<QVariant> values) {
    runList(values);
}

void SqlStatement::bind(int index, const QVariant& value) {
    bindValue(m_stmt, index, value);
}

void SqlStatement::finish() {
    const int rc = sqlite3_step(m_stmt);
    // Reset and unbinding happen before rc is checked, so the statement is ready for the next run
    // even after a failure. A statement that yields rows stops at its first row.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_db)));
}

bool SqlStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return rc == SQLITE_ROW;
}

QString SqlStatement::text(int column) const {
    // The byte count is taken after the text pointer so the exact length is used; a NULL gives
    // zero bytes, hence an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                             sqlite3_column_bytes(m_stmt, column));
}

double SqlStatement::number(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

qint64 SqlStatement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

} // namespace orderdb
