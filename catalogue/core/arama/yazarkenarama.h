#pragma once

#include "app/core/db/database.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QTimer;

namespace katalog {

// The quick search as you type: each key restarts a short delay (150 ms);
// when it runs out the search is handed to a worker thread that has a
// connection of its own. A newer key interrupts the running search at once,
// and a result that is not the newest text's is dropped, so only the last
// text's rows come back. Nothing here waits on the user-interface thread.
class YazarkenArama : public QObject {
    Q_OBJECT
public:
    // Creates the worker's connection (not yet open); called on the worker thread.
    using BaglantiKur = std::function<std::unique_ptr<db::Engine>()>;
    // The search on the worker's connection; its rows come back.
    using Arama = std::function<db::ResultSet(db::Database&)>;

    explicit YazarkenArama(BaglantiKur kur, QObject* parent = nullptr);
    ~YazarkenArama() override;

    void setGecikme(int ms);
    int gecikme() const;

    // A key was typed: the running search is interrupted and `arama` runs
    // after the delay unless another key comes first.
    void tusaBasildi(Arama arama);
    // Drops the waiting and the running search (the box was emptied, "Bul" ran).
    void iptal();

    // On the user-interface thread, for the newest search only.
    std::function<void(db::ResultSet&&)> sonucGeldi;
    std::function<void(const QString&)> hataOldu;

    // Searches handed to the worker and searches it interrupted (for tests and benches).
    int baslatilan() const;
    int kesilen() const;
    // The longest hand-over of rows on the UI thread so far, in ms (for benches).
    double enUzunTeslimMs() const { return m_enUzunTeslim; }

private:
    struct Is {
        quint64 nesil = 0;
        Arama arama;
    };
    void baslat();
    void calis();
    void teslimEt(quint64 nesil, std::shared_ptr<db::ResultSet> sonuc, QString hata);

    BaglantiKur m_kur;
    QTimer* m_zamanlayici = nullptr;
    Arama m_bekleyen;
    quint64 m_nesil = 0;  // UI thread: the newest key's number
    double m_enUzunTeslim = 0;

    mutable std::mutex m_kilit;
    std::condition_variable m_uyandir;
    std::optional<Is> m_is;         // the next search for the worker
    quint64 m_gecerliNesil = 0;     // the newest key, as the worker sees it
    quint64 m_calisanNesil = 0;     // the search the worker is running (0: none)
    db::Engine* m_motor = nullptr;  // the worker's engine, for interrupt()
    bool m_dur = false;
    int m_baslatilan = 0;
    int m_kesilen = 0;
    std::thread m_isci;
};

} // namespace katalog
