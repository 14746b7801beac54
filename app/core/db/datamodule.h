#pragma once

#include "app/core/db/database.h"

#include <QObject>

class PresenceClient;
class QTimer;

// The data module: the order database connection `dbSirket` and the ERP
// company connection `dbNetsis`. Which engine sits behind them is decided by
// the factory the program (or a test) hands in.
class TDataListeModul : public QObject {
    Q_OBJECT
public:
    explicit TDataListeModul(db::EngineFactory factory, QObject* parent = nullptr);
    ~TDataListeModul() override;

    db::Database dbSirket{QStringLiteral("dbSirket")};
    db::Database dbNetsis{QStringLiteral("dbNetsis")};

    // Replaces the connection's engine by one for `params` and opens it;
    // an open connection is closed first. Throws db::DbError.
    void connectSirket(const db::ConnectionParams& params);
    void connectNetsis(const db::ConnectionParams& params);

    const db::ConnectionParams& sirketParams() const { return m_sirketParams; }

    // The presence-service client and its keep-alive timer (60 s, started by
    // the start-up when the service is used).
    PresenceClient* TCPClient = nullptr;
    QTimer* tmrKontrol = nullptr;
    // For worker threads that open their own connection of the same kind.
    std::unique_ptr<db::Engine> createEngine(const db::ConnectionParams& params) const;

private:
    db::EngineFactory m_factory;
    db::ConnectionParams m_sirketParams;
};
