#pragma once

#include "app/core/report/report.h"

#include <QByteArray>
#include <optional>

// A report described in a file of our own (JSON, UTF-8) instead of in code;
// it loads into the same report::Report. Every key is optional except the
// columns' "field"; an unknown key is an error, so a misspelt one is caught.
//
//   {
//     "page": {"size": "A4", "orientation": "portrait", "margins": [12, 12, 12, 12]},
//     "font": {"family": "DejaVu Sans", "size": 8},
//     "pageHeader": ["[FirmaUnvan]", "Kod : [CariKod]"],
//     "pageHeaderRight": ["", "Tel : [CariTEL]"],
//     "columns": [
//       {"caption": "Tarih", "field": "TARIH", "width": 20},
//       {"caption": "Tutar", "field": "TUTAR", "width": 26, "align": "right",
//        "format": ",0.00;-,0.00", "sum": true, "summaryText": "[BorcToplami]"}
//     ],
//     "group": {"field": "DONEM", "header": "[GROUP]", "footer": "[GROUP] Toplamı"},
//     "summary": {"caption": "Genel Toplam", "lines": ["Yalnız: [WORDS(TUTAR)]"]},
//     "pageFooter": "Sayfa [Page#] / [TotalPages#]",
//     "variables": {"FirmaUnvan": ""}
//   }
//
// "size" is A3, A4, A5, Letter or Legal, or [width, height] in millimetres;
// "orientation" portrait or landscape; "align" left, center or right;
// "margins" left, top, right, bottom in millimetres.
namespace report {

QByteArray toJson(const Report& report);
// Reads a description; on failure answers nothing and puts the reason, in
// Turkish, into `error`.
std::optional<Report> fromJson(const QByteArray& data, QString* error = nullptr);

// A description file (a path or a resource ":/..."); on failure `error` says
// "Rapor tanımı okunamadı: <file>" and the reason on the next line.
std::optional<Report> loadReport(const QString& path, QString* error = nullptr);
bool saveReport(const Report& report, const QString& path, QString* error = nullptr);

} // namespace report
