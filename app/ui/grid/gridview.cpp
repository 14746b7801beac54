/*
 * Builds a grid widget around one GridModel that is shown by two views, a GridTreeView table and a
 * GridCardView, stacked so only one of them shows at a time, with a GridFooter under the table
 * that follows the table's header. Both views share the table's selection model, so the current
 * row and the selection carry over between modes. Double-clicks and Enter from either view pass
 * through activate and become signals carrying result rows, which the model maps to and from view
 * rows. Columns are GridColumn children indexed by their logical header section; GridColumn calls
 * the private column methods, which act on the header and keep the model, the footer and the
 * caption fit in step.
 */
#include "app/ui/grid/gridview.h"

#include "app/core/db/query.h"
#include "app/core/grid/summary.h"
#include "app/ui/appearance/gridstyles.h"
#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/griddelegate.h"
#include "app/ui/grid/gridfooter.h"
#include "app/ui/grid/gridtreeview.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

GridView::GridView(const QString& name, QWidget* parent) : QWidget(parent), m_lineColor(0xD8, 0xD8, 0xD8) {
    setObjectName(name);
    m_model = new GridModel(m_columns, this);
    m_tree = new GridTreeView(this);
    m_tree->setObjectName(name + QStringLiteral("_tablo"));
    m_tree->setItemDelegate(new GridDelegate(this));
    m_tree->setModel(m_model);
    m_cards = new GridCardView(this);
    m_cards->setObjectName(name + QStringLiteral("_kart"));
    m_cards->setModel(m_model);
    // With one shared selection model, the selection signals connected below cover both views.
    m_cards->setSelectionModel(m_tree->selectionModel());
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_tree);
    m_stack->addWidget(m_cards);
    m_footer = new GridFooter(m_tree->header(), this);
    m_footer->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack);
    layout->addWidget(m_footer);

    // The footer is laid out against the header's sections, so it repaints whenever the table
    // scrolls sideways.
    connect(m_tree->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    // Keeps each column's stored width in step with user drags; a size of 0, as for a hidden
    // section, is not stored, so setColumnVisible can restore the last real width.
    connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (logical >= 0 && logical < m_columns.size() && size > 0)
            m_columns[logical]->m_width = size;
    });
    connect(m_tree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { activate(i, true); });
    connect(m_cards, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { activate(i, true); });
    connect(m_tree, &GridTreeView::enterPressed, this, [this] { activate(m_tree->currentIndex(), false); });
    connect(m_cards, &GridCardView::enterPressed, this, [this] { activate(m_cards->currentIndex(), false); });
    connect(m_tree, &QTreeView::expanded, this, &GridView::detailExpanded);
    connect(m_tree, &QTreeView::collapsed, this, &GridView::detailCollapsed);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Q_EMIT focusedRowChanged(focusedRow()); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT selectionChanged(); });
    connect(m_model, &GridModel::valueEdited, this, &GridView::valueEdited);
    // Any edit or value change recomputes the footer, but only when there are summaries to show.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_summaries.isEmpty())
            refreshFooter();
    });
    // Keyboard focus given to the grid goes to the table; setCardMode switches this proxy to the
    // card view.
    setFocusProxy(m_tree);
}

GridView::~GridView() = default;

QHeaderView* GridView::header() const { return m_tree->header(); }

GridColumn* GridView::addColumn(const QString& name, const QString& caption, const QString& field, int width) {
    auto* c = new GridColumn(name, this);
    c->m_caption = caption;
    c->m_field = field;
    c->m_width = width;
    // The logical index equals the position in m_columns, and columnsChanged runs first so the
    // header has a section for it to resize.
    c->m_logical = int(m_columns.size());
    m_columns.append(c);
    m_model->columnsChanged();
    m_tree->header()->resizeSection(c->m_logical, width);
    basligaSigdir(c);
    return c;
}

