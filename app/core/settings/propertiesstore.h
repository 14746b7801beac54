#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace settings {

// The main window's remembered control states, kept in the current user's
// registry under the key named by the installation's company code
// (Software\<FCompanyBr>), one subkey per control and one text value per
// property. Deleting the key brings back the window's design states.
class PropertiesStore {
public:
    struct Item {
        QString component; // the control's objectName
        QString property;  // "Checked" or "Width"
    };
    // The states the main window remembers: three check boxes of the order
    // approval and the widths of 38 search and catalogue grid columns.
    static const QList<Item>& rememberedItems();

    explicit PropertiesStore(const QString& storageName);
    const QString& storageName() const { return m_storageName; }

    // False without a storage name or when the store cannot be written.
    bool setValue(const QString& component, const QString& property, const QString& value);
    std::optional<QString> value(const QString& component, const QString& property) const;
    bool clear();

private:
    QString keyOf(const QString& component) const;
    QString m_storageName;
};

} // namespace settings
