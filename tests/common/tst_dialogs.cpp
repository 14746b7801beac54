/*
 * Tests for the message and question dialogs that UyariGoster and OnayAl open through a
 * DialogMessenger installed around each test function. Each test queues an action with whenShown
 * before making the blocking call. That action runs from a timer inside the dialog's modal loop,
 * reads its labels and pictures, then answers by button, key or close. Once the call returns, the
 * test compares what was seen and the answer returned, and checks that no dialog of that type is
 * left among the top-level widgets.
 */
#include "app/core/common/messages.h"
#include "app/ui/dialogs/dialogmessenger.h"
#include "app/ui/dialogs/tfrmsorgu.h"
#include "app/ui/dialogs/tfrmuyari.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Returns the first visible top-level widget of the given dialog type, or null. Hidden instances
// are skipped, so only a dialog that is actually on screen is acted on.
template <class Dialog> Dialog* shownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Counts instances of the type among the top-level widgets, visible or not. A dialog that was only
// hidden and never deleted is still counted here, which is what the closing checks rely on.
template <class Dialog> int dialogCount() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Dialog*>(w) ? 1 : 0;
    return n;
}

// Acts on the modal dialog once its loop is running. Whatever `act` does,
// the dialog is closed afterwards, so a failing check cannot hang the test.
template <class Dialog> void whenShown(std::function<void(Dialog*)> act, int attempts = 100) {
    // Polls every 10 ms. With the default 100 attempts there are 101 tries, about one second, for
    // the dialog to appear. If none appears, act never runs and the test's comparisons see their
    // values still unset.
    QTimer::singleShot(10, [act, attempts] {
        Dialog* dialog = shownDialog<Dialog>();
        if (!dialog) {
            if (attempts > 0)
                whenShown<Dialog>(act, attempts - 1);
            return;
        }
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Joins with commas the names of those of the three picture labels that are visible. One kind
// should give exactly one name, and an unknown kind the empty string. findChild is used unchecked,
// so each label must exist.
QString visiblePicture(TfrmUyari* dialog) {
    QStringList shown;
    for (const char* name : {"imgOlumlu", "imgDikkat", "imgUyari"})
        if (dialog->findChild<QLabel*>(QLatin1String(name))->isVisible())
            shown << QLatin1String(name);
    return shown.join(QLatin1Char(','));
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void messageShowsPictureOfItsKind_data();
    void messageShowsPictureOfItsKind();
    void copyButtonPutsMessageOnClipboard();
    void questionAnswers_data();
    void questionAnswers();
    void dialogIsCentredOverActiveWindow();

private:
    DialogMessenger m_messenger;
    Messenger* m_previous = nullptr;
};

// Routes UyariGoster and OnayAl to real dialogs for this test function; the messenger in place
// before is kept so that cleanup can put it back.
void DialogsTest::init() {
    m_previous = currentMessenger();
    setMessenger(&m_messenger);
}

void DialogsTest::cleanup() {
    setMessenger(m_previous);
}

// Kinds 0, 1 and 2 each map to one picture; kind 5 lies outside them and expects no picture
// visible, so no pixmap is fetched for it.
void DialogsTest::messageShowsPictureOfItsKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::newRow("success") << 0 << QStringLiteral("imgOlumlu");
    QTest::newRow("attention") << 1 << QStringLiteral("imgDikkat");
    QTest::newRow("warning") << 2 << QStringLiteral("imgUyari");
    QTest::newRow("unknown kind") << 5 << QString();
}

// Beyond which picture is visible, the centre pixel of its pixmap must have alpha 255, showing
// that an image was really loaded and drawn rather than left empty.
void DialogsTest::messageShowsPictureOfItsKind() {
    QFETCH(int, kind);
    QFETCH(QString, picture);
    const QString message = QStringLiteral("Sepetiniz boş.");
    QString seenText, seenPicture;
    QPixmap seenPixmap;
    whenShown<TfrmUyari>([&](TfrmUyari* dialog) {
        seenText = dialog->findChild<QLabel*>(QStringLiteral("lblMesaj"))->text();
        seenPicture = visiblePicture(dialog);
        if (!picture.isEmpty())
            seenPixmap = dialog->findChild<QLabel*>(picture)->pixmap();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
    });
    UyariGoster(message, kind);
    QCOMPARE(seenText, message);
    QCOMPARE(seenPicture, picture);
    if (!picture.isEmpty()) { // the SVG resource was found and drawn
        const QImage image = seenPixmap.toImage();
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
    }
    QCOMPARE(dialogCount<TfrmUyari>(), 0);
}

// Clicking btnCopy must put the whole message, line break included, on the clipboard and leave the
// dialog open; Return then closes it. The clipboard is cleared first so that old text cannot
// satisfy the check.
void DialogsTest::copyButtonPutsMessageOnClipboard() {
    const QString message = QStringLiteral("Sipariş gönderildi.\nSipariş no: 4711");
    QApplication::clipboard()->clear();
    bool stillOpen = false;
    whenShown<TfrmUyari>([&](TfrmUyari* dialog) {
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("btnCopy")), Qt::LeftButton);
        stillOpen = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    UyariGoster(message, 0);
    QVERIFY(stillOpen);
    QCOMPARE(QApplication::clipboard()->text(), message);
}

// Only Evet and Enter answer true, since Enter presses the default button; Hayır, Esc and the
// close box all give false.
void DialogsTest::questionAnswers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Evet") << QStringLiteral("btnEvet") << true;
    QTest::newRow("Hayır") << QStringLiteral("btnHayir") << false;
    QTest::newRow("Enter takes the default Evet") << QStringLiteral("Enter") << true;
    QTest::newRow("Esc") << QStringLiteral("Esc") << false;
    QTest::newRow("close box") << QStringLiteral("close") << false;
}

// The action is either a key, the close box, or the object name of the button to click. Whatever
// the answer, the dialog's title must be "Onay" and its label must show the question.
void DialogsTest::questionAnswers() {
    QFETCH(QString, action);
    QFETCH(bool, answer);
    const QString question = QStringLiteral("Sepet silinsin mi?");
    QString seenTitle, seenText;
    whenShown<TfrmSorgu>([&](TfrmSorgu* dialog) {
        seenTitle = dialog->windowTitle();
        seenText = dialog->findChild<QLabel*>(QStringLiteral("lblMesaj"))->text();
        if (action == QLatin1String("Enter"))
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (action == QLatin1String("Esc"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(action), Qt::LeftButton);
    });
    QCOMPARE(OnayAl(question), answer);
    QCOMPARE(seenTitle, QStringLiteral("Onay"));
    QCOMPARE(seenText, question);
    QCOMPARE(dialogCount<TfrmSorgu>(), 0);
}

// With an active 900x640 window at (150,120), OnayAl must make that window the dialog's parent and
// centre the dialog on it, within a Manhattan distance of 4 pixels; on failure the centre that was
// seen is printed.
void DialogsTest::dialogIsCentredOverActiveWindow() {
    QWidget main;
    main.setGeometry(150, 120, 900, 640);
    main.show();
    main.activateWindow();
    // The parent check relies on this window being the active one when OnayAl runs.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget* parent = nullptr;
    QPoint centre;
    whenShown<TfrmSorgu>([&](TfrmSorgu* dialog) {
        parent = dialog->parentWidget();
        centre = dialog->geometry().center();
    });
    OnayAl(QStringLiteral("Çıkılsın mı?"));
    QCOMPARE(parent, &main);
    QVERIFY2((centre - main.geometry().center()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

PS_TEST(DialogsTest)
#include "tst_dialogs.moc"
