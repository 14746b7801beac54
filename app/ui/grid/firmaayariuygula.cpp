/*
 * Applies a company's table of changes to a widget tree: FirmaAyarlariniUygula takes the firm's
 * changes, skips those whose condition the user does not meet, and hands each target found under
 * root to degisiklikUygula, which sets only the parts the change carries. Grid columns get field,
 * width and order; other widgets get geometry; then item texts and named properties. The result
 * counts target applications, not changes.
 */
#include "app/ui/grid/firmaayariuygula.h"

#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/hedefler.h"

#include <QColor>
#include <QComboBox>
#include <QLayout>
#include <QMetaProperty>
#include <QWidget>

namespace {

bool inLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

void geometry(QWidget* w, const grid::FirmaDegisikligi& d) {
    if (inLayout(w)) {  // a layout places it: only its size can be asked for
        if (d.genislik)
            w->setFixedWidth(*d.genislik);
        if (d.yukseklik)
            w->setFixedHeight(*d.yukseklik);
        return;
    }
    QRect r = w->geometry();
    if (d.sol)
        r.moveLeft(*d.sol);
    if (d.ust)
        r.moveTop(*d.ust);
    if (d.genislik)
        r.setWidth(*d.genislik);
    if (d.yukseklik)
        r.setHeight(*d.yukseklik);
    w->setGeometry(r);
}

void property(QObject* o, const QString& name, const QVariant& value) {
    const QByteArray key = name.toLatin1();
    const int index = o->metaObject()->indexOfProperty(key.constData());
    QVariant v = value;
    // A string given for a QColor-typed property, such as "#ff0000", is turned into a QColor
    // first; an unknown name becomes a dynamic property.
    if (index >= 0 && o->metaObject()->property(index).metaType().id() == QMetaType::QColor && v.typeId() == QMetaType::QString)
        v = QColor(value.toString());
    o->setProperty(key.constData(), v);
}

void itemTexts(QObject* o, const QVariantMap& texts) {
    if (auto* combo = qobject_cast<QComboBox*>(o)) {
        // Combo items are matched by their data, not their text; keys with no matching item are
        // skipped.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (const int i = combo->findData(it.key()); i >= 0)
                combo->setItemText(i, it.value().toString());
    } else if (auto* column = qobject_cast<GridColumn*>(o)) {
        // e is a local GridEditor, so the changed icon texts take effect only through setEditor.
        GridEditor e = column->editor();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (auto icon = e.icons.find(it.key()); icon != e.icons.end())
                icon->text = it.value().toString();
        column->setEditor(e);
    }
}

} // namespace

void degisiklikUygula(QObject* hedef, const grid::FirmaDegisikligi& d) {
    auto* column = qobject_cast<GridColumn*>(hedef);
    if (d.alan && column)
        column->setFieldName(*d.alan);
    if (d.yazi)
        yaziAyarla(hedef, *d.yazi);
    if (d.gorunur)
        gorunurlukAyarla(hedef, *d.gorunur);
    if (column) {
        if (d.genislik)
            column->setWidth(*d.genislik);
        if (d.sira)
            column->setIndex(*d.sira);
        if (d.sonra)
            if (const GridColumn* before = column->grid()->column(*d.sonra))
                column->setIndex(before->index() + (column->index() < before->index() ? 0 : 1));
    } else if (auto* w = qobject_cast<QWidget*>(hedef); w && (d.sol || d.ust || d.genislik || d.yukseklik)) {
        geometry(w, d);
    }
    if (!d.ogeYazilari.isEmpty())
        itemTexts(hedef, d.ogeYazilari);
    for (auto it = d.ozellikler.cbegin(); it != d.ozellikler.cend(); ++it)
        property(hedef, it.key(), it.value());
}

int FirmaAyarlariniUygula(QObject* root, const QString& firma, const TProgramUser& user, const grid::FirmaTablosu& tablo) {
    int changed = 0;
    // Changes run in table order, so a later change setting the same part of a target wins.
    for (const grid::FirmaDegisikligi& d : tablo.degisiklikler(firma)) {
        if (!d.kosul.sagliyor(user))
            continue;
        for (const QString& ad : d.hedefler)
            for (QObject* o : hedefleriBul(root, ad)) {
                degisiklikUygula(o, d);
                ++changed;
            }
    }
    return changed;
}
