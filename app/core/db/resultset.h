#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

// The rows of one result, held row-major in one flat vector. Column names are
// matched case-insensitively, as SQL Server does.
class ResultSet {
public:
    ResultSet() = default;
    explicit ResultSet(QStringList columns);

    bool hasColumns() const { return !m_columns.isEmpty(); }
    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_columns.isEmpty() ? 0 : int(m_cells.size() / m_columns.size()); }
    int columnIndex(const QString& name) const;  // -1 when absent

    const QVariant& at(int row, int column) const { return m_cells[size_t(row) * m_columns.size() + column]; }
    QVariant& at(int row, int column) { return m_cells[size_t(row) * m_columns.size() + column]; }

    void reserveRows(int rows) { m_cells.reserve(size_t(rows) * m_columns.size()); }
    void appendRow(std::vector<QVariant>&& cells);
    void appendCell(QVariant&& value) { m_cells.push_back(std::move(value)); }

    qint64 rowsAffected() const { return m_rowsAffected; }
    void setRowsAffected(qint64 n) { m_rowsAffected = n; }

private:
    QStringList m_columns;
    std::vector<QVariant> m_cells;
    qint64 m_rowsAffected = -1;
    mutable QHash<QString, int> m_index;  // upper-cased name -> column, built on first lookup
};

using ResultSetPtr = std::shared_ptr<const ResultSet>;

} // namespace db
