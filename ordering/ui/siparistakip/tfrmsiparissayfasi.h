#pragma once

#include "app/core/db/query.h"
#include "app/ui/mainwindow/worksheet.h"

#include <functional>

struct GridStyles;
struct SessionFlags;
class GridColumn;
class GridView;
class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TProgramUser;
class TProperties;
class TfrmListeMain;

// The orders sheet (tabSiparis): the current customer's orders not yet
// approved and approved, each with its lines, an order put back into the
// basket, and the open order balances between two dates. The follow-list
// page (tab_stoktakibi) is left to its own feature.
class TfrmSiparisSayfasi : public WorkSheet {
    Q_OBJECT
public:
    // What the sheet hands over to other features; an unset hand-over does nothing.
    struct Baglam {
        TProperties* props = nullptr;
        const GridStyles* stiller = nullptr;
        // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" on the focused balance
        // (the query stands on that row).
        std::function<void(const db::DataSet& qrySiparisBakiye)> bakiyeSepeteEkle;
        // "Takip Listesine Ekle" for the focused balance's product.
        std::function<void(const QString& stokKodu, const QString& stokAdi)> takipListesineEkle;
        // The equivalents dialog for an equivalence group.
        std::function<void(const QString& muadilKod)> muadilSiparis;
        // "Sipariş İşlemleri": the balance requests of the open, non-empty list.
        std::function<void(const db::DataSet& qrySiparisBakiye)> siparisIslem;
    };

    TfrmSiparisSayfasi(TfrmListeMain& main, Baglam baglam);
    ~TfrmSiparisSayfasi() override;

    Baglam& baglam() { return m_b; }

    void tab_bekleyensiparistakibiShow();
    void tab_onaylanmissiparistakibiShow();
    // "Sipariş içeriğini sepete ekle": the focused order of the shown list.
    void mmOncekiSiparisClick();
    void btnSiparisGetirClick();
    // Start-up: with SiparisBakiyeGorunsun, the balances; when there are any,
    // the sheet opens on them with btnSiparis pressed.
    void SiparisBakiyeBaslangic();

    GridView* bekleyenGrid() const { return m_bekleyen; }
    GridView* onaylanmisGrid() const { return m_onaylanmis; }
    GridView* bakiyeGrid() const { return m_bakiye; }
    QDateEdit* dtSipBas() const { return m_dtSipBas; }
    QDateEdit* dtSipBit() const { return m_dtSipBit; }
    const db::Query& qrySiparis() const { return m_qrySiparis; }
    const db::Query& qrySiparisBakiye() const { return m_qrySiparisBakiye; }

    void sheetShown() override;

private:
    GridView* siparisGridi(QWidget* sayfa, const QString& ad, const QString& detayAdi, bool onaylanmis);
    void bakiyeSayfasi(QWidget* sayfa);
    void sayfaGosterildi(int index);
    void siparisleriAc(GridView* grid, const QString& onay);
    void memoGoster(GridView* grid, int row, GridColumn* column);
    bool girisYapildi() const;
    bool bakiyeSatiri();  // the balance query on the focused row; false without one

    TfrmListeMain& m_main;
    Baglam m_b;
    TProgramUser& m_user;
    SessionFlags& m_flags;
    db::Query m_qrySiparis;
    db::Query m_qrySiparisDetay;
    db::Query m_qrySiparisBakiye;
    GridView* m_siparisGridi = nullptr;  // the grid qrySiparis was last opened for
    QTabWidget* m_pgcSiparis = nullptr;
    GridView* m_bekleyen = nullptr;
    GridView* m_onaylanmis = nullptr;
    GridView* m_bakiye = nullptr;
    QMenu* m_ppSiparisler = nullptr;
    QMenu* m_ppSiparisBakiye = nullptr;
    QDateEdit* m_dtSipBas = nullptr;
    QDateEdit* m_dtSipBit = nullptr;
    QPushButton* m_btnSiparisIslem = nullptr;
    bool m_yenilemeAtla = false;
};
