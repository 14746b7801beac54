/*
 * A flow layout: visible items are placed left to right at their size hints and wrap to a new row
 * when the next one would pass the right edge. yerlestir does the same walk for setGeometry, which
 * applies the positions, and for heightForWidth, which only measures. Hidden items take no room in
 * any size or placement. The layout owns its items and deletes them when it is destroyed.
 */
#include "app/ui/widgets/akislayout.h"

#include <QWidget>

AkisLayout::AkisLayout(QWidget* parent, int aralik) : QLayout(parent), m_aralik(aralik) {}

AkisLayout::~AkisLayout() {
    // takeAt returns null once the list is empty, which ends the loop after every item is deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AkisLayout::addItem(QLayoutItem* item) { m_ogeler.append(item); }

QLayoutItem* AkisLayout::takeAt(int index) {
    return index >= 0 && index < m_ogeler.size() ? m_ogeler.takeAt(index) : nullptr;
}

QSize AkisLayout::sizeHint() const {
    // One line of everything.
    const QMargins m = contentsMargins();
    int w = 0, h = 0;
    for (const QLayoutItem* item : m_ogeler) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // The gap goes only between items: hints of 50 and 30 with a gap of 4 give a width of 84.
        w += (w ? m_aralik : 0) + s.width();
        h = qMax(h, s.height());
    }
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize AkisLayout::minimumSize() const {
    // The widest single widget.
    const QMargins m = contentsMargins();
    // Starts as an invalid size. expandedTo takes the larger value on each axis, so the first
    // visible item replaces it.
    QSize s;
    for (const QLayoutItem* item : m_ogeler)
        if (!item->isEmpty())
            s = s.expandedTo(item->sizeHint());
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

int AkisLayout::yerlestir(const QRect& alan, bool uygula) const {
    const QRect r = alan.marginsRemoved(contentsMargins());
    int x = r.x(), y = r.y(), satirYuksekligi = 0;
    for (QLayoutItem* item : m_ogeler) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // The x > r.x() test keeps an item wider than the row on the current line, so it is never
        // pushed onto empty rows. Worked case, width 100 with gap 4: a 60-wide item sits at 0, the
        // next would start at 64, and 64 + 60 > 100, so it wraps.
        if (x > r.x() && x + s.width() > r.right() + 1) {  // does not fit: next line
            x = r.x();
            y += satirYuksekligi + m_aralik;
            satirYuksekligi = 0;
        }
        if (uygula)
            item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_aralik;
        satirYuksekligi = qMax(satirYuksekligi, s.height());
    }
    // Subtracting r.y() removes the top-margin offset before both margins are added back. One row
    // of height 20 with margins of 5 gives 5 + 20 − 5 + 10 = 30.
    return y + satirYuksekligi - r.y() + contentsMargins().top() + contentsMargins().bottom();
}
