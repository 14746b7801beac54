/*
 * Builds the per-test sandbox: the constructor points the program folder, the registry
 * organisation and the user-scope native QSettings path into a fresh temporary folder. The
 * destructor resets the first two to empty strings before the folder goes. Helpers write and read
 * raw files there and write a full sample installation.
 */
#include "tests/settings/sandbox.h"

#include "app/core/settings/registry.h"
#include "app/core/settings/tproperties.h"

#include <QFile>
#include <QSettings>
#include <QTest>

SettingsSandbox::SettingsSandbox() {
    // m_dir is a member, so the folder already exists here. QSettings::setPath does not affect
    // QSettings objects that are already open, so only stores opened after this point use the
    // sandbox.
    TProperties::setProgramFolder(m_dir.path());
    settings::Registry::setOrganisation(QStringLiteral("ParcaSiparisTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("kayit")));
}

SettingsSandbox::~SettingsSandbox() {
    TProperties::setProgramFolder(QString());
    settings::Registry::setOrganisation(QString());
}

void SettingsSandbox::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // QVERIFY and QCOMPARE inside a void helper record the failure and return from the helper
    // only; the calling test keeps running.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray SettingsSandbox::read(const QString& name) const {
    QFile f(path(name));
    // A file that cannot be opened reads as an empty array, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

settings::Installation SettingsSandbox::sample() {
    settings::Installation v;
    v.programKey = QStringLiteral("Tst-7Q4k-Zp2w-Lm9X1");
    v.host = QStringLiteral("siparis.ornek-dagitici.test");
    v.hostLocal = QStringLiteral("192.168.40.12");
    v.port = 14330;
    v.userName = QStringLiteral("b2b_istemci");
    v.password = QStringLiteral("Gizli-Şifre-Ğ91");
    v.database = QStringLiteral("SIPARIS_VT");
    v.mailPassword = QStringLiteral("posta-parola-55");
    return v;
}

void SettingsSandbox::install(const settings::Installation& values) const {
    QVERIFY(settings::writeInstallation(values));
}
