#pragma once

#include "app/ui/mainwindow/worksheet.h"
#include "ordering/ui/pos/postarayici.h"

#include <functional>

class QLabel;
class QPushButton;
class TfrmListeMain;
class TProperties;

// The virtual POS sheet (tabSanalPOS) with its pages "Sanal Pos Duyuru",
// "Sanal Pos İşlem", "Sanal Pos 2" and "Pos Makbuzları". The payment page
// holds the embedded browser WebBrowserPos; with PosExternal the page goes
// on in the default browser and the page only says so.
class TfrmSanalPosSayfasi : public WorkSheet {
    Q_OBJECT
public:
    struct Baglam {
        TProperties* props = nullptr;
        // The browser of the payment page; unset: BaglantiPosTarayici.
        PosTarayiciYapici tarayiciYap;
        // Opens an address in the system's default browser; unset:
        // QDesktopServices::openUrl.
        std::function<void(const QUrl&)> hariciAc;
        // "Sayfayı Yenile" of the payment page; unset: the page is loaded again.
        std::function<void()> tabPosYenile;
    };

    TfrmSanalPosSayfasi(TfrmListeMain& main, Baglam baglam);

    Baglam& baglam() { return m_b; }

    // The order's payment request is being made: the payment page is marked
    // (Tag 1, so that showing it makes no second request), the sheet comes to
    // the front on that page and the toolbar's "Sanal Pos" shows pressed.
    void siparisOdemesineGec();
    // Hands the payment address over: to the default browser when `harici`,
    // else into WebBrowserPos.
    void adresAc(const QString& adres, bool harici);

    PosTarayici* WebBrowserPos() const { return m_webBrowserPos; }

    // The payment page follows PosExternal as the settings have it now.
    void sheetShown() override;
    QWidget* tabPos() const { return m_tabPos; }

private:
    void hariciGoster(bool harici);

    TfrmListeMain& m_main;
    Baglam m_b;
    QWidget* m_tabPos = nullptr;
    PosTarayici* m_webBrowserPos = nullptr;
    QPushButton* m_btnYenile = nullptr;
    QLabel* m_lblHarici = nullptr;
};
