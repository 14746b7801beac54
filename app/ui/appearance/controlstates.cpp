/*
 * Restores and stores the main window's remembered control states through a PropertiesStore. For
 * each remembered item, the control is found by objectName among the window's descendants, and the
 * item's property name in lower case is used as its Qt property. A missing control is skipped, as
 * is a value the store lacks or a property that reads invalid.
 */
#include "app/ui/appearance/controlstates.h"

#include "app/core/settings/propertiesstore.h"

#include <QObject>
#include <QVariant>

namespace {

// For example "Checked" becomes "checked"; Qt property names are passed as byte strings.
QByteArray qtProperty(const QString& stored) {
    return stored.toLower().toLatin1();
}

} // namespace

void restoreControlStates(QObject* window, const settings::PropertiesStore& store) {
    if (!window)
        return;
    for (const auto& item : settings::PropertiesStore::rememberedItems()) {
        QObject* control = window->findChild<QObject*>(item.component);
        if (!control)
            continue;
        if (const auto value = store.value(item.component, item.property))
            control->setProperty(qtProperty(item.property).constData(), *value);
    }
}

void storeControlStates(const QObject* window, settings::PropertiesStore& store) {
    if (!window)
        return;
    for (const auto& item : settings::PropertiesStore::rememberedItems()) {
        const QObject* control = window->findChild<const QObject*>(item.component);
        if (!control)
            continue;
        const QVariant value = control->property(qtProperty(item.property).constData());
        // An invalid QVariant means the control has no such property; every valid value is stored
        // as its string form.
        if (value.isValid())
            store.setValue(item.component, item.property, value.toString());
    }
}
