/*
 * Builds the error log's path and its one-line entries, and appends the entries to the file.
 */
#include "app/core/errors/hatakaydi.h"

#include "app/core/settings/programfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

QString hataKayitDosyasi() {
    // completeBaseName drops only the last suffix: "my.app.exe" gives "my.app.log".
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return settings::programFile(program + QStringLiteral(".log"));
}

QString hataSatiri(const QDateTime& zaman, const QString& aktifPencere, const QString& sinifAdi,
                   const QString& mesaj) {
    static const QRegularExpression satirSonu(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    // Blanks around each run of line breaks go with it, so "a \r\n  b" becomes "a b".
    const QString tekSatir = QString(mesaj).replace(satirSonu, QStringLiteral(" ")).trimmed();
    const QString ayrac = QStringLiteral(" : ");
    return QLocale::system().toString(zaman, QLocale::ShortFormat) + ayrac + aktifPencere + ayrac + ayrac +
           sinifAdi + ayrac + tekSatir;
}

bool hataSatiriEkle(const QString& dosya, const QString& satir, QString* neden) {
    QFile f(dosya);
    // Encoded before opening; a short write or a failed flush counts as failure just like a failed
    // open, and text mode writes the platform's line end.
    const QByteArray veri = (satir + QLatin1Char('\n')).toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) || f.write(veri) != veri.size() ||
        !f.flush()) {
        if (neden)
            *neden = f.errorString();
        return false;
    }
    return true;
}
