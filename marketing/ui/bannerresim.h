#pragma once

#include <QLabel>

// A picture control of a slot: the picture stretched over the control; a
// double-click is handed on.
class BannerResim : public QLabel {
    Q_OBJECT
public:
    BannerResim(const QString& name, QWidget* parent = nullptr);
    void goster(const QImage& resim);

Q_SIGNALS:
    void ciftTiklandi();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
