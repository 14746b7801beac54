#pragma once

#include "app/ui/mainwindow/oturumbaglami.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CariPaneli;
class GridView;
class TfrmListeMain;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// The current customer on the main window: loading a customer into the
// session with the name bar, the status bar and the refresh of the visible
// work (MusteriYukle); the change of customer (ackCariSecim) for sales reps
// and for customer users with linked accounts; the quick customer list's
// choice; the customer information window; and the start-up steps.
class MusteriSecimi : public QObject {
    Q_OBJECT
public:
    struct Baglam : OturumBaglami {
        // The search sheet: clear the search, run it again, and whether any
        // criterion is filled. Unset: nothing to refresh.
        std::function<void()> aramaTemizle;
        std::function<void()> aramaBul;
        std::function<bool()> aramaKriterVar;
        // The connection test before a change (only without ZKTHost); false
        // ends the change. Unset: connected.
        std::function<bool()> baglantiKontrol;
    };

    // Checks of other features that follow a sales rep's change of customer.
    // Each does nothing until its feature sets it.
    struct Kancalar {
        std::function<void()> VadeKontrol;                                // overdue-balance check
        std::function<void()> CekSenetUyari;                              // pending cheques and bills
        std::function<bool(const QString& cariKod)> YaslandirmaRaporu2;   // special aging; true: show it
        std::function<void(const QString& cariKod)> CariHesapYazdir;     // account statement print
    };

    explicit MusteriSecimi(Baglam baglam, QObject* parent = nullptr);
    ~MusteriSecimi() override;

    Kancalar& kancalar() { return m_k; }

    // Loads the customer and shows it; the terminal number is not used (the
    // session's own is shown).
    void MusteriYukle(const QString& kod, int terminalNo);
    void ackCariSecimExecute();
    // A customer chosen from the quick list: load, clear the statement, announce the lock.
    void cvPersonsDblClick(const QString& kod);
    // Announces the current customer's lock state ("B" or "C").
    void kilitDuyurusu();
    void CariHesapTemizle();
    static void GridTemizle(GridView* view);
    void actMusteriBilgileriExecute();
    void btnCariPrintClick();

    // The quick customer list, made for the sheet that hosts it (the basket
    // sheet); it is hidden until the start-up shows it for sales reps.
    CariPaneli* cariPaneliOlustur(QWidget* parent);
    CariPaneli* cariPaneli() const;
    // The basket sheet was shown: a sales rep's quick list is refilled.
    void sepetGosterildi();

    // Start-up: the customer choice (false when a sales rep cancels it), and
    // the quick list made visible for sales reps.
    bool baslangicCariSecimi();
    void baslangicPaneli();
    // Puts the start-up steps into the main window and connects its actions.
    void installSteps();

private:
    void adCubugu();
    void durumCubugu();
    void gorunenIsiYenile();
    void ozelYaslandirma();

    Baglam m_b;
    Kancalar m_k;
    QPointer<CariPaneli> m_panel;
};
