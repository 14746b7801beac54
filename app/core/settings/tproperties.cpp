/*
 * Loads the installation's settings into TProperties: the program key from the registry, then the
 * settings file's connection, credential, mail and search values. HostName and Port decipher
 * connection values on demand and read the file again on each call. Credentials are kept
 * enciphered and opened through decipherCredential. Values that do not decipher throw
 * SettingsError, except during loading, where they are only logged.
 */
#include "app/core/settings/tproperties.h"

#include "app/core/common/kod6.h"
#include "app/core/common/messages.h"
#include "app/core/settings/addressmigration.h"
#include "app/core/settings/inifile.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/registry.h"
#include "app/core/settings/settingscipher.h"
#include "app/core/settings/settingserror.h"

#include <QtDebug>

using namespace settings;

namespace {

constexpr qint32 kVarsayilanPort = 1433;

QString s(const char* text) {
    return QString::fromLatin1(text);
}

// Logs the reason and shows the same warning IniOku shows.
void iniOkunamadi(const IniLoad& load) {
    qWarning().noquote() << load.error;
    UyariGoster(QStringLiteral("Ini dosyadan okunamadı"), uyUyari);
}

QString hostFrom(const QString& stored, const QString& programKey, const char* key) {
    // A blank value is an empty host, not an error.
    if (stored.trimmed().isEmpty())
        return QString();
    const auto plain = decipher(CipherPurpose::Connect, programKey, stored);
    if (!plain)
        throw SettingsError(
            QStringLiteral("Ayarlar.ini [Connect] %1 değeri bu kurulumun anahtarıyla çözülemedi.")
                .arg(s(key)));
    // Trimmed after deciphering, so blanks around an address in the plain text do not reach the
    // connection.
    return plain->trimmed();
}

// `stored` is nullopt when the file has no Port key.
qint32 portFrom(const std::optional<QString>& stored, const QString& programKey) {
    if (!stored)
        return kVarsayilanPort;
    QString text;
    // A present but blank value leaves `text` empty, and toInt fails on it: e.g. "Port=" throws
    // "'' geçerli bir tamsayı değil" instead of answering 1433.
    if (!stored->trimmed().isEmpty()) {
        const auto plain = decipher(CipherPurpose::Connect, programKey, *stored);
        if (!plain)
            throw SettingsError(
                QStringLiteral("Ayarlar.ini [Connect] Port değeri bu kurulumun anahtarıyla çözülemedi."));
        text = *plain;
    }
    bool ok = false;
    const qint32 port = text.trimmed().toInt(&ok);
    if (!ok)
        throw SettingsError(QStringLiteral("'%1' geçerli bir tamsayı değil").arg(text));
    return port;
}

} // namespace

TProperties::TProperties(QObject* parent) : QObject(parent) {
    // Read first, because readInstallation deciphers with it; an empty key makes every later
    // decipher answer nullopt.
    FProgramKey = RegOku(s(kKurulumAnahtari), s(kProgramKeyDegeri));
    FPOSKey = FProgramKey;
    YonetimKey = RegOku(s(kKurulumAnahtari), s(kYonetimKeyDegeri));
    readInstallation();
}

TProperties::~TProperties() = default;

