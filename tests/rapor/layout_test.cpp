/*
 * Checks report::layout against documents built from the fixture's ekstre report and generated
 * rows. readingOrder regroups a page's text items of the data-carrying bands into printed lines by
 * their top edge. pageFooterTop gives the limit no other item may cross. The tests walk those
 * lines page by page to confirm each row appears once and in order, that group and summary totals
 * match the amounts printed above them, and that a group carried onto a new page is named again.
 * Other tests check page breaks, page numbering, variables, a missing field, overwide columns and
 * landscape pages.
 */
#include "app/core/common/tutaryazi.h"
#include "tests/rapor/raporfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>
#include <algorithm>

using namespace raporfixture;
using report::Band;

namespace {

// One printed line of the bands that carry data, in reading order.
struct Line {
    Band band;
    QStringList cells;
    // Row index of the line's first item; the tests read it only for Data lines.
    int row = -1;
};

// Gathers the Text items of the group header, data, group footer and summary bands and sorts them
// by top edge. The sort is stable, so items on one line keep their order in page.items. A new Line
// starts whenever the top or the band changes, so a group footer at the height of a data row stays
// separate.
QList<Line> readingOrder(const report::Page& page) {
    QList<const report::Item*> items;
    for (const report::Item& it : page.items)
        if (it.kind == report::Item::Text && (it.band == Band::GroupHeader || it.band == Band::Data ||
                                              it.band == Band::GroupFooter || it.band == Band::Summary))
            items.append(&it);
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) {
        // Tops are compared in hundredths, so 12.004 and 12.001 both become 1200 and fall on the
        // same line despite floating-point noise.
        return qRound64(a->rect.top() * 100) < qRound64(b->rect.top() * 100);
    });
    QList<Line> lines;
    qint64 top = -1;
    for (const report::Item* it : items) {
        const qint64 t = qRound64(it->rect.top() * 100);
        if (lines.isEmpty() || t != top || lines.last().band != it->band)
            lines.append({it->band, {}, it->row});
        lines.last().cells.append(it->text);
        top = t;
    }
    return lines;
}

