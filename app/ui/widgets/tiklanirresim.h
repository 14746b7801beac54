#pragma once

#include <QLabel>

// A picture that answers a click (the representative's messaging icon, say).
class TiklanirResim : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
