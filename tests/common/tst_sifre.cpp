/*
 * Tests SifreOzeti, which gives a password's digest as upper-case hex, and toWindows1254, the
 * Turkish code-page encoder. The Turkish rows pass only if the password is digested as
 * Windows-1254 bytes. Characters the code page lacks are digested as '?'.
 */
#include "app/core/common/cp1254.h"
#include "app/core/common/sifre.h"
#include "tests/support/testregistry.h"

#include <QTest>

class SifreOzetiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digestsPassword_data();
    void digestsPassword();
    void encodesTurkishCodePage_data();
    void encodesTurkishCodePage();
};

// Every digest is 32 upper-case hex characters, and the empty password has one too.
void SifreOzetiTest::digestsPassword_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");
    // RFC 1321, appendix A.5
    QTest::newRow("rfc empty") << QString() << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("rfc a") << QStringLiteral("a") << QStringLiteral("0CC175B9C0F1B6A831C399E269772661");
    QTest::newRow("rfc abc") << QStringLiteral("abc") << QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
    QTest::newRow("rfc message digest")
        << QStringLiteral("message digest") << QStringLiteral("F96B697D7CB7938D525A2F31AAF161D0");
    QTest::newRow("rfc alphabet") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                  << QStringLiteral("C3FCD3D76192E4007DFB496CCA67E13B");
    QTest::newRow("rfc alphanumeric")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << QStringLiteral("D174AB98D277D9F5A5611C2C9F419D9F");
    QTest::newRow("rfc digits") << QStringLiteral("1234567890123456789012345678901234567890"
                                                  "1234567890123456789012345678901234567890")
                                << QStringLiteral("57EDF4A22BE3C955AC49DA2E2107B67A");
    // Expected digests of the Windows-1254 bytes, computed with iconv and md5sum.
    QTest::newRow("turkish password")
        << QStringLiteral("şifre") << QStringLiteral("D4DD79D98929717F0907E7057938D6B8");
    QTest::newRow("all turkish letters")
        << QStringLiteral("ĞÜŞİÖÇğüşıöç") << QStringLiteral("B47932807E5220F9F2F9FA17D4A2ED67");
    QTest::newRow("outside the code page")
        << QStringLiteral("Ýж") << QStringLiteral("EA03FCB8C47822BCE772CF6C07D0EBBB");
}

void SifreOzetiTest::digestsPassword() {
    QFETCH(QString, password);
    QFETCH(QString, digest);
    QCOMPARE(SifreOzeti(password), digest);
}

// Rows cover ASCII passing through unchanged, the Turkish letters, letters shared with Latin-1,
// the punctuation block, Latin-1 letters the code page lacks, and other scripts.
void SifreOzetiTest::encodesTurkishCodePage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Expected bytes from iconv -t CP1254.
    QTest::newRow("ascii") << QStringLiteral("Abc 123 ~") << QByteArray("Abc 123 ~");
    QTest::newRow("turkish letters") << QStringLiteral("ĞğİıŞş") << QByteArray::fromHex("d0f0ddfddefe");
    QTest::newRow("letters shared with latin-1")
        << QStringLiteral("ÇçÖöÜü") << QByteArray::fromHex("c7e7d6f6dcfc");
    QTest::newRow("punctuation block")
        << QStringLiteral("€‚„…‘’“”–—™ŠšŒœŸ") << QByteArray::fromHex("80828485919293949697998a9a8c9c9f");
    QTest::newRow("latin-1 letters the code page replaces")
        << QStringLiteral("ÐÝÞðýþ") << QByteArray("??????");
    QTest::newRow("other scripts") << QStringLiteral("жā") << QByteArray("??");
}

// The bytes are compared exactly, so each character with no place in the code page must become a
// single '?' byte, never several bytes.
void SifreOzetiTest::encodesTurkishCodePage() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1254(text), bytes);
}

PS_TEST(SifreOzetiTest)
#include "tst_sifre.moc"
