/*
 * Debounces type-ahead searches and runs them on a worker thread with its own connection. Each key
 * or iptal() raises the generation number and interrupts a running search. When the timer fires,
 * `baslat` hands the waiting search to the worker under the mutex, and `calis` runs it. `teslimEt`
 * then delivers the rows on the UI thread only if no later key came. The mutex guards the state
 * the two threads share: the next job, the worker's view of the newest generation, the running
 * generation, the engine pointer, the stop flag and the counters.
 */
#include "catalogue/core/arama/yazarkenarama.h"

#include "app/core/db/dberror.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <QTimer>

namespace katalog {

YazarkenArama::YazarkenArama(BaglantiKur kur, QObject* parent) : QObject(parent), m_kur(std::move(kur)) {
    m_zamanlayici = new QTimer(this);
    m_zamanlayici->setSingleShot(true);
    m_zamanlayici->setInterval(150);
    connect(m_zamanlayici, &QTimer::timeout, this, &YazarkenArama::baslat);
    m_isci = std::thread([this] { calis(); });
}

YazarkenArama::~YazarkenArama() {
    {
        const std::lock_guard lock(m_kilit);
        // Setting the stop flag, dropping the job and interrupting any running search lets the
        // worker leave its wait or its query, so join() returns.
        m_dur = true;
        m_is.reset();
        if (m_motor && m_calisanNesil)
            m_motor->interrupt();
    }
    m_uyandir.notify_all();
    m_isci.join();
}

void YazarkenArama::setGecikme(int ms) { m_zamanlayici->setInterval(ms); }
int YazarkenArama::gecikme() const { return m_zamanlayici->interval(); }

int YazarkenArama::baslatilan() const {
    const std::lock_guard lock(m_kilit);
    return m_baslatilan;
}

int YazarkenArama::kesilen() const {
    const std::lock_guard lock(m_kilit);
    return m_kesilen;
}

void YazarkenArama::tusaBasildi(Arama arama) {
    m_bekleyen = std::move(arama);
    ++m_nesil;
    {
        // The running search is for an older text: stop it now, not after the delay.
        const std::lock_guard lock(m_kilit);
        m_gecerliNesil = m_nesil;
        m_is.reset();
        // m_calisanNesil is 0 while the worker is idle, so only a search that is actually running
        // is interrupted and counted.
        if (m_motor && m_calisanNesil && m_calisanNesil != m_nesil) {
            m_motor->interrupt();
            ++m_kesilen;
        }
    }
    m_zamanlayici->start();
}

void YazarkenArama::iptal() {
    m_zamanlayici->stop();
    m_bekleyen = nullptr;
    ++m_nesil;
    const std::lock_guard lock(m_kilit);
    m_gecerliNesil = m_nesil;
    m_is.reset();
    if (m_motor && m_calisanNesil) {
        m_motor->interrupt();
        ++m_kesilen;
    }
}

void YazarkenArama::baslat() {
    if (!m_bekleyen)
        return;
    {
        const std::lock_guard lock(m_kilit);
        m_is = Is{m_nesil, std::move(m_bekleyen)};
    }
    m_bekleyen = nullptr;
    m_uyandir.notify_one();
}

void YazarkenArama::calis() {
    db::Database baglanti(QStringLiteral("yazarkenAra"));
    for (;;) {
        Is is;
        {
            std::unique_lock lock(m_kilit);
            m_uyandir.wait(lock, [this] { return m_dur || m_is.has_value(); });
            if (m_dur)
                break;
            is = std::move(*m_is);
            m_is.reset();
            // Skips a job whose key is no longer the newest, e.g. job 4 taken after key 5 has
            // already set the worker's newest generation to 5.
            if (is.nesil != m_gecerliNesil)
                continue;
        }
        std::shared_ptr<db::ResultSet> sonuc;
        QString hata;
        try {
            // The engine is made on the worker's first job, on this thread, and published under
            // the lock so the UI thread can call interrupt() on it.
            if (!baglanti.hasEngine()) {
                std::unique_ptr<db::Engine> motor = m_kur();
                const std::lock_guard lock(m_kilit);
                baglanti.setEngine(std::move(motor));
                m_motor = baglanti.engine();
            }
            if (!baglanti.isOpen())
                baglanti.open();
            {
                const std::lock_guard lock(m_kilit);
                if (m_dur || is.nesil != m_gecerliNesil)
                    continue;
                m_calisanNesil = is.nesil;
                ++m_baslatilan;
            }
            sonuc = std::make_shared<db::ResultSet>(is.arama(baglanti));
        } catch (const db::DbError& e) {
            // HY008, ODBC's "operation canceled" state, is not reported, so a search stopped by
            // interrupt() ends silently.
            if (e.sqlState() != QLatin1String("HY008"))
                hata = e.message();
        } catch (const std::exception& e) {
            hata = QString::fromLocal8Bit(e.what());
        }
        {
            const std::lock_guard lock(m_kilit);
            m_calisanNesil = 0;
            if (m_dur)
                break;
            if (is.nesil != m_gecerliNesil)
                continue;  // a newer key came: its search follows
        }
        if (sonuc || !hata.isEmpty()) {
            QPointer<YazarkenArama> self(this);
            QMetaObject::invokeMethod(
                this, [self, nesil = is.nesil, sonuc, hata] {
                    if (self)
                        self->teslimEt(nesil, sonuc, hata);
                },
                Qt::QueuedConnection);
        }
    }
    const std::lock_guard lock(m_kilit);
    m_motor = nullptr;
    // `baglanti` closes its engine here, on the thread that opened it.
}

void YazarkenArama::teslimEt(quint64 nesil, std::shared_ptr<db::ResultSet> sonuc, QString hata) {
    // m_nesil is the UI thread's own counter, so a result queued before a later key or iptal() is
    // dropped here even though the worker took it as current.
    if (nesil != m_nesil)
        return;  // typed on meanwhile
    if (sonuc) {
        QElapsedTimer saat;
        saat.start();
        if (sonucGeldi)
            sonucGeldi(std::move(*sonuc));
        m_enUzunTeslim = std::max(m_enUzunTeslim, double(saat.nsecsElapsed()) / 1e6);
    } else if (hataOldu) {
        hataOldu(hata);
    }
}

} // namespace katalog
