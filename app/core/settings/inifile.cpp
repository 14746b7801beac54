#include "app/core/settings/inifile.h"

#include "app/core/common/messages.h"
#include "app/core/settings/programfolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <QtDebug>

namespace settings {

namespace {

// A write takes milliseconds; a writer that waits this long gives up.
constexpr int kIniLockWaitMs = 10000;

} // namespace

IniLoad loadIniFile(const QString& path) {
    IniLoad out;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        out.document = IniDocument();
        return out;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("%1 okunamadı: %2").arg(path, f.errorString());
        return out;
    }
    QString why;
    out.document = IniDocument::parse(f.readAll(), &why);
    if (!out.document)
        out.error = QStringLiteral("%1 bir ini dosyası değil (%2)").arg(path, why);
    return out;
}

QString iniLockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value) {
    // Two programs writing the file at once (two clients started from one
    // folder, the set-up tool and the login) take turns, so that neither
    // writes back a copy read before the other's change.
    QLockFile lock(iniLockPath(path));
    const QDeadlineTimer wait(kIniLockWaitMs);
    while (!lock.tryLock(0)) {
        // QLockFile's own waiting steps grow to seconds; a write takes milliseconds.
        if (lock.error() != QLockFile::LockFailedError || wait.hasExpired())
            return false;
        QThread::msleep(5);
    }
    IniLoad load = loadIniFile(path);
    if (!load.ok() || !load.document->setValue(section, key, value))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = load.document->toBytes();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace settings

QString IniOku(const QString& dosya, const QString& bolum, const QString& anahtar,
               const QString& varsayilan) {
    const settings::IniLoad load = settings::loadIniFile(settings::programFile(dosya));
    if (!load.ok()) {
        qWarning().noquote() << load.error;
        UyariGoster(QStringLiteral("Ini dosyadan okunamadı"), uyUyari);
        return QString();
    }
    return load.document->value(bolum, anahtar).value_or(varsayilan);
}

bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger) {
    return settings::writeIniValue(settings::programFile(dosya), bolum, anahtar, deger);
}
