#include "app/core/db/odbc/odbcengine.h"

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcsupport.h"
#include "app/core/db/placeholders.h"

#include <QMutex>
#include <atomic>

namespace db {

using namespace odbc;

namespace {

SQLPOINTER intAttr(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

[[noreturn]] void throwCancelled() {
    throw DbError(QStringLiteral("Sorgu iptal edildi."), QStringLiteral("HY008"));
}

// The statement running on the connection, for interrupt() from another
// thread. The handle is published while the statement lives and withdrawn
// (under the lock) before it is freed, so SQLCancel never reaches a freed
// handle.
struct RunningStatement {
    QMutex lock;
    SQLHSTMT handle = SQL_NULL_HSTMT;
    std::atomic<bool> cancelled{false};

    void start(SQLHSTMT h) {
        const QMutexLocker locker(&lock);
        handle = h;
        cancelled = false;
    }
    void finish() {
        const QMutexLocker locker(&lock);
        handle = SQL_NULL_HSTMT;
    }
    // Marks the running statement cancelled and asks the driver to stop it.
    // A statement that is not inside a driver call at that moment (binding,
    // between two fetches) stops at its next check.
    void cancel() {
        const QMutexLocker locker(&lock);
        if (handle == SQL_NULL_HSTMT)
            return;
        cancelled = true;
        SQLCancel(handle);
    }
    void throwIfCancelled() const {
        if (cancelled.load())
            throwCancelled();
    }
};

// A statement handle that closes its cursor and frees itself, so that no result
// stays pending on the connection whatever way the call leaves. While it
// lives it is the connection's running statement: interrupt() cancels it, and
// whatever way the statement then ends, it fails with HY008.
class Statement {
public:
    Statement(SQLHDBC dbc, RunningStatement& running) : m_running(running) {
        check(SQL_HANDLE_DBC, dbc, SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_handle), "SQLAllocHandle");
        m_running.start(m_handle);
    }
    ~Statement() {
        m_running.finish();
        SQLFreeStmt(m_handle, SQL_CLOSE);
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    SQLHSTMT handle() const { return m_handle; }

    // Runs the body; a statement cancelled meanwhile fails with HY008 however
    // the driver ended it (FreeTDS answers HY008, other drivers their own
    // state), also when it had finished before the cancel reached the driver.
    template <typename F> auto cancellable(F&& body) -> decltype(body()) {
        try {
            auto result = body();
            m_running.throwIfCancelled();
            return result;
        } catch (const DbError& e) {
            if (m_running.cancelled.load() && e.sqlState() != QLatin1String("HY008"))
                throwCancelled();
            throw;
        }
    }

    void setTimeout(int seconds) {
        if (seconds < 0)
            return;
        const SQLRETURN rc = SQLSetStmtAttr(m_handle, SQL_ATTR_QUERY_TIMEOUT, intAttr(SQLULEN(seconds)), 0);
        // A driver without time-outs (HYC00) still runs the statement.
        if (!succeeded(rc) && diagnostics(SQL_HANDLE_STMT, m_handle).sqlState != QLatin1String("HYC00"))
            fail(SQL_HANDLE_STMT, m_handle, rc, "SQLSetStmtAttr");
    }

    // Executes and reads the results: row counts are summed until the first
    // result set, which is read whole; the rest is drained so that output
    // parameters arrive.
    ResultSet run(const QString& sql) {
        return cancellable([&] { return runUncancelled(sql); });
    }

private:
    ResultSet runUncancelled(const QString& sql) {
        m_running.throwIfCancelled();
        SQLRETURN rc = SQLExecDirectW(m_handle, wide(sql), SQLINTEGER(sql.size()));
        if (rc != SQL_NO_DATA) // NO_DATA: a searched UPDATE/DELETE that matched nothing
            check(SQL_HANDLE_STMT, m_handle, rc, "SQLExecDirectW");
        ResultSet result;
        qint64 rows = -1;
        bool haveRows = false;
        for (;;) {
            SQLSMALLINT columns = 0;
            check(SQL_HANDLE_STMT, m_handle, SQLNumResultCols(m_handle, &columns), "SQLNumResultCols");
            if (columns > 0 && !haveRows) {
                result = readResultSet(m_handle, columns);
                haveRows = true;
            } else if (columns == 0 && !haveRows) {
                SQLLEN count = -1;
                check(SQL_HANDLE_STMT, m_handle, SQLRowCount(m_handle, &count), "SQLRowCount");
                if (count >= 0)
                    rows = qMax<qint64>(rows, 0) + count;
            }
            m_running.throwIfCancelled();
            rc = SQLMoreResults(m_handle);
            if (rc == SQL_NO_DATA)
                break;
            check(SQL_HANDLE_STMT, m_handle, rc, "SQLMoreResults");
        }
        if (!haveRows)
            result.setRowsAffected(rows);
        return result;
    }

    RunningStatement& m_running;
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
};

} // namespace

struct OdbcEngine::Impl {
    QString connectionString;
    EngineKind kind;
    int loginTimeout = ConnectTimeout;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    bool inTransaction = false;
    RunningStatement running;

