/*
 * Empties a cache folder on a background thread. baslat creates the thread, ties its finished
 * signal to deleteLater so it frees itself, and starts it. run then calls klasoruBosalt on the
 * folder given at construction.
 */
#include "marketing/core/webcache.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pazarlama {

TWebCache::TWebCache(QString klasor, QObject* parent) : QThread(parent), m_klasor(std::move(klasor)) {
    setObjectName(QStringLiteral("TWebCache"));
}

QString TWebCache::varsayilanKlasor() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("QtWebEngine"));
}

TWebCache* TWebCache::baslat(const QString& klasor) {
    auto* t = new TWebCache(klasor);
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start(QThread::NormalPriority);
    return t;
}

void TWebCache::run() { klasoruBosalt(m_klasor); }

int klasoruBosalt(const QString& klasor) {
    if (klasor.isEmpty())
        return 0;
    QDir dir(klasor);
    if (!dir.exists())
        return 0;
    int adet = 0;
    const QFileInfoList girdiler =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& g : girdiler) {
        bool tamam = false;
        // A link, even one to a folder, is removed as a file, so its target is left alone. Only
        // real subfolders are removed recursively, and each counts as one entry.
        if (g.isSymLink() || !g.isDir())
            tamam = QFile::remove(g.absoluteFilePath());
        else
            tamam = QDir(g.absoluteFilePath()).removeRecursively();
        adet += tamam ? 1 : 0;
    }
    return adet;
}

} // namespace pazarlama
