/*
 * Shows grid rows as fixed-size cards in a wrapping icon-mode list and paints each card itself.
 * The view fixes its layout options and installs a GridCardDelegate. The delegate asks the
 * GridView for its visible columns and the view for the card width, so sizeHint and paint walk the
 * same columns with the same line and picture heights. setCardWidth clamps the width and schedules
 * a new layout so the new size is used. Return and Enter become the enterPressed signal instead of
 * the list's own handling.
 */
#include "app/ui/grid/gridcardview.h"

#include "app/ui/grid/gridmodel.h"
#include "app/ui/grid/gridview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>

GridCardView::GridCardView(GridView* grid) : QListView(grid) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Every card may share one size because sizeHint ignores the index and depends only on the
    // columns and the card width.
    setUniformItemSizes(true);
    // The items are laid out in batches of 500 rather than all at once, which matters for large
    // results.
    setLayoutMode(QListView::Batched);
    setBatchSize(500);
    setSpacing(4);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate is parented to this view and reads the grid's columns on every paint and size
    // request.
    setItemDelegate(new GridCardDelegate(grid, this));
}

void GridCardView::setCardWidth(int width) {
    // Widths below 40 are raised to 40, so pictureHeight's cardWidth - 8 stays positive: a width
    // of 10 becomes 40, allowing pictures up to 32 pixels high.
    m_width = qMax(40, width);
    refreshLayout();
}

// The cards are laid out again with the delegate's current size hint, which changes with the card
// width and the visible columns.
void GridCardView::refreshLayout() { scheduleDelayedItemsLayout(); }

