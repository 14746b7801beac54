#pragma once

#include "marketing/core/banner/bannerthread.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QTimer;

namespace pazarlama {

// One picture slot of the main window (banner "L", banner "R" or the
// footer): its table, rotation timer, tick counter and reload threshold,
// and the load thread it starts every so many ticks.
//
// States: not loaded (table closed) -> loading (timer off, picture control
// unbound, thread running) -> rotating (table open, bound, timer on) -> after
// the threshold's ticks loading again. Only one load runs at a time: the timer
// is off from the start of a load until the load-finished handler, and a tick
// that arrives meanwhile does nothing.
class BannerSlot : public QObject {
    Q_OBJECT
public:
    enum class Tur { Sol, Sag, Alt };

    struct Baglam {
        QTimer* timer = nullptr;  // tmrBannerLeft, tmrBannerRight or tmrFooter (owned by the window)
        // The load threads' connection, asked for at each load (known after login).
        std::function<BannerBaglantisi()> baglanti;
        std::function<int()> sure;    // BANNER_SURE, seconds between rotations
        std::function<int()> tekrar;  // BANNER_TEKRAR, rotations between reloads (raised to 100)
        YuklemeSiniri sinir;
    };

    BannerSlot(Tur tur, Baglam baglam, QObject* parent = nullptr);
    ~BannerSlot() override;

    Tur tur() const { return m_tur; }
    // The timer handler (tmrBannerLeftTimer, tmrBannerRightTimer, tmrFooterTimer).
    void Timer();
    // Starts a reload: timer off, control unbound, the load thread started.
    void yenile();
    // The load-finished handler (ThreadLeftTerminated, ThreadRightTerminated,
    // FooterThreadTerminated), on the UI thread.
    void yuklemeBitti();
    // Manual steps; they leave the tick counter alone. Nothing when the table
    // is not open.
    void sonraki();
    void onceki();

    const ResimTablosu& tablo() const { return *m_tablo; }
    bool bagli() const { return m_bagli; }
    bool yukleniyor() const { return m_thread != nullptr; }
    int sayac() const { return m_sayac; }
    int esik() const { return m_esik; }
    // The row the picture control shows (an empty row while unbound).
    BannerResmi guncel() const;
    // "Hata L: ", "Hata R: " or "Hata : ".
    QString hataOneki() const;

    // Waits for a running load (the program is closing); false on time-out.
    bool bekle(int ms);

Q_SIGNALS:
    void resimDegisti();    // the picture control has a new row to show
    void yuklemeBasladi();  // a load thread was started

private:
    void sureyiUygula();

    Tur m_tur;
    Baglam m_b;
    std::shared_ptr<ResimTablosu> m_tablo;
    QPointer<QThread> m_thread;
    bool m_bagli = true;
    int m_sayac = 0;
    int m_esik = 0;  // 0: not read yet
};

} // namespace pazarlama