// Returns the highest top of any page-footer item on the page, or the page height when the page
// has none; items of other bands must end above it.
double pageFooterTop(const report::Document& doc, int page) {
    double top = doc.pageSize.height();
    for (const report::Item& it : doc.pages[page].items)
        if (it.band == Band::PageFooter)
            top = qMin(top, it.rect.top());
    return top;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row is printed once, in order, inside the page; every group
    // footer and the summary add exactly the amounts printed above them.
    void rowsAndSumsOverPages_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("groupEvery");
        QTest::newRow("no rows") << 0 << 0;
        QTest::newRow("one row") << 1 << 0;
        QTest::newRow("many pages, no groups") << 200 << 0;
        QTest::newRow("groups within a page") << 12 << 4;
        QTest::newRow("groups across pages") << 150 << 40;
        QTest::newRow("a group per row") << 60 << 1;
        QTest::newRow("one group, many pages") << 130 << 1000;
    }
    // Walks each page in reading order, tracking the next expected row, the open group's name and
    // sum, and the grand total. Each band is checked against that state as it is met.
    void rowsAndSumsOverPages() {
        QFETCH(int, rowCount);
        QFETCH(int, groupEvery);
        const db::ResultSet data = rows(rowCount, groupEvery);
        const report::Report r = ekstre(groupEvery > 0);
        const report::Document doc = report::layout(r, data);
        QVERIFY(!doc.pages.isEmpty());

        int nextRow = 0, groups = 0, footers = 0, summaries = 0, continued = 0;
        qint64 groupSum = 0, total = 0;
        QString group;
        for (int p = 0; p < doc.pages.size(); ++p) {
            const double bottom = pageFooterTop(doc, p);
            for (const report::Item& it : doc.pages[p].items) {
                // The 1e-6 margin absorbs floating-point error in the layout's coordinates.
                QVERIFY2(
                    it.rect.bottom() <= bottom + 1e-6 || it.band == Band::PageFooter,
                    qPrintable(QStringLiteral("page %1: %2 runs into the footer").arg(p + 1).arg(it.text)));
                QVERIFY(it.rect.right() <= doc.pageSize.width() - r.margins.right() + 1e-6);
            }
            // The column header must be repeated on every page.
            QCOMPARE(doc.pages[p].lines(Band::ColumnHeader),
                     QStringList{QStringLiteral("Tarih|Açıklama|Tutar")});
            for (const Line& line : readingOrder(doc.pages[p])) {
                switch (line.band) {
                case Band::GroupHeader:
                    // A continued header appears only while a group is open, so exactly one more
                    // group has begun than has ended. It neither starts a new group nor resets the
                    // group sum.
                    if (line.cells.first().endsWith(QStringLiteral(" (devam)"))) {
                        // The open group named again on top of the next page.
                        QCOMPARE(line.cells.first(), group + QStringLiteral(" (devam)"));
                        QCOMPARE(groups, footers + 1);
                        ++continued;
                        break;
                    }
                    // A fresh group may begin only after the previous one has printed its footer.
                    QCOMPARE(groups, footers);
                    ++groups;
                    groupSum = 0;
                    group = line.cells.first();
                    break;
                case Band::Data: {
                    QCOMPARE(line.row, nextRow);
                    ++nextRow;
                    QCOMPARE(line.cells.size(), 3);
                    // The second cell must be the row's column 2, and under grouping the open
                    // group's name must equal the row's column 0.
                    QCOMPARE(line.cells[1], data.at(line.row, 2).toString());
                    if (groupEvery > 0)
                        QCOMPARE(group, data.at(line.row, 0).toString());
                    // Sums are kept as integers from kurus of each printed amount, so totals
                    // compare exactly.
                    const qint64 k = kurus(line.cells.last());
                    groupSum += k;
                    total += k;
                    break;
                }
                case Band::GroupFooter:
                    ++footers;
                    QCOMPARE(line.cells.first(), group + QStringLiteral(" Toplamı"));
                    QCOMPARE(kurus(line.cells.last()), groupSum);
                    break;
                case Band::Summary:
                    // The summary prints two lines: the grand total, then "Yalnız: " followed by
                    // TutarYazi of that total.
                    if (summaries++ == 0) {
                        QCOMPARE(line.cells.first(), QStringLiteral("Genel Toplam"));
                        QCOMPARE(kurus(line.cells.last()), total);
                    } else {
                        QCOMPARE(line.cells.first(),
                                 QStringLiteral("Yalnız: ") + TutarYazi(0, double(total) / 100));
                    }
                    break;
                default:
                    break;
                }
            }
        }
        QCOMPARE(nextRow, rowCount);
        QCOMPARE(summaries, 2);
        QCOMPARE(footers, groups);
        // There is one group per groupEvery rows, rounded up: 150 rows in groups of 40 give 4
        // groups, and 60 rows with a group per row give 60.
        QCOMPARE(groups, groupEvery > 0 ? (rowCount + groupEvery - 1) / groupEvery : 0);
        // A page whose first row goes on with the group of the page before
        // starts with that group's name; no other page does.
        int expectedContinued = 0;
        // Expected continuations come from the data alone. A page goes on with a group when its
        // first data row has the same column 0 value as the last data row of the latest earlier
        // page that had data.
        int lastRowBefore = -1;
        for (int p = 0; p < doc.pages.size(); ++p) {
            const QList<Line> lines = readingOrder(doc.pages[p]);
            int first = -1, last = -1;
            for (const Line& l : lines)
                if (l.band == Band::Data) {
                    first = first < 0 ? l.row : first;
                    last = l.row;
                }
            const bool goesOn = groupEvery > 0 && lastRowBefore >= 0 && first >= 0 &&
                                data.at(first, 0) == data.at(lastRowBefore, 0);
            if (goesOn) {
                ++expectedContinued;
                QCOMPARE(lines.first().band, Band::GroupHeader);
                QCOMPARE(lines.first().cells.first(),
                         data.at(first, 0).toString() + QStringLiteral(" (devam)"));
            }
            if (last >= 0)
                lastRowBefore = last;
        }
        QCOMPARE(continued, expectedContinued);
        // With 130 rows in a single group, every page after the first continues that group.
        if (rowCount > 100 && groupEvery > 100)
            QCOMPARE(continued, doc.pages.size() - 1);
    }

    // A page holds as many rows as fit; the summary goes to a page of its own
    // when it no longer fits under the last row.
    void pageBreaks_data() {
        QTest::addColumn<int>("fullPages"); // rows: fullPages x a page's rows + extra
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rowsOnLastPage");
        QTest::newRow("a few rows") << 0 << 5 << 1 << 5;
        // Exactly one full page leaves no room for the summary, so it moves to a second page that
        // holds no rows.
        QTest::newRow("a full page") << 1 << 0 << 2 << 0;
        QTest::newRow("one row more") << 1 << 1 << 2 << 1;
        QTest::newRow("two full pages and one") << 2 << 1 << 3 << 1;
    }
    void pageBreaks() {
        QFETCH(int, fullPages);
        QFETCH(int, extra);
        QFETCH(int, pages);
        QFETCH(int, rowsOnLastPage);
        const report::Report r = ekstre(false);
        // A page's capacity is taken from the first page of a 1000-row layout; the check above ten
        // guards the arithmetic below against a degenerate layout.
        const int perPage = int(report::layout(r, rows(1000)).pages.first().lines(Band::Data).size());
        QVERIFY(perPage > 10);
        const int n = fullPages * perPage + extra;
        const report::Document doc = report::layout(r, rows(n));
        QCOMPARE(doc.pages.size(), pages);
        for (int p = 0; p + 1 < doc.pages.size(); ++p)
            QCOMPARE(doc.pages[p].lines(Band::Data).size(), qMin(perPage, n - p * perPage));
        QCOMPARE(doc.pages.last().lines(Band::Data).size(), rowsOnLastPage);
        // The two summary lines always end up on the last page.
        QCOMPARE(doc.pages.last().lines(Band::Summary).size(), 2);
    }

    void pageNumbersAndTotalPages() {
        // 170 rows in groups of 30 must span at least three pages. Each page footer shows its
        // number out of the final page count, and the header's two lines repeat on every page.
        const report::Document doc = report::layout(ekstre(true), rows(170, 30));
        QVERIFY(doc.pages.size() >= 3);
        for (int p = 0; p < doc.pages.size(); ++p) {
            QCOMPARE(doc.pages[p].lines(Band::PageFooter),
                     QStringList{QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(doc.pages.size())});
            QCOMPARE(doc.pages[p].lines(Band::PageHeader),
                     (QStringList{QStringLiteral("Cari Hesap Ekstresi"),
                                  QStringLiteral("Müşteri: ÇAĞLAR OTO İŞ ŞUBESİ")}));
        }
    }

    // Variables are filled in every band; sums in texts are the band's own.
    void variablesInTexts() {
        // With rows(10, 4) the first group is G000, as asserted. The footer text's [SUM(TUTAR)]
        // must equal the sum in the footer's last cell, and the summary's sum and words must match
        // the grand total on its first line. [Page#] gives 1 on this first page.
        report::Report r = ekstre(true);
        r.groupHeader = QStringLiteral("Dönem [GROUP]");
        r.groupFooter = QStringLiteral("[GROUP]: [SUM(TUTAR)]");
        r.summaryLines = {QStringLiteral("[FIRMA] [SUM(TUTAR)] [WORDS(TUTAR)]"),
                          QStringLiteral("[YOK] [Page#]")};
        r.variables.insert(QStringLiteral("FIRMA"), QStringLiteral("ZKT Parça"));
        const report::Document doc = report::layout(r, rows(10, 4));
        const report::Page& page = doc.pages.first();
        QCOMPARE(page.lines(Band::GroupHeader).first(), QStringLiteral("Dönem G000"));
        const QStringList footer = page.lines(Band::GroupFooter).first().split(QLatin1Char('|'));
        QCOMPARE(footer.first(), QStringLiteral("G000: ") + footer.last());
        const QStringList summary = page.lines(Band::Summary);
        const QString total = summary.first().split(QLatin1Char('|')).last();
        QCOMPARE(summary[1], QStringLiteral("ZKT Parça ") + total + QLatin1Char(' ') +
                                 TutarYazi(0, double(kurus(total)) / 100));
        QCOMPARE(summary[2], QStringLiteral("[YOK] 1")); // an unknown name stays as written
    }

    // A column whose field the result lacks prints empty; columns wider
    // than the page are narrowed to fit it.
    void missingFieldAndWideColumns() {
        // The added column reads a field the rows lack and is 300 wide. Its cell prints empty, so
        // each data line ends with the separator, and every item must still end inside the right
        // margin.
        report::Report r = ekstre(false);
        r.columns.append({QStringLiteral("Yok"), QStringLiteral("OLMAYAN"), 300});
        const report::Document doc = report::layout(r, rows(3));
        const QStringList data = doc.pages.first().lines(Band::Data);
        QCOMPARE(data.size(), 3);
        QVERIFY(data.first().endsWith(QLatin1Char('|')));
        for (const report::Item& it : doc.pages.first().items)
            QVERIFY(it.rect.right() <= doc.pageSize.width() - r.margins.right() + 1e-6);
    }

    void landscapePage() {
        report::Report r = ekstre(false);
        r.orientation = QPageLayout::Landscape;
        const report::Document doc = report::layout(r, rows(1));
        // The page size swaps for landscape, and the width must round to 297 in the document's
        // page units.
        QVERIFY(doc.pageSize.width() > doc.pageSize.height());
        QCOMPARE(qRound(doc.pageSize.width()), 297);
    }
};

PS_TEST(ReportLayoutTest)
#include "layout_test.moc"
