/*
 * Qt tests check exporting grids to .xlsx. Each test builds an order grid over an in-memory result
 * set and exports it with SaveToExcel or ExportViewToExcel. The sheet and style XML are then read
 * back out of the archive with the unzip command. cells() parses the sheet with regular
 * expressions into rows of cell texts keyed by column letter. A polling timer drives the save
 * dialog. The whole class is skipped when unzip is not installed.
 */
#include "app/core/grid/excelexport.h"
#include "app/core/grid/summary.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One part of an .xlsx file (a zip archive), read back with unzip.
QString part(const QString& xlsx, const QString& name) {
    // "-p" sends the member's content to standard output; a failure or 10 s timeout gives an empty
    // string, which cells() turns into no rows.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The cells of the sheet, row by row and by column letter: numbers as
// written, text inline (XML-escaped as stored).
QList<QStringList> cells(const QString& sheet) {
    QList<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<row [^>]*>(.*?)</row>"));
    // The reference takes one letter, so only columns A to Z are read; a self-closing cell leaves
    // capture 2 empty.
    static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z])\\d+\"[^>]*?(?:/>|>(.*?)</c>)"));
    // Numbers come from <v>, inline text from <t>; only one of the two captures is filled.
    static const QRegularExpression value(QStringLiteral("<v>(.*?)</v>|<t[^>]*>(.*?)</t>"));
    for (auto r = row.globalMatch(sheet); r.hasNext();) {
        QStringList out;
        const QString body = r.next().captured(1);
        for (auto c = cell.globalMatch(body); c.hasNext();) {
            const QRegularExpressionMatch m = c.next();
            // Letter to index: 'C' gives 2; skipped columns are padded with empty strings, so
            // cells A and C give ["a", "", "c"].
            const int column = m.captured(1).at(0).unicode() - u'A';
            while (out.size() <= column)
                out.append(QString());
            const QRegularExpressionMatch v = value.match(m.captured(2));
            out[column] = v.hasMatch() ? v.captured(1) + v.captured(2) : QString();
        }
        rows.append(out);
    }
    return rows;
}

// Runs `fn` on the export's save dialog once it is on the screen.
void whenSaveDialogShows(std::function<void(QFileDialog*)> fn) {
    // Heap-allocated because the dialog only appears later, inside the export's own event loop; it
    // checks every 10 ms and deletes itself after the first match.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, fn] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible() && d->objectName() == QLatin1String("SaveDialogExcel")) {
                poll->stop();
                poll->deleteLater();
                fn(d);
                return;
            }
    });
    poll->start();
}

