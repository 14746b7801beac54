#pragma once

#include <QColor>
#include <QObject>

class GridCellStyle;
class GridView;
class TProperties;

// The row colours of a product grid: the campaign style, then the colour
// styles 1..3 chosen by the row's RENK1; the last match wins. The styles are
// children named StyleKampanya and StyleRenk1..3.
class UrunSatirStilleri : public QObject {
public:
    UrunSatirStilleri(GridView* grid, const QColor& kampanyaRengi, QObject* parent);

    GridCellStyle* kampanya() const { return m_kampanya; }
    // The colour styles' colours from the server settings (Renk1..Renk3).
    void renkleriUygula(const TProperties& p);

private:
    GridCellStyle* m_kampanya = nullptr;
    GridCellStyle* m_renk[3] = {};
};
