/*
 * Provides a throwaway embedded order database in a temporary folder, plus a helper that turns a
 * name-to-value map into input parameters. The constructor checks the folder, prepares the
 * database file at the given scale, attaches the engine and opens the connection, in that order.
 */
#include "tests/support/fixture.h"

#include "orderdb/engine/embeddedengine.h"
#include "orderdb/orderdatabase.h"

#include <stdexcept>

// QVariantMap iterates by key, so the parameters come out sorted by name.
db::ParamList girdiParametreleri(const QVariantMap& values) {
    db::ParamList out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.append({it.key(), db::paramTypeOf(it.value()), db::ParamDir::Input, it.value()});
    return out;
}

TestOrderDb::TestOrderDb(orderdb::DemoScale scale) {
    // An invalid temporary folder means there is nowhere to put the file, so construction stops
    // here.
    if (!m_dir.isValid())
        throw std::runtime_error("temporary folder");
    m_path = m_dir.filePath(QStringLiteral("siparis.db"));
    orderdb::OrderDatabase::prepare(m_path, scale);
    m_db.setEngine(std::make_unique<orderdb::EmbeddedEngine>(m_path));
    m_db.open();
}

QVariant TestOrderDb::scalar(const QString& sql, const db::ParamList& params) {
    const db::ResultSet r = m_db.execute(sql, params);
    // An empty result gives a null QVariant instead of reading a row that does not exist.
    return r.rowCount() ? r.at(0, 0) : QVariant();
}
