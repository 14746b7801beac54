/*
 * Tests how laid-out statement reports reach paper: a PDF written by report::writePdf, the
 * on-screen ReportPreview with its paging buttons, keys and zoom, and printing through a QPrinter
 * that writes PDF. Each test builds a Document with report::layout from the fixture's ekstre
 * definition and generated rows. It then reads the text back from the resulting PDF with pdfMetni
 * and checks it against the document's own page lines. The preview tests find the child widgets by
 * object name and drive them with QTest mouse and key events.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/common/tutaryazi.h"
#include "app/core/report/render.h"
#include "app/ui/report/reportpreview.h"
#include "tests/rapor/raporfixture.h"
#include "tests/support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace raporfixture;
using report::Band;

namespace {

// Collapses every run of whitespace to one space and trims the ends, so differences in how the
// extracted PDF text is spaced do not matter.
QString squeeze(const QString& s) {
    return s.simplified();
}

// The amounts of one page's data band, as laid out.
QString sumCell(const report::Document& doc) {
    // Takes the first Summary line of the last page, splits it on '|' and keeps the last cell, the
    // total as formatted; a line "a|b|1.234,56" gives "1.234,56".
    return doc.pages.last().lines(Band::Summary).first().split(QLatin1Char('|')).last();
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The PDF holds the laid-out texts page by page: header with Turkish
    // letters, rows, page numbers, totals and the amount in words.
    void pdfCarriesTheTexts() {
        QTemporaryDir dir;
        // 90 rows whose group changes every 25 rows must give at least two pages, so that the
        // header and the page numbers are checked past the first page.
        const report::Document doc = report::layout(ekstre(true), rows(90, 25));
        QVERIFY(doc.pages.size() >= 2);
        const QString path = dir.filePath(QStringLiteral("ekstre.pdf"));
        QString error;
        QVERIFY2(report::writePdf(doc, path, QStringLiteral("Cari Hesap Ekstresi"), &error),
                 qPrintable(error));

        const QString text = pdfMetni(path);
        // The extracted text marks each page's end with a form feed, so the split leaves an empty
        // last piece; dropping it lets the piece count equal the page count.
        QStringList pages = text.split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        QCOMPARE(pages.size(), doc.pages.size());
        for (int p = 0; p < pages.size(); ++p) {
            const QString page = squeeze(pages[p]);
            QVERIFY2(page.contains(QStringLiteral("Müşteri: ÇAĞLAR OTO İŞ ŞUBESİ")),
                     qPrintable(page.left(200)));
            // Page numbers are one-based: on a three-page document the second page must contain
            // "Sayfa 2 / 3".
            QVERIFY(page.contains(QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(pages.size())));
            // Every data row of this page, cell by cell.
            for (const QString& line : doc.pages[p].lines(Band::Data))
                QVERIFY2(page.contains(line.split(QLatin1Char('|')).join(QLatin1Char(' '))),
                         qPrintable(line));
            for (const QString& line : doc.pages[p].lines(Band::GroupFooter))
                QVERIFY2(page.contains(line.split(QLatin1Char('|')).join(QLatin1Char(' '))),
                         qPrintable(line));
        }
        const QString last = squeeze(pages.last());
        QVERIFY(last.contains(QStringLiteral("Genel Toplam ") + sumCell(doc)));
        // The total is turned back into kuruş and divided by 100 before it is put into words:
        // "1.234,56" gives 123456 and then 1234.56.
        QVERIFY(last.contains(QStringLiteral("Yalnız: ") + TutarYazi(0, double(kurus(sumCell(doc))) / 100)));
    }

    void unwritablePathFails() {
        QTemporaryDir dir;
        const report::Document doc = report::layout(ekstre(false), rows(3));
        QString error;
        // A new temporary directory has no "yok" subdirectory, so the file cannot be created; the
        // call must return false and fill the error text.
        QVERIFY(!report::writePdf(doc, dir.filePath(QStringLiteral("yok/ekstre.pdf")), QString(), &error));
        QVERIFY(!error.isEmpty());

        // The messenger is created before the preview, so the failed export has to show up as
        // exactly one message whose text begins with "Hata : ".
        ScriptedMessenger messages;
        report::ReportPreview preview(doc, QStringLiteral("Ekstre"));
        QVERIFY(!preview.exportPdf(dir.filePath(QStringLiteral("yok/ekstre.pdf"))));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().text.startsWith(QStringLiteral("Hata : ")));
    }

    void previewPagesAndZooms() {
        const report::Document doc = report::layout(ekstre(false), rows(150));
        // 150 rows give at least three pages, so the last page is a different page from the second
        // and the buttons can be told apart.
        QVERIFY(doc.pages.size() >= 3);
        report::ReportPreview preview(doc, QStringLiteral("Ekstre"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const auto btn = [&](const char* name) {
            return preview.findChild<QToolButton*>(QLatin1String(name));
        };
        auto* label = preview.findChild<QLabel*>(QStringLiteral("lblSayfa"));
        const QString n = QString::number(doc.pages.size());
        QCOMPARE(label->text(), QStringLiteral("Sayfa 1 / ") + n);
        // On the first page the previous-page button is disabled; currentPage is zero-based while
        // the label counts from one.
        QVERIFY(!btn("btnOncekiSayfa")->isEnabled());
        QTest::mouseClick(btn("btnSonrakiSayfa"), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(label->text(), QStringLiteral("Sayfa 2 / ") + n);
        QTest::mouseClick(btn("btnSonSayfa"), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), doc.pages.size() - 1);
        QVERIFY(!btn("btnSonrakiSayfa")->isEnabled());
        QVERIFY(!btn("btnSonSayfa")->isEnabled());
        QTest::mouseClick(btn("btnIlkSayfa"), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 0);
        // Keys work with the focus in the page's scroll area.
        auto* scroll = preview.findChild<QScrollArea*>(QStringLiteral("scrSayfa"));
        // The window has to be active before the key events are sent, or they would not reach the
        // focused scroll area.
        preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        scroll->setFocus();
        QTest::keyClick(scroll, Qt::Key_PageUp);
        QCOMPARE(preview.currentPage(), 0);
        QTest::keyClick(scroll, Qt::Key_PageDown);
        QCOMPARE(label->text(), QStringLiteral("Sayfa 2 / ") + n);
        QTest::keyClick(scroll, Qt::Key_End);
        QCOMPARE(preview.currentPage(), doc.pages.size() - 1);
        QTest::keyClick(scroll, Qt::Key_PageDown);
        QCOMPARE(preview.currentPage(), doc.pages.size() - 1);
        QTest::keyClick(scroll, Qt::Key_Home);
        QCOMPARE(preview.currentPage(), 0);

        QWidget* sheet = preview.findChild<QWidget*>(QStringLiteral("pnlSayfa"));
        const int width = sheet->width();
        // One zoom-in click must widen the sheet and set the zoom combo to "%125".
        QTest::mouseClick(btn("btnYakinlas"), Qt::LeftButton);
        QVERIFY(sheet->width() > width);
        auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("cmbYakinlik"));
        QCOMPARE(zoom->currentText(), QStringLiteral("%125"));
        // After fitWidth the sheet must fit inside the viewport and be at most 40 pixels narrower
        // than it.
        preview.fitWidth();
        QVERIFY(sheet->width() <= scroll->viewport()->width());
        QVERIFY(sheet->width() >= scroll->viewport()->width() - 40);

        // The page is painted: dark text on the white sheet.
        const QImage image = sheet->grab().toImage();
        // Every second pixel in both directions is sampled and counted as dark when its gray value
        // is below 100; more than 200 dark samples show that text was painted.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY(dark > 200);
    }

    // Printing paints the same pages; a printer writing PDF shows them.
    void printingAndExportGiveThePages() {
        QTemporaryDir dir;
        const report::Document doc = report::layout(ekstre(false), rows(120));
        report::ReportPreview preview(doc, QStringLiteral("Ekstre"));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("yazici.pdf")));
        preview.print(printer);
        QVERIFY(preview.exportPdf(dir.filePath(QStringLiteral("disa.pdf"))));

        for (const QString& name : {QStringLiteral("yazici.pdf"), QStringLiteral("disa.pdf")}) {
            const QString text = pdfMetni(dir.filePath(name));
            QCOMPARE(text.count(QLatin1Char('\f')), doc.pages.size());
            QVERIFY2(squeeze(text).contains(QStringLiteral("Sayfa %1 / %1").arg(doc.pages.size())),
                     qPrintable(name));
            QVERIFY(squeeze(text).contains(QStringLiteral("Genel Toplam ") + sumCell(doc)));
        }
    }

    // A page range chosen in the printer dialog prints only those pages.
    void printingKeepsToThePageRange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("the second page") << 2 << 2 << QList<int>{2};
        QTest::newRow("second to last") << 2 << 3 << QList<int>{2, 3};
        // A range that runs past the last page prints only the existing pages, here just page 3.
        QTest::newRow("beyond the last page") << 3 << 9 << QList<int>{3};
    }
    void printingKeepsToThePageRange() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        QTemporaryDir dir;
        const report::Document doc = report::layout(ekstre(false), rows(120));
        // The expected page lists assume that 120 rows lay out into exactly three pages.
        QCOMPARE(doc.pages.size(), 3);
        report::ReportPreview preview(doc, QStringLiteral("Ekstre"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("aralik.pdf")));
        printer.setFromTo(from, to);
        preview.print(printer);
        // Printing pages 2 to 3 gives text of the form "...\f...\f", which splits into three
        // pieces; the empty last piece is not counted.
        const QStringList printed =
            pdfMetni(dir.filePath(QStringLiteral("aralik.pdf"))).split(QLatin1Char('\f'));
        QCOMPARE(printed.size() - 1, pages.size()); // the text ends with a form feed
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY(squeeze(printed[i]).contains(QStringLiteral("Sayfa %1 / 3").arg(pages[i])));
    }
};

PS_TEST(ReportPdfTest)
#include "pdf_test.moc"
