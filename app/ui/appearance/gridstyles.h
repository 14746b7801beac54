#pragma once

#include <QColor>

// A named style of the grids: a background colour and a text colour; an
// invalid colour leaves the grid's own.
struct GridStyle {
    QColor color;
    QColor textColor;
};

// The grids' shared styles, held by the main window and filled from the
// settings by ApplyAppearance; the grid routines paint with them.
struct GridStyles {
    GridStyle StyleHeader;   // column headers: text colour
    GridStyle IlkSatir;      // odd rows
    GridStyle IkinciSatir;   // even rows
    GridStyle MaliyetSatiri; // cost columns
    GridStyle StyleKampanya; // campaign rows
    GridStyle GridSecim;     // the selected row
    QColor editFocusColor;   // background of the focused editor
};
