#pragma once

#include "app/core/db/resultset.h"

#include <QAbstractTableModel>

namespace db {

// A read-only table model over a shared result; the grids sit on it. Headers are
// the column names until a grid gives captions.
class ResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultModel(QObject* parent = nullptr);

    void setResult(ResultSetPtr result);
    ResultSetPtr result() const { return m_result; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ResultSetPtr m_result;
};

} // namespace db
