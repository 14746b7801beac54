#pragma once

#include "app/core/session/kullanicigirisi.h"

#include <QDialog>
#include <QPixmap>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SifreKasasi;
class TfrmPreloader;

// The login window. The login test itself is handed in, so the window only
// collects the code and password, shows the result and remembers the entries.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    struct Baglam {
        KurulumKimligi kurulum;
        // Runs the login test for the typed code and password; answers a GirisSonucu.
        std::function<int(const QString& kod, const QString& sifre)> girisTest;
        // Called after an accepted login (customer loading, flags).
        std::function<void(const QString& kod, const QString& sifre)> girisKabul;
        // True when a newer program version waits (the update then runs instead of the login).
        std::function<bool()> yeniSurumVar;
        // Hands the "Local" box to the settings; runs in the close query
        // before the login test, so the test reads the chosen host.
        std::function<void(bool local)> localAyarla;
        std::function<void()> portKontrol;
        std::function<void()> uzaktanYardim;
        // The distributor's login picture, when it has one to offer.
        std::function<QPixmap()> resim;
        SifreKasasi* kasa = nullptr;
        QString surum;
    };

    explicit TfrmGirisEkrani(Baglam baglam, QWidget* parent = nullptr);

    bool girisYapildi() const { return m_girisYapildi; }
    int sonSonuc() const { return m_sonSonuc; }
    bool localBaglanti() const;

    // The message shown for a result code (empty for none).
    static QString sonucMesaji(int sonuc);
    // True when the window stays open after this result.
    static bool acikKalir(int sonuc) { return sonuc == grBaglantiYok || sonuc == grSifreYanlis; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    bool FormCloseQuery(bool girisle);
    void girisBilgileriniYaz();

    Baglam m_b;
    QLineEdit* m_kod;
    QLineEdit* m_sifre;
    QCheckBox* m_local;
    QCheckBox* m_hatirla;
    TfrmPreloader* m_preloader;
    bool m_guard = true;  // re-entry guard of the close query
    bool m_girisYapildi = false;
    int m_sonSonuc = -1;
};
