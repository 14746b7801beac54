#pragma once

#include <QWidget>

class QTimer;

// The ticker: one line of text that scrolls from right to left, one pixel per
// step of the scroll delay, and starts again from the right once it has left.
class MarqueeStatus : public QWidget {
    Q_OBJECT
public:
    explicit MarqueeStatus(QWidget* parent = nullptr);

    void setCaption(const QString& text);
    QString caption() const { return m_text; }
    // Milliseconds per step, 10 .. 1000.
    void setScrollDelay(int ms);
    int scrollDelay() const;
    void start();
    void stop();
    bool isScrolling() const;
    int offset() const { return m_x; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void step();

    QString m_text;
    QTimer* m_timer;
    int m_x = 0;
};
