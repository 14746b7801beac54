/*
 * Stores an installation in two places: the program key goes into the registry, then each
 * connection value is enciphered under that key and written into the settings file one key at a
 * time. Every IniYaz call locks, reads, changes and replaces the file on its own, so keys written
 * before a failure stay written.
 */
#include "app/core/settings/installation.h"

#include "app/core/settings/inifile.h"
#include "app/core/settings/registry.h"
#include "app/core/settings/settingscipher.h"
#include "app/core/settings/settingserror.h"
#include "app/core/settings/settingskeys.h"

namespace settings {

namespace {
QString s(const char* text) {
    return QString::fromLatin1(text);
}
} // namespace

bool writeInstallation(const Installation& v) {
    if (v.programKey.isEmpty())
        throw SettingsError(QStringLiteral("Program anahtarı boş olamaz."));
    const QString file = s(kAyarDosyasi);
    const QString connect = s(kConnectBolumu);
    auto connectValue = [&](const QString& plain) {
        return encipher(CipherPurpose::Connect, v.programKey, plain);
    };
    auto credential = [&](const QString& plain) {
        return encipher(CipherPurpose::Credentials, v.programKey, plain);
    };

    // Each write is called before `&& ok`, so one failed write does not skip the later ones, and
    // the function still answers false if any write failed.
    bool ok = RegYaz(s(kKurulumAnahtari), s(kProgramKeyDegeri), v.programKey);
    // An empty host is written as an empty value, not enciphered, so readers see a blank Host.
    ok = IniYaz(file, connect, s(kHostAnahtari), v.host.isEmpty() ? QString() : connectValue(v.host)) && ok;
    if (!v.hostLocal.isEmpty())
        ok = IniYaz(file, connect, s(kHostLocalAnahtari), connectValue(v.hostLocal)) && ok;
    ok = IniYaz(file, connect, s(kPortAnahtari), connectValue(QString::number(v.port))) && ok;
    ok = IniYaz(file, connect, s(kKullaniciAnahtari), credential(v.userName)) && ok;
    ok = IniYaz(file, connect, s(kSifreAnahtari), credential(v.password)) && ok;
    ok = IniYaz(file, connect, s(kVeritabaniAnahtari), credential(v.database)) && ok;
    if (!v.caFile.isEmpty())
        ok = IniYaz(file, connect, s(kSertifikaAnahtari), v.caFile) && ok;
    if (!v.mailPassword.isEmpty())
        ok = IniYaz(file, s(kPostaBolumu), s(kPostaSifreAnahtari), credential(v.mailPassword)) && ok;
    return ok;
}

} // namespace settings
