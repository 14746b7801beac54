/*
 * TDataListeModul owns the two named connections and gives both the one trace read from the
 * environment. Each connect call swaps in a fresh engine built by the factory and opens it. It
 * also owns the presence client and a 60-second timer whose every tick calls keepAlive.
 */
#include "app/core/db/datamodule.h"

#include "app/core/db/dberror.h"
#include "app/core/db/trace.h"
#include "app/core/session/presence.h"

#include <QTimer>

TDataListeModul::TDataListeModul(db::EngineFactory factory, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)) {
    setObjectName(QStringLiteral("DataListeModul"));
    auto trace = db::StatementTrace::fromEnvironment();
    dbSirket.setTrace(trace);
    dbNetsis.setTrace(trace);
    TCPClient = new PresenceClient(this);
    tmrKontrol = new QTimer(this);
    tmrKontrol->setObjectName(QStringLiteral("tmrKontrol"));
    tmrKontrol->setInterval(60000);
    connect(tmrKontrol, &QTimer::timeout, TCPClient, &PresenceClient::keepAlive);
}

TDataListeModul::~TDataListeModul() {
    dbNetsis.close();
    dbSirket.close();
}

std::unique_ptr<db::Engine> TDataListeModul::createEngine(const db::ConnectionParams& params) const {
    // A module built with an empty factory cannot create any engine.
    if (!m_factory)
        throw db::DbError(QStringLiteral("Veritabanı motoru seçilmemiş."));
    return m_factory(params);
}

void TDataListeModul::connectSirket(const db::ConnectionParams& params) {
    dbSirket.close();
    dbSirket.setEngine(createEngine(params));
    // The parameters are kept before open, so sirketParams holds them even when open throws.
    m_sirketParams = params;
    dbSirket.open();
}

void TDataListeModul::connectNetsis(const db::ConnectionParams& params) {
    dbNetsis.close();
    db::ConnectionParams p = params;
    // The ERP connection always presents the application name "B2B", whatever the caller passed.
    p.appName = QStringLiteral("B2B");
    dbNetsis.setEngine(createEngine(p));
    dbNetsis.open();
}
