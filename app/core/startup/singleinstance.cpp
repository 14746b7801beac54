/*
 * Lets only one copy of the program run per program path. The constructor turns the path into a
 * short key. IsRunning uses that key twice: as the name of a lock file in the temp folder and as
 * the name of a local socket. The first process to take the lock keeps it, listens on the socket
 * and emits activationRequested when a later start sends "ONE_CIK". A later start finds the lock
 * held, sends that message and reports that a copy runs.
 */
#include "app/core/startup/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

SingleInstance::SingleInstance(const QString& programPath, QObject* parent) : QObject(parent) {
    QString path = QDir::cleanPath(QDir(programPath).absolutePath());
    path.remove(u'\\');
    // The 20 hex digits are the first 10 bytes of the SHA-1 digest. They keep the key short and
    // free of path separators.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    m_key = QStringLiteral("ParcaSiparis-") + QString::fromLatin1(digest);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsRunning() {
    // A second call from the holder must not find its own lock and report itself as another copy.
    if (m_lock)
        return false;  // this process is the instance
    auto lock = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(m_key + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);  // only a dead owner's lock is stale
    // tryLock(0) does not wait. LockFailedError means another live process holds the lock; any
    // other error is a folder problem.
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) {
            QLocalSocket socket;
            socket.connectToServer(m_key);
            if (socket.waitForConnected(1000)) {
                socket.write("ONE_CIK\n");
                socket.waitForBytesWritten(1000);
                socket.disconnectFromServer();
            }
            return true;
        }
        return false;  // the lock folder is unusable: do not keep the user out
    }
    m_lock = std::move(lock);
    m_server = new QLocalServer(this);
    // Without this, listen would fail on a name left behind by a holder that crashed.
    QLocalServer::removeServer(m_key);  // a crashed holder's socket
    if (m_server->listen(m_key)) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server->nextPendingConnection()) {
                connect(s, &QLocalSocket::readyRead, this, [this, s] {
                    if (s->readAll().startsWith("ONE_CIK"))
                        Q_EMIT activationRequested();
                    s->deleteLater();
                });
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    return false;
}
