#pragma once

class QObject;

namespace settings {
class PropertiesStore;
}

// The main window's remembered control states (PropertiesStore::rememberedItems):
// each is looked up among the window's children by objectName and read or
// written through its Qt property of the same meaning ("Checked" -> checked,
// "Width" -> width). A control that is missing, or a property it does not
// have, is skipped; a state the store does not hold leaves the design state.
void restoreControlStates(QObject* window, const settings::PropertiesStore& store);
void storeControlStates(const QObject* window, settings::PropertiesStore& store);
