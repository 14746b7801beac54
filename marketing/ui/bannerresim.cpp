/*
 * A label that stretches a banner picture over itself and turns a double-click into the
 * ciftTiklandi signal.
 */
#include "marketing/ui/bannerresim.h"

#include <QMouseEvent>
#include <QPixmap>

BannerResim::BannerResim(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setScaledContents(true);
    setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
}

void BannerResim::goster(const QImage& resim) {
    // A null image clears the label instead of showing an empty pixmap.
    if (resim.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(resim));
}

void BannerResim::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    Q_EMIT ciftTiklandi();
}
