#pragma once

#include <QList>
#include <QString>

class QObject;

// The objects the layouts change, found by objectName under a root (the
// root itself included): widgets, menu items and actions, tab pages, grid
// columns and named grid styles. None when nothing has that name yet.
QList<QObject*> hedefleriBul(QObject* root, const QString& ad);

// Shows or hides: a grid column, an action or menu item, a tab page (its
// tab), any other widget.
void gorunurlukAyarla(QObject* hedef, bool gorunur);
// Sets the text: a grid column's caption, a tab page's tab text, a group
// box's title, a label's, button's or action's text.
void yaziAyarla(QObject* hedef, const QString& yazi);
// Whether the target is shown as far as the layouts are concerned (a tab
// page by its tab, a widget by its own flag, not its parents').
bool gorunurMu(const QObject* hedef);
