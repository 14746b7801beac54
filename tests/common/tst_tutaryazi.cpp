/*
 * Table-driven QtTest of TutarYazi, which spells a money amount in Turkish words. Each row gives a
 * mode, an amount and the exact expected string, and the one test function compares the call's
 * result with it. From the expected strings, mode 1 writes only the lira part, mode 2 only the
 * kuruş part, and mode 0 writes both joined by " / ". The rows cover where BİR is written before
 * BİN and larger units, cutting rather than rounding past the kuruş, negative amounts, and the
 * null string returned for too-large, NaN or infinite input or an unknown mode.
 */
#include "app/core/common/tutaryazi.h"
#include "tests/support/testregistry.h"

#include <QTest>
#include <cmath>

class TutarYaziTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spellsAmountInWords_data();
    void spellsAmountInWords();
};

void TutarYaziTest::spellsAmountInWords_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");

    // With a zero amount the words are empty and only the unit suffix remains. Every non-null
    // expected string ends in a space.
    QTest::newRow("zero, lira") << 1 << 0.0 << QStringLiteral(".TL ");
    QTest::newRow("zero, both") << 0 << 0.0 << QStringLiteral(".TL / .KR ");
    // BİN stands alone for exactly one thousand. The rows below show BİR kept when it closes a
    // hundreds group (101000) and before MİLYON (1000000).
    QTest::newRow("one thousand has no BİR") << 1 << 1000.0 << QStringLiteral("BİN.TL ");
    QTest::newRow("two thousand") << 1 << 2000.0 << QStringLiteral("İKİBİN.TL ");
    QTest::newRow("eleven thousand") << 1 << 11000.0 << QStringLiteral("ONBİRBİN.TL ");
    QTest::newRow("hundred thousand") << 1 << 100000.0 << QStringLiteral("YÜZBİN.TL ");
    QTest::newRow("hundred and one thousand keeps BİR") << 1 << 101000.0 << QStringLiteral("YÜZBİRBİN.TL ");
    QTest::newRow("one million keeps BİR") << 1 << 1000000.0 << QStringLiteral("BİRMİLYON.TL ");
    QTest::newRow("one million one thousand") << 1 << 1001000.0 << QStringLiteral("BİRMİLYONBİN.TL ");
    QTest::newRow("hundreds, tens and units") << 1 << 987.0 << QStringLiteral("DOKUZYÜZSEKSENYEDİ.TL ");
    QTest::newRow("largest plain amount")
        << 1 << 999999999999999.0
        << QStringLiteral("DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYAR"
                          "DOKUZYÜZDOKSANDOKUZMİLYONDOKUZYÜZDOKSANDOKUZBİN"
                          "DOKUZYÜZDOKSANDOKUZ.TL ");
    // Mode 2 drops the lira: 12.5 is 12 lira and 50 kuruş, so a single written decimal counts as
    // tens of kuruş.
    QTest::newRow("one decimal is tens of kuruş") << 2 << 12.5 << QStringLiteral("ELLİ.KR ");
    QTest::newRow("units of kuruş") << 2 << 0.05 << QStringLiteral("BEŞ.KR ");
    // The double nearest 0.29 lies slightly below it, so 0.29 * 100 cut to an integer would give
    // 28. The row requires 29.
    QTest::newRow("no binary rounding loss") << 2 << 0.29 << QStringLiteral("YİRMİDOKUZ.KR ");
    // Digits after the kuruş are cut on the written decimal, never rounded.
    QTest::newRow("cut, not rounded") << 0 << 10.999 << QStringLiteral("ON.TL / DOKSANDOKUZ.KR ");
    // 0.285 is cut to 28 kuruş, not rounded up to 29.
    QTest::newRow("half kuruş is cut") << 2 << 0.285 << QStringLiteral("YİRMİSEKİZ.KR ");
    // 1.15 is stored slightly below 1.15, yet the written value's 15 kuruş must come out.
    QTest::newRow("binary below the written value") << 2 << 1.15 << QStringLiteral("ONBEŞ.KR ");
    // A tiny value such as 1e-12 spells as zero in both parts.
    QTest::newRow("computed noise is zero") << 0 << 1e-12 << QStringLiteral(".TL / .KR ");
    // 1e17 is one hundred quadrillion, spelled from its digits even though it would print in
    // exponent form.
    QTest::newRow("quadrillions without an exponent") << 1 << 1e17 << QStringLiteral("YÜZKATRİLYON.TL ");
    // A negative amount keeps its sign in words.
    QTest::newRow("negative lira") << 0 << -5.0 << QStringLiteral("EKSİBEŞ.TL / .KR ");
    QTest::newRow("negative kuruş") << 2 << -0.5 << QStringLiteral("EKSİELLİ.KR ");
    QTest::newRow("negative lira only") << 1 << -1234.56 << QStringLiteral("EKSİBİNİKİYÜZOTUZDÖRT.TL ");
    QTest::newRow("negative cut to zero") << 1 << -0.004 << QStringLiteral(".TL ");
    QTest::newRow("negative kuruş cut") << 0 << -1.019 << QStringLiteral("EKSİBİR.TL / BİR.KR ");
    // Nothing rather than words for another amount.
    QTest::newRow("beyond the quadrillions") << 1 << 1e18 << QString();
    QTest::newRow("not a number") << 0 << std::nan("") << QString();
    QTest::newRow("infinite") << 0 << -HUGE_VAL << QString();
    QTest::newRow("lira and kuruş") << 0 << 1234.56 << QStringLiteral("BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.KR ");
    QTest::newRow("whole amount, both") << 0 << 7.0 << QStringLiteral("YEDİ.TL / .KR ");
    // Mode 3 matches none of the three modes and gives a null string.
    QTest::newRow("unknown mode") << 3 << 1234.56 << QString();
}

void TutarYaziTest::spellsAmountInWords() {
    QFETCH(int, mode);
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(TutarYazi(mode, amount), expected);
}

PS_TEST(TutarYaziTest)
#include "tst_tutaryazi.moc"
