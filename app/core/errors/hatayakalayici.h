#pragma once

#include "app/core/errors/hatabilgisi.h"

#include <QDateTime>
#include <functional>
#include <utility>

// The application's error handler: every exception that escapes an event
// handler ends here (GuardedApplication routes them). A lost database
// connection is re-opened silently; every other error is appended to the
// error log and shown in the error window.
class HataYakalayici {
public:
    // What the handler needs from the program; a missing piece is skipped.
    struct Baglam {
        std::function<void()> bekleKapat;                      // closes the busy indicator
        std::function<QString()> aktifPencere;                 // name of the active window
        std::function<void()> baglantiKontrol;                 // re-opens the order database
        std::function<void(const HataBilgisi&)> pencereGoster; // shows the error window modally
        std::function<QDateTime()> saat;                       // now; the clock by default
        QString kayitDosyasi;                                  // empty: hataKayitDosyasi()
    };

    explicit HataYakalayici(Baglam baglam);

    // The handler, in order: close the busy indicator; note the active window;
    // for a lost connection run the reconnect and stop (nothing logged or
    // shown); append the log line; show the error window. When the log cannot
    // be written the user is told so, and the error window still follows.
    // An error raised while the error window is open is logged but opens no
    // second window (an error repeating in a paint handler would otherwise
    // stack windows without end).
    void Yakala(const HataBilgisi& hata);

    // Runs `teslim` (the delivery of one event) and hands any exception that
    // escapes it to yakalandi(); never lets one through. `gonderen` is the
    // class of the receiving object, taken before the delivery (a handler may
    // delete its receiver). Answers teslim's result, or false after an
    // exception. A template, so that the delivery of every event costs no
    // allocation.
    template <typename Teslim>
    static bool koru(HataYakalayici* yakalayici, const char* gonderen, Teslim&& teslim) {
        std::exception_ptr yakalanan;
        try {
            return teslim();
        } catch (...) {
            yakalanan = std::current_exception();
        }
        yakalandi(yakalayici, gonderen, std::move(yakalanan));
        return false;
    }

    // Hands a caught exception to the handler. On another thread than the
    // user-interface thread the handler runs there, queued; without a handler
    // the error only goes to the debug log. Errors of the handler itself go to
    // the debug log too.
    static void yakalandi(HataYakalayici* yakalayici, const char* gonderen, std::exception_ptr hata);

private:
    Baglam m_baglam;
    bool m_pencereAcik = false;
};
