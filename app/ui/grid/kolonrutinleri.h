#pragma once

#include "app/ui/grid/gridcolumn.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

class GridView;
class QComboBox;
namespace db {
class DataSet;
}

// The edit repository's items a column can take (KolonEkleEditorlu).
namespace editrepo {
GridEditor currency();                                   // ",0.00;-,0.00", right-aligned
GridEditor memo();                                       // first line shown, the whole text as hint
GridEditor check(bool editable = false);                 // "E"/1/true ticked
GridEditor picture();                                    // stored picture bytes
GridEditor icons(const QHash<QString, GridIcon>& items, bool withText = false);  // image combo
} // namespace editrepo

// Adds a column bound to `field` with the caption and width (the header
// centred, no edit buttons), named after the grid and the field.
GridColumn* KolonEkle(GridView* view, const QString& caption, const QString& field, int width);
// The same, showing and editing the value with the repository's `editor`.
GridColumn* KolonEkleEditorlu(GridView* view, const QString& caption, const QString& field, int width,
                              const GridEditor& editor);
// One row of a column table (KolonlarEkle): the column KolonEkle adds, with
// the repository's editor (none: plain text) and whether it shows.
struct KolonTanimi {
    const char* caption;  // UTF-8
    const char* field;
    int width;
    GridEditor editor = {};
    bool visible = true;
};
// Adds the table's columns in its order and answers them in that order.
QList<GridColumn*> KolonlarEkle(GridView* view, std::initializer_list<KolonTanimi> kolonlar);
// A footer summary of `field` with its text, kind (1 = sum) and display format.
void ToplamEkle(GridView* view, const QString& field, const QString& text, int kind, const QString& format);

// Moves the data set to the grid's focused row. False, the data set left
// where it was, when the grid shows no row of it (closed, empty, another
// result, no focused row).
bool OdakSatirinaGit(GridView* view, db::DataSet& data);

// Replaces the combo box's items with the list.
void KomboDoldur(QComboBox* combo, const QStringList& items);
// Adds an item per row from the data set's current row to its end: value
// (item data) = the first column's text, description = the second column's.
void ResimliKomboDoldur(QComboBox* combo, db::DataSet& data);
// The main window's variant: from the first row, after clearing the items.
void ResimliKomboYenidenDoldur(QComboBox* combo, db::DataSet& data);
