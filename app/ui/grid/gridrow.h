#pragma once

#include "app/core/db/resultset.h"

#include <QVariant>

// One row of a grid's result, as the grid's callbacks see it.
class GridRow {
public:
    GridRow(const db::ResultSet& result, int row) : m_result(&result), m_row(row) {}

    int row() const { return m_row; }  // row of the result
    const db::ResultSet& result() const { return *m_result; }
    // A field by name (case-insensitive); invalid when the result has no such field.
    QVariant value(const QString& field) const {
        const int c = m_result->columnIndex(field);
        return c < 0 ? QVariant() : m_result->at(m_row, c);
    }
    QVariant value(int column) const {
        return column < 0 || column >= m_result->columnCount() ? QVariant() : m_result->at(m_row, column);
    }

private:
    const db::ResultSet* m_result;
    int m_row;
};