db::ResultSetPtr siparisler() {
    db::ResultSet r(QStringList{QStringLiteral("SIPARIS_NO"), QStringLiteral("CARI"), QStringLiteral("TUTAR"),
                                QStringLiteral("TARIH")});
    // Row 1 tests XML escaping and non-ASCII letters; row 2 has no date, row 3 no amount.
    r.appendRow({qlonglong(7), QStringLiteral("ŞİŞLİ OTO & PARÇA <A.Ş.>"), 1234.5, QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
    r.appendRow({qlonglong(3), QStringLiteral("EGE"), -20.0, QVariant()});
    r.appendRow({qlonglong(5), QStringLiteral("O'NEIL"), QVariant(), QDateTime(QDate(2024, 1, 2), QTime(10, 30))});
    return std::make_shared<const db::ResultSet>(std::move(r));
}

// Two lines belong to order 3, one to order 7, none to order 5.
db::ResultSetPtr satirlar() {
    db::ResultSet r(QStringList{QStringLiteral("SIPARIS_NO"), QStringLiteral("STOK_KODU"), QStringLiteral("MIKTAR")});
    r.appendRow({qlonglong(3), QStringLiteral("FRN-1"), 2.0});
    r.appendRow({qlonglong(7), QStringLiteral("YAG-9"), 1.0});
    r.appendRow({qlonglong(3), QStringLiteral("FRN-2"), 4.0});
    return std::make_shared<const db::ResultSet>(std::move(r));
}

GridView* siparisGrid(QWidget* parent) {
    auto* g = new GridView(QStringLiteral("grdSiparisView"), parent);
    // The third column's false flag keeps it out of the export, as the header check in
    // chosenXlsBecomesARealXlsx shows.
    g->addColumns({{"grdSiparisViewNo", "Sipariş No", "SIPARIS_NO", 70},
                   {"grdSiparisViewCari", "Cari İsim", "CARI", 200},
                   {"grdSiparisViewGizli", "Gizli", "CARI", 50, "", false},
                   {"grdSiparisViewTutar", "Tutar", "TUTAR", 90, ",0.00;-,0.00"},
                   {"grdSiparisViewTarih", "Tarih", "TARIH", 90}});
    // Footer sum over TUTAR: 1234.5 - 20 with the null skipped gives 1214.5.
    ToplamEkle(g, QStringLiteral("TUTAR"), QString(), grid::skSum, QStringLiteral("###,##0.00"));
    g->setResult(siparisler());
    return g;
}

} // namespace

class ExcelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is needed to read the workbooks back");
    }

    // liste.xls chosen in the dialog is written as liste.xlsx: the visible
    // columns in view order, every row in the sorted order, the amounts as
    // numbers with the display format as their number format, the footer.
    void chosenXlsBecomesARealXlsx() {
        QTemporaryDir dir;
        QWidget w;
        GridView* g = siparisGrid(&w);
        // Ascending by order number puts 3, 5, 7 in sheet rows 1 to 3.
        g->tableView()->sortByColumn(0, Qt::AscendingOrder);
        QStringList filters;
        whenSaveDialogShows([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            dialog->selectFile(dir.filePath(QStringLiteral("liste.xls")));
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString written = SaveToExcel(g);
        QCOMPARE(written, dir.filePath(QStringLiteral("liste.xlsx")));
        QCOMPARE(filters, QStringList{QStringLiteral("Excel (*.xls)")});  // the dialog folds the double blank
        QVERIFY(QFileInfo::exists(written));
        // Only the .xlsx name is written, not the chosen .xls.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("liste.xls"))));

        const QList<QStringList> rows = cells(part(written, QStringLiteral("xl/worksheets/sheet1.xml")));
        QCOMPARE(rows.size(), 5);  // header, three rows, footer
        QCOMPARE(rows[0], (QStringList{QStringLiteral("Sipariş No"), QStringLiteral("Cari İsim"), QStringLiteral("Tutar"),
                                       QStringLiteral("Tarih")}));
        // The amount is stored as the number "-20", not as the formatted text.
        QCOMPARE(rows[1].mid(0, 3), (QStringList{QStringLiteral("3"), QStringLiteral("EGE"), QStringLiteral("-20")}));
        QCOMPARE(rows[2][1], QStringLiteral("O'NEIL"));
        // Text keeps its XML escaping as stored in the sheet.
        QCOMPARE(rows[3][1], QStringLiteral("ŞİŞLİ OTO &amp; PARÇA &lt;A.Ş.&gt;"));
        QCOMPARE(rows[3][2], QStringLiteral("1234.5"));
        QCOMPARE(rows[3][3].toDouble(), 45356.0);  // 5 March 2024 as a spreadsheet date
        // The footer holds the raw sum 1214.5.
        QCOMPARE(rows[4].last(), QStringLiteral("1214.5"));

        const QString styles = part(written, QStringLiteral("xl/styles.xml"));
        // The display format converted to a number format, with its quotes XML-escaped as &quot;.
        QVERIFY2(styles.contains(QStringLiteral("formatCode=\"#,##0.00;&quot;-&quot;#,##0.00\"")), qPrintable(styles));
        // Dates are stored as serial numbers, and this format shows them.
        QVERIFY(styles.contains(QStringLiteral("formatCode=\"dd.mm.yyyy\"")));
    }

    void cancellingTheDialogWritesNothing() {
        QWidget w;
        GridView* g = siparisGrid(&w);
        whenSaveDialogShows([](QFileDialog* dialog) { dialog->reject(); });
        // A rejected dialog returns an empty path and writes nothing.
        QCOMPARE(SaveToExcel(g), QString());
    }

    // Detail rows follow their master row, one outline level deeper, with
    // their own header.
    void detailLevelsAreWrittenExpanded() {
        QTemporaryDir dir;
        QWidget w;
        GridView* g = siparisGrid(&w);
        // Detail rows are matched to master rows on SIPARIS_NO on both sides.
        GridView* d = g->addDetailLevel(QStringLiteral("grdSatirView"), QStringLiteral("Stok Bilgileri"),
                                        QStringLiteral("SIPARIS_NO"), QStringLiteral("SIPARIS_NO"));
        d->addColumns({{"grdSatirViewKod", "Stok Kodu", "STOK_KODU", 80}, {"grdSatirViewMiktar", "Miktar", "MIKTAR", 60, ",0.;-,0."}});
        d->setResult(satirlar());
        // Given a path, no dialog is shown; a name with no extension gets ".xlsx".
        const QString written = SaveToExcel(g, dir.filePath(QStringLiteral("detay")));
        QCOMPARE(QFileInfo(written).fileName(), QStringLiteral("detay.xlsx"));
        const QString sheet = part(written, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QList<QStringList> rows = cells(sheet);
        QStringList firstCells;
        for (const QStringList& r : rows)
            firstCells.append(r.value(0) + u'|' + r.value(1));
        // Master rows keep the result order 7, 3, 5. A master with details is followed by the
        // detail header and its lines, one column to the right. Order 5 has none, and the final
        // "|" is the footer row.
        QCOMPARE(firstCells, (QStringList{QStringLiteral("Sipariş No|Cari İsim"), QStringLiteral("7|ŞİŞLİ OTO &amp; PARÇA &lt;A.Ş.&gt;"),
                                          QStringLiteral("|Stok Kodu"), QStringLiteral("|YAG-9"), QStringLiteral("3|EGE"),
                                          QStringLiteral("|Stok Kodu"), QStringLiteral("|FRN-1"), QStringLiteral("|FRN-2"),
                                          QStringLiteral("5|O'NEIL"), QStringLiteral("|")}));
        QCOMPARE(rows.last().value(2), QStringLiteral("1214.5"));
        // Two detail headers plus three detail lines, each one outline level deep.
        QCOMPARE(sheet.count(QStringLiteral("outlineLevel=\"1\"")), 5);
    }

    void exportViewWritesEveryField() {
        QTemporaryDir dir;
        QWidget w;
        GridView* g = siparisGrid(&w);
        const QString written = ExportViewToExcel(g, dir.filePath(QStringLiteral("alanlar.xls")));
        QCOMPARE(QFileInfo(written).suffix(), QStringLiteral("xlsx"));
        const QList<QStringList> rows = cells(part(written, QStringLiteral("xl/worksheets/sheet1.xml")));
        // A header and three rows, with no footer; the header is the result's field names,
        // including the hidden column's field.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], g->result()->columns());
        // No sort was applied, so order 7 comes first.
        QCOMPARE(rows[1][0], QStringLiteral("7"));  // the result's own order
    }

    // Whatever the chosen name ends in, the file it is written as ends in ".xlsx".
    void everyExportEndsInXlsx_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("xls") << "liste.xls" << "liste.xlsx";
        // An existing ".xlsx" is kept whatever its case.
        QTest::newRow("XLSX kept") << "Liste.XLSX" << "Liste.XLSX";
        QTest::newRow("no extension") << "liste" << "liste.xlsx";
        // The "2024" after the last dot is not taken as an extension, so ".xlsx" is appended.
        QTest::newRow("Turkish date") << "Bakiye 12.05.2024" << "Bakiye 12.05.2024.xlsx";
        // Other extensions are kept and ".xlsx" is added after them.
        QTest::newRow("another format") << "rapor.csv" << "rapor.csv.xlsx";
    }
    void everyExportEndsInXlsx() {
        QFETCH(QString, secilen);
        QFETCH(QString, yazilan);
        QTemporaryDir dir;
        QWidget w;
        GridView* g = siparisGrid(&w);
        const QString written = SaveToExcel(g, dir.filePath(secilen));
        QCOMPARE(written, dir.filePath(yazilan));
        QVERIFY(QFileInfo::exists(written));
    }

    // A footer with a text is written as the grid shows it, text and value.
    void footerWithATextIsWrittenAsShown() {
        QTemporaryDir dir;
        QWidget w;
        auto* g = new GridView(QStringLiteral("grdBakiyeView"), &w);
        g->addColumns({{"grdBakiyeViewCari", "Cari", "CARI", 120}, {"grdBakiyeViewTutar", "Tutar", "TUTAR", 90}});
        // The footer carries the label "Toplam" before the formatted sum of 1000.567 and 214.
        ToplamEkle(g, QStringLiteral("TUTAR"), QStringLiteral("Toplam"), grid::skSum, QStringLiteral(",0.00;-,0.00"));
        db::ResultSet r(QStringList{QStringLiteral("CARI"), QStringLiteral("TUTAR")});
        r.appendRow({QStringLiteral("EGE"), 1000.567});
        r.appendRow({QStringLiteral("ŞİŞLİ"), 214.0});
        g->setResult(std::make_shared<const db::ResultSet>(std::move(r)));
        const QString shown = g->footerText(QStringLiteral("TUTAR"));
        QVERIFY(shown.startsWith(QStringLiteral("Toplam ")));
        const QString written = SaveToExcel(g, dir.filePath(QStringLiteral("bakiye.xlsx")));
        const QList<QStringList> rows = cells(part(written, QStringLiteral("xl/worksheets/sheet1.xml")));
        // Compared with the grid's own footer text, so the export writes the label and formatted
        // value as text.
        QCOMPARE(rows.last().value(1), shown);
    }

    void anUnwritableFileRaises() {
        QWidget w;
        GridView* g = siparisGrid(&w);
        // An unwritable path raises grid::ExportError instead of returning an empty string.
        QVERIFY_THROWS_EXCEPTION(grid::ExportError, SaveToExcel(g, QStringLiteral("/nonexistent-folder/liste.xls")));
    }
};

PS_TEST(ExcelTest)
#include "excel_test.moc"
