/*
 * Checks the corner alert made by PopupMessage: its labels, its icon, and its place at the bottom
 * right of the available screen area. It also checks the timed fade in, hold and fade out, the
 * self-deletion, closing on a click with the handler called once, and that the sound resource is a
 * RIFF WAVE file. Every alert is held through a QPointer, so self-deletion shows up as the pointer
 * turning null.
 */
#include "app/ui/dialogs/dialogicons.h"
#include "app/ui/popup/popupmessage.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <algorithm>

class PopupMessageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The header, the message and the picture; bottom right of the screen.
    void gorunus() {
        // The second argument appears in the header as "Uyari (3)". The third is the click
        // handler, here empty.
        QPointer<TPopupMessage> p = PopupMessage(QStringLiteral("B1001 ÖZ ANADOLU"), QStringLiteral("3"), {});
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lblBaslik"))->text(), QStringLiteral("Uyari (3)"));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lblMesaj"))->text(),
                 QStringLiteral("B1001 ÖZ ANADOLU"));
        const QLabel* resim = p->findChild<QLabel*>(QStringLiteral("lblResim"));
        QCOMPARE(resim->size(), QSize(32, 32));
        QVERIFY(!resim->pixmap().isNull());
        const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect g = p->frameGeometry();
        // The frame must end within 20 pixels of the available area's right and bottom edges.
        QVERIFY(g.right() <= alan.right() && g.right() >= alan.right() - 20);
        QVERIFY(g.bottom() <= alan.bottom() && g.bottom() >= alan.bottom() - 20);
        // Freed here rather than waiting for the alert to close itself.
        delete p;
    }

    // It fades in step by step, stays, fades out and frees itself.
    void solarakKapanir() {
        // Small timings keep the whole fade and hold cycle well inside the 2 and 3 second waits
        // below.
        PopupZamanlama z{20, 10, 100, 10, 10};
        int tiklanma = 0;
        QPointer<TPopupMessage> p = PopupMessage(
            QStringLiteral("x"), QStringLiteral("1"), [&] { ++tiklanma; }, z);
        QCOMPARE(p->windowOpacity(), 0.0);
        QList<double> adimlar;
        // The comma expression records the opacity at every poll before testing it, so adimlar
        // keeps the samples taken while fading in.
        QTRY_VERIFY_WITH_TIMEOUT(p && (adimlar.append(p->windowOpacity()), p->windowOpacity() >= 1.0), 2000);
        QVERIFY(std::is_sorted(adimlar.cbegin(), adimlar.cend()));
        // Sorted samples show the opacity only rises. At least one value strictly between 0 and 1
        // shows the rise came in steps rather than as one jump.
        QVERIFY(std::any_of(adimlar.cbegin(), adimlar.cend(), [](double o) { return o > 0.0 && o < 1.0; }));
        // A null pointer means the alert deleted itself after fading out. The handler count stays
        // 0 because nothing clicked.
        QTRY_VERIFY_WITH_TIMEOUT(p.isNull(), 3000);
        QCOMPARE(tiklanma, 0);
    }

    // A click runs the click handler once and closes the alert at once.
    void tiklaninca() {
        int tiklanma = 0;
        QPointer<TPopupMessage> p =
            PopupMessage(QStringLiteral("x"), QStringLiteral("1"), [&] { ++tiklanma; });
        // The click must run the handler and hide the alert at once; deletion can come later,
        // hence QTRY_VERIFY.
        QTest::mouseClick(p, Qt::LeftButton);
        QCOMPARE(tiklanma, 1);
        QVERIFY(!p || !p->isVisible());
        QTRY_VERIFY(p.isNull());
    }

    // The alert sound is a wave file in the program's resources.
    void sesKaynagi() {
        ensureDialogResources();
        QFile f(QStringLiteral(":/ses_wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A WAVE file starts with RIFF, a four-byte size and then WAVE, so the first 12 bytes are
        // enough.
        const QByteArray bas = f.read(12);
        QVERIFY(bas.startsWith("RIFF"));
        QCOMPARE(bas.mid(8, 4), QByteArray("WAVE"));
    }
};

PS_TEST(PopupMessageTest)
#include "popupmessage_test.moc"
