/*
 * Draws one line of bold text and shifts it one pixel left on each timer step, wrapping back to
 * the right edge once the whole text has left. setCaption restarts the text at the right edge. The
 * timer runs only between start and stop.
 */
#include "marketing/ui/marqueestatus.h"

#include "marketing/core/sureler.h"

#include <QPainter>
#include <QTimer>

MarqueeStatus::MarqueeStatus(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("MarqueeStatus"));
    // kaydirmaAraligi(0) gives the default 30 ms step until setScrollDelay is called.
    m_timer->setInterval(pazarlama::kaydirmaAraligi(0));
    connect(m_timer, &QTimer::timeout, this, &MarqueeStatus::step);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setMinimumHeight(fontMetrics().height() + 6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MarqueeStatus::setCaption(const QString& text) {
    m_text = text;
    m_x = width();
    update();
}

void MarqueeStatus::setScrollDelay(int ms) { m_timer->setInterval(pazarlama::kaydirmaAraligi(ms)); }

int MarqueeStatus::scrollDelay() const { return m_timer->interval(); }

void MarqueeStatus::start() { m_timer->start(); }

void MarqueeStatus::stop() { m_timer->stop(); }

bool MarqueeStatus::isScrolling() const { return m_timer->isActive(); }

QSize MarqueeStatus::sizeHint() const { return {400, fontMetrics().height() + 8}; }

void MarqueeStatus::step() {
    if (!isVisible())
        return;  // a hidden ticker costs nothing
    const int w = fontMetrics().horizontalAdvance(m_text);
    // Example: a 120-pixel text jumps back to width() once m_x drops below -120, that is, after it
    // has fully scrolled out.
    m_x = m_x < -w ? width() : m_x - 1;
    update();
}

void MarqueeStatus::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(m_x, 0, qMax(width(), fontMetrics().horizontalAdvance(m_text) + 10), height()),
               Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
