#pragma once

#include "app/core/db/engine.h"

#include <functional>
#include <memory>

namespace db {

class StatementTrace;

// A named connection of the data module ("dbSirket", "dbNetsis", "banner"):
// the engine behind it, the statement trace, and scoped transactions.
class Database {
public:
    explicit Database(QString name = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return m_name; }

    void setEngine(std::unique_ptr<Engine> engine);
    Engine* engine() const { return m_engine.get(); }
    bool hasEngine() const { return bool(m_engine); }
    EngineKind kind() const;

    void open();
    void close();
    bool isOpen() const;

    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    ResultSet execute(const QString& sql, const ParamList& params = {}, int timeoutSeconds = DefaultCommandTimeout);
    ResultSet callProcedure(const QString& name, ParamList& params, int timeoutSeconds = DefaultCommandTimeout);

    void setTrace(std::shared_ptr<StatementTrace> trace) { m_trace = std::move(trace); }
    StatementTrace* trace() const { return m_trace.get(); }

private:
    Engine& requireEngine() const;

    QString m_name;
    std::unique_ptr<Engine> m_engine;
    std::shared_ptr<StatementTrace> m_trace;
};

// Rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

// Creates the engine for a connection; the composition root decides which.
using EngineFactory = std::function<std::unique_ptr<Engine>(const ConnectionParams&)>;

} // namespace db
