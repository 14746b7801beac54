/*
 * Copies the search grid's layout into an AramaGridAyna: each flag comes from a column's
 * visibility and each caption from a column's caption, and a missing grid or column keeps the
 * struct's default.
 */
#include "ordering/ui/sepetekle/aramagridayna.h"

#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridview.h"

AramaGridAyna aramaGridAynasi(const GridView* grid) {
    AramaGridAyna a;
    if (!grid)
        return a;
    const auto kolon = [grid](const char* ad) { return grid->column(QLatin1String(ad)); };
    const auto gorunur = [&kolon](const char* ad, bool varsayilan) {
        const GridColumn* c = kolon(ad);
        return c ? c->isVisible() : varsayilan;
    };
    const auto baslik = [&kolon](const char* ad, const QString& varsayilan) {
        const GridColumn* c = kolon(ad);
        return c ? c->caption() : varsayilan;
    };
    a.listeFiat = gorunur("grdAramaViewListeFiyati", a.listeFiat);
    a.netFiat = gorunur("grdAramaViewNetMaliyet", a.netFiat);
    a.kdvliNetFiat = gorunur("grdAramaViewKDVDahilMaliyet", a.kdvliNetFiat);
    // A store counts as shown when either its stock-state or its balance column is visible; with
    // both columns absent it stays false.
    a.depo1 = gorunur("grdAramaViewStokDurumu1", false) || gorunur("grdAramaViewBakiye1", false);
    a.depo2 = gorunur("grdAramaViewStokDurumu2", false) || gorunur("grdAramaViewBakiye2", false);
    a.fabrika = gorunur("grdAramaViewFabrikaStok", a.fabrika);
    // Captions are copied as they are, so a column with an empty caption replaces the default with
    // empty text.
    a.depoBaslik = baslik("grdAramaViewStokDurumu", a.depoBaslik);
    a.depo1Baslik = baslik("grdAramaViewStokDurumu1", a.depo1Baslik);
    a.depo2Baslik = baslik("grdAramaViewStokDurumu2", a.depo2Baslik);
    a.fabrikaBaslik = baslik("grdAramaViewFabrikaStok", a.fabrikaBaslik);
    return a;
}
