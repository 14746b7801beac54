/*
 * Paints each top-level cell of a grid from GridModel::cell. It resolves the background and text
 * colours from the cell's style, the grid's row style and the palette, then draws by editor kind
 * and finishes with the right and bottom grid lines. The model's row style is cached per row in
 * mutable members, which beginPaint resets, so it is fetched once per row rather than once per
 * cell. sizeHint makes rows picture-high when a wide picture column is shown. editorEvent toggles
 * checkable cells on a left-click release or on Space.
 */
#include "app/ui/grid/griddelegate.h"

#include "app/ui/appearance/gridstyles.h"
#include "app/ui/grid/gridmodel.h"
#include "app/ui/grid/gridtext.h"
#include "app/ui/grid/gridview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

GridDelegate::GridDelegate(GridView* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

namespace {

void drawPicture(QPainter* p, const QRect& r, const QVariant& value) {
    const QByteArray bytes = value.toByteArray();
    if (bytes.isEmpty())
        return;
    const QString key = QStringLiteral("grid:%1:%2").arg(qHash(bytes)).arg(bytes.size());
    QPixmap pix;
    if (!QPixmapCache::find(key, &pix)) {
        // A failed decode is cached as well (as a null pixmap), so broken bytes are not decoded
        // again on every paint.
        pix.loadFromData(bytes);
        QPixmapCache::insert(key, pix);
    }
    if (pix.isNull())
        return;
    const QPixmap scaled = pix.scaled(r.size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The scaled picture keeps its aspect ratio, with 2 pixels of margin, and is centred in the
    // cell.
    p->drawPixmap(r.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
}

} // namespace

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const GridModel*>(index.model());
    if (!model)
        return QStyledItemDelegate::paint(p, option, index);
    if (index.parent().isValid())  // the detail level's own grid stands there
        return;
    // Only the row number is compared, so beginPaint must reset the cache between paints, or a row
    // whose style changed would keep the old one.
    if (m_styledRow != index.row()) {
        m_rowStyle = model->rowStyleOf(index.row());
        m_styledRow = index.row();
    }
    // The cached row style goes to the model together with the index; the cell's style it returns
    // is what is painted.
    const GridModel::Cell cell = model->cell(index, m_rowStyle);
    if (!cell.column)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const GridStyle* rowStyle = m_grid->rowStyleFor(index.row(), selected);
    const CellStyle& s = cell.style;

    QColor background = s.background;
    QColor text = s.text;
    // Precedence: a selected row with a grid row style uses that style's colours, taking the
    // palette highlight for unset parts. A selected row without one uses the palette. An
    // unselected cell uses its own background, then the row style's colour, then Base.
    if (selected && rowStyle) {
        background = rowStyle->color.isValid() ? rowStyle->color : option.palette.color(QPalette::Highlight);
        text = rowStyle->textColor.isValid() ? rowStyle->textColor : option.palette.color(QPalette::HighlightedText);
    } else if (selected) {
        background = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    } else if (!background.isValid() && rowStyle && rowStyle->color.isValid()) {
        background = rowStyle->color;
    }
    if (!background.isValid())
        background = option.palette.color(QPalette::Base);
    if (!text.isValid())
        text = rowStyle && rowStyle->textColor.isValid() ? rowStyle->textColor : option.palette.color(QPalette::Text);

    // The painter is left with the cell's font and pen (the next cell sets
    // its own); whatever else a cell changes is saved and restored.
    const QRect& cr = option.rect;
    p->fillRect(cr, background);
    const QRect r = cr.adjusted(3, 0, -3, 0);
    switch (cell.column->kind()) {
    case GridEditor::Icon:
        if (cell.icon) {
            // The icon is at most 16 pixels and 2 less than the row height: a 20-high row gives
            // 16, a 14-high row gives 12.
            const int side = qMin(16, r.height() - 2);
            const bool withText = cell.column->editor().showIconText && !cell.text.isEmpty();
            const QRect iconRect = withText ? QRect(r.left(), r.center().y() - side / 2, side, side)
                                            : QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            cell.icon->icon.paint(p, iconRect);
            if (withText) {
                // The font is set only when it differs, since the painter keeps the previous
                // cell's font.
                if (p->font() != option.font)
                    p->setFont(option.font);
                p->setPen(text);
                gridtext::draw(p, r.adjusted(side + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cell.text);
            }
        }
        break;
    case GridEditor::Check: {
        p->save();
        QStyleOptionButton box;
        box.state = (cell.checked ? QStyle::State_On : QStyle::State_Off) | QStyle::State_Enabled;
        // The check box takes the style's own size, capped at the cell's height and centred.
        const QSize size = QApplication::style()->sizeFromContents(QStyle::CT_CheckBox, &box, QSize(), nullptr);
        const int side = qMin(size.height(), r.height());
        box.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p);
        p->restore();
        break;
    }
    case GridEditor::Picture:
        p->save();
        // A picture uses the whole cell, not the padded rectangle.
        drawPicture(p, cr, cell.value);
        p->restore();
        break;
    default:
        if (cell.text.isEmpty())
            break;
        // A bold setting or point size builds a font from the view's font; an explicit bold false
        // gives plain text.
        if (s.bold || s.pointSize) {
            QFont font = option.font;
            if (s.bold)
                font.setBold(*s.bold);
            if (s.pointSize)
                font.setPointSize(*s.pointSize);
            p->setFont(font);
        } else if (p->font() != option.font) {
            p->setFont(option.font);
        }
        p->setPen(text);
        gridtext::draw(p, r, int(cell.alignment) | Qt::TextSingleLine, cell.text);  // clipped at the cell's edge
    }
    // The grid lines: the cell's right and bottom pixel rows, as a one-pixel
    // pen draws them (the corner twice).
    const QColor line = m_grid->gridLineColor();
    // The right pixel column and the bottom pixel row are drawn after the content, so nothing
    // drawn in the cell covers them.
    p->fillRect(QRect(cr.right(), cr.top(), 1, cr.height()), line);
    p->fillRect(QRect(cr.left(), cr.bottom(), cr.width(), 1), line);
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Child indexes report no size.
    if (index.parent().isValid())  // the detail level's grid decides its height
        return QSize(0, 0);
    // A shown picture column makes its rows tall enough for the picture.
    for (const GridColumn* c : m_grid->columns())
        if (c->isVisible() && c->kind() == GridEditor::Picture && c->width() > 48)
            return QSize(c->width(), qMin(c->width() * 3 / 4, 160));
    // Otherwise the size is the text width plus 8 and the font height plus 6.
    return QSize(option.fontMetrics.horizontalAdvance(index.data().toString()) + 8, option.fontMetrics.height() + 6);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    // Returning false for items that cannot be checked lets the event be handled as usual.
    if (!(model->flags(index) & Qt::ItemIsUserCheckable))
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the cell toggles it.
        if (me->button() != Qt::LeftButton || !option.rect.contains(me->position().toPoint()))
            return false;
    } else if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            return false;
    } else {
        return false;
    }
    const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Checked becomes Unchecked; any other state becomes Checked. The result is whatever setData
    // answers.
    return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
