/*
 * Exposes a shared query result as a tree model for a grid view. Top-level rows follow a view
 * order over result rows, and a master row with details gets one child row. setResult resets the
 * row lists and field bindings, sort rebuilds m_order from m_natural and carries persistent
 * indexes across, and fetchMore reveals m_order in FetchBatch slices, so view rows at or beyond
 * m_fetched do not exist yet. Tick edits live in m_edits and win over the result until the next
 * setResult. A child index's internal id is its parent's view row plus one, and zero marks a
 * top-level row.
 */
#include "app/ui/grid/gridmodel.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

GridModel::GridModel(const QList<GridColumn*>& columns, QObject* parent)
    : QAbstractItemModel(parent), m_columns(columns), m_collator(DisplayFormat::turkish()) {
    // Text comparisons in sort use a Turkish collator that ignores case.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

// When limited is false, rows is replaced by 0..rowCount-1, so a 3-row result gives {0,1,2}. When
// it is true, the given rows are kept in their order as a detail level's subset. Edits and sorting
// are discarded.
void GridModel::setResult(db::ResultSetPtr result, std::vector<int> rows, bool limited) {
    beginResetModel();
    m_result = std::move(result);
    m_edits.clear();
    if (!limited) {
        rows.resize(size_t(m_result ? m_result->rowCount() : 0));
        std::iota(rows.begin(), rows.end(), 0);
    }
    m_natural = std::move(rows);
    m_order = m_natural;
    // With 2500 rows, 1000 are exposed now and fetchMore adds the rest.
    m_fetched = int(qMin<size_t>(m_order.size(), FetchBatch));
    m_sortColumn = -1;
    // Field indexes depend on the new result's columns, so they are resolved before the reset
    // ends.
    resolveFields();
    endResetModel();
}

// Maps each logical column to a result column by field name. A blank field name, or a name the
// result lacks, leaves -1, which value() turns into an empty QVariant.
void GridModel::resolveFields() {
    m_fields.assign(size_t(m_columns.size()), -1);
    if (!m_result)
        return;
    for (int c = 0; c < m_columns.size(); ++c)
        m_fields[size_t(c)] = m_columns[c]->fieldName().isEmpty() ? -1 : m_result->columnIndex(m_columns[c]->fieldName());
}

// Which rows have a child depends on the probe, so the whole tree is reset.
void GridModel::setDetailProbe(DetailProbe probe) {
    beginResetModel();
    m_detail = std::move(probe);
    endResetModel();
}

void GridModel::columnsChanged() {
    beginResetModel();
    resolveFields();
    endResetModel();
}

// Re-resolves every binding but signals a change for this one column only, over the fetched rows.
void GridModel::columnChanged(int logical) {
    if (logical < 0 || logical >= m_columns.size())
        return;
    resolveFields();
    Q_EMIT headerDataChanged(Qt::Horizontal, logical, logical);
    // With nothing fetched, index(0, ...) would be invalid, so no dataChanged is sent.
    if (m_fetched > 0)
        Q_EMIT dataChanged(index(0, logical), index(m_fetched - 1, logical));
}

int GridModel::resultRow(int viewRow) const {
    return viewRow >= 0 && viewRow < m_fetched ? m_order[size_t(viewRow)] : -1;
}

// Searches only the fetched part, so an unfetched or unknown result row gives -1.
int GridModel::viewRow(int resultRow) const {
    const auto end = m_order.begin() + m_fetched;
    const auto it = std::find(m_order.begin(), end, resultRow);
    return it == end ? -1 : int(it - m_order.begin());
}

// Reveals all remaining rows in one insert: with 1000 of 2500 fetched, it inserts rows 1000..2499.
void GridModel::fetchAll() {
    if (canFetchMore({})) {
        beginInsertRows({}, m_fetched, int(m_order.size()) - 1);
        m_fetched = int(m_order.size());
        endInsertRows();
    }
}

// Returns the pending edit for the cell if there is one, otherwise the result's value. A bad
// column, a negative row or an unbound column gives an invalid QVariant.
QVariant GridModel::value(int resultRow, int logical) const {
    if (!m_result || logical < 0 || size_t(logical) >= m_fields.size() || resultRow < 0)
        return {};
    const int field = m_fields[size_t(logical)];
    if (field < 0)
        return {};
    if (!m_edits.isEmpty()) {
        // The key is resultRow * columnCount + field, the same key setData stores. For example,
        // row 3 and field 2 of a 5-column result give 17.
        const auto it = m_edits.constFind(qint64(resultRow) * m_result->columnCount() + field);
        if (it != m_edits.cend())
            return *it;
    }
    return m_result->at(resultRow, field);
}

// A string is true for "E", "1" or any case of "true" after trimming. Any other type is true when
// its numeric value is nonzero, so a null or an invalid value is false.
bool GridModel::isTrue(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s == QLatin1String("E") || s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return v.toDouble() != 0.0;
}

// Without a known row style, the row style callback runs again for each cell.
GridModel::Cell GridModel::cell(const QModelIndex& index) const { return cell(index, nullptr); }

GridModel::Cell GridModel::cell(const QModelIndex& index, const CellStyle& rowStyle) const { return cell(index, &rowStyle); }

// Returns an empty style when no row style is set or the view row is not fetched.
CellStyle GridModel::rowStyleOf(int viewRow) const {
    const int row = resultRow(viewRow);
    if (!m_rowStyle || row < 0 || !m_result)
        return {};
    return m_rowStyle(GridRow(*m_result, row));
}

// Gathers everything a painter needs for one cell in one pass. Detail rows, columns out of range
// and unfetched rows give an empty Cell.
GridModel::Cell GridModel::cell(const QModelIndex& index, const CellStyle* rowStyle) const {
    Cell c;
    if (!index.isValid() || isDetailRow(index) || index.column() >= m_columns.size())
        return c;
    const int row = resultRow(index.row());
    if (row < 0)
        return c;
    const GridColumn* col = m_columns[index.column()];
    c.column = col;
    c.value = value(row, index.column());
    c.text = col->displayText(c.value);
    c.icon = col->iconFor(c.value);
    c.alignment = col->alignmentFor(c.value);
    c.checked = col->kind() == GridEditor::Check && isTrue(c.value);
    const GridRow r(*m_result, row);
    if (col->cellStyle())
        c.style = col->cellStyle()(r);
    // The column's own style is the receiver of over(), and the row style is its argument.
    if (rowStyle)
        c.style = c.style.over(*rowStyle);
    else if (m_rowStyle)
        c.style = c.style.over(m_rowStyle(r));
    return c;
}

// Top-level indexes exist only for fetched rows and carry id 0. The only child is row 0 under
// column 0 of a row for which hasDetail is true, and its id is the parent's view row + 1, so a
// child of view row 4 has id 5.
QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= m_columns.size())
        return {};
    if (!parent.isValid())
        return row < m_fetched ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (isDetailRow(parent) || parent.column() != 0 || row != 0 || !hasDetail(resultRow(parent.row())))
        return {};
    return createIndex(0, column, quintptr(parent.row() + 1));
}

