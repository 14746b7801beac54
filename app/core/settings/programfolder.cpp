/*
 * Keeps one process-wide program folder behind a mutex and resolves relative file names against
 * it, e.g. "Ayarlar.ini" becomes "<folder>/Ayarlar.ini".
 */
#include "app/core/settings/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace settings {

namespace {
QMutex g_mutex;
QString g_folder;
} // namespace

QString programFolder() {
    {
        QMutexLocker lock(&g_mutex);
        if (!g_folder.isEmpty())
            return g_folder;
    }
    // Only the override is read under the lock; the default comes from the application.
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
    QMutexLocker lock(&g_mutex);
    g_folder = folder;
}

QString programFile(const QString& fileName) {
    return QDir::isAbsolutePath(fileName) ? fileName : QDir(programFolder()).filePath(fileName);
}

} // namespace settings
