/*
 * Configures a QTreeView as a flat, whole-row, read-only grid table and adds the grid's own
 * behaviour around Qt's. selectAll pulls every pending row from the model before selecting. Return
 * and Enter become the enterPressed signal. Each paint pass first tells a GridDelegate that it
 * begins, then writes the no-data text over an empty model. A right click on the header opens a
 * menu of sorting and best-fit actions whose captions come from gridtexts, and a language change
 * repaints the viewport so that text is drawn again in the new translation.
 */
#include "app/ui/grid/gridtreeview.h"

#include "app/ui/grid/griddelegate.h"
#include "app/ui/grid/gridtexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

GridTreeView::GridTreeView(QWidget* parent) : QTreeView(parent) {
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    // Section -1 means no sort indicator, so enabling sorting below starts with no column marked
    // as sorted.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QHeaderView::customContextMenuRequested, this, &GridTreeView::headerMenu);
    setSortingEnabled(true);
}

void GridTreeView::selectAll() {
    // Every row, not only those handed over so far.
    while (model() && model()->canFetchMore(QModelIndex()))
        model()->fetchMore(QModelIndex());
    QTreeView::selectAll();
}

void GridTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        // Accepting and returning keeps the key from propagating to a parent, such as a dialog's
        // default button.
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void GridTreeView::paintEvent(QPaintEvent* event) {
    // beginPaint runs before the base class paints any cell, so the delegate sees each pass start;
    // with any other delegate this step is skipped.
    if (auto* delegate = qobject_cast<GridDelegate*>(itemDelegate()))
        delegate->beginPaint();
    QTreeView::paintEvent(event);
    // Only top-level rows are counted, and the text is drawn after the base paint so it sits over
    // the empty viewport, 8 pixels below its top edge.
    if (model() && model()->rowCount() == 0) {
        QPainter p(viewport());
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, gridtexts::noData());
    }
}

void GridTreeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        viewport()->update();
    QTreeView::changeEvent(event);
}

void GridTreeView::headerMenu(const QPoint& pos) {
    const int section = header()->logicalIndexAt(pos);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("gridHeaderMenu"));
    // Sort entries appear only when a section was hit and sorting is on, while Best Fit (all
    // columns) is offered anywhere, even past the last section.
    if (section >= 0 && isSortingEnabled()) {
        menu.addAction(gridtexts::sortAscending(), this, [this, section] { sortByColumn(section, Qt::AscendingOrder); });
        menu.addAction(gridtexts::sortDescending(), this, [this, section] { sortByColumn(section, Qt::DescendingOrder); });
        // Column -1 clears the header's indicator; which order the rows return to is left to the
        // model's sort.
        menu.addAction(gridtexts::clearSorting(), this, [this] { sortByColumn(-1, Qt::AscendingOrder); });
        menu.addSeparator();
    }
    if (section >= 0)
        menu.addAction(gridtexts::bestFit(), this, [this, section] { resizeColumnToContents(section); });
    menu.addAction(gridtexts::bestFitAll(), this, [this] {
        // Hidden columns are skipped so best-fitting does not reshow or resize them.
        for (int c = 0; c < header()->count(); ++c)
            if (!isColumnHidden(c))
                resizeColumnToContents(c);
    });
    menu.exec(header()->mapToGlobal(pos));
}