void GridView::addColumns(std::initializer_list<ColumnDef> defs) {
    for (const ColumnDef& d : defs) {
        GridColumn* c = addColumn(QString::fromLatin1(d.name), QString::fromUtf8(d.caption), QString::fromLatin1(d.field),
                                  d.width);
        // A null or empty format leaves the column's default display format as it is.
        if (d.format && *d.format)
            c->setDisplayFormat(QString::fromUtf8(d.format));
        if (!d.visible)
            c->setVisible(false);
    }
}

GridColumn* GridView::column(const QString& name) const {
    for (GridColumn* c : m_columns)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

GridColumn* GridView::columnByField(const QString& field) const {
    for (GridColumn* c : m_columns)
        if (c->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

QList<const GridColumn*> GridView::visibleColumns() const {
    QList<const GridColumn*> out;
    const QHeaderView* h = m_tree->header();
    // Walking visual positions makes the list follow the user's column moves: after logical column
    // 2 is dragged to the front, logicalIndex(0) is 2 and that column comes first.
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical >= 0 && logical < m_columns.size() && m_columns[logical]->isVisible())
            out.append(m_columns[logical]);
    }
    return out;
}

void GridView::addSummary(const QString& field, const QString& text, int kind, const QString& format,
                          const QString& columnField) {
    m_summaries.append({field, text, kind, format, columnField});
    // Adding a summary guarantees there is at least one, so only the footerVisible setting and
    // table mode still decide whether the footer shows.
    m_footer->setVisible(m_footerVisible && !isCardMode());
    refreshFooter();
}

QString GridView::footerText(const QString& field) const {
    const GridColumn* c = columnByField(field);
    return c ? m_footer->text(c->logicalIndex()) : QString();
}

void GridView::refreshFooter() {
    QHash<int, QString> texts;
    const db::ResultSetPtr r = m_model->result();
    for (const Summary& s : m_summaries) {
        // A summary goes under columnField's column when one is given but still computes over its
        // own field, and a summary without a matching column is skipped. Two summaries under one
        // column share a single hash key, so the later one's text replaces the earlier.
        const GridColumn* c = columnByField(s.columnField.isEmpty() ? s.field : s.columnField);
        if (!c)
            continue;
        QString value;
        if (r) {
            // The field is looked up in the result, not among the grid's columns, so a field
            // without a column of its own can still be summarised. Without a result, only the
            // summary's text shows.
            const QVariant v = grid::summaryValue(s.kind, *r, r->columnIndex(s.field), &m_model->order());
            if (v.isValid())
                value = DisplayFormat(s.format).format(v.toDouble());
        }
        // With text "Total" and value "1,250" the footer shows "Total 1,250"; with no value the
        // trailing space is trimmed, and an empty text shows the value alone.
        texts.insert(c->logicalIndex(), s.text.isEmpty() ? value : QString(s.text + u' ' + value).trimmed());
    }
    m_footer->setTexts(texts);
}

void GridView::setResult(db::ResultSetPtr result) {
    m_model->setResult(std::move(result));
    // A new result keeps the order the user chose.
    const QHeaderView* h = m_tree->header();
    // Sorts the new rows by the header's current indicator; the range check skips an indicator
    // left beyond the current number of sections.
    if (m_tree->isSortingEnabled() && h->sortIndicatorSection() >= 0 && h->sortIndicatorSection() < h->count())
        m_model->sort(h->sortIndicatorSection(), h->sortIndicatorOrder());
    // The detail index is rebuilt because master keys are read from this result, and the footer
    // and a showing card layout are updated to the new rows.
    rebuildDetailIndex();
    refreshFooter();
    if (m_cards->isVisible())
        m_cards->refreshLayout();
}

void GridView::setQuery(const db::DataSet& dataSet) { setResult(dataSet.result()); }

int GridView::focusedRow() const {
    QModelIndex i = m_tree->selectionModel()->currentIndex();
    // A focused cell inside an opened detail row counts as its master row.
    if (i.parent().isValid())
        i = i.parent();
    return i.isValid() ? m_model->resultRow(i.row()) : -1;
}

void GridView::setFocusedRow(int resultRow) {
    int v = m_model->viewRow(resultRow);
    // Rows may reach the view in batches, so batches are fetched until the wanted row has a view
    // row. A row that never gets one leaves the focus unchanged, after every batch has been
    // fetched.
    while (v < 0 && m_model->canFetchMore({})) {
        m_model->fetchMore({});
        v = m_model->viewRow(resultRow);
    }
    if (v < 0)
        return;
    const QModelIndex i = m_model->index(v, 0);
    m_tree->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tree->scrollTo(i);
}

QVariant GridView::focusedValue(const QString& field) const {
    const int row = focusedRow();
    const db::ResultSetPtr r = m_model->result();
    return row < 0 || !r ? QVariant() : GridRow(*r, row).value(field);
}

QList<int> GridView::selectedRows() const {
    QList<int> view;
    // Rows inside opened details are dropped, and view rows are sorted before mapping, so result
    // rows come out in view order rather than in the order they were selected.
    for (const QModelIndex& i : m_tree->selectionModel()->selectedRows())
        if (!i.parent().isValid())
            view.append(i.row());
    std::sort(view.begin(), view.end());
    QList<int> out;
    for (const int v : view)
        out.append(m_model->resultRow(v));
    return out;
}

void GridView::setStyles(const GridStyles* styles) {
    m_styles = styles;
    // Only the header's text colour is applied here; row styles are handed out through
    // rowStyleFor.
    if (styles && styles->StyleHeader.textColor.isValid()) {
        QPalette p = m_tree->header()->palette();
        p.setColor(QPalette::ButtonText, styles->StyleHeader.textColor);
        m_tree->header()->setPalette(p);
    }
    m_tree->viewport()->update();
}

const GridStyle* GridView::rowStyleFor(int viewRow, bool selected) const {
    if (!m_styles)
        return nullptr;
    if (selected)
        return &m_styles->GridSecim;
    // Stripes alternate by view row, not result row: view row 0 gets IlkSatir and view row 1 gets
    // IkinciSatir, whatever result rows sorting puts there.
    return viewRow % 2 == 0 ? &m_styles->IlkSatir : &m_styles->IkinciSatir;
}

void GridView::setGridLineColor(const QColor& color) {
    m_lineColor = color;
    m_footer->setLineColor(color);
    m_tree->viewport()->update();
    m_cards->viewport()->update();
}

int GridView::fontPointSize() const { return m_tree->font().pointSize(); }

void GridView::setFontPointSize(int size) {
    QFont f = m_tree->font();
    f.setPointSize(size);
    m_tree->setFont(f);
    m_cards->setFont(f);
    m_footer->setFont(f);
}

bool GridView::isCardMode() const { return m_stack->currentWidget() == m_cards; }

void GridView::setCardMode(bool card) {
    m_stack->setCurrentWidget(card ? static_cast<QWidget*>(m_cards) : m_tree);
    // The footer belongs under the table only, and it also needs the footerVisible setting and at
    // least one summary.
    m_footer->setVisible(!card && m_footerVisible && !m_summaries.isEmpty());
    setFocusProxy(card ? static_cast<QWidget*>(m_cards) : m_tree);
    if (card)
        m_cards->refreshLayout();
}

int GridView::cardWidth() const { return m_cards->cardWidth(); }
void GridView::setCardWidth(int width) { m_cards->setCardWidth(width); }

bool GridView::isMultiSelect() const { return m_tree->selectionMode() == QAbstractItemView::ExtendedSelection; }

void GridView::setMultiSelect(bool multi) {
    // Both views get the same mode because they act on one shared selection model.
    const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    m_tree->setSelectionMode(mode);
    m_cards->setSelectionMode(mode);
}

void GridView::setFooterVisible(bool visible) {
    m_footerVisible = visible;
    m_footer->setVisible(visible && !isCardMode() && !m_summaries.isEmpty());
}

void GridView::setSortingEnabled(bool enabled) { m_tree->setSortingEnabled(enabled); }

void GridView::columnChanged(GridColumn* column) {
    m_model->columnChanged(column->logicalIndex());
    basligaSigdir(column);
}

void GridView::setBasliklarSigsin(bool on) {
    m_basliklarSigsin = on;
    for (const GridColumn* c : m_columns)
        basligaSigdir(c);
}

void GridView::basligaSigdir(const GridColumn* column) {
    QHeaderView* h = m_tree->header();
    const int logical = column->logicalIndex();
    // Only ever widens, and only when the option is on and the section exists and is shown: a
    // 40-pixel section whose caption needs 72 becomes 72, while a 100-pixel one is left alone.
    if (!m_basliklarSigsin || logical < 0 || logical >= h->count() || h->isSectionHidden(logical))
        return;
    const int gereken = h->sectionSizeHint(logical);
    if (h->sectionSize(logical) < gereken)
        h->resizeSection(logical, gereken);
}

void GridView::columnFieldChanged(GridColumn* column) {
    m_model->columnChanged(column->logicalIndex());
    // The footer is rebuilt because summaries find their column by field name, so a changed field
    // can move or drop a summary.
    refreshFooter();
}

int GridView::columnWidth(const GridColumn* column, int fallback) const {
    const QHeaderView* h = m_tree->header();
    const int logical = column->logicalIndex();
    // Hidden or unknown sections report the caller's fallback rather than the header's size for
    // them.
    if (logical < 0 || logical >= h->count() || h->isSectionHidden(logical))
        return fallback;
    return h->sectionSize(logical);
}

void GridView::setColumnWidth(GridColumn* column, int width) {
    if (column->logicalIndex() >= 0)
        m_tree->header()->resizeSection(column->logicalIndex(), width);
    // Runs after the resize, so a width set in code may end up wider than requested when the
    // option is on.
    basligaSigdir(column);
}

void GridView::setColumnVisible(GridColumn* column, bool visible) {
    if (column->logicalIndex() < 0)
        return;
    m_tree->header()->setSectionHidden(column->logicalIndex(), !visible);
    // A section hidden and shown again may come back at size 0; the column's stored width restores
    // it.
    if (visible && m_tree->header()->sectionSize(column->logicalIndex()) == 0)
        m_tree->header()->resizeSection(column->logicalIndex(), column->m_width);
    if (visible)
        basligaSigdir(column);
    if (isCardMode())
        m_cards->refreshLayout();
    m_footer->update();
}

int GridView::columnPosition(const GridColumn* column) const {
    return m_tree->header()->visualIndex(column->logicalIndex());
}

void GridView::moveColumn(GridColumn* column, int position) {
    QHeaderView* h = m_tree->header();
    const int from = h->visualIndex(column->logicalIndex());
    if (from < 0)
        return;
    // The position is clamped to the header's range: -5 moves the column to the front, and a
    // position past the end moves it to the last place.
    h->moveSection(from, qBound(0, position, h->count() - 1));
}

void GridView::activate(const QModelIndex& index, bool doubleClick) {
    // Invalid indexes and indexes inside an opened detail row are ignored, since detail rows do
    // not map to this grid's result rows.
    if (!index.isValid() || index.parent().isValid())
        return;
    const int row = m_model->resultRow(index.row());
    if (row < 0)
        return;
    if (doubleClick) {
        Q_EMIT rowDoubleClicked(row);
        // The model column is the logical index, which indexes m_columns directly.
        if (index.column() >= 0 && index.column() < m_columns.size())
            Q_EMIT cellDoubleClicked(row, m_columns[index.column()]);
    }
    else
        Q_EMIT rowChosen(row);
}
