/*
 * Tests three start-up helpers on their own. SingleInstance allows one running copy per program
 * path and asks the first copy to come forward when a second starts. PocketCalculator is fed one
 * character key at a time and read through display(). PNGLoadImage reads an image from a QIODevice
 * without throwing.
 */
#include "app/core/common/calculator.h"
#include "app/core/common/pngload.h"
#include "app/core/startup/singleinstance.h"
#include "tests/support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class StartupPiecesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A second instance on the same path reports IsRunning and makes the first emit
    // activationRequested within 2000 ms. A path in another folder is independent, and once the
    // first instance is destroyed the path is free again.
    void oneInstancePerProgramFile() {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("kurulum1/ParcaSiparis"));
        auto first = std::make_unique<SingleInstance>(program);
        QVERIFY(!first->IsRunning());
        QSignalSpy raised(first.get(), &SingleInstance::activationRequested);

        SingleInstance second(program);
        QVERIFY(second.IsRunning());
        QVERIFY(raised.wait(2000));  // the first instance is asked to come to the front

        SingleInstance elsewhere(dir.filePath(QStringLiteral("kurulum2/ParcaSiparis")));
        QVERIFY(!elsewhere.IsRunning());  // a copy in another folder runs

        first.reset();  // the first one ends
        SingleInstance again(program);
        QVERIFY(!again.IsRunning());
    }

    // The keys are ',' for the decimal comma, '~' for sign change, 'C' for clear and '%' for
    // percent. "2+3*4=" gives 20 because (2+3)*4 is worked left to right, not 14. "200+10%=" adds
    // 10% of 200, which is 20, giving 220. "12~+2=" is -12+2, which is -10.
    void calculatorWorksLikeAPocketCalculator_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("chain left to right") << "2+3*4=" << "20";
        QTest::newRow("decimal comma") << "1,5+1,25=" << "2,75";
        QTest::newRow("percent of the running total") << "200+10%=" << "220";
        QTest::newRow("division by zero") << "5/0=" << "Hata";
        QTest::newRow("clear after error") << "5/0=C7" << "7";
        QTest::newRow("sign change") << "12~+2=" << "-10";
        QTest::newRow("leading zero") << "007" << "7";
    }
    void calculatorWorksLikeAPocketCalculator() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        PocketCalculator c;
        for (QChar k : keys)
            c.press(k);
        QCOMPARE(c.display(), display);
    }

    void pngLoaderNeverRaises() {
        QImage original(4, 3, QImage::Format_ARGB32);
        original.fill(Qt::red);
        QByteArray bytes;
        {
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            original.save(&out, "PNG");
        }
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // With the position at the end, a loader that read from the current position would find no
        // data; the 4x3 size shows it reads from the start.
        in.seek(bytes.size());  // read from the start whatever the position
        QCOMPARE(PNGLoadImage(in).size(), QSize(4, 3));

        QByteArray junk("not a picture");
        QBuffer bad(&junk);
        // Bytes that are not a PNG give a null image rather than an exception.
        QVERIFY(PNGLoadImage(bad).isNull());
    }
};

// Registers the class with the test runner; the moc include follows for the Q_OBJECT class.
PS_TEST(StartupPiecesTest)
#include "startup_pieces_test.moc"
