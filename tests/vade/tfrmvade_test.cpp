/*
 * Drives the average due date window the way a user does. Each test builds a Form, which shows and
 * activates the window, types due dates and amounts with key clicks, and reads the results back
 * from grid cells and the read-only summary boxes. Together the tests check the amount-weighted
 * average of days from the base date, with ties going to the even day. They also cover locking the
 * base date once an amount is left, deleting rows, changing the base date, clearing, pressing
 * buttons mid-typing, closing mid-edit and opening from the main window's toolbar. Widgets are
 * looked up by object name, so renaming one in the form breaks these tests.
 */
#include "app/core/db/datamodule.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "finance/ui/vade/tfrmvade.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Owns the form under test, shown and activated on construction so that key clicks and focus reach
// it. Each accessor finds a child by its object name every time it is called. A missing name stops
// the whole run through qFatal instead of failing one test.
struct Form {
    TFrmVade frm;
    Form() {
        frm.show();
        frm.activateWindow();
    }
    template <class T> T* w(const char* name) {
        T* found = frm.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no component %s", name);
        return found;
    }
    QDateEdit* dtBAZ() { return w<QDateEdit>("dtBAZ"); }
    QDateEdit* dtVade() { return w<QDateEdit>("dtVade"); }
    QDoubleSpinBox* numTutar() { return w<QDoubleSpinBox>("numTutar"); }
    GridView* grid() { return w<GridView>("grdVadeView"); }

    // As the user types it: the due date, Enter, the amount, Enter.
    void odeme(const QDate& vade, const QString& tutar) {
        dtVade()->setDate(vade);
        QTest::keyClick(dtVade(), Qt::Key_Return);
        numTutar()->selectAll();
        QTest::keyClicks(numTutar(), tutar);
        QTest::keyClick(numTutar(), Qt::Key_Return);
    }
    // Formats the raw value at (row, field) through the grid column of that field, so the text
    // matches what is on screen, for example "4.000,00" with a dot for thousands and a comma for
    // decimals.
    QString hucre(int row, const char* field) {
        GridColumn* c = grid()->columnByField(QLatin1String(field));
        return c->displayText(grid()->result()->at(row, grid()->result()->columnIndex(QLatin1String(field))));
    }
};

// A fixed base date keeps the expected day counts and dates independent of the day the tests run.
const QDate kBaz(2026, 3, 1);

} // namespace

class TFrmVadeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new window starts with both dates at today, a zero amount, an empty grid and an editable
    // base date. The three summary boxes only show results: they are read-only and take no focus.
    void opensEmptyWithTodayAndFixedSize() {
        Form f;
        QCOMPARE(f.frm.windowTitle(), QStringLiteral("Vade Tarihi Hesaplama"));
        QCOMPARE(f.frm.size(), QSize(555, 393));
        QCOMPARE(f.dtBAZ()->date(), QDate::currentDate());
        QCOMPARE(f.dtVade()->date(), QDate::currentDate());
        QCOMPARE(f.numTutar()->value(), 0.0);
        QCOMPARE(f.grid()->rowCount(), 0);
        QVERIFY(f.dtBAZ()->isEnabled());
        for (const char* name : {"numOrtGun", "dtOrtVade", "numToplam"}) {
            auto* box = f.w<QAbstractSpinBox>(name);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
    }

    // 1,000 due in 30 days and 3,000 due on the base date: 7.5 days -> 8.
    void enteringPaymentsShowsAverageDueDate() {
        Form f;
        f.dtBAZ()->setDate(kBaz);
        f.odeme(QDate(2026, 3, 31), QStringLiteral("1000"));
        QCOMPARE(f.grid()->rowCount(), 1);
        // Leaving the first amount locks the base date, and the entry fields go back to today and
        // zero for the next payment.
        QVERIFY(!f.dtBAZ()->isEnabled());
        QCOMPARE(f.dtVade()->date(), QDate::currentDate());
        QCOMPARE(f.numTutar()->value(), 0.0);
        f.odeme(kBaz, QStringLiteral("3000"));
        QCOMPARE(f.grid()->rowCount(), 2);
        QCOMPARE(f.hucre(1, "VD_TOPLAM"), QStringLiteral("4.000,00"));
        QCOMPARE(f.hucre(1, "VD_GUN"), QStringLiteral("8"));
        QCOMPARE(f.hucre(1, "VD_ORTVADE"), QStringLiteral("09.03.2026"));
        QCOMPARE(f.w<QDoubleSpinBox>("numToplam")->value(), 4000.0);
        QCOMPARE(f.w<QDoubleSpinBox>("numOrtGun")->value(), 8.0);
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), QDate(2026, 3, 9));
        QCOMPARE(f.w<QDoubleSpinBox>("numToplam")->text(), QStringLiteral("4.000,00"));
    }

    // The worked cases, typed in as a user does; days from the base date.
    void averageDueDateOnScreen_data() {
        QTest::addColumn<QList<int>>("gunler");
        QTest::addColumn<QStringList>("tutarlar");
        QTest::addColumn<int>("ortGun");
        QTest::addColumn<QString>("toplam");
        // (1 + 2) / 2 = 1.5 rounds up to 2, while (1 + 4) / 2 = 2.5 rounds down to the even 2.
        QTest::newRow("1.5 days -> 2") << QList<int>{1, 2} << QStringList{"100", "100"} << 2 << "200,00";
        QTest::newRow("2.5 days -> 2") << QList<int>{1, 4} << QStringList{"100", "100"} << 2 << "200,00";
        // (-6 × 150.50 - 1 × 49.50) / 200 = -952.5 / 200 = -4.76, which rounds to -5.
        QTest::newRow("before the base date")
            << QList<int>{-6, -1} << QStringList{"150,50", "49,50"} << -5 << "200,00";
        // The separators are typed as keystrokes, and (10 × 1000.25 + 20 × 2000.75) / 3001 =
        // 50017.5 / 3001 = 16.67, which rounds to 17.
        QTest::newRow("thousands typed with separators")
            << QList<int>{10, 20} << QStringList{"1.000,25", "2.000,75"} << 17 << "3.001,00";
    }
    void averageDueDateOnScreen() {
        QFETCH(QList<int>, gunler);
        QFETCH(QStringList, tutarlar);
        QFETCH(int, ortGun);
        QFETCH(QString, toplam);
        Form f;
        f.dtBAZ()->setDate(kBaz);
        for (int i = 0; i < gunler.size(); ++i)
            f.odeme(kBaz.addDays(gunler[i]), tutarlar[i]);
        QCOMPARE(f.grid()->rowCount(), gunler.size());
        QCOMPARE(f.w<QDoubleSpinBox>("numOrtGun")->value(), double(ortGun));
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), kBaz.addDays(ortGun));
        QCOMPARE(f.w<QDoubleSpinBox>("numToplam")->text(), toplam);
        // The last row carries the running figures for all payments, so its average due date must
        // agree with the summary box.
        QCOMPARE(f.hucre(gunler.size() - 1, "VD_ORTVADE"),
                 kBaz.addDays(ortGun).toString(QStringLiteral("dd.MM.yyyy")));
    }

    void amountOfZeroOrLessAddsNoRow_data() {
        QTest::addColumn<QString>("tutar");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-25");
    }
    // With the base date left at today, an amount of zero or below is rejected: no row is added
    // and the entry fields are reset all the same.
    void amountOfZeroOrLessAddsNoRow() {
        QFETCH(QString, tutar);
        Form f;
        f.odeme(QDate::currentDate().addDays(5), tutar);
        QCOMPARE(f.grid()->rowCount(), 0);
        QCOMPARE(f.numTutar()->value(), 0.0);
        QCOMPARE(f.dtVade()->date(), QDate::currentDate());
        QVERIFY(!f.dtBAZ()->isEnabled()); // in every case the base date is locked
    }

    void deletingRowRecalculates() {
        Form f;
        f.dtBAZ()->setDate(kBaz);
        f.odeme(QDate(2026, 3, 31), QStringLiteral("1000"));
        f.odeme(kBaz, QStringLiteral("3000"));
        f.odeme(QDate(2026, 4, 10), QStringLiteral("500"));
        // Row 1 is the 3000 payment due on the base date, so deleting it leaves the payments due
        // in 30 and 40 days.
        f.grid()->setFocusedRow(1);
        QAction* sil = f.frm.findChild<QAction*>(QStringLiteral("SatirSil"));
        QVERIFY(sil);
        QCOMPARE(sil->text(), QStringLiteral("Satır Sil"));
        sil->trigger();
        QCOMPARE(f.grid()->rowCount(), 2);
        // 1,000 x 30 + 500 x 40 = 50,000 over 1,500: 33.33 -> 33 days.
        QCOMPARE(f.hucre(1, "VD_TOPLAM"), QStringLiteral("1.500,00"));
        QCOMPARE(f.hucre(1, "VD_GUN"), QStringLiteral("33"));
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), kBaz.addDays(33));
        f.grid()->setFocusedRow(0);
        sil->trigger();
        // Deleting the two remaining rows, each time from the top, empties the grid. With nothing
        // left, the summary falls back to zero and today's date.
        f.grid()->setFocusedRow(0);
        sil->trigger();
        QCOMPARE(f.grid()->rowCount(), 0);
        QCOMPARE(f.w<QDoubleSpinBox>("numToplam")->value(), 0.0);
        QCOMPARE(f.w<QDoubleSpinBox>("numOrtGun")->value(), 0.0);
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), QDate::currentDate());
    }

    void changingBaseDateRecalculates() {
        Form f;
        // The focus checks below only hold while the window is active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&f.frm));
        f.dtBAZ()->setDate(kBaz);
        f.odeme(QDate(2026, 3, 31), QStringLiteral("1000"));
        f.odeme(kBaz, QStringLiteral("3000"));
        // Leaving the base date without the button does nothing.
        f.dtBAZ()->setEnabled(true);
        f.dtBAZ()->setFocus();
        f.dtBAZ()->setDate(kBaz.addDays(-5));
        QTest::keyClick(f.dtBAZ(), Qt::Key_Return);
        QCOMPARE(f.hucre(1, "VD_GUN"), QStringLiteral("8"));

        // Only the button opens the base date for a change, and it puts the focus there.
        QTest::mouseClick(f.w<QPushButton>("btnBazDegistir"), Qt::LeftButton);
        QVERIFY(f.dtBAZ()->isEnabled());
        QVERIFY(f.dtBAZ()->hasFocus());
        f.dtBAZ()->setDate(kBaz.addDays(-5));
        // From the new base, 2026-02-24, the payment due on 2026-03-31 is 5 + 30 = 35 days away.
        QTest::keyClick(f.dtBAZ(), Qt::Key_Return); // leaves the base date
        QVERIFY(!f.dtBAZ()->isEnabled());
        QVERIFY(f.dtVade()->hasFocus());
        // 35 and 5 days from the new base: 12.5 -> 12.
        QCOMPARE(f.hucre(0, "VD_GUN"), QStringLiteral("35"));
        QCOMPARE(f.hucre(1, "VD_GUN"), QStringLiteral("12"));
        // The new average of 12 days is counted from the new base: -5 + 12 = 7 days after the old
        // one.
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), kBaz.addDays(-5 + 12));
    }

    void clearingEmptiesTableAndUnlocksBaseDate() {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.frm));
        // The base date stays at today, so the payment due in 3 days shows 3 days after clearing.
        f.odeme(QDate::currentDate().addDays(10), QStringLiteral("100"));
        f.odeme(QDate::currentDate().addDays(20), QStringLiteral("100"));
        QTest::mouseClick(f.w<QPushButton>("btnTemizle"), Qt::LeftButton);
        QCOMPARE(f.grid()->rowCount(), 0);
        QVERIFY(f.dtBAZ()->isEnabled());
        QVERIFY(f.dtBAZ()->hasFocus());
        QCOMPARE(f.w<QDoubleSpinBox>("numToplam")->value(), 0.0);
        QCOMPARE(f.w<QDoubleSpinBox>("numOrtGun")->value(), 0.0);
        QCOMPARE(f.w<QDateEdit>("dtOrtVade")->date(), QDate::currentDate());
        f.odeme(QDate::currentDate().addDays(3), QStringLiteral("50"));
        QCOMPARE(f.grid()->rowCount(), 1);
        // Counting on from the two entries before clearing, the new entry gets number 3.
        QCOMPARE(f.frm.hesap().satirlar().first().INC_KEYNO, 3); // the entry counter continues
        QCOMPARE(f.hucre(0, "VD_GUN"), QStringLiteral("3"));
    }

    // A button pressed while an amount is being typed: the amount is left
    // (and added) first, then the button does its own work.
    void buttonsLeaveTheAmountFirst_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rows");
        QTest::newRow("Baz Tarih Değiştir") << QStringLiteral("btnBazDegistir") << 1;
        QTest::newRow("Temizle") << QStringLiteral("btnTemizle") << 0;
    }
    // The amount 250 is typed but never confirmed with Enter. The button click takes it as an
    // entry first (counter 1), then does its own work. Changing the base date keeps that row;
    // clearing removes it. Either way the base date ends up open and focused, and the amount box
    // is back at zero.
    void buttonsLeaveTheAmountFirst() {
        QFETCH(QString, button);
        QFETCH(int, rows);
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.frm));
        f.dtVade()->setDate(QDate::currentDate().addDays(7));
        f.numTutar()->setFocus();
        f.numTutar()->selectAll();
        QTest::keyClicks(f.numTutar(), QStringLiteral("250"));
        QTest::mouseClick(f.frm.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(f.grid()->rowCount(), rows);
        QCOMPARE(f.frm.hesap().sayac(), 1);
        QVERIFY(f.dtBAZ()->isEnabled());
        QVERIFY(f.dtBAZ()->hasFocus());
        QCOMPARE(f.numTutar()->value(), 0.0);
    }

    // Closing the window while the base date is open for a change, or while
    // an amount is being typed: the focus leaves those fields as the window
    // goes, and nothing may be worked out on a half-destroyed window.
    void closingWhileEditing_data() {
        QTest::addColumn<bool>("bazDegisiyor");
        QTest::newRow("base date being changed") << true;
        QTest::newRow("amount being typed") << false;
    }
    // Destroying the Form while one of the fields holds the focus must not crash. Afterwards no
    // window of the application may be left active.
    void closingWhileEditing() {
        QFETCH(bool, bazDegisiyor);
        auto f = std::make_unique<Form>();
        QVERIFY(QTest::qWaitForWindowActive(&f->frm));
        if (bazDegisiyor) {
            QTest::mouseClick(f->w<QPushButton>("btnBazDegistir"), Qt::LeftButton);
            QVERIFY(f->dtBAZ()->hasFocus());
        } else {
            f->numTutar()->setFocus();
            QTest::keyClicks(f->numTutar(), QStringLiteral("75"));
            QVERIFY(f->numTutar()->hasFocus());
        }
        f.reset();
        QVERIFY(!QApplication::activeWindow());
    }

    // The toolbar button opens a calculator of its own each time, modal over
    // the main window, and frees it when it is closed.
    void toolbarButtonOpensCalculator() {
        // Builds the main window with its dependencies and attaches the average due date
        // calculation to it, so the btnVade action can open the form.
        TDataListeModul dm{db::EngineFactory{}};
        TProgramUser user;
        SessionFlags flags;
        SheetFactory sheets;
        TfrmListeMain main(dm, user, flags, sheets);
        vadeHesabiniBagla(main);
        QAction* btn = main.action(QStringLiteral("btnVade"));
        QVERIFY(btn);
        QCOMPARE(btn->toolTip(), QStringLiteral("Ortalama Vade Hesabı"));
        // Runs twice to show that each opening makes a new form: the counter reads 0 on the second
        // opening, even though the first added an entry.
        for (int acilis = 0; acilis < 2; ++acilis) {
            QStringList gorulen;
            // trigger() does not return until the modal form is closed, so this timer inspects the
            // form from inside its event loop. It records the title, the modal flag and the
            // counter, adds one entry through numTutarExit and closes the form.
            QTimer::singleShot(50, [&] {
                auto* frm = main.findChild<TFrmVade*>();
                if (!frm)
                    return;
                gorulen << frm->windowTitle() << QString::number(frm->isModal())
                        << QString::number(frm->hesap().sayac());
                frm->findChild<QDoubleSpinBox*>(QStringLiteral("numTutar"))->setValue(10);
                frm->numTutarExit();
                QTest::mouseClick(frm->findChild<QPushButton*>(QStringLiteral("btnKapat")), Qt::LeftButton);
            });
            btn->trigger();
            QCOMPARE(gorulen, (QStringList{QStringLiteral("Vade Tarihi Hesaplama"), QStringLiteral("1"),
                                           QStringLiteral("0")}));
            // Once closed, the form is no longer a child of the main window.
            QVERIFY(!main.findChild<TFrmVade*>());
        }
    }

    void closeButtonCloses() {
        Form f;
        QTest::mouseClick(f.w<QPushButton>("btnKapat"), Qt::LeftButton);
        QVERIFY(!f.frm.isVisible());
    }
};

PS_TEST(TFrmVadeTest)
#include "tfrmvade_test.moc"
