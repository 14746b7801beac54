#pragma once

#include <QString>
#include <QThread>

namespace pazarlama {

// The one-shot web-cache clean-up started when the main window is shown: it
// empties the cache folder of the program's embedded web pages so that
// pictures and pages are fetched fresh, and frees itself when done. Only the
// contents of `klasor` are removed, never the folder itself or anything
// outside it (links are removed, not followed).
class TWebCache : public QThread {
    Q_OBJECT
public:
    explicit TWebCache(QString klasor, QObject* parent = nullptr);

    // The web cache of this program: the Qt WebEngine profile cache under
    // the user's cache folder.
    static QString varsayilanKlasor();
    // Starts a self-freeing clean-up of `klasor` at normal priority.
    static TWebCache* baslat(const QString& klasor);

protected:
    void run() override;

private:
    QString m_klasor;
};

// Removes what `klasor` holds; answers the number of entries removed.
int klasoruBosalt(const QString& klasor);

} // namespace pazarlama
