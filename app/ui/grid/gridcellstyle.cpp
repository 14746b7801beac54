/*
 * Layers a CellStyle over another: each part this style sets wins, and each unset part comes from
 * `under`.
 */
#include "app/ui/grid/gridcellstyle.h"

CellStyle CellStyle::over(const CellStyle& under) const {
    CellStyle s = under;
    if (background.isValid())
        s.background = background;
    if (text.isValid())
        s.text = text;
    // An explicit false is still set, so it overrides a true from below.
    if (bold)
        s.bold = bold;
    if (pointSize)
        s.pointSize = pointSize;
    return s;
}

GridCellStyle::GridCellStyle(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }
