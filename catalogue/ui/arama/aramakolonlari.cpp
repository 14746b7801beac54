/*
 * Builds and later adjusts the product-search grid. kur creates every column from the kKolonlar
 * table, then attaches icon editors, a centred unit editor, right-aligned numeric editors, balance
 * colours and the cost colour. kur must run first, because the other functions find columns by
 * name. ayarlariUygula renames the discount and stock-state columns from the settings and rebuilds
 * the equivalents icons. gorunumAyarla switches the image column between catalogue pictures and a
 * has-image icon.
 */
#include "catalogue/ui/arama/aramakolonlari.h"

#include "app/core/settings/tproperties.h"
#include "app/ui/appearance/gridstyles.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"

namespace aramakolonlari {

namespace {

// The columns in view order (see StokKoduItem and StokNotItem).
const GridView::ColumnDef kKolonlar[] = {
    {"grdAramaViewResim", "", "IMG", 42, "", false},
    {"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", 130, "", false},
    {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", 260, "", false},
    {"grdAramaViewStokNot", "Not", "STOKNOT", 30, "", false},
    {"grdAramaViewUreticiKodu", "ORJİNAL KODU", "uretici_kodu", 120, "", false},
    {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", 100, "", false},
    {"grdAramaViewAciklama", "AÇIKLAMA", "ACIKLAMA", 120, "", false},
    {"grdAramaViewAciklama1", "", "ACIKLAMA1", 100, "", false},
    {"grdAramaViewAciklama2", "", "ACIKLAMA2", 100, "", false},
    {"grdAramaViewStokIcon", "Alım / Sepet", "STOKICON", 72, "", true},
    {"grdAramaViewArac", "ARAÇ", "arac_marka", 110, "", false},
    {"grdAramaViewmuadil", "MUADİL", "muadil", 50, "", false},
    {"grdAramaViewtamamlayici", "T", "tamamlayici", 30, "", false},
    {"grdAramaViewKampanyaAciklama", "KMP", "KMP_ACIKLAMA", 40, "", false},
    {"grdAramaViewBirim", "BİRİM", "olcu_br1", 50, "", false},
    {"grdAramaViewMinSipAdet", "MİN. SİP. ADET", "br1_payda", 70, ",0.;-,0.", false},
    {"grdAramaViewKoliAdet", "KOLİ ADET", "br2_payda", 60, ",0.;-,0.", false},
    {"grdAramaViewStokDurumu", "STOK DURUMU", "stok_durum", 80, "", false},
    {"grdAramaViewStokDurumu1", "", "stok_durum1", 80, "", false},
    {"grdAramaViewStokDurumu2", "", "stok_durum2", 80, "", false},
    {"grdAramaViewStokDurumu3", "", "", 80, "", false},
    {"grdAramaViewFabrikaStok", "Fabrika Stok", "TSTOKDURUM", 60, "", false},
    {"grdAramaViewGiris", "GİRİŞ", "GIRISMIK", 60, ",0.;-,0.", false},
    {"grdAramaViewCikis", "ÇIKIŞ", "CIKISMIK", 60, ",0.;-,0.", false},
    {"grdAramaViewBakiye", "STOK DURUMU", "stok_bakiye", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye1", "", "stok_bakiye1", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye2", "", "stok_bakiye2", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye3", "", "stok_bakiye3", 70, ",0.;-,0.", false},
    {"grdAramaViewKampanya", "KMP", "KAMPANYA", 40, "", false},
    {"grdAramaViewDovizFiat", "DÖVİZ FİYATI", "DOV_FIAT", 80, ",0.00;-,0.00", false},
    {"grdAramaViewDovizTipi", "DÖVİZ TİPİ", "DOVIZ_ACIKLAMA", 60, "", false},
    {"grdAramaViewListeFiyati", "LİSTE FİYATI", "LISTE_FIAT", 90, ",0.00;-,0.00", false},
    {"grdAramaViewKampanyaFiyati", "KAMPANYA FIYATI", "", 90, ",0.00;-,0.00", false},
    {"grdAramaViewPuan", "Puan", "STOKPUAN", 50, "", false},
    {"grdAramaViewPuanDeger", "Stok puan Değeri", "STOKPUANDEGER", 70, "", false},
    {"grdAramaViewIsk1", "", "oran1", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk2", "", "oran2", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk3", "", "oran3", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk4", "", "oran4", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk5", "", "ORAN5", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk6", "", "ORAN6", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk7", "", "ORAN7", 45, ",0.;-,0.", false},
    {"grdAramaViewNetMaliyet", "NET MALİYET", "netmaliyet", 100, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewKDVDahilMaliyet", "KDV DAHİL NET MALİYET", "KDVNETMALIYET", 110, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", 100, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewIskFiat", "İsk. Fiyat", "ISKFIAT", 90, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", 70, "", false},
    {"grdAramaViewRenk1", "RENK", "RENK1", 40, "", false},
};

} // namespace

void kur(GridView& grid, const GridStyles* stiller) {
    // The lambdas below capture this pointer, so they rely on the grid still existing whenever a
    // style is drawn.
    GridView* g = &grid;
    for (const GridView::ColumnDef& d : kKolonlar) {
        // Each entry gives object name, caption, field, width, format and visibility. In the
        // table, only grdAramaViewStokIcon starts visible.
        GridColumn* c = g->addColumn(QString::fromLatin1(d.name), QString::fromUtf8(d.caption),
                                          QString::fromLatin1(d.field), d.width);
        // An empty format string (first char '\0') leaves the display format unset.
        if (*d.format)
            c->setDisplayFormat(QString::fromLatin1(d.format));
        c->setVisible(d.visible);
    }
    g->setBasliklarSigsin(true);  // no header is cut, whatever width a layout gives
    // Gives a column, found by object name, an icon editor built from one of the katalog icon
    // sets.
    const auto simgeler = [g](const char* kolon, const QHash<QString, GridIcon>& set) {
        g->column(QLatin1String(kolon))->setEditor(editrepo::icons(set));
    };
    simgeler("grdAramaViewResim", katalog::resimVarKolonSimgeleri());
    simgeler("grdAramaViewStokNot", katalog::notKolonSimgeleri());
    simgeler("grdAramaViewStokIcon", katalog::alimSepetKolonSimgeleri());
    // Starts with the set for a false MuadilVarYok; ayarlariUygula replaces it once the settings
    // are known.
    simgeler("grdAramaViewmuadil", katalog::muadilKolonSimgeleri(false));
    simgeler("grdAramaViewtamamlayici", katalog::tamamlayiciKolonSimgeleri());
    simgeler("grdAramaViewKampanyaAciklama", katalog::kampanyaVarKolonSimgeleri());
    // All four stock-state columns share one icon set, including grdAramaViewStokDurumu3, which
    // has no field in the table.
    for (const char* k : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                          "grdAramaViewStokDurumu3"})
        simgeler(k, katalog::stokDurumKolonSimgeleri());
    simgeler("grdAramaViewFabrikaStok", katalog::fabrikaStokKolonSimgeleri());
    simgeler("grdAramaViewKampanya", katalog::kampanyaKolonSimgeleri());
    GridEditor ortada;
    ortada.alignment = Qt::AlignCenter;
    // Birim is the only centred column.
    g->column(QStringLiteral("grdAramaViewBirim"))->setEditor(ortada);
    for (const char* k : {"grdAramaViewMinSipAdet", "grdAramaViewKoliAdet", "grdAramaViewGiris", "grdAramaViewCikis",
                          "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2", "grdAramaViewBakiye3",
                          "grdAramaViewDovizFiat", "grdAramaViewListeFiyati", "grdAramaViewKampanyaFiyati",
                          "grdAramaViewIsk1", "grdAramaViewIsk2", "grdAramaViewIsk3", "grdAramaViewIsk4",
                          "grdAramaViewIsk5", "grdAramaViewIsk6", "grdAramaViewIsk7", "grdAramaViewNetMaliyet",
                          "grdAramaViewKDVDahilMaliyet", "grdAramaViewSizinFiat", "grdAramaViewIskFiat"}) {
        // Copies the column's display format into the new editor, so the right-aligned editor
        // shows numbers in that same format, such as ",0.00 TL;-,0.00 TL" for the cost columns.
        GridColumn* c = g->column(QLatin1String(k));
        GridEditor e;
        e.displayFormat = c->displayFormat();
        e.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c->setEditor(e);
    }

    // Balance cells: green above 0, red otherwise, read from the column of the field.
    const std::pair<const char*, const char*> bakiyeler[] = {{"grdAramaViewBakiye", "STOK_BAKIYE"},
                                                             {"grdAramaViewBakiye1", "STOK_BAKIYE1"},
                                                             {"grdAramaViewBakiye2", "STOK_BAKIYE2"},
                                                             {"grdAramaViewBakiye3", "STOK_BAKIYE3"}};
    for (const auto& [kolon, alan] : bakiyeler) {
        const QString field = QLatin1String(alan);
        // The column is looked up by field each time a row is styled, and if none matches the cell
        // gets a default CellStyle. The value is then read under the found column's own field
        // name.
        g->column(QLatin1String(kolon))->setCellStyle([g, field](const GridRow& r) {
            const GridColumn* c = g->columnByField(field);
            if (!c)
                return CellStyle{};
            // bakiyeRengi turns 5 into green with black text, and 0, -2 or an empty value into red
            // with white text.
            const katalog::HucreRengi renk = katalog::bakiyeRengi(r.value(c->fieldName()));
            CellStyle s;
            s.background = renk.arka;
            s.text = renk.yazi;
            return s;
        });
    }

    // The cost column in the cost colour.
    g->column(QStringLiteral("grdAramaViewKDVDahilMaliyet"))->setCellStyle([stiller](const GridRow&) {
        CellStyle s;
        // stiller is captured as a pointer; when it is null, the cost column keeps the default
        // background.
        if (stiller)
            s.background = stiller->MaliyetSatiri.color;
        return s;
    });
}

QStringList iskontoBasliklari(const TProperties& p) {
    // ayarlariUygula relies on element i titling discount column i+1 and reads exactly seven
    // entries, so the order here matters.
    return {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
}

void ayarlariUygula(GridView& grid, const TProperties& p) {
    const QStringList iskAdlari = iskontoBasliklari(p);
    // Captions map by position: settings entry i goes to grdAramaViewIsk(i+1), so IskKolon1 titles
    // grdAramaViewIsk1.
    for (int i = 0; i < 7; ++i)
        grid.column(QStringLiteral("grdAramaViewIsk%1").arg(i + 1))->setCaption(iskAdlari[i]);
    const QString durum[4] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2, p.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        // Index 0 has no suffix and 1..3 add the digit, so durum[2] titles both
        // grdAramaViewStokDurumu2 and grdAramaViewBakiye2. Each stock state and its balance share
        // one caption.
        const QString ek = i == 0 ? QString() : QString::number(i);
        grid.column(QStringLiteral("grdAramaViewStokDurumu") + ek)->setCaption(durum[i]);
        grid.column(QStringLiteral("grdAramaViewBakiye") + ek)->setCaption(durum[i]);
    }
    // The editor is rebuilt because the icon set itself depends on MuadilVarYok, not only a
    // caption.
    grid.column(QStringLiteral("grdAramaViewmuadil"))->setEditor(editrepo::icons(katalog::muadilKolonSimgeleri(p.MuadilVarYok)));
}

void gorunumAyarla(GridView& grid, bool katalogGorunum) {
    GridColumn* resim = grid.column(QStringLiteral("grdAramaViewResim"));
    // Each branch sets field, editor and width together, so switching back restores exactly what
    // kur set: IMG, the has-image icons and width 42.
    if (katalogGorunum) {
        resim->setFieldName(QStringLiteral("STOK_IMG"));
        resim->setEditor(editrepo::picture());
        resim->setWidth(200);
    } else {
        resim->setFieldName(QStringLiteral("IMG"));
        resim->setEditor(editrepo::icons(katalog::resimVarKolonSimgeleri()));
        resim->setWidth(42);
    }
}

} // namespace aramakolonlari
