/*
 * Tests the Kodla6/Coz6 pair. Coding and then decoding any text of Latin-1 characters must give
 * the text back. The coded form must also equal standard base64 without '=' padding once each
 * character is mapped by its position in kKod6Alfabe. Decoding stops at the first character
 * outside the alphabet, and characters above Latin-1 come back as '?'.
 */
#include "app/core/common/kod6.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

// Code points 0 to 255 in order, NUL included, so every byte value passes through the coder.
QString allLatin1() {
    QString s;
    for (int c = 0; c < 256; ++c)
        s += QChar(char16_t(c));
    return s;
}

// The same code in the standard base64 alphabet: the two differ only in the
// order of their 64 characters.
QString asStandardBase64(const QString& coded) {
    // Each coded character is swapped for the standard character at the same index. A character
    // missing from kKod6Alfabe becomes '!', which base64 never produces, so the comparison fails
    // on it.
    static const char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const QByteArray own(kKod6Alfabe);
    QString out;
    for (const QChar c : coded) {
        const int pos = own.indexOf(char(c.unicode()));
        out += pos < 0 ? QLatin1Char('!') : QLatin1Char(kStandard[pos]);
    }
    return out;
}

} // namespace

class Kod6Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripsSingleByteTexts_data();
    void roundTripsSingleByteTexts();
    void decodingStopsAtForeignCharacter_data();
    void decodingStopsAtForeignCharacter();
    void charactersBeyondLatin1BecomeQuestionMarks();
};

// Lengths 0 to 3 cover every remainder of length mod 3: one and two bytes end in a partial group,
// three bytes end on a whole one.
void Kod6Test::roundTripsSingleByteTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one byte") << QStringLiteral("a");
    QTest::newRow("two bytes") << QStringLiteral("ab");
    QTest::newRow("three bytes, no leftover bits") << QStringLiteral("abc");
    QTest::newRow("password") << QStringLiteral("Sa_2024!pw");
    QTest::newRow("zero bytes") << QString(5, QChar(0));
    QTest::newRow("all 256 Latin-1 code points") << allLatin1();
    QTest::newRow("Latin-1 backwards") << [] {
        QString s = allLatin1();
        std::reverse(s.begin(), s.end());
        return s;
    }();
}

void Kod6Test::roundTripsSingleByteTexts() {
    QFETCH(QString, text);
    const QString coded = Kodla6(text);
    QCOMPARE(Coz6(coded), text);
    const QByteArray bytes = text.toLatin1();
    // Comparing with toBase64(OmitTrailingEquals) pins down the bit layout and shows that no
    // padding is written: "ab" codes to 3 characters and "abc" to 4.
    QCOMPARE(asStandardBase64(coded), QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals)));
}

void Kod6Test::decodingStopsAtForeignCharacter_data() {
    QTest::addColumn<QString>("coded");
    QTest::addColumn<QString>("expected");
    // '=' and a space are both outside the alphabet, so decoding ends there and the code that
    // follows is dropped; a foreign first character yields an empty string.
    QTest::newRow("trailing =") << Kodla6(QStringLiteral("ab")) + QStringLiteral("=") << QStringLiteral("ab");
    QTest::newRow("trailing ==") << Kodla6(QStringLiteral("abcd")) + QStringLiteral("==")
                                 << QStringLiteral("abcd");
    QTest::newRow("rest after the foreign character is ignored")
        << Kodla6(QStringLiteral("abc")) + QStringLiteral(" ") + Kodla6(QStringLiteral("xyz"))
        << QStringLiteral("abc");
    QTest::newRow("foreign first") << QStringLiteral("=") + Kodla6(QStringLiteral("abc")) << QString();
}

void Kod6Test::decodingStopsAtForeignCharacter() {
    QFETCH(QString, coded);
    QFETCH(QString, expected);
    QCOMPARE(Coz6(coded), expected);
}

void Kod6Test::charactersBeyondLatin1BecomeQuestionMarks() {
    // Each character above Latin-1 comes back as one '?', while the Latin-1 letters between keep
    // their places.
    QCOMPARE(Coz6(Kodla6(QStringLiteral("şifre€"))), QStringLiteral("?ifre?"));
}

PS_TEST(Kod6Test)
#include "tst_kod6.moc"
