#include "app/core/settings/inifile.h"

#include "app/core/common/messages.h"
#include "app/core/settings/programfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace settings {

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

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value) {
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
