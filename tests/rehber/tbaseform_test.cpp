/*
 * Checks TBaseForm, a form that edits the rows of one query, against a test database. Its four
 * buttons must turn on and off with the query's state, and adding, saving, cancelling and deleting
 * must reach the table. A saved change to a row's key must rewrite the row it was read from, or be
 * refused. Return must move the focus to the next control. The Form helper binds the form to
 * TB_TAMAMLAYICI_URUN keyed by TAMAMLAYICI_ID, and reports the buttons' enabled flags as a
 * four-character string so that a whole button state is one comparison.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/ui/rehber/tbaseform.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct Form {
    TBaseForm* form;  // frees itself when closed
    // The query text and the table with its key column are set before any test opens the query;
    // the key column named here is the one the edited-key test changes.
    explicit Form(TestOrderDb& db) : form(new TBaseForm(db.db())) {
        form->qryKayit().setSql(QStringLiteral("select * from TB_TAMAMLAYICI_URUN order by TAMAMLAYICI_ID"));
        form->qryKayit().setTablo(QStringLiteral("TB_TAMAMLAYICI_URUN"), QStringLiteral("TAMAMLAYICI_ID"));
    }
    // None of these tests closes the form, so the helper deletes it itself.
    ~Form() { delete form; }
    // Builds one character per button, '1' for enabled and '0' for disabled, in the order Ekle,
    // Kaydet, Sil, Vazgeç; "1010" is the browsing state (add and delete available) and "0101" the
    // editing state (only save and cancel).
    QString enabled() const {
        QString out;
        for (const char* b : {"btnEkle", "btnKAYDET", "btnSIL", "btnVAZGEC"})
            out += form->findChild<QPushButton*>(QString::fromLatin1(b))->isEnabled() ? u'1' : u'0';
        return out;
    }
    // Sends a real left mouse click, so the form runs the same handler a user's click would.
    void click(const char* b) { QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(b)), Qt::LeftButton); }
};

} // namespace

class TBaseFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Buttons in the order Ekle, Kaydet, Sil, Vazgeç.
    void buttonsFollowTheQueryState() {
        TestOrderDb db;
        Form f(db);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("BaseForm"));
        // Before the query is opened no button is enabled.
        QCOMPARE(f.enabled(), QStringLiteral("0000"));
        f.form->qryKayit().open();
        QCOMPARE(f.enabled(), QStringLiteral("1010"));
        // The row count before the insert, so the checks after saving and deleting do not depend
        // on how many rows the fixture holds.
        const int groups = db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt();

        f.click("btnEkle");
        QCOMPARE(f.enabled(), QStringLiteral("0101"));
        // The new row needs a description before it is saved.
        f.form->qryKayit().setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("AKS O'RING SETİ"));
        f.click("btnKAYDET");
        QCOMPARE(f.enabled(), QStringLiteral("1010"));
        // The save wrote exactly one new row.
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt(), groups + 1);
        QCOMPARE(f.form->qryKayit().value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("AKS O'RING SETİ"));

        // Changing a field through the query alone puts the form into editing; no button press is
        // needed for that.
        f.form->qryKayit().setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("DEĞİŞTİ"));
        QCOMPARE(f.enabled(), QStringLiteral("0101"));
        // Cancelling restores the value that was last saved.
        f.click("btnVAZGEC");
        QCOMPARE(f.form->qryKayit().value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("AKS O'RING SETİ"));

        // The current row is still the one just inserted, so deleting takes it and the count
        // returns to where it started.
        f.click("btnSIL");
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt(), groups);
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN where ACIKLAMA like 'AKS%'")).toInt(), 0);
        // Closing the query switches every button off again.
        f.form->qryKayit().close();
        QCOMPARE(f.enabled(), QStringLiteral("0000"));
    }

    // An edited key: the row read is the row written; a key another row has
    // is refused with a message and nothing changes.
    void editedKeyUpdatesTheRowItWasReadFrom_data() {
        // yeniAnahtar is the key written over row 1, and kabul says whether the save must succeed.
        QTest::addColumn<int>("yeniAnahtar");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("free key") << 50 << true;
        // Key 2 already belongs to another row, so this save must be refused.
        QTest::newRow("key of another row") << 2 << false;
    }
    void editedKeyUpdatesTheRowItWasReadFrom() {
        QFETCH(int, yeniAnahtar);
        QFETCH(bool, kabul);
        TestOrderDb db;
        ScriptedMessenger messages;
        Form f(db);
        const auto aciklama = [&db](int id) {
            return db.scalar(QStringLiteral("select ACIKLAMA from TB_TAMAMLAYICI_URUN where TAMAMLAYICI_ID=%1").arg(id));
        };
        // Row 2's description is read before the save, so the test can show afterwards that it was
        // not overwritten.
        const QVariant ikinci = aciklama(2);
        f.form->qryKayit().open();
        // The query is ordered by key, so the row that is current after opening is the one with
        // key 1.
        QCOMPARE(f.form->qryKayit().value(QStringLiteral("TAMAMLAYICI_ID")).toInt(), 1);
        f.form->qryKayit().setValue(QStringLiteral("TAMAMLAYICI_ID"), yeniAnahtar);
        f.form->qryKayit().setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("YENİ AD"));
        f.click("btnKAYDET");
        QCOMPARE(aciklama(2), ikinci);  // the other row is never overwritten
        if (kabul) {
            QVERIFY(messages.texts().isEmpty());
            // An invalid value from scalar means no row has key 1 any more, so the row was moved
            // to the new key and not copied.
            QVERIFY(!aciklama(1).isValid());
            QCOMPARE(aciklama(yeniAnahtar).toString(), QStringLiteral("YENİ AD"));
            QCOMPARE(f.form->qryKayit().value(QStringLiteral("TAMAMLAYICI_ID")).toInt(), yeniAnahtar);
            QCOMPARE(f.enabled(), QStringLiteral("1010"));
        } else {
            // Exactly one message is shown; a second one would mean the refusal was reported
            // twice.
            QCOMPARE(messages.texts().size(), 1);
            QVERIFY(messages.texts().first().contains(QStringLiteral("başka bir kayıt var")));
            QVERIFY(aciklama(1).toString() != QStringLiteral("YENİ AD"));
            QCOMPARE(f.enabled(), QStringLiteral("0101"));  // still editing: nothing typed is lost
            QCOMPARE(f.form->qryKayit().value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("YENİ AD"));
        }
    }

    // The two line edits are placed in the form's base panel, where the form's Return handling
    // applies.
    void enterMovesToTheNextControl() {
        TestOrderDb db;
        Form f(db);
        auto* layout = new QVBoxLayout(f.form->pnlBase());
        auto* first = new QLineEdit(f.form->pnlBase());
        auto* second = new QLineEdit(f.form->pnlBase());
        layout->addWidget(first);
        layout->addWidget(second);
        // The window has to be shown and active before a key press can move the focus, so the test
        // waits until it is active.
        f.form->show();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        first->setFocus();
        // Return on the first field must hand the focus to the next control in the layout.
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
    }
};

PS_TEST(TBaseFormTest)
#include "tbaseform_test.moc"
