/*
 * Draws summary texts under the header's sections and repaints on every header change that can
 * move a section. paintEvent skips hidden sections and draws each text where yerlesim places it.
 * yerlesim starts from the section's viewport position plus the left offset, and widens leftwards
 * over neighbours that have no text.
 */
#include "app/ui/grid/gridfooter.h"

#include <QHeaderView>
#include <QPainter>

GridFooter::GridFooter(QHeaderView* header, QWidget* parent) : QWidget(parent), m_header(header) {
    setObjectName(QStringLiteral("gridFooter"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto repaint = [this] { update(); };
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(header, &QHeaderView::sectionCountChanged, this, repaint);
}

void GridFooter::setTexts(const QHash<int, QString>& texts) {
    m_texts = texts;
    update();
}

void GridFooter::setLineColor(const QColor& color) {
    m_line = color;
    update();
}

void GridFooter::setLeftOffset(int pixels) {
    m_offset = pixels;
    update();
}

// The height is the font height plus 8; the vertical policy is fixed, so only that height is used.
QSize GridFooter::sizeHint() const { return QSize(100, fontMetrics().height() + 8); }

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(m_line.isValid() ? m_line : palette().color(QPalette::Mid));
    p.drawLine(rect().topLeft(), rect().topRight());
    // The same bold font that yerlesim measures with, so the measured widths match the drawn text.
    p.setFont(kalin());
    p.setPen(palette().color(QPalette::ButtonText));
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (m_header->isSectionHidden(it.key()))
            continue;
        const Yerlesim y = yerlesim(it.key());
        p.drawText(y.alan, Qt::AlignRight | Qt::AlignVCenter, y.metin);
    }
}

QFont GridFooter::kalin() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

GridFooter::Yerlesim GridFooter::yerlesim(int logical) const {
    const int x = m_offset + m_header->sectionViewportPosition(logical);
    // The cell starts 1 pixel below the top line and has 3 pixels of padding on each side.
    const QRect hucre = QRect(x, 1, m_header->sectionSize(logical), height() - 1).adjusted(3, 0, -3, 0);
    const QString metin = m_texts.value(logical);
    const QFontMetrics fm(kalin());
    const int gereken = fm.horizontalAdvance(metin);
    if (gereken <= hucre.width())
        return {hucre, metin};
    // The free room to the left: neighbours (in view order) without a text.
    int sol = hucre.left();
    // Walks left in view order, skipping hidden sections, while the room from sol to the cell's
    // right edge is narrower than the text. It stops at a neighbour that shows its own text. A
    // 120-wide text in an 80-wide cell with an empty 60-wide neighbour takes that neighbour's left
    // edge.
    for (int visual = m_header->visualIndex(logical) - 1; visual >= 0 && hucre.right() + 1 - sol < gereken;
         --visual) {
        const int komsu = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(komsu))
            continue;
        if (!m_texts.value(komsu).isEmpty())
            break;
        sol = m_offset + m_header->sectionViewportPosition(komsu);
    }
    // The area never starts left of the footer's own edge.
    sol = qMax(sol, 0);
    // The left edge goes no further than the text needs, so the text still ends at the cell's
    // right edge. When even the widened room is too short, the text is elided on its left.
    const QRect alan(QPoint(qMax(sol, hucre.right() + 1 - gereken), hucre.top()), hucre.bottomRight());
    return {alan, fm.elidedText(metin, Qt::ElideLeft, alan.width())};
}
