#pragma once

#include "app/core/db/engine.h"

#include <QHash>
#include <memory>

struct sqlite3;

namespace orderdb {

class ProcedureRegistry;

// The embedded engine: the order database in an SQLite file, opened with
// SQLite's own API (WAL, one handle per connection, the server's functions
// registered on it). Statements in the client's T-SQL are translated; EXEC
// texts and procedure calls run our own procedures. Waiting for another
// connection's write lock counts against the statement's time-out. When
// SQLite rolls a transaction back on its own (an interrupted write, a full
// disk), inTransaction() answers false and every statement is refused until
// the caller rolls back.
class EmbeddedEngine : public db::Engine {
public:
    // `filePath` is the database file; it must exist and carry the schema
    // (OrderDatabase creates and upgrades it).
    explicit EmbeddedEngine(QString filePath);
    ~EmbeddedEngine() override;

    // The client's connection name (user code ".t" terminal ".v" version):
    // while open, the connection is listed in TB_BAGLANTI under it.
    void setProgramName(const QString& name);
    QString programName() const;

    db::EngineKind kind() const override { return db::EngineKind::Embedded; }
    void open() override;
    void close() override;
    bool isOpen() const override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    db::ResultSet execute(const QString& sql, const db::ParamList& params, int timeoutSeconds) override;
    db::ResultSet callProcedure(const QString& name, db::ParamList& params, int timeoutSeconds) override;
    QString describe() const override;
    // Any thread: sqlite3_interrupt plus a flag the progress handler reads, so
    // that C++ procedure code between statements stops too.
    void interrupt() override;

    // Runs SQLite's own dialect, without translation (procedures and the
    // benchmark use it). Several statements run in order inside a savepoint;
    // the result is the last one with rows. When `outputs` is given, values
    // found there bind first, and a statement whose columns are all named
    // "@X" stores its first row there instead of giving rows.
    db::ResultSet executeNative(const QString& sql, const db::ParamList& params,
                                QHash<QString, QVariant>* outputs = nullptr);
    // The raw handle, for procedures written in C++.
    sqlite3* handle() const;
    QString filePath() const;

private:
    db::ResultSet executeTranslated(const QString& sql, const db::ParamList& params);
    db::ResultSet callNamedProcedure(const QString& name, db::ParamList& params);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orderdb
