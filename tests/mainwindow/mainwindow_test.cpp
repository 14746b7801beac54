/*
 * Tests build TfrmListeMain from a TDataListeModul with a default EngineFactory, a TProgramUser,
 * SessionFlags and a SheetFactory, then inspect it by object name. The areas covered are sheet and
 * page layout, toolbar actions, timers, shortcuts and the controls each user kind sees. Start-up
 * is driven through the steps() hooks, which tests replace with lambdas that record their order or
 * force a failure, and FormShow() runs them. The close query, the screen dimmer for modal dialogs
 * and the shortcut list window TfrmTusBilgi are tested as well. ScriptedMessenger records the
 * questions asked and plays back the scripted answers.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// main is declared last, so it is destroyed before the objects it was built from. Tests change
// user and flags after construction and expect the window to see the change.
struct Frame {
    TDataListeModul dm{db::EngineFactory{}};
    TProgramUser user;
    SessionFlags flags;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;

    Frame() { main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets); }
    QToolButton* button(const char* name) const { return main->findChild<QToolButton*>(QLatin1String(name)); }
    // This is the page the work area's tab widget shows now, which the toolbar actions switch.
    QWidget* current() const { return main->workArea()->currentWidget(); }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The work area's tab bar is hidden, so only the toolbar moves between sheets. There is one
    // tab per SheetFactory::layout() entry, and each page is found by name. Under tabFinans the
    // page tabYaslandirma exists but its tab is hidden.
    void workAreaHasEverySheetWithHiddenTabs() {
        Frame f;
        QVERIFY(!f.main->workArea()->tabBar()->isVisible());
        QCOMPARE(f.main->workArea()->count(), int(SheetFactory::layout().size()));
        for (const auto& s : SheetFactory::layout()) {
            WorkSheet* sheet = f.main->sheet(QLatin1String(s.name));
            QVERIFY2(sheet, s.name);
            for (const auto& p : s.pages)
                QVERIFY2(sheet->findChild<QWidget*>(QLatin1String(p.name)), p.name);
        }
        QTabWidget* finans = f.main->sheet(QStringLiteral("tabFinans"))->subPageControl();
        QCOMPARE(finans->objectName(), QStringLiteral("pgcFinans"));
        QVERIFY(!finans->isTabVisible(finans->indexOf(finans->findChild<QWidget*>(QStringLiteral("tabYaslandirma")))));
    }

    // The page hook runs during construction of TfrmListeMain and receives the window itself. Its
    // widget becomes the first item of the page's layout. Pages without a hook stay empty.
    void pageContentFillsItsPageOfAPlainSheet() {
        TDataListeModul dm{db::EngineFactory{}};
        TProgramUser user;
        SessionFlags flags;
        SheetFactory sheets;
        TfrmListeMain* seenMain = nullptr;
        sheets.setPage(QStringLiteral("tabBolgeYaslandirma"), [&seenMain](QWidget* page, TfrmListeMain& m) {
            seenMain = &m;
            auto* label = new QLabel(QStringLiteral("içerik"), page);
            label->setObjectName(QStringLiteral("icerik"));
            return label;
        });
        TfrmListeMain main(dm, user, flags, sheets);
        QCOMPARE(seenMain, &main);
        QWidget* page = main.sheet(QStringLiteral("tabPlasiyer"))->findChild<QWidget*>(QStringLiteral("tabBolgeYaslandirma"));
        QVERIFY(page);
        auto* content = page->findChild<QLabel*>(QStringLiteral("icerik"));
        QVERIFY(content);
        QCOMPARE(page->layout()->indexOf(content), 0);
        // Other pages stay empty.
        QVERIFY(!main.sheet(QStringLiteral("tabPlasiyer"))->findChild<QWidget*>(QStringLiteral("tabPlsBildirim"))->findChild<QLabel*>());
    }

    // The sheet names are used exactly as given, including the capital in TabIade.
    void toolbarButtonsSwitchSheets_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Sepet") << "btnSepet" << "tabSepet";
        QTest::newRow("Finans") << "btnFinans" << "tabFinans";
        QTest::newRow("Stok") << "btnStok" << "tabStok";
        QTest::newRow("Sipariş") << "btnSiparis" << "tabSiparis";
        QTest::newRow("Arama") << "btnArama" << "tabArama";
        QTest::newRow("Kataloglar") << "btnKatalog" << "tabKatalog";
        QTest::newRow("Plasiyer") << "btnPlasiyer" << "tabPlasiyer";
        QTest::newRow("Satış Destek") << "btnSatisDestek" << "tabSatisDestek";
        QTest::newRow("Sanal Pos") << "btnSanalPos" << "tabSanalPOS";
        QTest::newRow("İade") << "btnIade" << "TabIade";
    }
    void toolbarButtonsSwitchSheets() {
        QFETCH(QString, button);
        QFETCH(QString, sheet);
        Frame f;
        // Every button is looked up as an action of the same name, except btnSepet, whose action
        // is actSepet.
        f.main->action(button == QLatin1String("btnSepet") ? QStringLiteral("actSepet") : button)->trigger();
        QCOMPARE(f.current()->objectName(), sheet);
    }

    // Triggering btnFinans resets the finance pages from index 3 back to tabCariHareket. Once the
    // tab at index 0 is hidden, it picks tabBankaHesaplari instead.
    void finansSelectsAccountMovementsOrBankAccounts() {
        Frame f;
        QTabWidget* pages = f.main->sheet(QStringLiteral("tabFinans"))->subPageControl();
        pages->setCurrentIndex(3);
        f.main->action(QStringLiteral("btnFinans"))->trigger();
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tabCariHareket"));
        pages->setTabVisible(0, false);  // the right to see account movements is missing
        f.main->action(QStringLiteral("btnFinans"))->trigger();
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tabBankaHesaplari"));
    }

    // Intervals are in milliseconds; for example 3600000 is one hour and 18000 is 18 seconds.
    void timersExistDisabledWithTheirIntervals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::newRow("takip") << "tmrTakipListesi" << 3600000;
        QTest::newRow("reklam") << "tmrReklam" << 405000;
        QTest::newRow("reklam2") << "tmrReklam2" << 360000;
        QTest::newRow("versiyon") << "TimerVersiyonKontrol" << 600000;
        QTest::newRow("yürüyen yazı") << "tmrYuruyenYazi" << 30000;
        QTest::newRow("banner sol") << "tmrBannerLeft" << 18000;
        QTest::newRow("banner sağ") << "tmrBannerRight" << 18000;
        QTest::newRow("footer") << "tmrFooter" << 18000;
        QTest::newRow("sipariş onay") << "tmrSiparisOnay" << 60000;
        QTest::newRow("pos") << "TimerPos" << 65000;
    }
    void timersExistDisabledWithTheirIntervals() {
        QFETCH(QString, name);
        QFETCH(int, interval);
        Frame f;
        QTimer* t = f.main->timer(name);
        QVERIFY(t);
        QCOMPARE(t->interval(), interval);
        // Every timer starts stopped; the start-up test below starts only some of them.
        QVERIFY(!t->isActive());
    }

    void shortcutsCarryTheirKeys() {
        Frame f;
        QCOMPARE(f.main->action(QStringLiteral("actTemizle"))->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(f.main->action(QStringLiteral("ackIskonto"))->shortcut(), QKeySequence(Qt::Key_F12));
        QCOMPARE(f.main->action(QStringLiteral("ackHizliArama"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        const auto cari = f.main->action(QStringLiteral("ackCariSecim"));
        // The order matters: the comparison is against the list of shortcuts, Ctrl+F1 before
        // Ctrl+1.
        QCOMPARE(cari->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+F1")), QKeySequence(QStringLiteral("Ctrl+1"))}));
        QVERIFY(!cari->isEnabled());
        QVERIFY(!f.main->action(QStringLiteral("actMusteriBilgileri"))->isEnabled());
        QCOMPARE(f.main->statusBarMain()->objectName(), QStringLiteral("StBarMain"));
        // The width of status panel 1 is fixed at 380, and a panel at index 5 must exist.
        QCOMPARE(f.main->statusPanel(1)->width(), 380);
        QVERIFY(f.main->statusPanel(5));
    }

    // Per the row names, kind 0 is a customer with Plasiyermi "H", 1 a sales rep and 2 staff.
    void userKindDecidesTheControls_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<bool>("plasiyerButton");
        QTest::addColumn<bool>("satisDestek");
        QTest::newRow("customer") << 0 << "H" << false << false;
        QTest::newRow("sales rep") << 1 << "E" << true << false;
        QTest::newRow("staff") << 2 << "E" << true << true;
    }
    void userKindDecidesTheControls() {
        QFETCH(int, kind);
        QFETCH(QString, plasiyermi);
        QFETCH(bool, plasiyerButton);
        QFETCH(bool, satisDestek);
        Frame f;
        f.user.KullaniciTipi = kind;
        f.user.Plasiyermi = plasiyermi;
        // applyUserKind must be called again after the user changes; the window does not react on
        // its own.
        f.main->applyUserKind();
        QCOMPARE(f.main->action(QStringLiteral("btnPlasiyer"))->isVisible(), plasiyerButton);
        QCOMPARE(f.main->action(QStringLiteral("actMusteriBilgileri"))->isVisible(), plasiyerButton);
        QCOMPARE(f.main->action(QStringLiteral("btnSatisDestek"))->isVisible(), satisDestek);
        QVERIFY(f.main->action(QStringLiteral("actSepet"))->isVisible());
        QVERIFY(!f.main->action(QStringLiteral("btnKampanya"))->isVisible());
        // actSepet is visible for every kind and both of these are hidden for every kind, whatever
        // the user is.
        QVERIFY(!f.main->action(QStringLiteral("btnOemFiyatlar"))->isVisible());
    }

    // A login step that returns false closes the window before readServerSettings runs. A refused
    // customer choice stops after "cari", skipping rightsAndLocks, and asks no exit question.
    void startupStopsWhenLoginOrCustomerChoiceFails() {
        ScriptedMessenger messages;
        {
            Frame f;
            f.main->steps().login = [] { return false; };
            bool settingsRead = false;
            f.main->steps().readServerSettings = [&] { settingsRead = true; };
            f.main->show();
            f.main->FormShow();
            QVERIFY(!f.main->isVisible());
            QVERIFY(!settingsRead);
        }
        Frame f;
        QStringList order;
        // Because the whole login step is replaced, the lambda has to set girisYapildi itself, as
        // the real login would.
        f.main->steps().login = [&] { order << QStringLiteral("giriş"); f.flags.girisYapildi = true; return true; };
        f.main->steps().readServerSettings = [&] { order << QStringLiteral("ayarlar"); };
        f.main->steps().chooseCustomer = [&] { order << QStringLiteral("cari"); return false; };
        f.main->steps().rightsAndLocks = [&] { order << QStringLiteral("yetki"); };
        f.main->show();
        f.main->FormShow();
        QCOMPARE(order, (QStringList{QStringLiteral("giriş"), QStringLiteral("ayarlar"), QStringLiteral("cari")}));
        QVERIFY(!f.main->isVisible());
        QVERIFY(messages.questions.isEmpty());  // a cancelled customer choice ends without the exit question
    }

    // Start-up runs mesaj, ayarlar, pasif, kolon, yetki in that order, even when FormShow is
    // called without show(). It then starts the four listed timers but leaves tmrSiparisOnay
    // stopped.
    void startupRunsInOrderAndStartsTheTimers() {
        Frame f;
        QStringList order;
        f.main->steps().login = [&] { f.flags.girisYapildi = true; return true; };
        f.main->steps().startupMessages = [&] { order << QStringLiteral("mesaj"); };
        f.main->steps().readServerSettings = [&] { order << QStringLiteral("ayarlar"); };
        f.main->steps().programActiveCheck = [&] { order << QStringLiteral("pasif"); };
        f.main->steps().readColumnSettings = [&] { order << QStringLiteral("kolon"); };
        f.main->steps().rightsAndLocks = [&] { order << QStringLiteral("yetki"); };
        f.main->FormShow();
        QCOMPARE(order, (QStringList{QStringLiteral("mesaj"), QStringLiteral("ayarlar"), QStringLiteral("pasif"),
                                     QStringLiteral("kolon"), QStringLiteral("yetki")}));
        for (const char* t : {"tmrTakipListesi", "tmrReklam", "tmrReklam2", "TimerVersiyonKontrol"})
            QVERIFY2(f.main->timer(QLatin1String(t))->isActive(), t);
        QVERIFY(!f.main->timer(QStringLiteral("tmrSiparisOnay"))->isActive());
    }

    // Without a login the window closes silently. When logged in with isSepetSorgu and 3 basket
    // rows, the basket question comes first, and answering no keeps the window and switches to
    // tabSepet.
    void closeQueryAsksAboutTheBasketFirst() {
        ScriptedMessenger messages;
        Frame f;
        f.main->show();
        f.main->close();  // not logged in: no question
        QVERIFY(messages.questions.isEmpty());
        QVERIFY(!f.main->isVisible());

        f.flags.girisYapildi = true;
        f.main->frameSettings().isSepetSorgu = true;
        f.main->steps().basketRowCount = [] { return 3; };
        f.main->show();
        // The answer is queued before close(), because the question is asked inside close().
        messages.answer(false);
        QVERIFY(!f.main->close());
        QCOMPARE(messages.questions.last(),
                 QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."));
        QCOMPARE(f.current()->objectName(), QStringLiteral("tabSepet"));

        // If counting the basket rows throws, the basket question is skipped and the general exit
        // question is asked instead. Saying yes closes the window and stops tmrReklam.
        f.main->steps().basketRowCount = [] () -> int { throw std::runtime_error("bağlantı yok"); };
        messages.answer(false);
        QVERIFY(!f.main->close());
        QCOMPARE(messages.questions.last(), QStringLiteral("Programdan çıkılacak eminmisiniz?."));
        messages.answer(true);
        QVERIFY(f.main->close());
        QVERIFY(!f.main->timer(QStringLiteral("tmrReklam"))->isActive());
    }

    // The dimmer follows a modal dialog only when ekranKarartma is set, and it is hidden again
    // once the dialog hides, in both cases.
    void modalWindowsDimTheScreenOnlyWhenAsked() {
        for (bool dim : {true, false}) {
            Frame f;
            f.main->frameSettings().ekranKarartma = dim;
            f.main->show();
            auto* dimmer = f.main->findChild<TFormArkaplan*>();
            QDialog dialog(f.main.get());
            dialog.setModal(true);
            dialog.show();
            QCOMPARE(dimmer->isVisible(), dim);
            dialog.hide();
            QVERIFY(!dimmer->isVisible());
        }
    }

    void shortcutListShowsCustomerKeysToSalesStaffOnly() {
        // The constructor flag alone sets the width: 235 without the sales staff keys, 541 with
        // them.
        TfrmTusBilgi customer(false), rep(true);
        QCOMPARE(customer.width(), 235);
        QCOMPARE(rep.width(), 541);
        // Both are shown first, because isVisible() is false for a child of a window that was
        // never shown.
        customer.show();
        rep.show();
        QVERIFY(!customer.findChild<QWidget*>(QStringLiteral("memSag"))->isVisible());
        QVERIFY(rep.findChild<QWidget*>(QStringLiteral("memSag"))->isVisible());
    }
};

// Registers the class with the test runner; the moc include follows for the Q_OBJECT class.
PS_TEST(MainWindowTest)
#include "mainwindow_test.moc"
