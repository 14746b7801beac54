#pragma once

#include "app/core/db/database.h"
#include "orderdb/demo/demoscale.h"

namespace engines {

// True when the connection parameters name no SQL Server: the client then runs
// on the embedded order database (host empty or "embedded").
bool usesEmbedded(const db::ConnectionParams& params);

// The file of the embedded database for these parameters: `database` when it
// names a file (has a '/' or ends in ".db"), else the default in the user's data folder.
QString embeddedPath(const db::ConnectionParams& params);

// Creates the engine for a connection: SQL Server over ODBC, or the embedded
// order database, created with demo data of `scale` on first use and upgraded
// when older.
db::EngineFactory makeEngineFactory(orderdb::DemoScale scale = orderdb::DemoScale::demo());

} // namespace engines
