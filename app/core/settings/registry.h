#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace settings {

enum class Hive { LocalMachine, CurrentUser };

// Our view of the Windows registry: keys with backslash paths under a hive,
// text values. On Windows it is the registry itself (QSettings' native
// format); elsewhere the platform's native settings store keeps one file per
// hive ("HKLM", "HKCU") under the organisation name.
//
// Tests give their own organisation name so the user's real settings stay
// untouched: elsewhere that is a file of its own, on Windows everything then
// moves under HKEY_CURRENT_USER\Software\<organisation>\<hive>.
class Registry {
public:
    static QString organisation();
    static void setOrganisation(const QString& name); // empty restores the default

    // Creates the key when missing. True when the value reached the store.
    static bool write(Hive hive, const QString& keyPath, const QString& name, const QString& value);
    static std::optional<QString> read(Hive hive, const QString& keyPath, const QString& name);
    static QStringList valueNames(Hive hive, const QString& keyPath);
    // Removes the key with its values and subkeys; true also when it was not there.
    static bool removeKey(Hive hive, const QString& keyPath);
};

} // namespace settings

// Writes one text value under HKEY_LOCAL_MACHINE, key "\SOFTWARE" followed by
// `anahtar` (created when missing); true on success.
bool RegYaz(const QString& anahtar, const QString& ad, const QString& deger);

// Reads what RegYaz wrote; `varsayilan` when the key or value is missing.
QString RegOku(const QString& anahtar, const QString& ad, const QString& varsayilan = QString());
