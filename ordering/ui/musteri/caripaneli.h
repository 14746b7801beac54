#pragma once

#include "ordering/core/musteri/carilistesi.h"

#include <QWidget>
#include <functional>

class GridView;
class QLineEdit;
class QPushButton;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// The quick customer list (pnlCari) on the left of the basket sheet: the
// filter buttons "Tümü", "Sepet", "Online", the text box and "Ara" above the
// cards of cvPersons. The mode lives in the Tag property of btnSepetCari,
// btnOnlineCari and btnAraCari: exactly one is 1, or none (all customers).
// A double-click on a card hands its code to `cariSecildi`.
class CariPaneli : public QWidget {
    Q_OBJECT
public:
    struct Baglam {
        db::Database* dbSirket = nullptr;
        TProperties* props = nullptr;
        TProgramUser* user = nullptr;
        std::function<void(const QString& cariKod)> cariSecildi;  // cvPersonsDblClick
    };

    CariPaneli(Baglam baglam, QWidget* parent = nullptr);

    // Refills the list for the mode; does nothing while the quick list is
    // switched off (SepetRehber_HizliCari).
    void CariListeGetir();
    musteri::CariFiltre filtre() const;

    void btnTumCariClick();
    void btnSepetCariClick();
    void btnOnlineCariClick();
    void btnAraCariClick();
    // The card of a result row (the focused one when -1) chosen.
    void cvPersonsDblClick(int resultRow = -1);

    GridView* cvPersons() const { return m_cards; }

private:
    void setTags(int sepet, int online, int ara);

    Baglam m_b;
    QPushButton* m_btnTum;
    QPushButton* m_btnSepet;
    QPushButton* m_btnOnline;
    QPushButton* m_btnAra;
    QLineEdit* m_edt;
    GridView* m_cards;
};
