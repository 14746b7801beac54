#pragma once

#include <QTreeView>

class GridModel;

// The table view of a grid: a flat tree (a master row opens onto its detail
// grid) with whole-row selection, sorting by header click, the grid's texts
// when it is empty, and Enter reported to the grid instead of the dialog.
class GridTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit GridTreeView(QWidget* parent = nullptr);

    void selectAll() override;

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void headerMenu(const QPoint& pos);
};
