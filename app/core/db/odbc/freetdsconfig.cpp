/*
 * Builds freetds.conf server sections from connection parameters and keeps them in one private
 * configuration file inside a temporary folder, which FREETDSCONF points the driver at. confValue
 * rejects values the file format cannot carry, and freeTdsServerSection builds a section body.
 * registerFreeTdsServer names that body by its hash, adds it under the mutex and rewrites the
 * whole file. The returned name is what the connection string passes as Servername.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QMutex>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

namespace db {

namespace {

// A freetds.conf value runs to the end of its line with blanks trimmed, and
// ';' or '#' may start a comment: such values cannot be written faithfully.
QString confValue(const QString& value, const char* what) {
    // Empty values are rejected too, as are values with leading or trailing blanks, since the file
    // would trim them.
    bool bad = value.isEmpty() || value != value.trimmed() || value.contains(QLatin1Char(';')) ||
               value.contains(QLatin1Char('#'));
    for (const QChar c : value)
        bad = bad || c.category() == QChar::Other_Control;
    if (bad)
        throw DbError(QStringLiteral("%1 FreeTDS ayar dosyasına yazılamıyor: \"%2\".")
                          .arg(QString::fromUtf8(what), value));
    return value;
}

struct PrivateConfig {
    QMutex mutex;
    std::unique_ptr<QTemporaryDir> folder; // 0700: only this user can change it
    QMap<QString, QString> sections;       // name -> body
    QString path;
};

PrivateConfig& privateConfig() {
    // The function-local static is created once and shared by every connection in the process.
    static PrivateConfig config;
    return config;
}

} // namespace

QString freeTdsServerSection(const ConnectionParams& p) {
    // "SUNUCU\ÖRNEK" names an instance; the driver finds its port unless one is given.
    QString host = p.host.trimmed();
    QString instance;
    // "SUNUCU\ÖRNEK" gives host "SUNUCU" and instance "ÖRNEK"; when a port is also given, the port
    // is written and the instance is dropped.
    if (const qsizetype slash = host.indexOf(QLatin1Char('\\')); slash >= 0) {
        instance = host.mid(slash + 1);
        host.truncate(slash);
    }
    QString body = QLatin1String("\thost = ") + confValue(host, "Sunucu adı") + QLatin1Char('\n');
    if (p.port > 0)
        body += QStringLiteral("\tport = %1\n").arg(p.port);
    else if (!instance.isEmpty())
        body += QLatin1String("\tinstance = ") + confValue(instance, "Sunucu örneği") + QLatin1Char('\n');
    body += QLatin1String("\ttds version = 7.4\n");
    // "system": the system's trusted store (GnuTLS's default trust).
    const QString caFile = p.caFile.trimmed().isEmpty() ? QStringLiteral("system")
                                                        : QDir::cleanPath(p.caFile.trimmed());
    body += QLatin1String("\tca file = ") + confValue(caFile, "Sertifika dosyası") + QLatin1Char('\n');
    body += QLatin1String("\tcheck certificate hostname = yes\n");
    return body;
}

QString registerFreeTdsServer(const ConnectionParams& p) {
    const QString body = freeTdsServerSection(p);
    // The name is "ps_" plus the first 16 hex digits of the body's SHA-256, so identical settings
    // share one section.
    const QString name =
        QLatin1String("ps_") +
        QString::fromLatin1(QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    PrivateConfig& c = privateConfig();
    QMutexLocker lock(&c.mutex);
    // A section already registered returns at once, without rewriting the file.
    if (c.sections.contains(name))
        return name;
    if (!c.folder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/parcasiparis-tds-XXXXXX"));
        if (!folder->isValid())
            throw DbError(QStringLiteral("FreeTDS ayar klasörü oluşturulamadı: %1").arg(folder->errorString()));
        c.path = folder->filePath(QStringLiteral("freetds.conf"));
        c.folder = std::move(folder);
        // Read by the driver at every connection; set once, before the first.
        qputenv("FREETDSCONF", QFile::encodeName(c.path));
    }
    // The file is rebuilt from all sections each time. QSaveFile replaces it only on commit, so
    // the driver never reads a half-written file.
    c.sections.insert(name, body);
    QString text = QStringLiteral("; Written by the program for its own connections.\n[global]\n");
    for (auto it = c.sections.cbegin(); it != c.sections.cend(); ++it)
        text += QLatin1Char('[') + it.key() + QLatin1String("]\n") + it.value();
    QSaveFile file(c.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        // On failure the section is dropped again, so the map matches the file on disk.
        c.sections.remove(name);
        throw DbError(QStringLiteral("FreeTDS ayar dosyası yazılamadı: %1").arg(file.errorString()));
    }
    return name;
}

QString freeTdsConfigPath() {
    PrivateConfig& c = privateConfig();
    QMutexLocker lock(&c.mutex);
    // The path is empty until the first section has been registered.
    return c.path;
}

} // namespace db
