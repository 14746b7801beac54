#pragma once

#include "app/ui/grid/gridcolumn.h"

#include <QHash>
#include <QIcon>

// The catalogue's pictures: one distinct icon per stock-state code, per
// purchase/basket code and per marker, drawn from SVG files, shared by the
// grids, the stock-state filter and the legend strip.
namespace katalog {

// Registers the icon files of the library's resource file (a static library's
// resources are otherwise dropped by the linker); every icon function below
// calls it, calling it again does nothing.
void simgeKaynaklariniKaydet();

QIcon stokDurumSimgesi(const QString& kod);  // "1VAR".."3MAL"; null icon for others
QIcon siparisIleSimgesi();                   // the filter's "S4" (not the one of "4SU")
QIcon alimSepetSimgesi(const QString& kod);  // "1","2","3","12","13","23","123"
QIcon muadilSimgesi(int deger);              // 1 in stock, 2 not in stock; 0: null
QIcon muadilOrtakSimgesi();                  // the one icon for 1 and 2 when they are not told apart
QIcon tamamlayiciSimgesi();
QIcon kampanyaSimgesi(int tur);              // "KAMPANYA" 1 net price, 2 percentage
QIcon kampanyaVarSimgesi();                  // "KMP_ACIKLAMA" 1
QIcon notSimgesi();                          // "STOKNOT" 1
QIcon fabrikaStokSimgesi();                  // "TSTOKDURUM" "1"
QIcon resimVarSimgesi();                     // "IMG" 1 in list view

// The icon sets of the grid columns: value (as text) -> icon. Hints are set
// on the columns separately (they depend on the user and the row).
QHash<QString, GridIcon> stokDurumKolonSimgeleri();
QHash<QString, GridIcon> alimSepetKolonSimgeleri();
QHash<QString, GridIcon> muadilKolonSimgeleri(bool muadilVarYok);  // "1","2"; shared icon when false
QHash<QString, GridIcon> tamamlayiciKolonSimgeleri();              // "1"
QHash<QString, GridIcon> kampanyaKolonSimgeleri();                 // "1","2"
QHash<QString, GridIcon> kampanyaVarKolonSimgeleri();              // "1"
QHash<QString, GridIcon> notKolonSimgeleri();                      // "1"
QHash<QString, GridIcon> fabrikaStokKolonSimgeleri();              // "1"
QHash<QString, GridIcon> resimVarKolonSimgeleri();                 // "1"

}  // namespace katalog
