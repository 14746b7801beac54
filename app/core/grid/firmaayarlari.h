#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class TProgramUser;

namespace grid {

// When a change applies, by the logged-in user; an empty condition always.
struct FirmaKosulu {
    QList<int> kullaniciTipi;        // one of these user kinds
    std::optional<bool> plasiyer;    // Plasiyermi "E" (true) or "H" (false)
    std::optional<bool> bYedek;

    bool sagliyor(const TProgramUser& user) const;
};

// One change of a per-firm layout, applied to every named target that exists
// under the main window (controls, menu items, tab pages, grid columns, grid
// styles, found by objectName): visibility, text (caption of a column, text of
// a label, button or menu item, title of a tab), position and size in pixels,
// a column's position (index, or right after another column) and field, the
// texts of items of a combo box by item value, and any other property by name
// (fontPointSize, bold, gridLineColor, displayFormat, ...).
struct FirmaDegisikligi {
    QStringList hedefler;
    std::optional<bool> gorunur;
    std::optional<QString> yazi;
    std::optional<int> sol, ust, genislik, yukseklik;
    std::optional<int> sira;
    std::optional<QString> sonra;
    std::optional<QString> alan;
    QVariantMap ogeYazilari;  // combo item value -> text
    QVariantMap ozellikler;   // property name -> value
    FirmaKosulu kosul;
};

// The per-firm table: company code -> its changes, in order.
struct FirmaTablosu {
    QHash<QString, QList<FirmaDegisikligi>> firmalar;
    QStringList hatalar;  // what could not be read, one line per problem

    // The changes of a company code (exact match first, then without regard
    // to case); empty for a company without an entry.
    QList<FirmaDegisikligi> degisiklikler(const QString& firma) const;
};

// Reads a table written as JSON: an object whose keys are company codes and
// whose values are arrays of changes. A change is an object with "hedef" (a
// name or a list of names) and any of "gorunur", "yazi", "sol", "ust",
// "genislik", "yukseklik", "sira", "sonra", "alan", "ogeler" (object),
// "ozellik" (object) and "kosul" (object with "KullaniciTipi" as a number or
// list, "Plasiyermi" "E"/"H", "bYedek" true/false). Anything else is reported
// in `hatalar` and that change is left out.
FirmaTablosu firmaTablosuOku(const QByteArray& json);

// The program's own table (firmatablosu.cpp).
const FirmaTablosu& yerlesikFirmaTablosu();

} // namespace grid
