/*
 * Tests three text helpers. TurkceCevir maps Ş ş İ ı Ğ ğ to the Latin-1 letters in the expected
 * column and leaves Ç, Ö, Ü, ASCII, digits and signs alone. KarakterDegistir replaces a character
 * inside the string it is given. DosyaSurumu reads a four-part version from a program file and
 * gives an empty string otherwise.
 */
#include "app/core/common/surum.h"
#include "app/core/common/turkce.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

class MetinTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transcodesTurkishLetters_data();
    void transcodesTurkishLetters();
    void replacesCharacterInPlace();
    void programFileAnswersBuildVersion();
    void otherFilesHaveNoVersion();
};

void MetinTest::transcodesTurkishLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("district") << QStringLiteral("ŞİŞLİ") << QStringLiteral("ÞÝÞLÝ");
    QTest::newRow("all six letters") << QStringLiteral("ŞşİıĞğ") << QStringLiteral("ÞþÝýÐð");
    QTest::newRow("letters shared by both code pages")
        << QStringLiteral("ÇçÖöÜü") << QStringLiteral("ÇçÖöÜü");
    QTest::newRow("latin letters, digits, signs")
        << QStringLiteral("FREN BALATASI 12-34/5 %*'") << QStringLiteral("FREN BALATASI 12-34/5 %*'");
    QTest::newRow("empty") << QString() << QString();
}

void MetinTest::transcodesTurkishLetters() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TurkceCevir(text), expected);
}

// Every ',' becomes '.' in the string itself, not in a copy. A character that does not occur
// leaves the string unchanged.
void MetinTest::replacesCharacterInPlace() {
    QString amount = QStringLiteral("1.234,56");
    KarakterDegistir(amount, QLatin1Char(','), QLatin1Char('.'));
    QCOMPARE(amount, QStringLiteral("1.234.56"));
    KarakterDegistir(amount, QLatin1Char('x'), QLatin1Char('y'));
    QCOMPARE(amount, QStringLiteral("1.234.56"));
}

// The running test executable must report PS_VERSION_STRING, and that must be four dot-separated
// numbers; on a mismatch the version read is printed.
void MetinTest::programFileAnswersBuildVersion() {
    const QString version = DosyaSurumu(QCoreApplication::applicationFilePath());
    QCOMPARE(version, QStringLiteral(PS_VERSION_STRING));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(),
             qPrintable(version));
}

// A file with no version data, a path that does not exist and an empty path all give an empty
// string.
void MetinTest::otherFilesHaveNoVersion() {
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(DosyaSurumu(file.fileName()), QString());
    QCOMPARE(DosyaSurumu(file.fileName() + QStringLiteral(".yok")), QString());
    QCOMPARE(DosyaSurumu(QString()), QString());
}

PS_TEST(MetinTest)
#include "tst_metin.moc"
