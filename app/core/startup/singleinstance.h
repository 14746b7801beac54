#pragma once

#include <QObject>
#include <memory>

class QLockFile;
class QLocalServer;

// One running copy per installed program file. The key is the program file's
// full path, so a copy installed in another folder runs on its own. The first
// instance holds a lock file (released at exit; a crashed holder's stale lock
// is taken over) and listens on a local socket; a later start asks it to come
// to the front and learns that it runs.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& programPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance of this program file runs (it has been asked
    // to come to the front). Only one instance is allowed.
    bool IsRunning();

    QString key() const { return m_key; }

Q_SIGNALS:
    // In the running instance: a second start asked for the window.
    void activationRequested();

private:
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
