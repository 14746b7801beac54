#pragma once

#include "app/core/db/query.h"
#include "app/ui/mainwindow/worksheet.h"

#include <QHash>
#include <QList>
#include <functional>

class GridView;
class QCheckBox;
class QMenu;
class QPushButton;
class QTabWidget;
class SesOynatici;
class TfrmListeMain;
struct GridStyles;
struct TProgramUser;

// The sales-support sheet (tabSatisDestek): the back-office pages under
// pgcSatisDestek. Its first page, "Sipariş Onay", is the approval queue:
// the waiting orders, refreshed by tmrSiparisOnay and "Yenile", with a sound
// and a desktop alert when the queue is not in view; from it the staff open,
// lock and transfer orders. "İşlemler" holds the large buttons of the other
// back-office windows.
class TfrmSatisDestek : public WorkSheet {
    Q_OBJECT
public:
    struct Baglam {
        db::Database* dbSirket = nullptr;
        TProgramUser* user = nullptr;
        const GridStyles* stiller = nullptr;
        SesOynatici* ses = nullptr; // null: no sound
        // The desktop alert (PopupMessage) with its message and count.
        std::function<void(const QString& sMessage, const QString& iCount)> popupMessage;
        // The order detail of an order, shown modally.
        std::function<void(int siparisNo)> siparisAc;
        // The transfer into the ERP of the selected free orders (in selection
        // order; never called with none): confirmation, busy indicator and
        // the run itself.
        std::function<void(const QList<int>& siparisNolar)> netsisAktar;
        // The windows behind the "İşlemler" buttons, by button name; a button
        // without one stays disabled.
        QHash<QString, std::function<void()>> islemler;
    };

    TfrmSatisDestek(TfrmListeMain& main, Baglam baglam);

    Baglam& baglam() { return m_b; }
    GridView* grid() const { return m_grid; }
    db::Query& qrySiparisKontrol() { return m_qry; }

    void btnSatisDestekClick();
    // The approval page in front (the desktop alert's click).
    void siparisOnayOneGetir();

    void tmrSiparisOnayTimer();
    void btnSiparisAcClick();
    void btnKilitleClick();
    void HataGster1Click();
    void mmNetsisAktarClick();
    void btnSipToIrsClick();

private:
    void buildOnaySayfasi(QWidget* sayfa);
    void buildIslemler(QWidget* sayfa);
    void buildGrid(QWidget* sayfa);
    bool onaySayfasiOnde() const;
    // Puts the query's cursor on the grid's focused row; false without one.
    bool odakSatiri();
    void kolonlariSigdir();
    void bildir();

    TfrmListeMain& m_main;
    Baglam m_b;
    db::Query m_qry;
    QTabWidget* m_pages = nullptr;
    QWidget* m_tabSiparisOnay = nullptr;
    GridView* m_grid = nullptr;
    QCheckBox* m_chkSes = nullptr;
    QCheckBox* m_chkMesaj = nullptr;
    QCheckBox* m_chkKilit = nullptr;
    QMenu* m_ppHata = nullptr;
    QHash<QString, int> m_tasarimGenislik; // column name -> declared width

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
