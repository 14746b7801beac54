#pragma once

#include <QStringList>

class GridView;
class TProperties;
struct GridStyles;

// The search grid's column table (grdAramaView): the 48 columns in view
// order with their captions, fields, widths, display formats and editors,
// which of them start visible, the balance and cost cell colours, the
// captions the settings give and the picture column of the two view modes.
namespace aramakolonlari {

// Items of the view that other code reads by position (the order of the
// table matters): the stock code and the note flag.
inline constexpr int StokKoduItem = 1;
inline constexpr int StokNotItem = 3;

// Adds the columns to an empty grid. `stiller` (may be null) gives the
// cost column its colour.
void kur(GridView& grid, const GridStyles* stiller);

// The seven discount columns' captions from the settings, in column order.
QStringList iskontoBasliklari(const TProperties& p);

// Captions of the discount, stock-state and balance columns and the
// equivalents icons ("var/yok" or counts), from the settings.
void ayarlariUygula(GridView& grid, const TProperties& p);

// The picture column for the catalogue view (the stored picture, 200 px) or
// the list view (a picture-present icon, 42 px).
void gorunumAyarla(GridView& grid, bool katalogGorunum);

} // namespace aramakolonlari
