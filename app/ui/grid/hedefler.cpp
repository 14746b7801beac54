/*
 * Finds layout targets by objectName under a root, then sets or reads their visibility and text by
 * checking the target's concrete type in a fixed order. Grid columns are tried first. For
 * visibility, actions come next, then widgets that are pages of a QTabWidget, then plain widgets.
 * A tab page is shown, hidden or renamed through its tab, not through its own widget. tabOf
 * recognises a page by its parent chain (widget, then QStackedWidget, then QTabWidget).
 */
#include "app/ui/grid/hedefler.h"

#include "app/ui/grid/gridcolumn.h"

#include <QAction>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The tab widget whose page this widget is, and the page's index.
QTabWidget* tabOf(const QObject* o, int* index) {
    const auto* w = qobject_cast<const QWidget*>(o);
    // A non-widget or a widget without a parent cannot be a tab page, so either yields null.
    if (!w || !w->parentWidget())
        return nullptr;
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return nullptr;
    *index = tabs->indexOf(const_cast<QWidget*>(w));
    // A negative index means the tab widget does not list this widget as a page, so it is not
    // treated as one.
    return *index >= 0 ? tabs : nullptr;
}

} // namespace

QList<QObject*> hedefleriBul(QObject* root, const QString& ad) {
    QList<QObject*> out;
    // An empty name gives an empty list without any search.
    if (!root || ad.isEmpty())
        return out;
    // findChildren searches only descendants, so the root is checked separately and comes first in
    // the list.
    if (root->objectName() == ad)
        out.append(root);
    out.append(root->findChildren<QObject*>(ad));
    return out;
}

void gorunurlukAyarla(QObject* hedef, bool gorunur) {
    int page = -1;
    if (auto* c = qobject_cast<GridColumn*>(hedef))
        c->setVisible(gorunur);
    else if (auto* a = qobject_cast<QAction*>(hedef))
        a->setVisible(gorunur);
    else if (QTabWidget* tabs = tabOf(hedef, &page))
        tabs->setTabVisible(page, gorunur);
    else if (auto* w = qobject_cast<QWidget*>(hedef))
        w->setVisible(gorunur);
}

void yaziAyarla(QObject* hedef, const QString& yazi) {
    int page = -1;
    if (auto* c = qobject_cast<GridColumn*>(hedef))
        c->setCaption(yazi);
    else if (QTabWidget* tabs = tabOf(hedef, &page))
        tabs->setTabText(page, yazi);
    else if (auto* g = qobject_cast<QGroupBox*>(hedef))
        g->setTitle(yazi);
    else if (hedef->metaObject()->indexOfProperty("text") >= 0)
        hedef->setProperty("text", yazi);
    else if (auto* w = qobject_cast<QWidget*>(hedef))
        w->setWindowTitle(yazi);
}

bool gorunurMu(const QObject* hedef) {
    int page = -1;
    if (const auto* c = qobject_cast<const GridColumn*>(hedef))
        return c->isVisible();
    if (const auto* a = qobject_cast<const QAction*>(hedef))
        return a->isVisible();
    if (const QTabWidget* tabs = tabOf(hedef, &page))
        return tabs->isTabVisible(page);
    if (const auto* w = qobject_cast<const QWidget*>(hedef))
        return !w->isHidden();
    // An object that is neither a column, an action, a tab page nor a widget counts as not shown.
    return false;
}
