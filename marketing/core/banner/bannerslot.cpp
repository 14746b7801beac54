/*
 * Runs one picture slot on the UI thread. The window's timer calls Timer, which rotates the shared
 * ResimTablosu and, once the tick counter reaches the threshold, calls yenile to start a load
 * thread on that same table. While the thread runs, m_thread is set, the timer is stopped and the
 * slot is unbound. yuklemeBitti, reached from the thread's finished signal, clears m_thread,
 * rebinds the slot and restarts the timer.
 */
#include "marketing/core/banner/bannerslot.h"

#include "app/core/common/messages.h"
#include "marketing/core/sureler.h"

#include <QTimer>
#include <exception>

namespace pazarlama {

BannerSlot::BannerSlot(Tur tur, Baglam baglam, QObject* parent)
    : QObject(parent), m_tur(tur), m_b(std::move(baglam)), m_tablo(std::make_shared<ResimTablosu>(tur == Tur::Alt)) {
    setObjectName(tur == Tur::Sol ? QStringLiteral("memBannerLeft")
                  : tur == Tur::Sag ? QStringLiteral("memBannerRight")
                                    : QStringLiteral("memFooterData"));
}

BannerSlot::~BannerSlot() {
    // A load still running at shutdown writes only into the shared table; it
    // is given a moment to end and otherwise left to finish on its own.
    bekle(3000);
}

// A QPointer: once the finished thread has deleted itself this reads null, and bekle answers true
// at once.
bool BannerSlot::bekle(int ms) { return !m_thread || m_thread->wait(QDeadlineTimer(ms)); }

QString BannerSlot::hataOneki() const {
    switch (m_tur) {
    case Tur::Sol:
        return QStringLiteral("Hata L: ");
    case Tur::Sag:
        return QStringLiteral("Hata R: ");
    default:
        return QStringLiteral("Hata : ");
    }
}

BannerResmi BannerSlot::guncel() const { return m_bagli ? m_tablo->current() : BannerResmi{}; }

void BannerSlot::sureyiUygula() {
    if (!m_b.timer || !m_b.sure)
        return;
    const int ms = saniyeAraligi(m_b.sure());
    if (m_b.timer->interval() != ms)
        m_b.timer->setInterval(ms);
}

void BannerSlot::Timer() {
    if (yukleniyor())
        return;  // a load is under way; it restarts the timer when it ends
    try {
        // Read once, on the first tick: a BANNER_TEKRAR of 30 or a missing callback both give 100.
        if (m_esik == 0)
            m_esik = qMax(100, m_b.tekrar ? m_b.tekrar() : 0);
        sureyiUygula();
        if (!m_tablo->isOpen()) {
            yenile();
            return;
        }
        m_tablo->sonrakiDongusel();
        Q_EMIT resimDegisti();
        // Counts rotations since the last load; yenile sets the counter to 1, so with a threshold
        // of 100 the next reload comes on the 99th tick after it.
        if (++m_sayac == m_esik)
            yenile();
    } catch (const std::exception& e) {
        UyariGoster(hataOneki() + QString::fromUtf8(e.what()), uyDikkat);
    }
}

void BannerSlot::yenile() {
    if (yukleniyor())
        return;
    if (m_b.timer)
        m_b.timer->stop();
    // Unbound, guncel answers an empty row while the thread rewrites the table.
    m_bagli = false;
    // Rows held before this load: 4 or fewer (0 when closed) sets the threshold to 1000, and
    // nothing later lowers it again.
    const int satir = m_tablo->isOpen() ? m_tablo->rowCount() : 0;
    const BannerBaglantisi baglanti = m_b.baglanti ? m_b.baglanti() : BannerBaglantisi{};
    QThread* t = nullptr;
    if (m_tur == Tur::Alt)
        t = new TFooterThread(baglanti, m_tablo, m_b.sinir);
    else
        t = new TBannerThread(baglanti, m_tur == Tur::Sol ? QStringLiteral("L") : QStringLiteral("R"), m_tablo,
                              m_b.sinir);
    m_thread = t;
    // The end notification runs on this object's (the UI) thread; the thread
    // object frees itself after it.
    connect(t, &QThread::finished, this, &BannerSlot::yuklemeBitti);
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
    Q_EMIT yuklemeBasladi();
    if (satir <= 4)
        m_esik = 1000;
    m_sayac = 1;
}

void BannerSlot::yuklemeBitti() {
    m_thread = nullptr;
    // The banner thread moves its table to the first row itself; the footer thread leaves that to
    // this handler.
    if (m_tur == Tur::Alt)
        m_tablo->first();
    m_bagli = true;
    sureyiUygula();
    if (m_b.timer)
        m_b.timer->start();
    Q_EMIT resimDegisti();
}

void BannerSlot::sonraki() {
    if (!m_tablo->isOpen())
        return;
    m_tablo->sonrakiDongusel();
    if (m_bagli)
        Q_EMIT resimDegisti();
}

void BannerSlot::onceki() {
    if (!m_tablo->isOpen())
        return;
    m_tablo->oncekiDongusel();
    if (m_bagli)
        Q_EMIT resimDegisti();
}

} // namespace pazarlama
