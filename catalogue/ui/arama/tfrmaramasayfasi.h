#pragma once

#include "app/ui/mainwindow/worksheet.h"
#include "catalogue/core/arama/aramakriterleri.h"
#include "catalogue/core/stokbilgi/stoksorgulari.h"

#include <QHash>
#include <functional>
#include <memory>

class GridCellStyle;
class UrunSatirStilleri;
struct GridStyles;
class GridColumn;
class GridView;
class QAction;
class QMenu;
class TDovizPaneli;
class TProgramUser;
class TProperties;
class TStokDurumLejant;
class TUrunBilgiPaneli;
class TAramaKriterPaneli;
class TfrmListeMain;
namespace db {
class Engine;
class Query;
class ResultSet;
}
namespace katalog {
class YazarkenArama;
}

// The search sheet (tabArama): the criteria panel (TAramaKriterPaneli) and
// the result grid (its column table in aramakolonlari) wired together with
// the grid's menu, hints and row colours, the hand-overs to the product
// windows, the product information and exchange-rate panels, the search
// history and the search log.
class TfrmAramaSayfasi : public WorkSheet {
    Q_OBJECT
public:
    // What the sheet hands over to other features; an unset hand-over does nothing.
    struct Baglam {
        TProperties* props = nullptr;
        const GridStyles* stiller = nullptr;  // the grids' shared colours (rows, selection, cost column)
        // Re-opens the order database (runs unless ZKTHost); false: the
        // connection is lost and the session ended, the search stops.
        std::function<bool()> baglantiKontrol;
        std::function<void(const QString& stokKodu, const QString& kaynak)> siparisEkle;
        std::function<void(const QString& muadilKod)> muadilSiparis;  // separate equivalents window
        std::function<void(const QString& stokKodu)> tamamlayiciUrunler;
        // The picture window; `liste` is the grid to step through, or none.
        std::function<void(const QString& stokKodu, const QString& stokAdi, GridView* liste)> resimGoster;
        std::function<void(const QString& stokKodu, const QString& stokAdi)> stokHareket;     // "Stok Hareket"
        std::function<void(const QString& stokKodu, const QString& stokAdi)> cariStokHareket; // by customer
        std::function<void()> alanAyarlari;
        // The connection of the search as you type, created on its worker
        // thread; unset: one like the data module's order connection.
        std::function<std::unique_ptr<db::Engine>()> yazarkenAraBaglantisi;
    };

    TfrmAramaSayfasi(TfrmListeMain& main, Baglam baglam);
    ~TfrmAramaSayfasi() override;

    // The search, from the current criteria.
    void actBulExecute();
    void actTemizleExecute();
    // The search restricted to a complementary group's members (the
    // TAMAMLAYICI text): criteria cleared, searched, the box emptied again.
    void tamamlayiciIleAra(const QString& uyeListesi);
    bool vrtkontrol() const { return katalog::vrtkontrol(kriterler()); }
    katalog::AramaKriterleri kriterler() const;
    void btnOncekiClick();
    void btnGorunumClick();
    void ackIskontoExecute();

    // The criteria boxes and their lists.
    TAramaKriterPaneli* kriterPaneli() const { return m_kriter; }
    // The lists loaded once after login (brands, makes, main categories).
    void listeleriYukle();
    // The lists the distributor's layout asks for (after it is applied).
    void firmaListeleriniYukle();
    // The distributor's settings that reach this sheet (captions, colours,
    // legend, view mode, rates); run after the server settings are read.
    void sunucuAyarlariniUygula();

    const QString& aramaProseduru() const { return m_prosedur; }
    const katalog::AramaGecmisi& gecmis() const { return m_gecmis; }
    GridView* grid() const { return m_grid; }
    // The search as you type ("Yazarken Ara"); none until the first key with it on.
    katalog::YazarkenArama* yazarkenArama() const { return m_yazarken; }
    db::Query& sonuc() const { return *m_qryListe; }
    // A cell's hint as the grid shows it (cached per row while the result is open).
    QString hucreIpucu(int resultRow, const QString& columnName) const;

    void sheetShown() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCriteria();
    void buildGrid();
    void buildMenu();
    void setupHints();
    void edtHizliAramaYazildi();
    void yazarkenSonucu(db::ResultSet&& sonuc);
    void grdAramaViewCellDblClick(int row, GridColumn* column);
    void grdAramaViewKeyDown(int row);
    void grdAramaEnter();
    void grdAramaExit();
    void aramaSayfasinaGec();
    void resimGoster();  // the picture of the focused row
    void gorunumAyarla(bool katalog);
    void urunBilgisiniYenile();
    void sonucAcildi();
    QString satirDegeri(int row, int item) const;  // value of the view's item (column) on a row

    TfrmListeMain& m_main;
    Baglam m_b;
    TProgramUser& m_user;
    StokSorgulari m_sorgular;
    std::unique_ptr<db::Query> m_qryListe;
    katalog::AramaGecmisi m_gecmis;
    QString m_prosedur = QStringLiteral("ap_Liste");
    mutable QHash<qint64, QString> m_ipucuOnbellegi;  // (row, column) -> hint of the open result

    TAramaKriterPaneli* m_kriter = nullptr;
    QAction* m_actBul = nullptr;
    TStokDurumLejant* m_lejant = nullptr;
    TDovizPaneli* m_doviz = nullptr;
    QWidget* m_tabStokListesi = nullptr;
    GridView* m_grid = nullptr;
    QMenu* m_menu = nullptr;
    TUrunBilgiPaneli* m_bilgi = nullptr;
    UrunSatirStilleri* m_satirStilleri = nullptr;
    bool m_bilgiBagli = true;  // the product panel follows the focused row
    katalog::YazarkenArama* m_yazarken = nullptr;
};
