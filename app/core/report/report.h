#pragma once

#include "app/core/db/resultset.h"

#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

// A printed report described in code: the page, the bands and the columns.
// The data come as a result (rows in the order they print); layout() turns
// description and rows into pages, which are painted to the screen preview,
// a PDF file or a printer (render.h).
//
// Texts of the bands may hold variables in brackets:
//   [Page#], [TotalPages#]   this page's number and the number of pages
//   [Date]                   today, dd.MM.yyyy
//   [GROUP]                  the group's value (group header and footer)
//   [SUM(FIELD)]             the sum of a summed column so far in the band's
//                            scope (the group in a group footer, the report in
//                            the summary), in the column's format
//   [WORDS(FIELD)]           the same sum in Turkish words (TutarYazi)
//   [NAME]                   a report variable (Report::variables)
//
//   report::Report r;
//   r.pageHeader = {"Cari Hesap Ekstresi", "[CARI_ISIM]"};
//   r.columns = {{"Tarih", "TARIH", 22}, {"Tutar", "TUTAR", 30, Qt::AlignRight, ",0.00;-,0.00", true}};
//   r.variables["CARI_ISIM"] = user.Cariisim;
//   const report::Document doc = report::layout(r, *rows);
namespace report {

struct Column {
    Column() = default;
    Column(QString caption_, QString field_, double width_, Qt::Alignment align_ = Qt::AlignLeft,
           QString format_ = QString(), bool sum_ = false)
        : caption(std::move(caption_)), field(std::move(field_)), width(width_), align(align_),
          format(std::move(format_)), sum(sum_) {}

    QString caption;
    QString field;
    double width = 25; // mm
    Qt::Alignment align = Qt::AlignLeft;
    QString format;   // a grid display format; empty: the value as text
    bool sum = false; // summed in the group footers and the summary
    // Printed under the column on the summary's line in place of a sum (it
    // may hold variables, e.g. "[BorcToplami]"); empty: the sum or nothing.
    QString summaryText;
};

struct Report {
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{12, 12, 12, 12}; // mm
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 8; // points; the title is printed larger

    // Lines of the page header, the summary and the page footer may hold a
    // tab: the text before it is printed at the left edge, the rest at the right.
    QStringList pageHeader; // on every page; the first line is the title
    QStringList pageHeaderRight; // right-aligned beside the header line of the same index
    QList<Column> columns;  // the data band, with a caption row on every page
    QString groupField;     // empty: no groups; rows arrive sorted by it
    QString groupHeader = QStringLiteral("[GROUP]");
    QString groupFooter = QStringLiteral("[GROUP] Toplamı"); // beside the sums
    QString summaryCaption = QStringLiteral("Genel Toplam"); // beside the report's sums
    QStringList summaryLines;                                // printed under the sums
    QString pageFooter = QStringLiteral("Sayfa [Page#] / [TotalPages#]");
    QHash<QString, QString> variables;
};

// The bands a laid-out text belongs to.
enum class Band { PageHeader, ColumnHeader, GroupHeader, Data, GroupFooter, Summary, PageFooter };

// One thing to paint, in millimetres from the page's top left corner.
struct Item {
    enum Kind { Text, Line };
    Kind kind = Text;
    Band band = Band::Data;
    QRectF rect;
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
    bool bold = false;
    double fontSize = 8;
    int row = -1; // the result row of a data item
};

struct Page {
    QList<Item> items;
    // The texts of one band on this page, top to bottom, the cells of a line
    // joined by '|'.
    QStringList lines(Band band) const;
};

struct Document {
    QPageLayout pageLayout; // paper and orientation, no margins (they are in the items)
    QSizeF pageSize;        // mm, in the report's orientation
    QString fontFamily;
    QList<Page> pages;
};

// Lays the rows out into pages. A group header keeps at least one row with
// it, and is printed again with " (devam)" on top of a page the group goes on
// to; the summary moves to a new page when it does not fit whole. Sums add each value rounded to the kuruş
// (two decimals) on its decimal value, so a total equals the sum of the
// amounts as they are printed, to the cent.
Document layout(const Report& report, const db::ResultSet& rows);

} // namespace report
