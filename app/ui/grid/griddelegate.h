#pragma once

#include "app/ui/grid/gridcellstyle.h"

#include <QStyledItemDelegate>

class GridView;

// Paints the cells of a grid from the model's cell description: the row and
// cell styles over the odd/even row colours, the selection colours, icons,
// check marks, pictures and text, and the grid lines.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridView* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // A new paint of the view starts: row styles are asked for again (the
    // row's style is asked once per row and paint, not once per cell).
    void beginPaint() { m_styledRow = -1; }

private:
    GridView* m_grid;
    mutable int m_styledRow = -1;
    mutable CellStyle m_rowStyle;
};
