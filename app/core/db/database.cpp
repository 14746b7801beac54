/*
 * Database forwards connection, transaction and statement calls to one replaceable Engine under a
 * name. When a trace is set, it also reports opens, transaction steps, and each statement's row
 * count and elapsed milliseconds or its failure. Every forwarding call except close, isOpen and
 * inTransaction goes through requireEngine, so using a connection without an engine throws a
 * DbError that names it. Transaction begins on construction and rolls back in its destructor
 * unless its commit returned first.
 */
#include "app/core/db/database.h"

#include "app/core/db/dberror.h"
#include "app/core/db/trace.h"

#include <QElapsedTimer>

namespace db {

Database::Database(QString name) : m_name(std::move(name)) {}
Database::~Database() = default;

void Database::setEngine(std::unique_ptr<Engine> engine) {
    // The previous engine is closed before the move destroys it.
    if (m_engine)
        m_engine->close();
    m_engine = std::move(engine);
}

Engine& Database::requireEngine() const {
    if (!m_engine)
        throw DbError(QStringLiteral("Bağlantı tanımlı değil: %1").arg(m_name));
    return *m_engine;
}

EngineKind Database::kind() const { return requireEngine().kind(); }

void Database::open() {
    Engine& e = requireEngine();
    // The OPEN event is traced before the attempt, so an open that fails still appears in the
    // trace.
    if (m_trace)
        m_trace->event(m_name, QStringLiteral("OPEN ") + e.describe());
    e.open();
}

void Database::close() {
    if (m_engine)
        m_engine->close();
}

bool Database::isOpen() const { return m_engine && m_engine->isOpen(); }

void Database::beginTransaction() {
    requireEngine().beginTransaction();
    if (m_trace)
        m_trace->event(m_name, QStringLiteral("BEGIN TRANSACTION"));
}

void Database::commit() {
    requireEngine().commit();
    if (m_trace)
        m_trace->event(m_name, QStringLiteral("COMMIT"));
}

void Database::rollback() {
    requireEngine().rollback();
    if (m_trace)
        m_trace->event(m_name, QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const { return m_engine && m_engine->inTransaction(); }

ResultSet Database::execute(const QString& sql, const ParamList& params, int timeoutSeconds) {
    Engine& e = requireEngine();
    // Without a trace the call goes straight through, with no timer.
    if (!m_trace)
        return e.execute(sql, params, timeoutSeconds);
    QElapsedTimer timer;
    timer.start();
    try {
        ResultSet r = e.execute(sql, params, timeoutSeconds);
        // The count is the number of rows read when the result has columns, otherwise the rows
        // affected; nanoseconds become milliseconds, e.g. 2,500,000 gives 2.5.
        m_trace->statement(m_name, sql, params, r.hasColumns() ? r.rowCount() : r.rowsAffected(),
                           timer.nsecsElapsed() / 1e6);
        return r;
    } catch (const DbError& err) {
        m_trace->failure(m_name, sql, params, err.message(), timer.nsecsElapsed() / 1e6);
        // Only a DbError is traced; the same exception is rethrown unchanged, and other exception
        // types pass by untraced.
        throw;
    }
}

ResultSet Database::callProcedure(const QString& name, ParamList& params, int timeoutSeconds) {
    Engine& e = requireEngine();
    if (!m_trace)
        return e.callProcedure(name, params, timeoutSeconds);
    QElapsedTimer timer;
    timer.start();
    // The trace shows the bare call without parameter markers, e.g. "spX" as "{call spX}".
    const QString text = QStringLiteral("{call %1}").arg(name);
    try {
        ResultSet r = e.callProcedure(name, params, timeoutSeconds);
        m_trace->statement(m_name, text, params, r.hasColumns() ? r.rowCount() : r.rowsAffected(),
                           timer.nsecsElapsed() / 1e6);
        return r;
    } catch (const DbError& err) {
        m_trace->failure(m_name, text, params, err.message(), timer.nsecsElapsed() / 1e6);
        throw;
    }
}

// If beginTransaction throws, the object never exists, so no destructor rollback follows.
Transaction::Transaction(Database& db) : m_db(db) { m_db.beginTransaction(); }

Transaction::~Transaction() {
    if (m_done)
        return;
    try {
        m_db.rollback();
    } catch (...) {
        // A lost connection has rolled the transaction back on the server already.
    }
}

void Transaction::commit() {
    // m_done is set only after commit returns; a commit that throws leaves it false, so the
    // destructor still tries a rollback.
    m_db.commit();
    m_done = true;
}

} // namespace db
