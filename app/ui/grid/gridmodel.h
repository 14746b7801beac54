#pragma once

#include "app/ui/grid/gridcolumn.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <functional>
#include <vector>

// The model of a grid: the grid's columns over a shared result (never
// copied), rows in the order the user sorted them, handed to the view in
// batches as it scrolls. A master row with detail rows has one child row,
// where the grid puts the detail level's own grid.
class GridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Roles { RawValueRole = Qt::UserRole + 1, ResultRowRole };
    static constexpr int FetchBatch = 1000;

    using RowStyle = std::function<CellStyle(const GridRow&)>;
    using CellHint = std::function<QString(const GridRow&, const GridColumn&)>;
    using DetailProbe = std::function<bool(int resultRow)>;

    GridModel(const QList<GridColumn*>& columns, QObject* parent = nullptr);

    // A new result; `rows` limits the grid to those rows of it (a detail level).
    void setResult(db::ResultSetPtr result, std::vector<int> rows = {}, bool limited = false);
    db::ResultSetPtr result() const { return m_result; }
    int totalRows() const { return int(m_order.size()); }
    const std::vector<int>& order() const { return m_order; }  // every row in view order
    int resultRow(int viewRow) const;
    int viewRow(int resultRow) const;  // -1 when not fetched yet
    void fetchAll();

    void setRowStyle(RowStyle style) { m_rowStyle = std::move(style); }
    const RowStyle& rowStyle() const { return m_rowStyle; }
    void setCellHint(CellHint hint) { m_cellHint = std::move(hint); }
    const CellHint& cellHint() const { return m_cellHint; }
    // The same rows again (which of them open onto details may have changed).
    void refreshRows() {
        beginResetModel();
        endResetModel();
    }
    void setDetailProbe(DetailProbe probe);
    bool hasDetail(int resultRow) const { return m_detail && m_detail(resultRow); }

    // The grid's column list changed (added) or a column's binding changed.
    void columnsChanged();
    void columnChanged(int logical);

    struct Cell {
        QVariant value;
        QString text;
        const GridIcon* icon = nullptr;
        CellStyle style;
        Qt::Alignment alignment;
        const GridColumn* column = nullptr;
        bool checked = false;
    };
    Cell cell(const QModelIndex& index) const;
    // The same with the row's style already known (rowStyleOf(viewRow)): a
    // painter asks for the row's style once for all its cells.
    Cell cell(const QModelIndex& index, const CellStyle& rowStyle) const;
    CellStyle rowStyleOf(int viewRow) const;
    QVariant value(int resultRow, int logical) const;
    int sortColumn() const { return m_sortColumn; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static bool isTrue(const QVariant& v);

Q_SIGNALS:
    // A user edit of an editable cell (a tick); the result itself stays as
    // it was, the grid shows the edit until the next result.
    void valueEdited(int resultRow, const QString& field, const QVariant& value);

private:
    void resolveFields();
    bool isDetailRow(const QModelIndex& index) const { return index.isValid() && index.internalId() != 0; }
    Cell cell(const QModelIndex& index, const CellStyle* rowStyle) const;

    const QList<GridColumn*>& m_columns;
    db::ResultSetPtr m_result;
    std::vector<int> m_fields;   // logical column -> result column (-1: none)
    std::vector<int> m_natural;  // the rows in the result's order (or the detail's rows)
    std::vector<int> m_order;    // the rows in view order
    int m_fetched = 0;
    int m_sortColumn = -1;
    QHash<qint64, QVariant> m_edits;
    RowStyle m_rowStyle;
    CellHint m_cellHint;
    DetailProbe m_detail;
    QCollator m_collator;
};