void TProperties::readInstallation() {
    const IniLoad ini = loadIniFile(programFile(s(kAyarDosyasi)));
    if (!ini.ok()) {
        iniOkunamadi(ini);
        return;
    }
    const IniDocument& doc = *ini.document;
    const QString connect = s(kConnectBolumu);

    // When migratedHost answers a new value, it is written to the file first and used only if that
    // write succeeded, so the alias follows what the file holds.
    QString host = doc.value(connect, s(kHostAnahtari)).value_or(QString());
    if (const auto moved = migratedHost(host, FProgramKey, builtInAddressMoves()))
        if (IniYaz(s(kAyarDosyasi), connect, s(kHostAnahtari), *moved))
            host = *moved;

    // A value that does not decipher is the login's to report; the alias waits.
    try {
        const QString server = hostFrom(host, FProgramKey, kHostAnahtari);
        // The port is read only for a non-empty server. A host or port that does not decipher
        // skips the alias and is logged.
        if (!server.isEmpty())
            writeClientAlias(server, portFrom(doc.value(connect, s(kPortAnahtari)), FProgramKey));
    } catch (const SettingsError& e) {
        qWarning().noquote() << e.message();
    }

    // These stay enciphered; decipherCredential opens them when they are needed.
    FUserName = doc.value(connect, s(kKullaniciAnahtari)).value_or(QString());
    FPassword = doc.value(connect, s(kSifreAnahtari)).value_or(QString());
    FDatabase = doc.value(connect, s(kVeritabaniAnahtari)).value_or(QString());
    const QString posta = s(kPostaBolumu);
    MailSunucu = doc.value(posta, QStringLiteral("Host")).value_or(QString());
    // toInt gives 0 for text that is not a number, so e.g. "abc" or "-1" fall back to 587.
    MailPort = doc.value(posta, QStringLiteral("Port")).value_or(QStringLiteral("587")).toInt();
    if (MailPort <= 0)
        MailPort = 587;
    MailKullanici = doc.value(posta, QStringLiteral("User")).value_or(QString());
    MailAlici = doc.value(posta, QStringLiteral("To")).value_or(QString());
    MailCaDosyasi = doc.value(posta, QStringLiteral("CA")).value_or(QString());
    // On only for "1" after trimming; any other text, or no key, leaves it off.
    YazarkenAra = doc.value(QStringLiteral("Arama"), QStringLiteral("YazarkenAra")).value_or(QString()).trimmed() ==
                  QLatin1String("1");
    // A mail password that does not decipher leaves FEmailPass as it was, with no error.
    if (const auto mail = doc.value(s(kPostaBolumu), s(kPostaSifreAnahtari)))
        if (const auto plain = decipher(CipherPurpose::Credentials, FProgramKey, *mail))
            FEmailPass = Kodla6(*plain);
}

bool TProperties::setYazarkenAra(bool acik) {
    if (!IniYaz(s(kAyarDosyasi), QStringLiteral("Arama"), QStringLiteral("YazarkenAra"),
                acik ? QStringLiteral("1") : QStringLiteral("0")))
        return false;
    // The field changes only after the file took the value.
    YazarkenAra = acik;
    return true;
}

QString TProperties::programFolder() {
    return settings::programFolder();
}

void TProperties::setProgramFolder(const QString& folder) {
    settings::setProgramFolder(folder);
}

QString TProperties::HostName() const {
    const char* key = FLocalConnection ? kHostLocalAnahtari : kHostAnahtari;
    // FLocalConnection picks Host_Local over Host. The file is read anew on each call, while the
    // key comes from keyFor's cache.
    return hostFrom(IniOku(s(kAyarDosyasi), s(kConnectBolumu), s(key), QString()), FProgramKey, key);
}

QString TProperties::CAFile() const {
    const QString file = IniOku(s(kAyarDosyasi), s(kConnectBolumu), s(kSertifikaAnahtari), QString()).trimmed();
    // A relative name is resolved inside the program folder; an absolute one stays as it is.
    return file.isEmpty() ? QString() : programFile(file);
}

qint32 TProperties::Port() const {
    const IniLoad ini = loadIniFile(programFile(s(kAyarDosyasi)));
    if (!ini.ok()) {
        iniOkunamadi(ini);
        // QString() makes an engaged optional, so an unreadable file throws the not-an-integer
        // error rather than answering 1433.
        return portFrom(QString(), FProgramKey); // as IniOku: an empty value
    }
    return portFrom(ini.document->value(s(kConnectBolumu), s(kPortAnahtari)), FProgramKey);
}

QString TProperties::decipherCredential(const QString& enciphered) const {
    const auto plain = decipher(CipherPurpose::Credentials, FProgramKey, enciphered);
    if (!plain)
        throw SettingsError(
            QStringLiteral("Kurulumun veritabanı bilgileri bu kurulumun anahtarıyla çözülemedi."));
    return *plain;
}

QString TProperties::encipherCredential(const QString& plain) const {
    return encipher(CipherPurpose::Credentials, FProgramKey, plain);
}

QString TProperties::encipherConnect(const QString& plain) const {
    return encipher(CipherPurpose::Connect, FProgramKey, plain);
}
