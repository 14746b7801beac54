#pragma once

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"

namespace db {

// What it takes to reach an order database. For the embedded engine only
// `database` (the file) and `appName` matter.
struct ConnectionParams {
    QString user;
    QString database;
    QString host;
    int port = 0;  // 0: the server's default
    QString password;
    QString appName;
    // PEM file of the certificate authorities the server's certificate must
    // chain to; empty: the system's trusted store. The certificate must also
    // name `host`.
    QString caFile;
};

// One engine connection. Not thread-safe: a connection belongs to the thread
// that opened it. Every failure throws DbError with the server's text.
class Engine {
public:
    virtual ~Engine() = default;

    virtual EngineKind kind() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Runs one statement in the client's dialect with ":NAME" placeholders; every
    // placeholder must have a parameter. A statement that returns rows gives a
    // result with columns; any other gives rowsAffected only.
    virtual ResultSet execute(const QString& sql, const ParamList& params, int timeoutSeconds) = 0;

    // Calls a stored procedure by its bare name. Output and input-output values
    // are written back into `params`. Returns the procedure's first result set.
    virtual ResultSet callProcedure(const QString& name, ParamList& params, int timeoutSeconds) = 0;

    // Ends the statement running on this connection with DbError state HY008;
    // the one call that may come from another thread while the owner waits in
    // a statement. A call that starts afterwards runs normally. Engines that
    // cannot cancel do nothing (the caller then drops the late result).
    virtual void interrupt() {}

    // A description for traces and messages; never holds a password.
    virtual QString describe() const = 0;
};

} // namespace db
