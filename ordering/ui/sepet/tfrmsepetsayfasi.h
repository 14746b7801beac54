#pragma once

#include "app/core/rehber/rehbersorgu.h"
#include "app/core/rehber/rehberturleri.h"
#include "app/ui/mainwindow/worksheet.h"
#include "ordering/core/sepet/sepetsorgulari.h"

#include <QHash>
#include <functional>
#include <memory>

struct GridStyles;
class GridCellStyle;
class UrunSatirStilleri;
class GridColumn;
class GridView;
class GonderimDurumuPaneli;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;
class TProgramUser;
class TProperties;
class TRadioGroup;
class TfrmListeMain;
struct SessionFlags;

// The basket sheet (tabSepet): the current customer's basket rows with the
// prices, discounts and totals the order database computes, the scope
// ("Kullanıcı Sepeti" / "Tüm Sepet"), ticking rows for the order, deleting
// rows or the basket, moving ticked rows to another customer and jumping to
// another customer's open basket.
class TfrmSepetSayfasi : public WorkSheet {
    Q_OBJECT
public:
    // What the sheet hands over to other features; an unset hand-over does
    // nothing. The sheet reopens the basket after the ones that may change it.
    struct Baglam {
        TProperties* props = nullptr;
        const GridStyles* stiller = nullptr;
        // SiparisEkle for a product, in mode "sepet" (the add dialog).
        std::function<void(const QString& stokKodu, const QString& kaynak)> siparisEkle;
        // The equivalents window for an equivalence group.
        std::function<void(const QString& muadilKod)> muadilSiparis;
        // The product picture window.
        std::function<void(const QString& stokKodu, const QString& stokAdi)> resimGoster;
        // MusteriYukle: makes the customer current; false when it was not loaded.
        std::function<bool(const QString& cariKodu)> musteriYukle;
        // "Panodan Sepete Ekle": the quick order from the clipboard.
        std::function<void()> panodanSepeteEkle;
        // "Sipariş Gönder" (actHemenSiparis).
        std::function<void()> siparisGonder;
        // Refills the quick customer list (sales representatives, on show).
        std::function<void()> hizliCariYenile;
        // A lookup: the chosen code, empty when nothing was chosen. Unset: the
        // lookup dialog over the order database.
        std::function<QString(TRehberListType, const QList<rehber::RehberKisit>&)> rehber;
        // The transfer dialog, shown modally; unset: TfrmSepetCariDegistirme.
        std::function<void(const QString& cariKod, const QString& cariIsim, bool tumSepet)> cariDegistirme;
    };

    TfrmSepetSayfasi(TfrmListeMain& main, Baglam baglam);
    ~TfrmSepetSayfasi() override;

    Baglam& baglam() { return m_b; }

    // (Re)opens the basket and its totals, keeping the focused row.
    void actSepetOpenExecute();
    // Sets the visible totals to 0.
    void actSepetAltBosaltExecute();
    // Reopens the whole basket (switching the scope to "Tüm Sepet"): true
    // when it has rows, false when it has none or anything fails.
    bool SepetDoluMu();
    // Writes the ticks made in the grid and reopens the basket.
    void spSepetPost();
    // Writes the ticks made in the grid without reopening (the caller
    // reopens next); true when there were any. A failure reopens and throws.
    bool onaylariYaz();
    // How many times the basket was (re)opened since the sheet was made.
    int acilisSayisi() const { return m_acilisSayisi; }

    void chkSepetOnayClick();
    void rdoSepetClick();
    void SattrSil1Click();
    void actSepetSilExecute();
    void MiktarDeitir1Click();
    void grdSepetViewCellDblClick(int row, GridColumn* column);
    void mmSeciliurunleriFarkliCariyeaktarClick();
    void ackMusteriSepetSecimExecute();
    void ackSepetSecimExecute();
    void ackTumSepetSecimExecute();

    // Hosts a panel on the left of the sheet (the quick customer list).
    void solPaneliYerlestir(QWidget* panel);

    sepet::SepetKapsami kapsam() const;
    sepet::SepetSorgulari& sorgular() { return m_sorgular; }
    GridView* grid() const { return m_grid; }
    TRadioGroup* sevkiyatYeri() const { return m_rdoSevkiyatYeri; }
    QTextEdit* siparisNotu() const { return m_edtNot; }

    void sheetShown() override;

protected:
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildTop();
    void buildGrid();
    void buildBottom();
    void buildMenu();
    void connectShortcuts();
    void sepetiGoster();
    void toplamlariGoster(const sepet::SepetToplamlari& t);
    void sunucuAyarlariniUygula();
    bool girisYapildi() const;
    bool sepetDolu() const;
    qint64 satirAnahtari(int row) const;
    QString satirDegeri(int row, const QString& field) const;
    void aciksepeteGec(TRehberListType tur, const QList<rehber::RehberKisit>& kisitlar);

    TfrmListeMain& m_main;
    Baglam m_b;
    TProgramUser& m_user;
    SessionFlags& m_flags;
    sepet::SepetSorgulari m_sorgular;
    QHash<qint64, int> m_bekleyenOnay; // row key -> tick made in the grid, not yet written

    QHBoxLayout* m_satir = nullptr;
    QWidget* m_solPanel = nullptr;
    TRadioGroup* m_rdoSepet = nullptr;
    QCheckBox* m_chkSepetOnay = nullptr;
    GridView* m_grid = nullptr;
    QMenu* m_menu = nullptr;
    QTextEdit* m_edtNot = nullptr;
    QLineEdit* m_numBrutTutar = nullptr;
    QLineEdit* m_numIskonto = nullptr;
    QLineEdit* m_numSatirIskTutar = nullptr;
    QLineEdit* m_numAraToplam = nullptr;
    QLineEdit* m_numKDV = nullptr;
    QLineEdit* m_numGenelToplam = nullptr;
    QPushButton* m_btnHemenGonder = nullptr;
    QPushButton* m_btnSepetSil = nullptr;
    TRadioGroup* m_rdoSevkiyatYeri = nullptr;
    GonderimDurumuPaneli* m_gonderimDurumu = nullptr;
    UrunSatirStilleri* m_satirStilleri = nullptr;
    bool m_aciliyor = false;
    int m_acilisSayisi = 0;
    bool m_basili = false;    // a mouse button is down on the rows
    bool m_birakinca = false; // write the ticks once it is released
    QTimer* m_yazZamanlayici = nullptr;
};