    void requireOpen() const {
        if (!connected)
            throw DbError(QStringLiteral("Veritabanı bağlantısı açık değil."), QStringLiteral("08003"));
    }

    // Ends the connection without asking questions: used by close() and after
    // the connection was lost, when the server has rolled back already.
    void release() {
        if (dbc != SQL_NULL_HDBC) {
            if (connected && inTransaction)
                SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
            if (connected)
                SQLDisconnect(dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            dbc = SQL_NULL_HDBC;
        }
        if (env != SQL_NULL_HENV) {
            SQLFreeHandle(SQL_HANDLE_ENV, env);
            env = SQL_NULL_HENV;
        }
        connected = false;
        inTransaction = false;
    }

    // Runs f; a lost connection closes the engine before the error goes on, so
    // that isOpen() answers false and the caller opens again.
    template <typename F> auto guarded(F&& f) -> decltype(f()) {
        try {
            return f();
        } catch (const DbError& e) {
            if (e.isConnectionLost())
                release();
            throw;
        }
    }

    void setAutocommit(bool on) {
        check(SQL_HANDLE_DBC, dbc,
              SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                                intAttr(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
              "SQLSetConnectAttr");
    }

    void endTransaction(SQLSMALLINT completion) {
        guarded([&] {
            check(SQL_HANDLE_DBC, dbc, SQLEndTran(SQL_HANDLE_DBC, dbc, completion), "SQLEndTran");
            inTransaction = false;
            setAutocommit(true);
        });
    }
};

OdbcEngine::OdbcEngine(QString connectionString, EngineKind kind) : d(std::make_unique<Impl>()) {
    d->connectionString = std::move(connectionString);
    d->kind = kind;
}

OdbcEngine::~OdbcEngine() {
    d->release();
}

EngineKind OdbcEngine::kind() const {
    return d->kind;
}

void OdbcEngine::setLoginTimeout(int seconds) {
    d->loginTimeout = seconds;
}

void OdbcEngine::open() {
    if (d->connected)
        return;
    d->release();
    try {
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &d->env)))
            throw DbError(QStringLiteral("ODBC ortamı oluşturulamadı."));
        check(SQL_HANDLE_ENV, d->env, SQLSetEnvAttr(d->env, SQL_ATTR_ODBC_VERSION, intAttr(SQL_OV_ODBC3), 0),
              "SQLSetEnvAttr");
        check(SQL_HANDLE_ENV, d->env, SQLAllocHandle(SQL_HANDLE_DBC, d->env, &d->dbc), "SQLAllocHandle");
        check(
            SQL_HANDLE_DBC, d->dbc,
            SQLSetConnectAttr(d->dbc, SQL_ATTR_LOGIN_TIMEOUT, intAttr(SQLULEN(qMax(0, d->loginTimeout))), 0),
            "SQLSetConnectAttr");
        // Diagnostics of a failed connect hold the driver's text only, never this string.
        check(SQL_HANDLE_DBC, d->dbc,
              SQLDriverConnectW(d->dbc, nullptr, wide(d->connectionString),
                                SQLSMALLINT(d->connectionString.size()), nullptr, 0, nullptr,
                                SQL_DRIVER_NOPROMPT),
              "SQLDriverConnectW");
        d->connected = true;
    } catch (const DbError& e) {
        d->release();
        // A login that times out is a connection that could not be made, not
        // a statement time-out.
        if (e.sqlState().startsWith(QLatin1String("HYT")))
            throw DbError(e.message(), QStringLiteral("08001"), e.nativeCode());
        throw;
    } catch (...) {
        d->release();
        throw;
    }
}

void OdbcEngine::close() {
    d->release();
}

bool OdbcEngine::isOpen() const {
    return d->connected;
}

void OdbcEngine::beginTransaction() {
    d->requireOpen();
    if (d->inTransaction)
        throw DbError(QStringLiteral("Bu bağlantıda zaten açık bir işlem (transaction) var."));
    d->guarded([&] { d->setAutocommit(false); });
    d->inTransaction = true;
}

void OdbcEngine::commit() {
    d->requireOpen();
    if (!d->inTransaction)
        throw DbError(QStringLiteral("Onaylanacak açık bir işlem (transaction) yok."));
    d->endTransaction(SQL_COMMIT);
}

void OdbcEngine::rollback() {
    // Nothing to undo after a lost connection: the server rolled back already.
    if (!d->connected || !d->inTransaction)
        return;
    d->endTransaction(SQL_ROLLBACK);
}

bool OdbcEngine::inTransaction() const {
    return d->inTransaction;
}

ResultSet OdbcEngine::execute(const QString& sql, const ParamList& params, int timeoutSeconds) {
    d->requireOpen();
    const PlaceholderScan scan = scanPlaceholders(sql);
    std::vector<const Param*> markers;
    markers.reserve(size_t(scan.names.size()));
    for (const QString& name : scan.names) {
        const int i = indexOfParam(params, name);
        if (i < 0)
            throw DbError(QStringLiteral(":%1 parametresine değer verilmedi.").arg(name));
        markers.push_back(&params[i]);
    }
    return d->guarded([&] {
        Statement stmt(d->dbc, d->running);
        stmt.setTimeout(timeoutSeconds);
        ParamBinder binder(qsizetype(markers.size()));
        for (size_t i = 0; i < markers.size(); ++i)
            binder.bind(stmt.handle(), qsizetype(i), *markers[i], false);
        return stmt.run(scan.positionalSql);
    });
}

ResultSet OdbcEngine::callProcedure(const QString& name, ParamList& params, int timeoutSeconds) {
    d->requireOpen();
    QString call = QStringLiteral("{call ") + name;
    if (!params.isEmpty()) {
        QStringList marks(params.size(), QStringLiteral("?"));
        call += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    call += QLatin1Char('}');
    return d->guarded([&] {
        Statement stmt(d->dbc, d->running);
        stmt.setTimeout(timeoutSeconds);
        ParamBinder binder(params.size());
        for (qsizetype i = 0; i < params.size(); ++i)
            binder.bind(stmt.handle(), i, params[i], true);
        ResultSet result = stmt.run(call);
        // Outputs are valid only now that SQLMoreResults has answered SQL_NO_DATA.
        for (qsizetype i = 0; i < params.size(); ++i)
            if (params[i].isOutput())
                params[i].value = binder.outputValue(i);
        return result;
    });
}

void OdbcEngine::interrupt() {
    d->running.cancel();
}

QString OdbcEngine::describe() const {
    return maskedConnectionString(d->connectionString);
}

} // namespace db
