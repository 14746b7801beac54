#pragma once

#include "app/core/db/engine.h"

#include <memory>

namespace db {

// ODBC connection-string builders for SQL Server. The password always goes in
// braces: ODBC Driver 18 reads a doubled '}' as one, FreeTDS 1.3 takes the text
// up to the first "};" literally, so the FreeTDS builder throws DbError for a
// value holding "};". The string must never reach a log: describe() masks it.
//
// Both encrypt and verify the server's certificate. Driver 18 does so itself
// (Encrypt=yes, TrustServerCertificate=no, the Windows store). FreeTDS 1.3
// verifies only when given a CA file, and takes that only from a freetds.conf
// section, never from the connection string: the FreeTDS builder therefore
// writes the server's section (freeTdsServerSection) into this process's own
// freetds.conf and names it with Servername=.
QString freeTdsConnectionString(const ConnectionParams& p);   // Linux, FreeTDS 1.3
QString msOdbc18ConnectionString(const ConnectionParams& p);  // Windows, ODBC Driver 18
QString sqlServerConnectionString(const ConnectionParams& p); // the one for this platform

// The freetds.conf section for `p`, without its [name] line: host (and
// instance), port, TDS 7.4, "ca file" (`p.caFile`, or "system" for the
// system's store) and "check certificate hostname = yes". Throws DbError for
// a host or CA file name that a freetds.conf line cannot hold.
QString freeTdsServerSection(const ConnectionParams& p);
// Adds the section for `p` to this process's freetds.conf (in a private
// temporary folder, named by FREETDSCONF for the driver) and answers its
// name. Throws DbError when the file cannot be written.
QString registerFreeTdsServer(const ConnectionParams& p);
// The process's freetds.conf (empty until a server was registered).
QString freeTdsConfigPath();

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
    // SQLCancel on the statement running at that moment (from any thread).
    void interrupt() override;

    void setLoginTimeout(int seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace db
