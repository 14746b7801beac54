#pragma once

#include <QCoreApplication>

// The grid controls' own texts. They are written in English and translated
// by the grid localizer from "DElsttrk.ini" (appearance/gridlocalizer.h).
namespace gridtexts {
inline QString noData() { return QCoreApplication::translate("cxGrid", "<No data to display>"); }
inline QString sortAscending() { return QCoreApplication::translate("cxGrid", "Sort Ascending"); }
inline QString sortDescending() { return QCoreApplication::translate("cxGrid", "Sort Descending"); }
inline QString clearSorting() { return QCoreApplication::translate("cxGrid", "Clear Sorting"); }
inline QString bestFit() { return QCoreApplication::translate("cxGrid", "Best Fit"); }
inline QString bestFitAll() { return QCoreApplication::translate("cxGrid", "Best Fit (all columns)"); }
inline QString footer() { return QCoreApplication::translate("cxGrid", "Footer"); }
} // namespace gridtexts
