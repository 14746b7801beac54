/*
 * Puts the registry calls onto QSettings. Each call opens a fresh QSettings for the hive, enters
 * the group made from the key path and acts; calls that change the store then sync and report the
 * status. The organisation name, kept behind a mutex, decides where the hive lives, so tests can
 * move all reads and writes away from the real store.
 */
#include "app/core/settings/registry.h"

#include <QMutex>
#include <QSettings>
#include <memory>

namespace settings {

namespace {

const QString kDefaultOrganisation = QStringLiteral("ParcaSiparis");

QMutex g_mutex;
QString g_organisation;

// "\SOFTWARE\Microsoft\X" -> "SOFTWARE/Microsoft/X", QSettings' group syntax.
QString groupOf(const QString& keyPath) {
    QString p = keyPath;
    p.replace(u'\\', u'/');
    return p.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

std::unique_ptr<QSettings> open(Hive hive) {
    const QString org = Registry::organisation();
    const QString hiveName = hive == Hive::LocalMachine ? QStringLiteral("HKLM") : QStringLiteral("HKCU");
#ifdef Q_OS_WIN
    // With the default organisation on Windows, the settings root is the hive itself, so a key
    // path maps to the same registry key. Any other organisation nests both hives under the
    // current user.
    if (org == kDefaultOrganisation) {
        const QString root = hive == Hive::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                                        : QStringLiteral("HKEY_CURRENT_USER");
        return std::make_unique<QSettings>(root, QSettings::NativeFormat);
    }
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2").arg(org, hiveName), QSettings::NativeFormat);
#else
    // Organisation and hive name become the store's organisation and application, giving one store
    // per hive.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, org, hiveName);
#endif
}

} // namespace

QString Registry::organisation() {
    QMutexLocker lock(&g_mutex);
    return g_organisation.isEmpty() ? kDefaultOrganisation : g_organisation;
}

void Registry::setOrganisation(const QString& name) {
    QMutexLocker lock(&g_mutex);
    g_organisation = name;
}

bool Registry::write(Hive hive, const QString& keyPath, const QString& name, const QString& value) {
    const auto s = open(hive);
    if (name.isEmpty() || !s->isWritable())
        return false;
    s->beginGroup(groupOf(keyPath));
    s->setValue(name, value);
    s->endGroup();
    // sync writes at once, so status() can report a failure before the object goes away.
    s->sync();
    return s->status() == QSettings::NoError;
}

std::optional<QString> Registry::read(Hive hive, const QString& keyPath, const QString& name) {
    const auto s = open(hive);
    s->beginGroup(groupOf(keyPath));
    const QVariant v = s->value(name);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

QStringList Registry::valueNames(Hive hive, const QString& keyPath) {
    const auto s = open(hive);
    s->beginGroup(groupOf(keyPath));
    // childKeys lists only the values of this key, not its subkeys.
    return s->childKeys();
}

bool Registry::removeKey(Hive hive, const QString& keyPath) {
    const QString group = groupOf(keyPath);
    const auto s = open(hive);
    // An empty group is refused because remove() with an empty name clears every key of the
    // current group, here the hive root.
    if (group.isEmpty() || !s->isWritable())
        return false;
    s->remove(group);
    s->sync();
    return s->status() == QSettings::NoError;
}

} // namespace settings

bool RegYaz(const QString& anahtar, const QString& ad, const QString& deger) {
    return settings::Registry::write(settings::Hive::LocalMachine, QStringLiteral("\\SOFTWARE") + anahtar, ad,
                                     deger);
}

QString RegOku(const QString& anahtar, const QString& ad, const QString& varsayilan) {
    return settings::Registry::read(settings::Hive::LocalMachine, QStringLiteral("\\SOFTWARE") + anahtar, ad)
        .value_or(varsayilan);
}
