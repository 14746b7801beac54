// The detail level of a grid and the export description.
#include "app/ui/grid/gridview.h"

#include "app/ui/grid/gridtreeview.h"

#include <QApplication>
#include <QHeaderView>

GridView* GridView::addDetailLevel(const QString& name, const QString& caption, const QString& masterKey,
                                   const QString& detailKey) {
    // A second call replaces the level, and deleting the old grid also drops its connections.
    delete m_detail;
    m_detail = new GridView(name, this);
    m_detail->hide();
    m_detailCaption = caption;
    m_masterKey = masterKey;
    m_detailKey = detailKey;
    // An opened row holds a whole grid, so rows can no longer share one height, and the tree now
    // draws branch decorations and lets rows open.
    m_tree->setUniformRowHeights(false);
    m_tree->setRootIsDecorated(true);
    m_tree->setItemsExpandable(true);
    m_tree->setIndentation(16);
    // The model asks this probe whether a result row can open: only when its master key value,
    // read as text, appears in the detail index.
    m_model->setDetailProbe([this](int row) {
        const db::ResultSetPtr r = m_model->result();
        return r && m_detailRows.contains(GridRow(*r, row).value(m_masterKey).toString());
    });
    // A new detail result changes which master rows open.
    connect(m_detail->m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Runs before refreshRows because the probe reads m_detailRows, which would otherwise
        // still hold the old keys.
        rebuildDetailIndex();
        m_model->refreshRows();
    });
    return m_detail;
}

void GridView::rebuildDetailIndex() {
    m_detailRows.clear();
    if (!m_detail || !m_detail->result())
        return;
    const db::ResultSet& d = *m_detail->result();
    const int key = d.columnIndex(m_detailKey);
    // A detail key missing from the detail result leaves the index empty, so no master row opens.
    if (key < 0)
        return;
    for (int r = 0; r < d.rowCount(); ++r)
        m_detailRows[d.at(r, key).toString()].push_back(r);
}

void GridView::expandRow(int resultRow) {
    int v = m_model->viewRow(resultRow);
    while (v < 0 && m_model->canFetchMore({})) {
        m_model->fetchMore({});
        v = m_model->viewRow(resultRow);
    }
    if (v >= 0)
        m_tree->expand(m_model->index(v, 0));
}

GridView* GridView::openDetail(int resultRow) const {
    const int v = m_model->viewRow(resultRow);
    if (v < 0)
        return nullptr;
    const QModelIndex child = m_model->index(0, 0, m_model->index(v, 0));
    // The nested grid sits on the master row's first child, and only while that row is open.
    return child.isValid() ? qobject_cast<GridView*>(m_tree->indexWidget(child)) : nullptr;
}

void GridView::detailExpanded(const QModelIndex& index) {
    if (!m_detail || index.parent().isValid())
        return;
    const QModelIndex child = m_model->index(0, 0, index);
    // A child that already holds a widget is left alone, so expanding the same row again does not
    // build a second grid.
    if (!child.isValid() || m_tree->indexWidget(child))
        return;
    const int masterRow = m_model->resultRow(index.row());
    const db::ResultSetPtr r = m_model->result();
    const std::vector<int> rows = m_detailRows.value(GridRow(*r, masterRow).value(m_masterKey).toString());

    // Created without a parent; setIndexWidget below places it in the table's viewport.
    auto* nested = new GridView(m_detail->objectName() + QStringLiteral("_acik"));
    // m_template marks the grid as an opened detail grid, which focusedView looks for.
    nested->m_template = m_detail;
    nested->m_styles = m_styles;
    nested->m_lineColor = m_lineColor;
    for (const GridColumn* c : m_detail->m_columns)
        nested->addColumn(c->objectName(), c->caption(), c->fieldName(), c->width())->copyFrom(*c);
    nested->setRowStyle(m_detail->m_model->rowStyle());
    nested->setCellHint(m_detail->m_model->cellHint());
    // The nested grid shares the detail result and shows only the matching rows, all of them
    // fetched at once.
    nested->m_model->setResult(m_detail->result(), rows, true);
    nested->m_model->fetchAll();
    const int rowHeight = nested->m_tree->fontMetrics().height() + 6;
    // The height fits every row up to 300 pixels: 4 rows of 20 pixels under a 24-pixel header give
    // 80 + 24 + 6 = 110.
    nested->setFixedHeight(qMin(300, int(rows.size()) * rowHeight + nested->header()->sizeHint().height() + 6));
    connect(nested, &GridView::rowDoubleClicked, this,
            [this, masterRow](int detailRow) { Q_EMIT detailRowDoubleClicked(masterRow, detailRow); });
    // Spanning the first column lets the nested grid take the row's full width.
    m_tree->setFirstColumnSpanned(0, index, true);
    m_tree->setIndexWidget(child, nested);
}

void GridView::detailCollapsed(const QModelIndex& index) {
    const QModelIndex child = m_model->index(0, 0, index);
    // Replacing the index widget removes and deletes the nested grid, so reopening the row builds
    // a fresh one from the current detail rows.
    if (child.isValid())
        m_tree->setIndexWidget(child, nullptr);
}

GridView* GridView::focusedView() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* g = qobject_cast<GridView*>(w); g && g->m_template && isAncestorOf(g))
            return g;
    return this;
}

grid::ExportTable GridView::exportTable() const {
    grid::ExportTable t;
    t.result = m_model->result();
    t.rows = m_model->order();
    const db::ResultSetPtr r = t.result;
    const QList<const GridColumn*> shown = visibleColumns();
    for (const GridColumn* c : shown)
        t.columns.append({c->caption(), r ? r->columnIndex(c->fieldName()) : -1, c->width(), c->displayFormat()});
    for (const Summary& s : m_summaries)
        if (const qsizetype i = shown.indexOf(columnByField(s.field)); i >= 0)
            t.summaries.append({int(i), s.kind, s.text, s.format});
    if (m_detail && m_detail->result() && r) {
        auto d = std::make_shared<grid::ExportTable>(m_detail->exportTable());
        // The level grid's export supplies the columns, but its rows are replaced by every detail
        // row and its summaries are dropped. The two key indexes are what pair master rows with
        // their detail rows.
        d->rows = grid::ExportTable::allRows(*d->result);
        d->summaries.clear();
        t.masterKey = r->columnIndex(m_masterKey);
        d->detailKey = d->result->columnIndex(m_detailKey);
        t.detail = d;
    }
    return t;
}
