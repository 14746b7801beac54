#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class GridView;
class QMenu;
class QAction;
class QTableWidget;
class TProgramUser;
namespace db {
class Database;
class Query;
} // namespace db

// The equivalents window ("Muadil"): the products of one equivalence group
// with stock and price, each with a quantity and an "add" button that puts
// it into the current customer's basket and closes the window. The opener
// sets the inputs (the search grid's stock columns) before showing it.
class TfrmMuadilSiparis : public QDialog {
    Q_OBJECT
public:
    struct Baglam {
        db::Database* db = nullptr;
        const TProgramUser* user = nullptr;
        bool koliAdetGorunur = true;     // the opener's box-quantity column is shown
        bool stokHareketGorunur = false; // the opener's "Stok Hareket" menu item is shown
        std::function<void(const QString& stokKodu, const QString& stokAdi)> stokHareket;
        std::function<void(const QString& stokKodu, const QString& stokAdi)> cariStokHareket;
        std::function<void(const QString& sStok, const QString& sIsim)> resimGoster;
    };

    // The grid's items by index.
    enum Item {
        itResim, itStokKodu, itStokAdi, itMarka, itOrjinalKodu, itMinSip, itKoliAdet, itAlimSepet,
        itStokDurum, itDurum1, itDurum2, itBakiye, itBakiye1, itBakiye2, itNetMaliyet, itKdvNetMaliyet,
        itMiktar, itEkle, itSayisi
    };

    QString fMuadilID;
    bool fStokDurumVisible = true;
    bool fStokDurum1Visible = true;
    bool fStokDurum2Visible = true;
    bool fstokDurumFVisible = true;  // carried, not used
    bool fStokBakiyeVisible = true;
    bool fStokBakiye1Visible = true;
    bool fStokBakiye2Visible = true;
    QString fStokBakiyeCaption = QStringLiteral("Bakiye");
    QString fStokBakiye1Caption = QStringLiteral("Bakiye 1");
    QString fStokBakiye2Caption = QStringLiteral("Bakiye 2");

    TfrmMuadilSiparis(Baglam baglam, QWidget* parent = nullptr);
    ~TfrmMuadilSiparis() override;

    // Fills the grid from the group and applies the inputs (run on show).
    void FormShow();
    // The "add" button of a row.
    void EkleClick(int row);
    // Double-click on a cell (the picture of item 0).
    void grdMuadilViewCellDblClick(int row, int item);
    void StokHareketClick();
    void CariBazdaStokHareketClick();

    QTableWidget* grid() const { return m_grid; }
    QMenu* menu() const { return m_menu; }
    void setMiktar(int row, int miktar);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString hucre(int row, int item) const;

    Baglam m_b;
    std::unique_ptr<db::Query> m_qryMuadil;
    QTableWidget* m_grid = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_mnStokHareket = nullptr;
    QAction* m_mnCariStokHareket = nullptr;
    bool m_gosterildi = false;
};

// The opener's side: the inputs taken from a product grid's stock columns.
struct MuadilKolonlari {
    bool stokDurum = true, stokDurum1 = true, stokDurum2 = true, fabrika = true;
    bool bakiye = true, bakiye1 = true, bakiye2 = true, koliAdet = true;
    QString bakiyeBaslik = QStringLiteral("Bakiye"), bakiye1Baslik = QStringLiteral("Bakiye 1"),
            bakiye2Baslik = QStringLiteral("Bakiye 2");
};
// From the search grid (grdAramaView...): visibility of its state, factory,
// balance and box columns, and the captions of its balance columns.
MuadilKolonlari aramaGridiKolonlari(const GridView* grdAramaView);
// From the basket grid: the basket's own state and balance columns, the
// captions from the search grid.
MuadilKolonlari sepetGridiKolonlari(const GridView* grdSepetView, const GridView* grdAramaView);

// Opens the window modally over `ana` for a group. `goster` shows it (tests
// drive it there); unset: exec().
void MuadilSiparisAc(QWidget* ana, const TfrmMuadilSiparis::Baglam& baglam, const QString& muadilId,
                     const MuadilKolonlari& kolonlar,
                     const std::function<int(TfrmMuadilSiparis&)>& goster = {});