void GridCardView::keyPressEvent(QKeyEvent* event) {
    // Both the main Return key and the keypad Enter key are consumed here; every other key keeps
    // the list's navigation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

GridCardDelegate::GridCardDelegate(GridView* grid, GridCardView* view)
    : QStyledItemDelegate(view), m_grid(grid), m_view(view) {}

namespace {

// One text line is the font height plus 4 pixels of padding; a 16-pixel font gives 20.
int lineHeight(const QFontMetrics& fm) { return fm.height() + 4; }

// A picture is as tall as its column is wide, capped at the card width less the 8-pixel margins: a
// 300-wide column on a 200 card gives 192.
int pictureHeight(const GridColumn* c, int cardWidth) { return qMin(c->width(), cardWidth - 8); }

// A memo value wraps onto a second line; cards keep one height for all rows.
constexpr int kMemoLines = 2;

int lineCount(const GridColumn* c) { return c->kind() == GridEditor::Memo ? kMemoLines : 1; }

// The captions' column: as wide as the widest caption, but never more than
// three fifths of the card, so the values keep room.
int captionWidth(const QList<const GridColumn*>& columns, const QFont& bold, int cardWidth) {
    const QFontMetrics fm(bold);
    int widest = 0;
    for (const GridColumn* c : columns)
        if (c->kind() != GridEditor::Picture)
            widest = qMax(widest, fm.horizontalAdvance(c->caption()));
    // The cap uses the width the caller passes (card width less 8): the widest caption 100 on 200
    // gives min(108, 120) = 108; a widest caption of 150 gives 120.
    return qMin(widest + 8, cardWidth * 3 / 5);
}

// `text` wrapped at word boundaries into at most `lines` lines of `width`,
// the last one elided when the text goes on.
QString wrapped(const QString& text, const QFontMetrics& fm, int width, int lines) {
    QStringList out;
    QString rest = text.simplified();
    // Only the lines before the last are filled here; the last is always added after the loop,
    // elided. With lines = 1 the loop never runs.
    while (!rest.isEmpty() && out.size() < lines - 1) {
        if (fm.horizontalAdvance(rest) <= width)
            break;
        int cut = rest.size();
        // Shrinks the prefix one character at a time until it fits the width.
        while (cut > 0 && fm.horizontalAdvance(rest.left(cut)) > width)
            --cut;
        // Searches back from the cut for a space so the break falls between words; with no space
        // the line breaks mid-word.
        const int space = rest.lastIndexOf(QLatin1Char(' '), cut);
        if (space > 0)
            cut = space;
        // When not even one character fits, the rest is left to the elided last line; without this
        // the loop would never end.
        if (cut <= 0)
            break;
        out << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    // Whatever text is left, possibly all of it, becomes the last line, cut with an ellipsis when
    // too wide.
    out << fm.elidedText(rest, Qt::ElideRight, width);
    return out.join(QLatin1Char('\n'));
}

} // namespace

QSize GridCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Starts with 6 pixels for the frame and top margin. Two text columns and a memo at 20-pixel
    // lines give 6 + 20 + 20 + 40 = 86.
    int h = 6;
    for (const GridColumn* c : m_grid->visibleColumns())
        h += c->kind() == GridEditor::Picture ? pictureHeight(c, m_view->cardWidth()) + 4
                                              : lineHeight(option.fontMetrics) * lineCount(c);
    return QSize(m_view->cardWidth(), h);
}

void GridCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const GridModel*>(index.model());
    // An index from any other model leaves the card unpainted.
    if (!model)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    // Pen and font changes below are undone at the end, so they do not reach the next card.
    p->save();
    const QRect card = option.rect.adjusted(1, 1, -1, -1);
    p->fillRect(card, selected ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base));
    p->setPen(m_grid->gridLineColor());
    p->drawRect(card.adjusted(0, 0, -1, -1));
    const QPen textPen(selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    const int lh = lineHeight(option.fontMetrics);
    int y = card.top() + 3;
    QFont bold = option.font;
    bold.setBold(true);
    const QList<const GridColumn*> columns = m_grid->visibleColumns();
    // The caption column is measured over all visible columns, so every card lines up its values
    // at the same x.
    const int captionW = captionWidth(columns, bold, card.width() - 8);
    for (const GridColumn* c : columns) {
        // The column's logical index picks the cell of this card's row.
        const GridModel::Cell cell = model->cell(model->index(index.row(), c->logicalIndex()));
        if (c->kind() == GridEditor::Picture) {
            const int h = pictureHeight(c, card.width());
            const QByteArray bytes = cell.value.toByteArray();
            QPixmap pix;
            const QString key = QStringLiteral("card:%1:%2").arg(qHash(bytes)).arg(bytes.size());
            // The key's hash and length let identical bytes be decoded once for all cards. Bytes
            // that fail to decode leave pix null; nothing is drawn, but the space is still
            // reserved below.
            if (!bytes.isEmpty() && !QPixmapCache::find(key, &pix) && pix.loadFromData(bytes))
                QPixmapCache::insert(key, pix);
            if (!pix.isNull()) {
                const QPixmap s = pix.scaled(card.width() - 8, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p->drawPixmap(card.left() + (card.width() - s.width()) / 2, y, s);
            }
            y += h + 4;
            continue;
        }
        const int lines = lineCount(c);
        const QRect line(card.left() + 4, y, card.width() - 8, lh);
        p->setPen(textPen);
        p->setFont(bold);
        // The caption's rectangle is the line narrowed to captionW on its right side.
        p->drawText(line.adjusted(0, 0, -(line.width() - captionW), 0), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(bold).elidedText(c->caption(), Qt::ElideRight, captionW - 4));
        p->setFont(option.font);
        // The value starts after the caption column and grows down by the extra lines of a memo.
        const QRect value = line.adjusted(captionW, 0, 0, lh * (lines - 1));
        // An icon column whose value has no picture falls through to its text.
        if (c->kind() == GridEditor::Icon && cell.icon)
            cell.icon->icon.paint(p, QRect(value.left(), value.top() + 2, lh - 4, lh - 4));
        else if (lines > 1)
            p->drawText(value.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        wrapped(cell.text, option.fontMetrics, value.width(), lines));
        else
            p->drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                        option.fontMetrics.elidedText(cell.text, Qt::ElideRight, value.width()));
        y += lh * lines;
    }
    p->restore();
}