QModelIndex GridModel::parent(const QModelIndex& child) const {
    if (!isDetailRow(child))
        return {};
    // Reverses the id: id 5 gives column 0 of top-level row 4.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

// The top level counts only fetched rows, so a view must call fetchMore to see more.
int GridModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_fetched;
    if (isDetailRow(parent) || parent.column() != 0)
        return 0;
    return hasDetail(resultRow(parent.row())) ? 1 : 0;
}

int GridModel::columnCount(const QModelIndex&) const { return int(m_columns.size()); }

// Goes through rowCount, so the detail probe decides whether a row can expand.
bool GridModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || isDetailRow(index))
        return {};
    const int row = resultRow(index.row());
    if (row < 0 || index.column() >= m_columns.size())
        return {};
    const GridColumn* col = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return col->displayText(value(row, index.column()));
    case Qt::EditRole:
    case RawValueRole:
        return value(row, index.column());
    case ResultRowRole:
        return row;
    case Qt::DecorationRole:
        if (const GridIcon* icon = col->iconFor(value(row, index.column())))
            return icon->icon;
        return {};
    case Qt::CheckStateRole:
        if (col->kind() != GridEditor::Check)
            return {};
        return isTrue(value(row, index.column())) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(col->alignmentFor(value(row, index.column())));
    // The first non-empty text wins, looked up in this order: the grid-wide cell hint, the
    // column's hint, the icon's hint, and last a Memo column's full value.
    case Qt::ToolTipRole: {
        const GridRow r(*m_result, row);
        if (m_cellHint)
            if (QString h = m_cellHint(r, *col); !h.isEmpty())
                return h;
        if (col->hint())
            if (QString h = col->hint()(r); !h.isEmpty())
                return h;
        if (const GridIcon* icon = col->iconFor(value(row, index.column())); icon && !icon->hint.isEmpty())
            return icon->hint;
        if (col->kind() == GridEditor::Memo)
            return value(row, index.column()).toString();
        return {};
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // Colors come from the combined column and row style built by cell().
        const CellStyle s = cell(index).style;
        const QColor c = role == Qt::BackgroundRole ? s.background : s.text;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

// Only cells flagged user-checkable are accepted. The result itself stays as it was, and the new
// value goes into m_edits.
bool GridModel::setData(const QModelIndex& index, const QVariant& v, int role) {
    if (!index.isValid() || isDetailRow(index) || !(flags(index) & Qt::ItemIsUserCheckable) || !m_result)
        return false;
    const int row = resultRow(index.row());
    const int field = m_fields[size_t(index.column())];
    if (row < 0 || field < 0)
        return false;
    QVariant stored = v;
    if (role == Qt::CheckStateRole) {
        // The new value keeps the kind of the old one: 1/0, true/false or "E"/"H".
        const bool on = v.toInt() == Qt::Checked;
        const QVariant old = value(row, index.column());
        if (old.typeId() == QMetaType::QString)
            stored = on ? QStringLiteral("E") : QStringLiteral("H");
        else if (old.typeId() == QMetaType::Bool)
            stored = on;
        else
            stored = on ? 1 : 0;
    }
    // Uses the same key value() reads, so the grid shows the new tick at once.
    m_edits.insert(qint64(row) * m_result->columnCount() + field, stored);
    Q_EMIT dataChanged(index, index);
    Q_EMIT valueEdited(row, m_columns[index.column()]->fieldName(), stored);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)  // a header's hint is its caption
        return m_columns[section]->caption();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

// Only column 0 of a top-level row may have children, and only when a detail probe is set. Every
// other cell is marked ItemNeverHasChildren.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isDetailRow(index))
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != 0 || !m_detail)
        f |= Qt::ItemNeverHasChildren;
    const GridColumn* col = index.column() < m_columns.size() ? m_columns[index.column()] : nullptr;
    if (col && col->kind() == GridEditor::Check && col->editor().editable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Always starts again from m_natural, so column -1 restores the natural order. Asking to unsort a
// grid that is already unsorted does nothing.
void GridModel::sort(int column, Qt::SortOrder order) {
    if (!m_result || (column == m_sortColumn && column < 0))
        return;
    std::vector<int> sorted = m_natural;
    m_sortColumn = column >= 0 && column < m_columns.size() ? column : -1;
    // A column out of range, or one with no bound field, leaves the natural order.
    const int field = m_sortColumn >= 0 ? m_fields[size_t(m_sortColumn)] : -1;
    if (field >= 0) {
        const db::ResultSet& r = *m_result;
        // Null values come first. Two strings compare by collation, and date-times compare
        // chronologically. Values that both convert to numbers compare as numbers, and anything
        // else compares by collated text.
        auto less = [&](int a, int b) {
            const QVariant& x = r.at(a, field);
            const QVariant& y = r.at(b, field);
            const bool xn = x.isNull(), yn = y.isNull();
            if (xn || yn)
                return xn && !yn;  // empty values first
            const int t = x.typeId();
            if (t == QMetaType::QString && y.typeId() == QMetaType::QString)
                return m_collator.compare(x.toString(), y.toString()) < 0;
            if (t == QMetaType::QDateTime)
                return x.toDateTime() < y.toDateTime();
            bool okx = false, oky = false;
            const double dx = x.toDouble(&okx), dy = y.toDouble(&oky);
            if (okx && oky)
                return dx < dy;
            return m_collator.compare(x.toString(), y.toString()) < 0;
        };
        // A text column sorts by collation keys: one key per row instead of
        // a collation per comparison.
        bool text = false;
        // The first non-null value decides whether the column is text. A column holding only nulls
        // is not text and sorts through less.
        for (const int row : sorted)
            if (const QVariant& v = r.at(row, field); !v.isNull()) {
                text = v.typeId() == QMetaType::QString;
                break;
            }
        std::vector<int> slot;
        std::vector<QCollatorSortKey> keys;
        if (text) {
            // slot maps a result row to its key index, with -1 for nulls, so byKey puts nulls
            // first just as less does.
            slot.assign(size_t(r.rowCount()), -1);
            keys.reserve(sorted.size());
            for (const int row : sorted)
                if (const QVariant& v = r.at(row, field); !v.isNull()) {
                    slot[size_t(row)] = int(keys.size());
                    keys.push_back(m_collator.sortKey(v.toString()));
                }
        }
        auto byKey = [&](int a, int b) {
            const int x = slot[size_t(a)], y = slot[size_t(b)];
            if (x < 0 || y < 0)
                return x < 0 && y >= 0;
            return keys[size_t(x)].compare(keys[size_t(y)]) < 0;
        };
        // Descending order swaps the arguments, so nulls go last while equal values keep their
        // natural order through stable_sort.
        if (text && order == Qt::AscendingOrder)
            std::stable_sort(sorted.begin(), sorted.end(), byKey);
        else if (text)
            std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return byKey(b, a); });
        else if (order == Qt::AscendingOrder)
            std::stable_sort(sorted.begin(), sorted.end(), less);
        else
            std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return less(b, a); });
    }

    // Where each row lands; the focused and selected rows stay handed over.
    std::vector<int> position(size_t(m_result->rowCount()), -1);
    // Maps each result row to its new view row. Result rows outside m_natural stay -1.
    for (size_t i = 0; i < sorted.size(); ++i)
        position[size_t(sorted[i])] = int(i);
    auto rowOf = [this](const QModelIndex& i) { return resultRow(isDetailRow(i) ? int(i.internalId() - 1) : i.row()); };
    int needed = m_fetched;
    for (const QModelIndex& i : persistentIndexList())
        if (const int r = rowOf(i); r >= 0)
            needed = qMax(needed, position[size_t(r)] + 1);
    // Every persistent index, such as the focus or selection, must stay on a fetched row. For
    // example, a selected row landing at view row 2400 with 1000 fetched extends the fetch to 2401
    // rows.
    if (needed > m_fetched) {
        beginInsertRows({}, m_fetched, needed - 1);
        m_fetched = needed;
        endInsertRows();
    }

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // A detail index is rebuilt with its parent's new view row + 1 as its id. A row that
    // disappeared maps to an invalid index.
    for (const QModelIndex& i : before) {
        const int r = rowOf(i);
        const int p = r >= 0 ? position[size_t(r)] : -1;
        if (p < 0)
            after.append(QModelIndex());
        else if (isDetailRow(i))
            after.append(createIndex(0, i.column(), quintptr(p + 1)));
        else
            after.append(createIndex(p, i.column(), quintptr(0)));
    }
    // The new order is set between the two layout signals, so views only see it once layoutChanged
    // is emitted.
    m_order = std::move(sorted);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Only the top level fetches in steps, and a detail child is never held back.
bool GridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_fetched < int(m_order.size());
}

void GridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // With 1000 of 2500 fetched, one call exposes rows 1000..1999 and the next one rows
    // 2000..2499.
    const int to = qMin(int(m_order.size()), m_fetched + FetchBatch);
    beginInsertRows({}, m_fetched, to - 1);
    m_fetched = to;
    endInsertRows();
}
