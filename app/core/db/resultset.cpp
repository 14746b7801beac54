#include "app/core/db/resultset.h"

#include <QHash>

namespace db {

ResultSet::ResultSet(QStringList columns) : m_columns(std::move(columns)) {}

int ResultSet::columnIndex(const QString& name) const {
    if (m_index.isEmpty() && !m_columns.isEmpty()) {
        // First match wins, as a dataset's FieldByName finds the first of equal names.
        for (int i = int(m_columns.size()) - 1; i >= 0; --i)
            m_index.insert(m_columns[i].toUpper(), i);
    }
    return m_index.value(name.toUpper(), -1);
}

void ResultSet::appendRow(std::vector<QVariant>&& cells) {
    Q_ASSERT(cells.size() == size_t(m_columns.size()));
    for (auto& c : cells)
        m_cells.push_back(std::move(c));
}

} // namespace db
