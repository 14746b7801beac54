#pragma once

#include "app/core/db/engine.h"

#include <memory>

namespace db {

// ODBC connection-string builders for SQL Server. The password always goes in
// braces: ODBC Driver 18 reads a doubled '}' as one, FreeTDS 1.3 takes the text
// up to the first "};" literally, so the FreeTDS builder throws DbError for a
// value holding "};". The string must never reach a log: describe() masks it.
QString freeTdsConnectionString(const ConnectionParams& p);   // Linux, FreeTDS 1.3
QString msOdbc18ConnectionString(const ConnectionParams& p);  // Windows, ODBC Driver 18
QString sqlServerConnectionString(const ConnectionParams& p); // the one for this platform

// The SQL Server engine: our own thin layer over the ODBC 3 API with the
// wide-character calls. Also runs against any ODBC driver given a full
// connection string (the tests use the SQLite ODBC driver for the plumbing).
class OdbcEngine : public Engine {
public:
    explicit OdbcEngine(QString connectionString, EngineKind kind = EngineKind::SqlServer);
    ~OdbcEngine() override;

    EngineKind kind() const override;
    void open() override;
    void close() override;
    bool isOpen() const override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    ResultSet execute(const QString& sql, const ParamList& params, int timeoutSeconds) override;
    ResultSet callProcedure(const QString& name, ParamList& params, int timeoutSeconds) override;
    QString describe() const override;

    void setLoginTimeout(int seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace db
