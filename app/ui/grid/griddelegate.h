#pragma once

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

private:
    GridView* m_grid;
};
