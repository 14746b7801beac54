// Money rounding on decimal values: an amount is rounded as written, not as
// the nearest binary double, and products are worked out on decimals.

#include "app/core/common/money.h"
#include "tests/support/testregistry.h"

#include <QTest>
#include <cmath>

using money::Decimal;
using money::Rounding;

// Each case turns a double into a Decimal and checks its text under HalfAwayFromZero and HalfEven,
// alongside the double-based helpers roundMoney and roundDecimal.
class MoneyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected strings round the value as written. 0.285 is a tie, so half-away gives 0.29
    // while half-even keeps the even 8 and gives 0.28. 2.675 gives 2.68 both ways, because 7 is
    // odd.
    void roundsTheWrittenDecimal_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("awayFromZero");
        QTest::addColumn<QString>("halfEven");
        // Each of these doubles lies just below its written tie.
        QTest::newRow("1.015") << 1.015 << 2 << "1.02" << "1.02";
        QTest::newRow("0.285") << 0.285 << 2 << "0.29" << "0.28";
        QTest::newRow("1.005") << 1.005 << 2 << "1.01" << "1.00";
        QTest::newRow("2.675") << 2.675 << 2 << "2.68" << "2.68";
        QTest::newRow("negative tie") << -1.015 << 2 << "-1.02" << "-1.02";
        QTest::newRow("not a tie") << 1.0149 << 2 << "1.01" << "1.01";
        QTest::newRow("large amount") << 123456789012.345 << 2 << "123456789012.35" << "123456789012.34";
        QTest::newRow("whole units") << 2.5 << 0 << "3" << "2";
        QTest::newRow("tiny becomes zero") << 1e-12 << 2 << "0.00" << "0.00";
        // -0.004 rounds to zero and must print "0.00" with no minus sign.
        QTest::newRow("negative rounding to zero has no sign") << -0.004 << 2 << "0.00" << "0.00";
        QTest::newRow("three places") << 0.0005 << 3 << "0.001" << "0.000";
    }
    void roundsTheWrittenDecimal() {
        QFETCH(double, amount);
        QFETCH(int, decimals);
        QFETCH(QString, awayFromZero);
        QFETCH(QString, halfEven);
        // fromDouble can yield nothing and is dereferenced unchecked here; every row lies inside
        // the accepted range.
        const Decimal d = *Decimal::fromDouble(amount);
        QCOMPARE(d.toFixed(decimals, Rounding::HalfAwayFromZero), awayFromZero);
        QCOMPARE(d.toFixed(decimals, Rounding::HalfEven), halfEven);
        // roundDecimal returns a double, which must equal the half-even string read back as a
        // double.
        QCOMPARE(money::roundDecimal(amount, decimals, Rounding::HalfEven), halfEven.toDouble());
    }

    // Every half kuruş from 0.005 to 1000.005 goes up, as written.
    void everyHalfKurusRoundsUp() {
        int wrong = 0;
        // k runs from 0 to 100000, so tie = (k + 0.5) / 100 steps through every half kuruş. The
        // negated tie must also round away from zero. Failures are counted rather than stopping at
        // the first, so the whole sweep ends in one comparison.
        for (int k = 0; k <= 100000; ++k) {
            const double tie = (k + 0.5) / 100;
            if (money::roundMoney(tie) != (k + 1) / 100.0 || money::roundMoney(-tie) != -(k + 1) / 100.0)
                ++wrong;
        }
        QCOMPARE(wrong, 0);
    }

    // Products and quotients are exact before the one rounding at the end.
    void arithmeticOnDecimals_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("product");     // a x b, exact
        QTest::addColumn<QString>("quotient");    // a / b to two places
        // The quotient is a / b to two places: 0.7 / 1.5 = 0.4666… gives 0.47, and 0.01 / 2 =
        // 0.005, a tie, gives 0.01.
        QTest::newRow("binary product below the tie") << 0.7 << 1.5 << "1.05" << "0.47";
        QTest::newRow("VAT of 10.15 at 10 %") << 10.15 << 0.1 << "1.015" << "101.50";
        QTest::newRow("price with VAT, 18 %") << 118.0 << 1.18 << "139.24" << "100.00";
        QTest::newRow("a third") << 100.0 << 3.0 << "300" << "33.33";
        QTest::newRow("negative quotient") << -2.0 << 3.0 << "-6" << "-0.67";
        QTest::newRow("quotient tie") << 0.01 << 2.0 << "0.02" << "0.01";
        QTest::newRow("many decimals") << 0.123456789 << 0.987654321 << "0.121932631112635269" << "0.12";
    }
    void arithmeticOnDecimals() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, product);
        QFETCH(QString, quotient);
        const Decimal x = *Decimal::fromDouble(a), y = *Decimal::fromDouble(b);
        // The product prints with no trailing zeros, so 100 × 3 gives "300" and -2 × 3 gives "-6".
        QCOMPARE((x * y).toString(), product);
        QCOMPARE(x.divided(y, 2).toFixed(2), quotient);
        // x*y − x*y printing "0" and x + y − y printing x's own text show that addition and
        // subtraction are exact as well.
        QCOMPARE((x * y - x * y).toString(), QStringLiteral("0"));
        QCOMPARE((x + y - y).toString(), x.toString());
    }

    // NaN, infinity and 1e20 give no Decimal, while 123456789012.345 is accepted above, so the
    // upper limit lies in between. 5e-324 becomes "0". roundMoney returns NaN and 1e300 unchanged,
    // and dividing by a default Decimal throws std::domain_error.
    void valuesThatAreNotAmounts() {
        QVERIFY(!Decimal::fromDouble(std::nan("")));
        QVERIFY(!Decimal::fromDouble(HUGE_VAL));
        QVERIFY(!Decimal::fromDouble(1e20));
        QCOMPARE(Decimal::fromDouble(5e-324)->toString(), QStringLiteral("0"));
        QVERIFY(std::isnan(money::roundMoney(std::nan(""))));
        QCOMPARE(money::roundMoney(1e300), 1e300);
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Decimal::fromInt(1).divided(Decimal(), 2));
    }
};

PS_TEST(MoneyTest)
#include "tst_money.moc"
