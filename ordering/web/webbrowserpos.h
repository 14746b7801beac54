#pragma once

#include "ordering/ui/pos/postarayici.h"

class QWebEngineView;

// The virtual POS pages' Chromium-based browser (Qt WebEngine): start page
// "about:blank"; scripts, pop-up windows, plug-ins and local storage on; the
// engine's web security left on. Pop-ups open in windows of their own.
class WebEnginePosTarayici : public PosTarayici {
    Q_OBJECT
public:
    explicit WebEnginePosTarayici(QWidget* parent = nullptr);

    void adresYukle(const QUrl& adres) override;
    QUrl adres() const override { return m_adres; }
    void yenile() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Chromium starts with the first view: made when the page is first shown
    // or given an address, not with the main window.
    QWebEngineView* gorunum();

    QWebEngineView* m_view = nullptr;
    QUrl m_adres;
};

// The maker the composition root gives the POS sheet.
PosTarayici* webEnginePosTarayiciYap(QWidget* parent);

// Clears the HTTP cache of the profile the POS pages use (the engine's own
// cache, in memory and on disk), the part of the start-up web-cache clean-up
// that emptying the cache folder cannot reach while the engine runs. It does
// not start Chromium for that: before the first view exists, the first view
// clears the cache before it loads anything.
void webEngineOnbellegiTemizle();
