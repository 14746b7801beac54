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

QSize GridFooter::sizeHint() const { return QSize(100, fontMetrics().height() + 8); }

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(m_line.isValid() ? m_line : palette().color(QPalette::Mid));
    p.drawLine(rect().topLeft(), rect().topRight());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (m_header->isSectionHidden(it.key()))
            continue;
        const int x = m_offset + m_header->sectionViewportPosition(it.key());
        const QRect cell(x, 1, m_header->sectionSize(it.key()), height() - 1);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, it.value());
    }
}
