#pragma once

#include <QListView>
#include <QStyledItemDelegate>

class GridView;

// The card view of a grid: one card per row with a line per visible column
// ("caption  value"), a picture column drawn as the card's picture, wrapping
// left to right. Same model, selection and signals as the table view.
class GridCardView : public QListView {
    Q_OBJECT
public:
    explicit GridCardView(GridView* grid);

    void setCardWidth(int width);
    int cardWidth() const { return m_width; }
    void refreshLayout();

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_width = 200;
};

class GridCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCardDelegate(GridView* grid, GridCardView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    GridView* m_grid;
    GridCardView* m_view;
};
