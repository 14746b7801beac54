#pragma once

#include "app/core/db/database.h"
#include "orderdb/demo/demoscale.h"

#include <QTemporaryDir>
#include <QVariantMap>

// Input parameters by name, each typed after its value.
db::ParamList girdiParametreleri(const QVariantMap& values);

// A fresh embedded order database in a temporary folder, seeded with the small
// fixture, behind a connection named "dbSirket".
class TestOrderDb {
public:
    explicit TestOrderDb(orderdb::DemoScale scale = orderdb::DemoScale::fixture());

    db::Database& db() { return m_db; }
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

    // One value of the first row (for assertions).
    QVariant scalar(const QString& sql, const db::ParamList& params = {});

private:
    QTemporaryDir m_dir;
    QString m_path;
    db::Database m_db{QStringLiteral("dbSirket")};
};
