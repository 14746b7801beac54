/*
 * Presents a shared, read-only ResultSet to item views as a flat table; it only reads through the
 * shared pointer and swaps it as a whole when a new result arrives.
 */
#include "app/core/db/resultmodel.h"

namespace db {

ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultModel::setResult(ResultSetPtr result) {
    // The reset brackets the swap so attached views drop every index into the old result before
    // the row and column counts change.
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_result ? 0 : m_result->rowCount();
}

int ResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_result ? 0 : m_result->columnCount();
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    if (!m_result || !index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_result->at(index.row(), index.column());
    return {};
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && m_result && section < m_result->columnCount())
        return m_result->columns().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace db
