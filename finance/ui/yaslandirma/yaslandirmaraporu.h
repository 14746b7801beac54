#pragma once

#include "app/core/report/report.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TProgramUser;
class TProperties;
struct GridStyles;
struct SessionFlags;
namespace db {
class Database;
}

// What the aging views need from the program.
struct YaslandirmaBaglam {
    db::Database* dbSirket = nullptr;
    TProgramUser* user = nullptr;
    TProperties* props = nullptr;
    SessionFlags* flags = nullptr;       // the regional list refreshes only after a login
    const GridStyles* stiller = nullptr; // the grids' shared colours (may be null)
    // The account statement print of a customer (the regional list's "Cari
    // Hareket Göster"); unset: the menu item does nothing.
    std::function<void(const QString& cariKod)> cariHareketYazdir;
    // Shows a laid-out report; unset: the preview window, modally.
    std::function<void(const report::Document& doc, const QString& baslik, QWidget* parent)> onizle;
};

// The printed aging report's description: "Raporlar/YaslandirmaReport.json"
// in the program folder when there is one (a firm's own layout), else the
// built-in one. A file that cannot be read answers nothing, with the reason.
std::optional<report::Report> YaslandirmaReport(QString* hata);

// The printed aging report of a customer laid out, or nothing when the
// customer owes nothing ("Müşterinin borcu bulunmamaktadır.") or the report
// cannot be made (the reason is shown).
std::optional<report::Document> yaslandirmaBelgesi(const YaslandirmaBaglam& b, const QString& cariKod);

// YaslandirmaRaporu: the printed aging report of a customer in the preview.
void YaslandirmaRaporu(QWidget* parent, const YaslandirmaBaglam& b, const QString& cariKod);
