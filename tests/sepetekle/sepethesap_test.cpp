// The line arithmetic on exact decimals: the pocket discount and its price
// rounded to cents with ties to even, the box proposal and the minimum rule.
#include "app/core/common/money.h"
#include "ordering/core/sepetekle/sepethesap.h"
#include "tests/support/testregistry.h"

#include <QTest>

// Calls the pure calculation functions directly, with no database or dialog, so each expected
// value can be traced by hand.
class SepetHesapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the net price and percent, and the price expected after the discount is
    // applied and rounded to cents.
    void cepliFiyat_data() {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("cep");
        QTest::addColumn<double>("fiyat");
        // 2.25 × 0.5 = 1.125. This is a tie, and the even cent 1.12 wins over 1.13.
        QTest::newRow("1.125 to even 1.12") << 2.25 << 50.0 << 1.12;
        // 2.35 × 0.5 = 1.175. This tie goes up, to the even 1.18.
        QTest::newRow("1.175 to even 1.18") << 2.35 << 50.0 << 1.18;
        // 10.05 × 0.5 is 5.025 exactly, though not as a binary float.
        QTest::newRow("5.025 to even 5.02") << 10.05 << 50.0 << 5.02;
        QTest::newRow("5.075 to even 5.08") << 10.15 << 50.0 << 5.08;
        QTest::newRow("no discount") << 1234.56 << 0.0 << 1234.56;
        // 100.10 × 0.875 = 87.5875, which is not a tie, so it rounds normally to 87.59.
        QTest::newRow("two-decimal percent") << 100.10 << 12.5 << 87.59;
        QTest::newRow("whole discount") << 99.99 << 100.0 << 0.0;
        // 9876543.21 × 0.9275 = 9160493.827275, which rounds to 9160493.83. This shows that large
        // amounts keep their cents.
        QTest::newRow("large amount") << 9876543.21 << 7.25 << 9160493.83;
    }
    void cepliFiyat() {
        QFETCH(double, net);
        QFETCH(double, cep);
        QFETCH(double, fiyat);
        QCOMPARE(sepet::cepliFiyat(net, cep), fiyat);
    }

    // This is the reverse of cepliFiyat: the percent is derived from the net price and the typed
    // price, and rounded to two decimals.
    void cepIskontosu_data() {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("cep");
        QTest::newRow("plain") << 200.0 << 180.0 << 10.0;
        // 1/3 of 100 is 33.333…, which rounds to 33.33.
        QTest::newRow("a third") << 3.0 << 2.0 << 33.33;
        // 0.01 / 8 × 100 = 0.125, a tie, which goes to the even 0.12.
        QTest::newRow("0.125 to even 0.12") << 8.0 << 7.99 << 0.12;
        QTest::newRow("0.375 to even 0.38") << 8.0 << 7.97 << 0.38;
        // A price above the net price gives a negative percent; it is not clamped to zero.
        QTest::newRow("above the net price") << 100.0 << 110.0 << -10.0;
    }
    void cepIskontosu() {
        QFETCH(double, net);
        QFETCH(double, fiyat);
        QFETCH(double, cep);
        QCOMPARE(sepet::cepIskontosu(net, fiyat), std::optional<double>(cep));
    }

    // A zero net price yields an empty optional instead of dividing by zero.
    void sifirNetFiyattanIskontoCikmaz() { QCOMPARE(sepet::cepIskontosu(0, 5), std::optional<double>()); }

    void yuvarlaCift_data() {
        QTest::addColumn<qint64>("pay");
        QTest::addColumn<qint64>("payda");
        QTest::addColumn<qint64>("sonuc");
        QTest::newRow("2.5 -> 2") << qint64(5) << qint64(2) << qint64(2);
        QTest::newRow("3.5 -> 4") << qint64(7) << qint64(2) << qint64(4);
        QTest::newRow("-2.5 -> -2") << qint64(-5) << qint64(2) << qint64(-2);
        QTest::newRow("-3.5 -> -4") << qint64(-7) << qint64(2) << qint64(-4);
        // 12 / 5 = −2.4 is not a tie, so it rounds to the nearest whole number.
        QTest::newRow("-2.4 -> -2") << qint64(-12) << qint64(5) << qint64(-2);
        QTest::newRow("2.6 -> 3") << qint64(13) << qint64(5) << qint64(3);
    }
    void yuvarlaCift() {
        QFETCH(qint64, pay);
        QFETCH(qint64, payda);
        QFETCH(qint64, sonuc);
        // The whole-number rounding the percent and price coupling relies on.
        QCOMPARE(money::Decimal::fromInt(pay).divided(money::Decimal::fromInt(payda), 0, money::Rounding::HalfEven),
                 money::Decimal::fromInt(sonuc));
    }

    // oneri says whether the box question is asked; tamam is the quantity after rounding up to the
    // next whole box.
    void koli_data() {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("koli");
        QTest::addColumn<bool>("oneri");
        QTest::addColumn<double>("tamam");
        // In these rows, a proposal appears only for a quantity that is not a whole number of
        // boxes and is at least half a box. Five of 12 is under half, so there is no proposal.
        QTest::newRow("12: 5 under half a box") << 5.0 << 12 << false << 12.0;
        QTest::newRow("12: 6 half a box") << 6.0 << 12 << true << 12.0;
        QTest::newRow("12: 12 one box") << 12.0 << 12 << false << 12.0;
        // 13 is over one box, so it is rounded up to two boxes, 24.
        QTest::newRow("12: 13") << 13.0 << 12 << true << 24.0;
        QTest::newRow("12: 24 two boxes") << 24.0 << 12 << false << 24.0;
        QTest::newRow("box of 1") << 7.0 << 1 << false << 7.0;
        // A box size of 0 or 1 never triggers the question.
        QTest::newRow("no box") << 7.0 << 0 << false << 7.0;
        QTest::newRow("2: 3") << 3.0 << 2 << true << 4.0;
    }
    void koli() {
        QFETCH(double, miktar);
        QFETCH(int, koli);
        QFETCH(bool, oneri);
        QFETCH(double, tamam);
        QCOMPARE(sepet::koliOnerisi(miktar, koli), oneri);
        // koliyeTamamla is checked only when a proposal is made, so its value for the other rows
        // is left untested.
        if (oneri)
            QCOMPARE(sepet::koliyeTamamla(miktar, koli), tamam);
    }

    // The quantity must be a whole multiple of the minimum. A minimum of zero or below imposes no
    // rule.
    void minimum_data() {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<bool>("gecer");
        // 12 is not a multiple of 5, so it is refused even though it is above the minimum.
        QTest::newRow("5: 12 refused") << 12.0 << 5.0 << false;
        QTest::newRow("5: 15 accepted") << 15.0 << 5.0 << true;
        QTest::newRow("5: 5 accepted") << 5.0 << 5.0 << true;
        QTest::newRow("5: 3 refused") << 3.0 << 5.0 << false;
        QTest::newRow("minimum 0 lets through") << 7.0 << 0.0 << true;
        QTest::newRow("negative minimum lets through") << 7.0 << -3.0 << true;
        QTest::newRow("minimum 1") << 7.0 << 1.0 << true;
    }
    void minimum() {
        QFETCH(double, miktar);
        QFETCH(double, minimum);
        QFETCH(bool, gecer);
        QCOMPARE(sepet::minimumKati(miktar, minimum), gecer);
    }
};

PS_TEST(SepetHesapTest)
#include "sepethesap_test.moc"
