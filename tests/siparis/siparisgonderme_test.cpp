/*
 * Covers the way a basket becomes a sent order. The Gonderim fixture sets up one customer with a
 * basket page (sayfa), a main window and a sender (g). satirEkle adds basket rows, ticked or not,
 * and gonder runs a send. Each test then reads back the texts and questions recorded by msg, the
 * number of orders and the basket rows. Some tests swap baglam().siparisKaydet for a lambda to
 * make the save fail or to record the send token. Others call siparis::SiparisKaydet directly, to
 * check the database rules on tokens and empty selections without the UI.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridmodel.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/widgets/tradiogroup.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/musteri/musteriyukle.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/siparis/siparisgonderme.h"
#include "tests/siparis/gonderimfixture.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace fixturestok;

using namespace gonderimtest;

// Each slot builds its own fixture, so no basket, order or setting carries over from one test to
// the next. f.msg records what the send shows, and answer() sets the reply to the next question
// before gonder runs.
class SiparisGondermeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The checks in their order: the right first, the minimum only for
    // customer users, the locks only with their settings, and an empty
    // selection refused after all of them.
    void actHemenSiparisChecks_data() {
        // plasiyer picks a representative user. yetki is the ordering right. limit turns on the
        // minimum, and the amount set below puts every basket under it. durum is the customer's
        // state code. isaretli ticks the first row. mesaj is the single text expected, and siparis
        // is the number of orders expected.
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("faturaKilit");
        QTest::addColumn<bool>("tumKilit");
        QTest::addColumn<bool>("isaretli");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("siparis");
        // With no right, kYetki wins even with nothing ticked and with state B under FaturaKilit,
        // so the right is checked before anything else.
        QTest::newRow("no right") << false << false << false << "" << false << false << true << kYetki << 0;
        QTest::newRow("no right, nothing ticked") << false << false << true << "B" << true << false << false << kYetki << 0;
        // A customer user below the minimum gets kLimit even with nothing ticked, so the minimum
        // is checked before the empty selection.
        QTest::newRow("customer below the minimum") << false << true << true << "" << false << false << true << kLimit << 0;
        QTest::newRow("customer, nothing ticked, minimum on") << false << true << true << "" << false << false << false << kLimit << 0;
        // A representative below the same minimum gets through and sends, because the minimum
        // applies only to customer users.
        QTest::newRow("representative below the minimum") << true << true << true << "" << false << false << true << kBasari << 1;
        // State B is blocked only by FaturaKilit. The next row shows that TumKilit alone lets B
        // through.
        QTest::newRow("B with FaturaKilit") << false << true << false << "B" << true << false << true << kFatura << 0;
        QTest::newRow("B without FaturaKilit") << false << true << false << "B" << false << true << true << kBasari << 1;
        // State C is blocked only by TumKilit. With FaturaKilit alone the order goes out.
        QTest::newRow("C with TumKilit") << true << true << false << "C" << false << true << true << kTum << 0;
        QTest::newRow("C without TumKilit") << true << true << false << "C" << true << false << true << kBasari << 1;
        // A lock still in force is reported ahead of an empty selection, so kTum appears here and
        // kSifir does not.
        QTest::newRow("lock before the empty selection") << true << true << false << "C" << true << true << false << kTum << 0;
        // Every earlier check passes here, so only the empty selection is left to refuse the send.
        QTest::newRow("nothing ticked") << true << true << true << "B" << false << true << false << kSifir << 0;
    }
    void actHemenSiparisChecks() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, yetki);
        QFETCH(bool, limit);
        QFETCH(QString, durum);
        QFETCH(bool, faturaKilit);
        QFETCH(bool, tumKilit);
        QFETCH(bool, isaretli);
        QFETCH(QString, mesaj);
        QFETCH(int, siparis);
        Gonderim f(plasiyer);
        f.cari(durum);
        f.user.SiparisGecebilme = yetki;
        f.props.SiparisLimitAktif = limit;
        // 1e9 puts any test basket under the minimum whenever limit is on, so the limit flag alone
        // decides this check.
        f.props.SiparisLimitTutar = 1e9;
        f.props.FaturaKilit = faturaKilit;
        f.props.TumKilit = tumKilit;
        // The first row is ticked when isaretli is set. The second row, stock C, is never ticked,
        // so a successful send must leave exactly that row behind.
        f.satirEkle(A, 2, isaretli ? 1 : 0);
        f.satirEkle(C, 1, 0);
        const QStringList once = f.sepet();
        f.gonder();
        // Exactly one text per case: the first check that fails ends the send before any later
        // check can speak.
        QCOMPARE(f.msg.texts(), QStringList{mesaj});
        QCOMPARE(f.siparisSayisi(), siparis);
        // bilgiSoruldu matches the order count, so the information dialog opens only after every
        // check has passed.
        QCOMPARE(f.bilgiSoruldu, siparis);
        // A refused send leaves the basket exactly as it was. A successful one removes only the
        // ticked row.
        if (siparis == 0)
            QCOMPARE(f.sepet(), once);
        else
            QCOMPARE(f.sepet().size(), 1); // the ticked row left, the other stayed
    }

    // The freight question for anyone on a cargo-limit customer below the
    // limit; the answer "no" stops, "yes" sends with the freight flag.
    void freightQuestion_data() {
        // kargoLimitli flags the customer as cargo-limited. kargoLimiti is the setting's amount,
        // cevap is the answer given, soruldu says whether the freight question must appear, and
        // nakliye is the expected ISNAKLIYE value on the stored order.
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("kargoLimitli");
        QTest::addColumn<double>("kargoLimiti");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("soruldu");
        QTest::addColumn<int>("siparis");
        QTest::addColumn<int>("nakliye");
        QTest::newRow("customer below, yes") << false << true << 1e9 << true << true << 1 << 1;
        // The representative is asked too: unlike the minimum, the freight question does not
        // depend on the kind of user.
        QTest::newRow("representative below, yes") << true << true << 1e9 << true << true << 1 << 1;
        // Answering no ends the send with no order and no message at all.
        QTest::newRow("below, no") << false << true << 1e9 << false << true << 0 << -1;
        // A limit of 0.01 leaves the basket above it, so nothing is asked and the order is stored
        // with ISNAKLIYE 0.
        QTest::newRow("above the limit") << false << true << 0.01 << true << false << 1 << 0;
        QTest::newRow("customer without cargo limit") << false << false << 1e9 << true << false << 1 << 0;
    }
    void freightQuestion() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, kargoLimitli);
        QFETCH(double, kargoLimiti);
        QFETCH(bool, cevap);
        QFETCH(bool, soruldu);
        QFETCH(int, siparis);
        QFETCH(int, nakliye);
        Gonderim f(plasiyer);
        f.cari(QString(), kargoLimitli);
        f.props.KargoLimitTutar = kargoLimiti;
        f.satirEkle(A, 1, 1);
        // The answer is queued before gonder because the question is asked in the middle of the
        // send.
        f.msg.answer(cevap);
        f.gonder();
        // The question list is compared exactly, so a freight case asks nothing else.
        QCOMPARE(f.msg.questions, soruldu ? QStringList{kKargo} : QStringList{});
        QCOMPARE(f.siparisSayisi(), siparis);
        if (siparis)
            QCOMPARE(f.kf.t().scalar(QStringLiteral("SELECT ISNAKLIYE FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt(), nakliye);
        else
            QVERIFY(f.msg.messages.isEmpty());
    }

    // The multi-branch question names the chosen place; the branch and
    // warehouse of that place go with the order.
    void multiBranchConfirmation() {
        // Both answers get a fresh fixture, so the "no" run leaves no state behind for the "yes"
        // run.
        for (bool cevap : {false, true}) {
            Gonderim f(true);
            // IsCokluSube turns on the confirmation question that names the chosen shipping place.
            f.props.IsCokluSube = true;
            auto* yer = f.sayfa->sevkiyatYeri();
            yer->addItem({QStringLiteral("MERKEZ DEPO"), QStringLiteral("010"), 10});
            yer->addItem({QStringLiteral("İZMİR ŞUBE"), QStringLiteral("220"), 20});
            // The second place is selected. The question must name it, and the stored order must
            // carry the pair 2/20 checked below.
            yer->setItemIndex(1);
            f.satirEkle(A, 1, 1);
            f.msg.answer(cevap);
            f.gonder();
            QCOMPARE(f.msg.questions, QStringList{QStringLiteral("Sipariş İZMİR ŞUBE geçilecek eminmisiniz?")});
            QCOMPARE(f.siparisSayisi(), cevap ? 1 : 0);
            if (cevap) {
                // Branch and warehouse are read as one joined string, so a single comparison
                // covers both columns.
                QCOMPARE(f.kf.t().scalar(QStringLiteral("SELECT SUBE_KODU || '/' || DEPO_KODU FROM tb_siparis WHERE cari_kodu = 'TB01'")).toString(),
                         QStringLiteral("2/20"));
            }
        }
    }

    // A cancelled information dialog sends nothing and says nothing.
    void cancelledDialogSendsNothing() {
        Gonderim f;
        f.satirEkle(A, 2, 1);
        f.sayfa->siparisNotu()->setPlainText(QStringLiteral("acele"));
        const QStringList once = f.sepet();
        // bilgiCevabi false makes the information dialog end as cancelled.
        f.bilgiCevabi = false;
        f.gonder();
        // The dialog was reached once, and then nothing followed: no message, no order, the basket
        // and the typed note unchanged.
        QCOMPARE(f.bilgiSoruldu, 1);
        QVERIFY(f.msg.messages.isEmpty());
        QCOMPARE(f.siparisSayisi(), 0);
        QCOMPARE(f.sepet(), once);
        QCOMPARE(f.sayfa->siparisNotu()->toPlainText(), QStringLiteral("acele"));
    }

    // A failing call shows only its one text; note and basket stay.
    void failingCallKeepsNoteAndBasket() {
        Gonderim f;
        f.satirEkle(A, 2, 1);
        f.sayfa->siparisNotu()->setPlainText(QStringLiteral("sabah teslim"));
        const QStringList once = f.sepet();
        // The save hook throws a deadlock DbError. The user must see only kHata, not the database
        // text.
        f.g->baglam().siparisKaydet = [](const siparis::SiparisBasligi&) -> qint64 {
            throw db::DbError(QStringLiteral("Deadlock victim"), QStringLiteral("40001"), 1205);
        };
        f.gonder();
        QCOMPARE(f.msg.texts(), QStringList{kHata});
        QCOMPARE(f.sepet(), once);
        QCOMPARE(f.sayfa->siparisNotu()->toPlainText(), QStringLiteral("sabah teslim"));
        // The send button is enabled again after the failure, so the user can retry.
        QVERIFY(f.main->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"))->isEnabled());
    }

    // Advance payment: no order, the basket as it was, and the POS address
    // with the new payment request's number; the request holds the amount.
    void advancePaymentRedirects_data() {
        // harici sets PosExternal, which chooses between the embedded browser and the default one.
        QTest::addColumn<bool>("harici");
        QTest::newRow("embedded browser") << false;
        QTest::newRow("default browser") << true;
    }
    void advancePaymentRedirects() {
        QFETCH(bool, harici);
        Gonderim f;
        f.props.PosExternal = harici;
        // The third argument of cari sets up the advance-payment customer this test is about.
        f.cari(QString(), false, true);
        f.satirEkle(A, 3, 1);
        f.satirEkle(C, 1, 1, 5);
        f.sayfa->siparisNotu()->setPlainText(QStringLiteral("not"));
        const QStringList once = f.sepet();
        f.gonder();
        QCOMPARE(f.siparisSayisi(), 0);
        QCOMPARE(f.sepet(), once);
        // No information dialog opens: the redirect happens instead of the order step.
        QCOMPARE(f.bilgiSoruldu, 0);
        QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")});
        // The newest payment request holds the number that the POS address must carry.
        const qint64 no = f.kf.t().scalar(QStringLiteral("SELECT MAX(odeme_no) FROM tb_odemeistek")).toLongLong();
        QVERIFY(no > 0);
        // The POS sheet in front on its payment page, marked so that showing
        // it makes no second request; the address went one way only.
        const QUrl adres(QStringLiteral("https://pos.example.test/Home/IndexNewLite?SiparisOnNo=%1").arg(no));
        // The address goes either to the external list or to the embedded browser, never to both.
        QCOMPARE(f.hariciAdresler, harici ? QList<QUrl>{adres} : QList<QUrl>{});
        QCOMPARE(f.tarayici->yuklenen, harici ? QList<QUrl>{} : QList<QUrl>{adres});
        QCOMPARE(f.main->workArea()->currentWidget()->objectName(), QStringLiteral("tabSanalPOS"));
        auto* sayfalar = f.pos->findChild<QTabWidget*>(QStringLiteral("pgcSanalPOS"));
        QCOMPARE(sayfalar->currentWidget()->objectName(), QStringLiteral("tabPos"));
        QCOMPARE(sayfalar->currentWidget()->property("Tag").toInt(), 1);
        QVERIFY(f.main->action(QStringLiteral("btnSanalPos"))->isChecked());
        // The embedded browser and its refresh button are hidden in external mode, and the
        // external label is shown only then.
        QCOMPARE(f.pos->findChild<QWidget*>(QStringLiteral("WebBrowserPos"))->isHidden(), harici);
        QCOMPARE(f.pos->findChild<QWidget*>(QStringLiteral("btnPosYenile"))->isHidden(), harici);
        QCOMPARE(f.pos->findChild<QLabel*>(QStringLiteral("lblPosHarici"))->isHidden(), !harici);
        // Leaving the sheet releases "Sanal Pos".
        f.main->showSheet(QStringLiteral("tabSepet"));
        // Switching to the basket sheet unchecks the POS action.
        QVERIFY(!f.main->action(QStringLiteral("btnSanalPos"))->isChecked());
        // Both sides are compared in kuruş through kurus, so the stored amount matches the ticked
        // rows' total without a float mismatch.
        QCOMPARE(kurus(f.kf.t().scalar(QStringLiteral("SELECT tutar FROM tb_odemeistek WHERE odeme_no = %1").arg(no))),
                 kurus(f.g->secilenToplam()));
        // No WHERE is needed here: this fixture has exactly one payment request.
        QCOMPARE(f.kf.t().scalar(QStringLiteral("SELECT siparis_not FROM tb_odemeistek")).toString(), QStringLiteral("not"));
    }

    // The order holds the ticked rows with the basket's own amounts: the
    // header equals the basket's totals and the sum of its lines.
    void sentOrderTotalsEqualTheBasket_data() {
        // hepsi also ticks row E, giving four ticked rows instead of three.
        QTest::addColumn<bool>("hepsi");
        QTest::newRow("every row ticked") << true;
        QTest::newRow("some rows ticked") << false;
    }
    void sentOrderTotalsEqualTheBasket() {
        QFETCH(bool, hepsi);
        Gonderim f(true);
        f.satirEkle(A, 3, 1);
        f.satirEkle(B, 7, 1, 2.5);
        f.satirEkle(C, 2, 1, 0, 555.55);
        f.satirEkle(E, 13, hepsi ? 1 : 0, 7.25);
        f.sayfa->siparisNotu()->setPlainText(QStringLiteral("hafta içi"));
        // The basket is reopened so that the shown total, the selected total and the query result
        // all describe the same rows before the send.
        f.sayfa->actSepetOpenExecute();
        const QString gorunen = f.genelToplam();
        const qint64 secilen = kurus(f.g->secilenToplam());
        // sutun adds up one column in kuruş over the rows whose sp_onay is 1. These are the rows
        // the order has to take.
        const auto sutun = [&](const char* ad) {
            const db::ResultSetPtr r = f.sayfa->sorgular().sonuc();
            qint64 t = 0;
            for (int i = 0; i < r->rowCount(); ++i)
                if (r->at(i, r->columnIndex(QStringLiteral("sp_onay"))).toInt() == 1)
                    t += kurus(r->at(i, r->columnIndex(QLatin1String(ad))));
            return t;
        };
        // The header checks below derive from these sums: iskonto is brut minus net, and kdv is
        // kdvli minus net.
        const qint64 brut = sutun("BRUTTOPLAM"), net = sutun("NETTOPLAM"), kdvli = sutun("KDVLINETTOPLAM");
        f.gonder();
        QCOMPARE(f.msg.texts(), QStringList{kBasari});
        db::Query h(f.kf.db(), QStringLiteral("SELECT * FROM tb_siparis WHERE cari_kodu = 'TB01'"));
        h.open();
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(kurus(h.fieldByName(QStringLiteral("genel_toplam")).asFloat()), secilen);
        QCOMPARE(kurus(h.fieldByName(QStringLiteral("brut_toplam")).asFloat()), brut);
        QCOMPARE(kurus(h.fieldByName(QStringLiteral("iskonto")).asFloat()), brut - net);
        QCOMPARE(kurus(h.fieldByName(QStringLiteral("kdv")).asFloat()), kdvli - net);
        if (hepsi) {
            // The pattern gives two decimals with grouping and a leading minus on negatives. It is
            // checked against the shown total only in the every-row case.
            QCOMPARE(DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(h.fieldByName(QStringLiteral("genel_toplam")).asFloat()),
                     gorunen);
        }
        // A new order waits with onaylanmis "H", and the representative P01 is recorded as the
        // sender.
        QCOMPARE(h.fieldByName(QStringLiteral("onaylanmis")).asString(), QStringLiteral("H"));
        QCOMPARE(h.fieldByName(QStringLiteral("SEVKFIRMA")).asString(), f.sevkSekli);
        QCOMPARE(h.fieldByName(QStringLiteral("gonderen_id")).asString(), QStringLiteral("P01"));
        QCOMPARE(h.fieldByName(QStringLiteral("siparis_not")).asString(), QStringLiteral("hafta içi"));
        // Each detail amount is rounded to kuruş before summing, in the same way sutun rounds each
        // basket row. Line totals therefore agree with the basket to the kuruş.
        const db::ResultSet d = f.kf.db().execute(
            QStringLiteral("SELECT COUNT(*), SUM(ROUND(net_tutar * 100)), SUM(ROUND(kdvli_tutar * 100)), "
                           "SUM(ROUND(brut_tutar * 100)) FROM tb_siparisdetay WHERE cari_kodu = 'TB01'"),
            {});
        QCOMPARE(d.at(0, 0).toInt(), hepsi ? 4 : 3);
        QCOMPARE(d.at(0, 1).toLongLong(), net);
        QCOMPARE(d.at(0, 2).toLongLong(), kdvli);
        QCOMPARE(d.at(0, 3).toLongLong(), brut);
        // Sent rows leave the basket and the note is cleared. The failure test expects both to
        // stay.
        QCOMPARE(f.sepet().size(), hepsi ? 0 : 1);
        QVERIFY(f.sayfa->siparisNotu()->toPlainText().isEmpty());
    }

    // A send reads the basket once before its checks (a pending tick
    // included, the customer's reload included) and once more after an order.
    void sendReopensTheBasketOncePerStep_data() {
        // bekleyenTik ticks the row through the grid model only, without storing the tick. secili
        // says whether any row ends up ticked. acilis is the expected number of basket openings
        // during the send.
        QTest::addColumn<bool>("bekleyenTik");
        QTest::addColumn<bool>("secili");
        QTest::addColumn<int>("acilis");
        QTest::newRow("sent") << false << true << 2;
        QTest::newRow("sent, tick pending") << true << true << 2;
        QTest::newRow("nothing ticked: refused") << false << false << 1;
    }
    void sendReopensTheBasketOncePerStep() {
        QFETCH(bool, bekleyenTik);
        QFETCH(bool, secili);
        QFETCH(int, acilis);
        Gonderim f;
        // The row is stored ticked only in the plain "sent" case. Otherwise it is stored unticked,
        // and the pending case ticks it in the grid.
        f.satirEkle(A, 2, secili && !bekleyenTik ? 1 : 0);
        f.sayfa->actSepetOpenExecute();
        if (bekleyenTik) {
            GridModel* m = f.sayfa->grid()->model();
            // logicalIndex turns the grid column into the model column that setData needs.
            const int onay = f.sayfa->grid()->column(QStringLiteral("grdv_spt_onay"))->logicalIndex();
            QVERIFY(m->setData(m->index(0, onay), Qt::Checked, Qt::CheckStateRole));
        }
        // The opening count is taken after actSepetOpenExecute, so only the send's own openings
        // are measured.
        const int once = f.sayfa->acilisSayisi();
        f.main->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"))->click();
        QCOMPARE(f.msg.texts(), QStringList{secili ? kBasari : kSifir});
        // A successful send opens the basket twice, once before the checks and once after the
        // order. A refused one opens it once. The pending tick must be seen by that first opening,
        // because the send succeeds.
        QCOMPARE(f.sayfa->acilisSayisi() - once, acilis);
        QCOMPARE(f.siparisSayisi(), secili ? 1 : 0);
        QCOMPARE(f.sayfa->grid()->result()->rowCount(), secili ? 0 : 1);
    }

    // One press, one order: the button and its action are disabled while the
    // send runs, and a second press in the meantime starts nothing.
    void sendButtonDisabledWhileSending() {
        Gonderim f;
        f.satirEkle(A, 2, 1);
        auto* dugme = f.main->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"));
        auto* eylem = f.sayfa->findChild<QAction*>(QStringLiteral("actHemenSiparis"));
        bool kapaliydi = false;
        int derinlik = 0;
        // bilgiSirasinda runs while the information dialog is open, in the middle of the send.
        // derinlik counts how often a send gets that far.
        f.bilgiSirasinda = [&] {
            if (++derinlik > 1)
                return; // a second send reached the dialog: counted, not repeated
            // The button and the action must both be disabled at this moment.
            kapaliydi = !dugme->isEnabled() && !eylem->isEnabled();
            // A second send is tried twice over, once through the action and once through a direct
            // call. Neither may open a second dialog or make a second order.
            eylem->trigger();
            f.g->actHemenSiparisExecute();
        };
        f.gonder();
        QVERIFY(kapaliydi);
        QCOMPARE(f.bilgiSoruldu, 1);
        QCOMPARE(f.siparisSayisi(), 1);
        // Both are enabled again once the send has finished.
        QVERIFY(dugme->isEnabled());
        QVERIFY(eylem->isEnabled());
    }

    // The same send token answers the order made from it: a repeated call
    // (the answer of the first was lost) makes no second order and takes no
    // row ticked since.
    void sameTokenGivesTheSameOrder() {
        // No UI here: SiparisKaydet is called directly on the database.
        KatalogFixture kf;
        // ekle inserts one ticked row into the customer's basket for the given stock.
        const auto ekle = [&](const QString& stok) {
            kf.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                                  "kayit_id,sp_onay) VALUES ('TB01',:S,1,'H','',1,'TB01',1)"),
                   {{QStringLiteral("S"), stok}});
        };
        ekle(A);
        siparis::SiparisBasligi b;
        b.cariKodu = QStringLiteral("TB01");
        b.plasiyermi = QStringLiteral("H");
        b.terminalNo = 1;
        b.gonderenId = QStringLiteral("TB01");
        b.gonderimAnahtari = QStringLiteral("6c1f1f8e-0000-4000-8000-000000000001");
        // The first save takes row A.
        const qint64 ilk = siparis::SiparisKaydet(kf.db(), b);
        // Row B is ticked after the first save, so the repeated save with the same token must not
        // take it.
        ekle(B);
        const qint64 tekrar = siparis::SiparisKaydet(kf.db(), b);
        // The repeat returns the first order's number, leaves one order with one line, and keeps B
        // in the basket.
        QCOMPARE(tekrar, ilk);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt(), 1);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE cari_kodu = 'TB01'")).toInt(), 1);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = 'TB01'")).toString(), B);
        // Another token is another order.
        b.gonderimAnahtari = QStringLiteral("6c1f1f8e-0000-4000-8000-000000000002");
        // A new token makes a new order, and that order takes B.
        QVERIFY(siparis::SiparisKaydet(kf.db(), b) != ilk);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt(), 2);
    }

    // Nothing ticked reaching the server is refused and leaves no order.
    void nothingTickedMakesNoOrder() {
        KatalogFixture kf;
        // The only basket row has sp_onay 0.
        kf.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,terminal_no,sp_onay) "
                              "VALUES ('TB01',:S,1,'H',1,0)"),
               {{QStringLiteral("S"), A}});
        siparis::SiparisBasligi b;
        b.cariKodu = QStringLiteral("TB01");
        b.plasiyermi = QStringLiteral("H");
        b.terminalNo = 1;
        // The save throws a DbError. No order is written and the row stays in the basket.
        QVERIFY_THROWS_EXCEPTION(db::DbError, siparis::SiparisKaydet(kf.db(), b));
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt(), 0);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TB01'")).toInt(), 1);
    }

    // A send that failed keeps its token for the same selection, so the
    // next press can only find the order it may already have made; a
    // changed selection gets a new token.
    void failedSendKeepsItsToken() {
        Gonderim f;
        f.satirEkle(A, 2, 1);
        // satirEkle returns the row's key, which is used later to tick row C directly in the
        // table.
        const qint64 ikinci = f.satirEkle(C, 1, 0);
        QStringList anahtarlar;
        int cagri = 0;
        // The hook records each token. The first call fails with a connection error, and later
        // calls do the real save on dm.dbSirket.
        f.g->baglam().siparisKaydet = [&](const siparis::SiparisBasligi& b) -> qint64 {
            anahtarlar << b.gonderimAnahtari;
            if (++cagri == 1)
                throw db::DbError(QStringLiteral("Communication link failure"), QStringLiteral("08S01"), 0);
            return siparis::SiparisKaydet(f.dm.dbSirket, b);
        };
        // The first send shows kHata and the second one shows kBasari. Both carry the same,
        // non-empty token.
        f.gonder();
        f.gonder();
        QCOMPARE(f.msg.texts(), (QStringList{kHata, kBasari}));
        QCOMPARE(anahtarlar.size(), 2);
        QVERIFY(!anahtarlar.at(0).isEmpty());
        QCOMPARE(anahtarlar.at(1), anahtarlar.at(0));
        // After a success, and for another selection, a new token.
        f.kf.sql(QStringLiteral("UPDATE tb_sepet SET sp_onay = 1 WHERE inckeyno = %1").arg(ikinci));
        f.gonder();
        QCOMPARE(anahtarlar.size(), 3);
        QVERIFY(anahtarlar.at(2) != anahtarlar.at(0));
        QCOMPARE(f.siparisSayisi(), 2);
    }

    // The overdue-debt warning: only with the setting on and a debt due
    // longer than the days above the lower limit; the amount in Turkish format.
    void vadeKontrol_data() {
        // gunOnce is the number of days since the debt fell due. borc is the debt and odenen the
        // later payment. tutarMetni is the expected amount text, and an empty value means no
        // warning.
        QTest::addColumn<bool>("uyari");
        QTest::addColumn<int>("gunOnce");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("odenen");
        QTest::addColumn<QString>("tutarMetni");
        // 60 days overdue is past 30, and 12345.67 is above 100, so the warning shows the amount
        // with dot grouping and a comma decimal.
        QTest::newRow("overdue") << true << 60 << 12345.67 << 0.0 << "12.345,67";
        // The payment is subtracted: 12345.67 − 2000 = 10345.67, shown as 10.345,67.
        QTest::newRow("partly paid") << true << 60 << 12345.67 << 2000.0 << "10.345,67";
        QTest::newRow("warning off") << false << 60 << 12345.67 << 0.0 << "";
        // Only 10 days overdue, which is within the 30 allowed.
        QTest::newRow("not yet overdue") << true << 10 << 12345.67 << 0.0 << "";
        // 99.99 is below the lower limit of 100.
        QTest::newRow("below the lower limit") << true << 60 << 99.99 << 0.0 << "";
        // The payment clears the debt, so nothing is left to warn about.
        QTest::newRow("paid") << true << 60 << 12345.67 << 12345.67 << "";
    }
    void vadeKontrol() {
        QFETCH(bool, uyari);
        QFETCH(int, gunOnce);
        QFETCH(double, borc);
        QFETCH(double, odenen);
        QFETCH(QString, tutarMetni);
        Gonderim f;
        f.props.Vade_UyariSistemi = uyari;
        f.props.Vade_GecmisGun = 30;
        f.props.Vade_AltLimit = 100;
        // The setting's text, with its leading space, is appended after "TL Dir.".
        f.props.Vade_Mesaj = QStringLiteral(" Lütfen ödeyiniz.");
        // The first row is a debt dated 200 days back and due gunOnce days ago. The second row is
        // yesterday's payment of odenen.
        f.kf.sql(QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES "
                                "('TB01', date('now', '-200 days'), date('now', :G), :B, 0), "
                                "('TB01', date('now', '-1 days'), date('now', '-1 days'), 0, :O)"),
                 {{QStringLiteral("G"), QStringLiteral("-%1 days").arg(gunOnce)},
                  {QStringLiteral("B"), borc},
                  {QStringLiteral("O"), odenen}});
        // VadeKontrol is called on its own, without a send.
        f.g->VadeKontrol();
        if (tutarMetni.isEmpty()) {
            QVERIFY(f.msg.messages.isEmpty());
        } else {
            QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + tutarMetni +
                                                QStringLiteral(" TL Dir. Lütfen ödeyiniz.")});
            // The warning is shown with the uyDikkat kind.
            QCOMPARE(f.msg.messages.at(0).kind, int(uyDikkat));
        }
    }
};

PS_TEST(SiparisGondermeTest)
#include "siparisgonderme_test.moc"
