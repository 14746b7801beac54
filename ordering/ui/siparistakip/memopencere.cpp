/*
 * Opens a small read-only pop-up for a memo text. Its Qt::Popup flag closes it on a click outside
 * or Esc, and WA_DeleteOnClose deletes it when it closes, so the caller need not keep the returned
 * frame.
 */
#include "ordering/ui/siparistakip/memopencere.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QVBoxLayout>

QWidget* MemoPenceresiAc(QWidget* parent, const QString& baslik, const QString& metin, const QPoint& yer) {
    auto* f = new QFrame(parent, Qt::Popup);
    f->setObjectName(QStringLiteral("memoPopup"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(4, 4, 4, 4);
    auto* b = new QLabel(baslik, f);
    b->setObjectName(QStringLiteral("lblMemo"));
    l->addWidget(b);
    auto* e = new QPlainTextEdit(f);
    e->setObjectName(QStringLiteral("mmMemo"));
    e->setReadOnly(true);
    e->setPlainText(metin);
    l->addWidget(e);
    f->resize(360, 170);
    // `yer` is used as given; callers pass a global position such as QCursor::pos().
    f->move(yer);
    f->show();
    return f;
}
