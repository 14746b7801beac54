/*
 * Emits clicked on a left-button release inside the label; releasing outside it sends nothing.
 */
#include "app/ui/widgets/tiklanirresim.h"

#include <QMouseEvent>

void TiklanirResim::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(e);
}
