/*
 * Tests the due date calculation class directly, without a window. The hesapla helper clears a
 * VadeHesabi and adds (days, amount) pairs in order, and the tests then read its rows and running
 * figures. Each row holds the total, the average days and the average due date up to and including
 * itself. The tests cover rounding ties to even, whole-day differences truncated toward zero,
 * rejected amounts, deletion and base-date changes that recalculate every row, clearing that keeps
 * the entry counter, and exact decimal totals.
 */
#include "finance/core/vade/vadehesabi.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

using Girisler = QList<QPair<int, double>>; // (days after the base date, amount)

const QDateTime kBaz(QDate(2026, 3, 1), QTime(0, 0));

QDateTime gun(int n) {
    return kBaz.addDays(n);
}

// Due dates are always counted from kBaz, while baz is only the base handed to each ekle call.
VadeHesabi hesapla(const Girisler& girisler, const QDateTime& baz = kBaz) {
    VadeHesabi h;
    h.temizle();
    for (const auto& [g, tutar] : girisler)
        h.ekle(baz, kBaz.addDays(g), tutar);
    return h;
}

} // namespace

// Lets QTest store a Girisler in a data column.
Q_DECLARE_METATYPE(Girisler)

class VadeHesabiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void averageDaysRoundTiesToEven_data() {
        QTest::addColumn<Girisler>("girisler");
        QTest::addColumn<int>("ortGun");
        QTest::addColumn<double>("toplam");
        QTest::newRow("7.5 goes up to 8") << Girisler{{30, 1000}, {0, 3000}} << 8 << 4000.0;
        QTest::newRow("1.5 goes up to 2") << Girisler{{1, 100}, {2, 100}} << 2 << 200.0;
        QTest::newRow("2.5 stays at 2") << Girisler{{1, 100}, {4, 100}} << 2 << 200.0;
        QTest::newRow("3.5 goes up to 4") << Girisler{{3, 100}, {4, 100}} << 4 << 200.0;
        // 0.1 / 0.2 = 0.5 goes to the even 0.
        QTest::newRow("0.5 of cents stays at 0") << Girisler{{1, 0.1}, {0, 0.1}} << 0 << 0.2;
        // (100 + 4 × 100.01) / 200.01 = 500.04 / 200.01 = 2.5002, just over the tie, so it goes up
        // to 3.
        QTest::newRow("just over a tie") << Girisler{{1, 100}, {4, 100.01}} << 3 << 200.01;
        QTest::newRow("before the base date") << Girisler{{-10, 250}} << -10 << 250.0;
        QTest::newRow("-2.5 stays at -2") << Girisler{{-3, 100}, {-2, 100}} << -2 << 200.0;
        // (-400 - 300) / 200 = -3.5 goes to the even -4.
        QTest::newRow("-3.5 goes to -4") << Girisler{{-4, 100}, {-3, 100}} << -4 << 200.0;
        QTest::newRow("early and late cancel") << Girisler{{-20, 500}, {20, 500}} << 0 << 1000.0;
    }
    void averageDaysRoundTiesToEven() {
        QFETCH(Girisler, girisler);
        QFETCH(int, ortGun);
        QFETCH(double, toplam);
        const VadeHesabi h = hesapla(girisler);
        QCOMPARE(h.satirlar().size(), girisler.size());
        const VadeHesabi::Satir& son = h.satirlar().last();
        QCOMPARE(son.VD_GUN, ortGun);
        QCOMPARE(h.ortalamaGun(), ortGun);
        QCOMPARE(son.VD_ORTVADE, kBaz.date().addDays(ortGun));
        QCOMPARE(son.VD_TOPLAM, toplam);
        QCOMPARE(h.toplam(), toplam);
    }

    // Each row keeps the figures up to itself.
    void rowsKeepRunningFigures() {
        // The first row alone is 1000 due in 30 days. The second covers both payments: 30000 /
        // 4000 = 7.5, which goes to 8, giving 2026-03-09.
        const VadeHesabi h = hesapla({{30, 1000}, {0, 3000}});
        const auto& s = h.satirlar();
        QCOMPARE(s[0].INC_KEYNO, 1);
        QCOMPARE(s[0].VD_TOPLAM, 1000.0);
        QCOMPARE(s[0].VD_GUN, 30);
        QCOMPARE(s[0].VD_ORTVADE, QDate(2026, 3, 31));
        QCOMPARE(s[1].INC_KEYNO, 2);
        QCOMPARE(s[1].VD_TOPLAM, 4000.0);
        QCOMPARE(s[1].VD_ORTVADE, QDate(2026, 3, 9));
    }

    void dayDifferenceTruncatesTowardZero_data() {
        QTest::addColumn<QDateTime>("vade");
        QTest::addColumn<qint64>("gun");
        QTest::newRow("same day, later hour") << kBaz.addSecs(23 * 3600) << qint64(0);
        // 60 hours is 2.5 days and counts as 2; -36 hours counts as -1, not -2.
        QTest::newRow("2.5 days later") << kBaz.addSecs(60 * 3600) << qint64(2);
        QTest::newRow("1.5 days earlier") << kBaz.addSecs(-36 * 3600) << qint64(-1);
        QTest::newRow("a year later") << QDateTime(QDate(2027, 3, 1), QTime(0, 0)) << qint64(365);
        // 2027-03-01 to 2028-03-01 includes 2028-02-29, so that year has 366 days.
        QTest::newRow("over February of a leap year")
            << QDateTime(QDate(2028, 3, 1), QTime(0, 0)) << qint64(365 + 366);
    }
    void dayDifferenceTruncatesTowardZero() {
        QFETCH(QDateTime, vade);
        QFETCH(qint64, gun);
        QCOMPARE(VadeHesabi::gunFarki(kBaz, vade), gun);
    }

    void amountOfZeroOrLessAddsNoRow_data() {
        QTest::addColumn<double>("tutar");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -100.0;
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << HUGE_VAL;
    }
    // ekle returns false for each rejected amount, and leaves the rows, the counter and the
    // figures from the one earlier payment unchanged.
    void amountOfZeroOrLessAddsNoRow() {
        QFETCH(double, tutar);
        VadeHesabi h = hesapla({{5, 100}});
        QVERIFY(!h.ekle(kBaz, gun(10), tutar));
        QCOMPARE(h.satirlar().size(), 1);
        QCOMPARE(h.sayac(), 1);
        QCOMPARE(h.toplam(), 100.0);
        QCOMPARE(h.ortalamaGun(), 5);
    }

    // After a deletion every row is worked out again as if the deleted
    // payment had never been entered; entry numbers stay.
    void deletingRecalculatesFromFirstRow() {
        // sil(1) removes the 700 due in 40 days. The result is compared with a fresh calculation
        // of the remaining two payments.
        VadeHesabi h = hesapla({{10, 300}, {40, 700}, {3, 100}});
        h.sil(1, kBaz);
        const VadeHesabi yeni = hesapla({{10, 300}, {3, 100}});
        QCOMPARE(h.satirlar().size(), 2);
        QCOMPARE(h.satirlar()[0].INC_KEYNO, 1);
        QCOMPARE(h.satirlar()[1].INC_KEYNO, 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(h.satirlar()[i].VD_TOPLAM, yeni.satirlar()[i].VD_TOPLAM);
            QCOMPARE(h.satirlar()[i].VD_GUN, yeni.satirlar()[i].VD_GUN);
            QCOMPARE(h.satirlar()[i].VD_ORTVADE, yeni.satirlar()[i].VD_ORTVADE);
        }
        QCOMPARE(h.toplam(), 400.0);
        h.sil(0, kBaz);
        h.sil(0, kBaz);
        QVERIFY(h.bos());
        QCOMPARE(h.toplam(), 0.0);
        QCOMPARE(h.ortalamaGun(), 0);
        h.sil(0, kBaz); // nothing left to delete
        QVERIFY(h.bos());
    }

    // The due dates stay the same, and every row's days and average date are worked out again from
    // the new base.
    void changedBaseDateRecalculatesEveryRow() {
        VadeHesabi h = hesapla({{30, 1000}, {0, 3000}});
        const QDateTime yeniBaz = kBaz.addDays(-5);
        h.yenidenHesapla(yeniBaz);
        // The same due dates, now 35 and 5 days after the base date: 12.5 -> 12.
        QCOMPARE(h.satirlar()[0].VD_GUN, 35);
        QCOMPARE(h.satirlar()[0].VD_ORTVADE, QDate(2026, 3, 31));
        QCOMPARE(h.ortalamaGun(), 12);
        QCOMPARE(h.satirlar()[1].VD_ORTVADE, yeniBaz.date().addDays(12));
        QCOMPARE(h.toplam(), 4000.0);
    }

    void clearingKeepsTheEntryCounter() {
        // Clearing removes the two rows, yet the next entry gets number 3. Its figures cover only
        // itself: 50 due in 4 days.
        VadeHesabi h = hesapla({{1, 10}, {2, 20}});
        h.temizle();
        QVERIFY(h.bos());
        QCOMPARE(h.toplam(), 0.0);
        QVERIFY(h.ekle(kBaz, gun(4), 50));
        QCOMPARE(h.satirlar().first().INC_KEYNO, 3);
        QCOMPARE(h.satirlar().first().VD_TOPLAM, 50.0);
        QCOMPARE(h.ortalamaGun(), 4);
    }

    // Running totals on decimals: 0.1 + 0.2 is 0.3, not 0.30000000000000004.
    void totalsAreExactDecimals() {
        const VadeHesabi h = hesapla({{1, 0.1}, {1, 0.2}, {1, 1234567.89}});
        QCOMPARE(h.satirlar()[1].VD_TOPLAM, 0.3);
        // 0.1 + 0.2 + 1234567.89 = 1234568.19 exactly.
        QCOMPARE(h.toplam(), 1234568.19);
    }
};

PS_TEST(VadeHesabiTest)
#include "vadehesabi_test.moc"
