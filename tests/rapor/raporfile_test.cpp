// Report descriptions in a file: what code describes survives a file round
// trip unchanged, and a bad file is refused with a clear reason.
#include "app/core/report/reportfile.h"
#include "tests/rapor/raporfixture.h"
#include "tests/support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace raporfixture;
using report::Band;

namespace {

// Everything a laid-out document prints, page by page and band by band.
QStringList basilan(const report::Document& doc) {
    // Walks the pages in order, and within each page the bands from page header to page footer,
    // appending every line, so two documents compare equal only if they print the same text in the
    // same places.
    QStringList out;
    for (const report::Page& p : doc.pages)
        for (Band b : {Band::PageHeader, Band::ColumnHeader, Band::GroupHeader, Band::Data, Band::GroupFooter,
                       Band::Summary, Band::PageFooter})
            out << p.lines(b);
    return out;
}

} // namespace

// Tests a report definition's JSON file form: a full round trip through saveReport and loadReport,
// and the error text for broken or missing files.
class RaporDosyasiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sets page, margin, font, alignment, group, summary and variable fields on top of the fixture
    // definition, so that the round trip covers values other than the defaults.
    void gidisDonus() {
        report::Report r = ekstre(true);
        r.pageSize = QPageSize(QPageSize::A5);
        r.orientation = QPageLayout::Landscape;
        r.margins = QMarginsF(10, 8, 10, 9.5);
        r.fontSize = 7.5;
        r.pageHeaderRight = {QString(), QStringLiteral("Tarih: [Date]")};
        r.columns[0].align = Qt::AlignHCenter;
        r.columns[2].summaryText = QStringLiteral("[CARI]");
        r.groupHeader = QStringLiteral("Dönem [GROUP]");
        r.summaryCaption = QStringLiteral("Toplam");
        // The variable value holds double quotes and a Turkish letter, so it has to survive JSON
        // escaping.
        r.variables.insert(QStringLiteral("KOSUL"), QStringLiteral("K1 \"özel\""));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ekstre.json"));
        QString hata;
        QVERIFY2(report::saveReport(r, path, &hata), qPrintable(hata));
        const std::optional<report::Report> okunan = report::loadReport(path, &hata);
        QVERIFY2(okunan, qPrintable(hata));
        // Equal JSON alone is not enough; the page size, orientation, margins, variables and
        // finally the laid-out output are compared too.
        QCOMPARE(report::toJson(*okunan), report::toJson(r));
        QCOMPARE(okunan->pageSize.id(), QPageSize::A5);
        QCOMPARE(okunan->orientation, QPageLayout::Landscape);
        QCOMPARE(okunan->margins, r.margins);
        QCOMPARE(okunan->variables, r.variables);
        // The same 70 rows, grouped every 20, go through both definitions; matching page counts
        // and band lines show that the loaded definition lays out the same way.
        const db::ResultSet satirlar = rows(70, 20);
        const report::Document a = report::layout(r, satirlar);
        const report::Document b = report::layout(*okunan, satirlar);
        QCOMPARE(b.pages.size(), a.pages.size());
        QCOMPARE(basilan(b), basilan(a));
        // A paper size in millimetres.
        r.pageSize = QPageSize(QSizeF(100, 150), QPageSize::Millimeter);
        const std::optional<report::Report> ozel = report::fromJson(report::toJson(r));
        QVERIFY(ozel);
        QCOMPARE(ozel->pageSize.size(QPageSize::Millimeter), QSizeF(100, 150));
    }

    // Each row pairs a broken file content with a part of the reason that the error must contain.
    void bozukDosya_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("neden");
        QTest::newRow("json") << QByteArray("{\n \"columns\": [\n  {\"field\": \"A\",}\n ]\n}")
                              << QStringLiteral("JSON yazımı hatalı, 3. satırda");
        QTest::newRow("nesne degil") << QByteArray("[1, 2]") << QStringLiteral("Tanım bir nesne");
        // The misspelled key "colums" is reported by name as an unknown field.
        QTest::newRow("bilinmeyen alan")
            << QByteArray("{\"colums\": []}") << QStringLiteral("bilinmeyen alan \"colums\"");
        QTest::newRow("alan adi yok") << QByteArray("{\"columns\": [{\"caption\": \"Tutar\"}]}")
                                      << QStringLiteral("1. sütun: \"field\" (alan adı) boş olamaz.");
        // Column numbers in the messages count from one: the second column's negative width is
        // reported as "2. sütun".
        QTest::newRow("genislik")
            << QByteArray("{\"columns\": [{\"field\": \"A\"}, {\"field\": \"B\", \"width\": -3}]}")
            << QStringLiteral("2. sütun: \"width\" sıfırdan büyük bir sayı olmalıdır.");
        QTest::newRow("hiza") << QByteArray("{\"columns\": [{\"field\": \"A\", \"align\": \"middle\"}]}")
                              << QStringLiteral(
                                     "\"align\" left, center ya da right olmalıdır, \"middle\" değil.");
        QTest::newRow("kagit") << QByteArray("{\"page\": {\"size\": \"A9x\"}}")
                               << QStringLiteral("bilinmeyen kağıt boyutu \"A9x\"");
        QTest::newRow("toplam") << QByteArray("{\"columns\": [{\"field\": \"A\", \"sum\": \"evet\"}]}")
                                << QStringLiteral("\"sum\" true ya da false olmalıdır.");
    }
    void bozukDosya() {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, neden);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bozuk.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        f.close();
        QString hata;
        QVERIFY(!report::loadReport(path, &hata));
        // The error starts with a fixed prefix naming only the file name, not the whole path,
        // followed by a newline and then the reason.
        QVERIFY2(hata.startsWith(QStringLiteral("Rapor tanımı okunamadı: bozuk.json\n")), qPrintable(hata));
        QVERIFY2(hata.contains(neden), qPrintable(hata));
    }

    void dosyaYok() {
        QString hata;
        // A path in a directory that does not exist gives the same prefix, followed by "Dosya
        // açılamadı".
        QVERIFY(!report::loadReport(QStringLiteral("/yok/rapor.json"), &hata));
        QVERIFY2(hata.startsWith(QStringLiteral("Rapor tanımı okunamadı: rapor.json\nDosya açılamadı")),
                 qPrintable(hata));
    }
};

PS_TEST(RaporDosyasiTest)

#include "raporfile_test.moc"
