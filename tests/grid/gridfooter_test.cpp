/*
 * Checks where GridFooter::yerlesim places a bold total under a narrow column. The layout returns
 * a rectangle (alan) and the text to draw (metin). A header with three 50-pixel columns and one
 * 200-pixel column drives the footer, and column 1 may hold a neighbour text. The text must stay
 * right-aligned to its own cell and either fit whole or start with an ellipsis while keeping its
 * last digits.
 */
#include "app/ui/grid/gridfooter.h"
#include "tests/support/testregistry.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>

// The footer's texts under narrow columns: a total is shown whole or visibly
// shortened, never with its first digits silently cut off.
class GridFooterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Column 3 (200 px) holds the total itself; column 2 (50 px) may only borrow the empty footer
    // of column 1; column 0 has nothing to borrow.
    void wideTextTakesTheFreeRoomOnItsLeft_data() {
        QTest::addColumn<QString>("solKomsu");  // the text under the column on the left
        QTest::addColumn<int>("kolon");
        QTest::addColumn<bool>("butun");        // shown whole
        QTest::newRow("fits its cell") << QString() << 3 << true;
        QTest::newRow("neighbours without text") << QString() << 2 << true;
        QTest::newRow("neighbour with a text") << QStringLiteral("50") << 2 << false;
        QTest::newRow("first column") << QString() << 0 << false;
    }
    void wideTextTakesTheFreeRoomOnItsLeft() {
        QFETCH(QString, solKomsu);
        QFETCH(int, kolon);
        QFETCH(bool, butun);
        QStandardItemModel model(0, 4);
        QHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        for (int i = 0; i < 3; ++i)
            header.resizeSection(i, 50);
        header.resizeSection(3, 200);
        GridFooter footer(&header);
        footer.resize(400, 24);
        const QString toplam = QStringLiteral("1.970.689,74");
        // Column 1 gets an empty string or "50", which decides whether room on the left can be
        // borrowed.
        footer.setTexts({{kolon, toplam}, {1, solKomsu}});

        const GridFooter::Yerlesim y = footer.yerlesim(kolon);
        // Widths are measured with the bold footer font, which is what the expectations assume.
        QFont kalin = footer.font();
        kalin.setBold(true);
        const QFontMetrics fm(kalin);
        // Right edge of the cell less a 4-pixel inset; e.g. column 2 starts at 100, so its right
        // edge is 100 + 50 - 4 = 146.
        const int hucreSag = header.sectionViewportPosition(kolon) + header.sectionSize(kolon) - 4;
        QCOMPARE(y.alan.right(), hucreSag);  // right-aligned under its own column
        if (butun) {
            QCOMPARE(y.metin, toplam);
            QVERIFY(y.alan.width() >= fm.horizontalAdvance(toplam));
        } else {
            QVERIFY2(y.metin.startsWith(QChar(0x2026)) && y.metin.endsWith(QStringLiteral("74")), qPrintable(y.metin));
            QVERIFY(fm.horizontalAdvance(y.metin) <= y.alan.width());
            // A shortened text may not spill left into the neighbour's cell.
            QVERIFY(y.alan.left() >= header.sectionViewportPosition(kolon));
        }
    }
};

PS_TEST(GridFooterTest)
#include "gridfooter_test.moc"
