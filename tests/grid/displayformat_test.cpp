/*
 * Qt data-driven tests check DisplayFormat. Patterns use ',' for thousands and '.' for the decimal
 * point, while output uses '.' and ',' respectively. They cover pattern sections, rounding,
 * literal text and non-numeric values. A second table maps each pattern to a spreadsheet number
 * format. A last case runs grid summaries over a column holding a null and a numeric string.
 */
#include "app/core/grid/displayformat.h"
#include "app/core/grid/summary.h"
#include "tests/support/testregistry.h"

#include <QTest>

class DisplayFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatsAsTheScreensWriteThem_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // Sections are positive;negative: 1234.5 with ",0.00" gives "1.234,50".
        QTest::newRow("amount") << ",0.00;-,0.00" << 1234.5 << "1.234,50";
        QTest::newRow("negative amount") << ",0.00;-,0.00" << -1234567.891 << "-1.234.567,89";
        QTest::newRow("zero amount") << ",0.00;-,0.00" << 0.0 << "0,00";
        // -0.001 rounds to zero and takes the positive section, so no "-0,00".
        QTest::newRow("rounds to zero, not to minus zero") << ",0.00;-,0.00" << -0.001 << "0,00";
        // "0." with no digits after the point means no decimals: 1234.56 rounds to 1235, shown
        // "1.235".
        QTest::newRow("quantity") << ",0.;-,0." << 1234.56 << "1.235";
        QTest::newRow("quantity below zero") << ",0.;-,0." << -2.4 << "-2";
        QTest::newRow("footer amount") << "###,##0.00" << 1234567.5 << "1.234.567,50";
        QTest::newRow("footer count") << "###,##0" << 15300.0 << "15.300";
        QTest::newRow("optional decimals") << "#,###.##" << 1234.5 << "1.234,5";
        // With only '#' digits, zero shows as an empty string.
        QTest::newRow("optional zero is empty") << "#,###.##" << 0.0 << "";
        QTest::newRow("currency text") << ",0.00 TL;-,0.00 TL" << -5.0 << "-5,00 TL";
        QTest::newRow("euro") << ",0.00 €;-,0.00 €" << 12.3 << "12,30 €";
        // No forced integer digit, so 0.5 starts with the decimal comma: ",5000".
        QTest::newRow("rate") << "##.0000" << 0.5 << ",5000";
        // With one section, a negative value gets a leading minus.
        QTest::newRow("one section adds the sign") << "0.00" << -2.5 << "-2,50";
        // A third section is used for zero; its quoted text is shown without quotes.
        QTest::newRow("zero section") << "#,##0.00;-#,##0.00;\"yok\"" << 0.0 << "yok";
        QTest::newRow("half away from zero") << ",0;-,0" << 2.5 << "3";
        // The written decimal is rounded, as the amount in words is.
        QTest::newRow("half kuruş as written") << ",0.00;-,0.00" << 1.015 << "1,02";
        QTest::newRow("negative half kuruş as written") << ",0.00;-,0.00" << -0.285 << "-0,29";
        QTest::newRow("half as written, optional decimals") << "#,###.##" << 1.005 << "1,01";
    }
    void formatsAsTheScreensWriteThem() {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(DisplayFormat(pattern).format(value), shown);
    }

    void numericTextAndOtherValues() {
        const DisplayFormat amount(QStringLiteral(",0.00;-,0.00"));
        // A numeric string is parsed with '.' as its decimal point; non-numeric text comes back
        // unchanged and a null value gives an empty string.
        QCOMPARE(amount.format(QVariant(QStringLiteral("1500.5"))), QStringLiteral("1.500,50"));
        QCOMPARE(amount.format(QVariant(QStringLiteral("ABC"))), QStringLiteral("ABC"));
        QCOMPARE(amount.format(QVariant()), QString());
        QCOMPARE(amount.format(QVariant(qlonglong(7))), QStringLiteral("7,00"));
        // With no pattern, an integer shows without grouping and a date as dd.MM.yyyy.
        QCOMPARE(DisplayFormat().format(QVariant(qlonglong(1234))), QStringLiteral("1234"));
        QCOMPARE(DisplayFormat().format(QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))), QStringLiteral("05.03.2024"));
    }

    void spreadsheetNumberFormats_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("excel");
        // ",0.00" becomes "#,##0.00"; the negative section's minus is quoted as literal text.
        QTest::newRow("amount") << ",0.00;-,0.00" << "#,##0.00;\"-\"#,##0.00";
        // "0." becomes "#,##0", with no decimals.
        QTest::newRow("quantity") << ",0.;-,0." << "#,##0;\"-\"#,##0";
        QTest::newRow("footer") << "###,##0.00" << "#,##0.00";
        QTest::newRow("optional decimals") << "#,###.##" << "#,###.##";
        QTest::newRow("currency text") << ",0.00 TL;-,0.00 TL" << "#,##0.00\" TL\";\"-\"#,##0.00\" TL\"";
        // "##.0000" shortens to "#.0000".
        QTest::newRow("rate") << "##.0000" << "#.0000";
        QTest::newRow("none") << "" << "";
    }
    void spreadsheetNumberFormats() {
        QFETCH(QString, pattern);
        QFETCH(QString, excel);
        QCOMPARE(DisplayFormat(pattern).excelFormat(), excel);
    }

    void summariesSkipNullsAndFollowTheRows() {
        db::ResultSet r(QStringList{QStringLiteral("TUTAR")});
        // Rows are 10.5, null, the text "4.5" and -3.0.
        for (const QVariant& v : {QVariant(10.5), QVariant(), QVariant(QStringLiteral("4.5")), QVariant(-3.0)})
            r.appendRow({v});
        // Sum 10.5 + 4.5 - 3 = 12: the null is skipped and the text counts as a number, so count
        // is 3 and average 12 / 3 = 4.
        QCOMPARE(grid::summaryValue(grid::skSum, r, 0).toDouble(), 12.0);
        QCOMPARE(grid::summaryValue(grid::skCount, r, 0).toInt(), 3);
        QCOMPARE(grid::summaryValue(grid::skMin, r, 0).toDouble(), -3.0);
        QCOMPARE(grid::summaryValue(grid::skMax, r, 0).toDouble(), 10.5);
        QCOMPARE(grid::summaryValue(grid::skAverage, r, 0).toDouble(), 4.0);
        const std::vector<int> firstTwo{0, 1};
        // Limited to rows 0 and 1: 10.5 plus the skipped null gives 10.5.
        QCOMPARE(grid::summaryValue(grid::skSum, r, 0, &firstTwo).toDouble(), 10.5);
        const std::vector<int> none{1};
        // When every chosen row is null, the result is an invalid QVariant rather than 0.
        QVERIFY(!grid::summaryValue(grid::skSum, r, 0, &none).isValid());
    }
};

PS_TEST(DisplayFormatTest)
#include "displayformat_test.moc"
