/*
 * Chooses the database engine for each connection. usesEmbedded treats an empty or "embedded" host
 * as the embedded order database, and embeddedPath picks its file. makeEngineFactory returns a
 * function that builds either an ODBC engine or a prepared embedded engine.
 */
#include "app/engines/enginefactory.h"

#include "app/core/db/odbc/odbcengine.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/orderdatabase.h"

namespace engines {

bool usesEmbedded(const db::ConnectionParams& params) {
    const QString host = params.host.trimmed();
    return host.isEmpty() || host.compare(QLatin1String("embedded"), Qt::CaseInsensitive) == 0;
}

QString embeddedPath(const db::ConnectionParams& params) {
    const QString& name = params.database;
    // "Demo" gives the default path. "C:\Data\x" and "orders.DB" are used as given.
    if (name.contains(u'/') || name.contains(u'\\') || name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return name;
    return orderdb::OrderDatabase::defaultPath();
}

db::EngineFactory makeEngineFactory(orderdb::DemoScale scale) {
    return [scale](const db::ConnectionParams& params) -> std::unique_ptr<db::Engine> {
        if (!usesEmbedded(params))
            return std::make_unique<db::OdbcEngine>(db::sqlServerConnectionString(params));
        const QString path = embeddedPath(params);
        // The database file is prepared before the engine opens it.
        orderdb::OrderDatabase::prepare(path, scale);
        auto engine = std::make_unique<orderdb::EmbeddedEngine>(path);
        engine->setProgramName(params.appName);
        return engine;
    };
}

} // namespace engines
