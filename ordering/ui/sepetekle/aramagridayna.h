#pragma once

#include <QString>

class GridView;

// What the add dialog copies from the search grid's layout: which price and
// stock columns the user sees and the stores' captions, so that the dialog
// shows the same columns as the user's search.
struct AramaGridAyna {
    bool listeFiat = true;    // grdAramaViewListeFiyati
    bool netFiat = true;      // grdAramaViewNetMaliyet
    bool kdvliNetFiat = true; // grdAramaViewKDVDahilMaliyet
    bool depo1 = false;       // grdAramaViewStokDurumu1 or grdAramaViewBakiye1
    bool depo2 = false;       // grdAramaViewStokDurumu2 or grdAramaViewBakiye2
    bool fabrika = false;     // grdAramaViewFabrikaStok
    QString depoBaslik = QStringLiteral("STOK DURUMU");
    QString depo1Baslik;
    QString depo2Baslik;
    QString fabrikaBaslik = QStringLiteral("Fabrika Stok");
};

// The search grid's state; a missing grid or column leaves the default.
AramaGridAyna aramaGridAynasi(const GridView* grid);
