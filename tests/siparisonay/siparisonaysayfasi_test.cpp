/*
 * Drives the approval tab of the sales-support sheet over a queue built by KuyrukDb. Destek
 * replaces the sound player, the alert, order opening and the transfer with recorders. Tests fill
 * the queue, bring the approval tab forward, and press Yenile or run the tmrSiparisOnay timer
 * handler. They then read the grid, the recorded calls, the shown messages and the stored order
 * columns. dialogdaYap acts inside a modal dialog; it must be armed before the click that opens
 * the dialog, because its queued step only runs once that dialog's event loop spins.
 */
#include "app/core/db/dberror.h"
#include "app/core/grid/displayformat.h"
#include "app/ui/grid/gridmodel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/popup/sesoynatici.h"
#include "backoffice/core/siparisonay/sipariskilit.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "tests/siparisonay/kuyrukfixture.h"
#include "tests/support/sayfapenceresi.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// Records each resource name instead of playing it, so tests can count and inspect the sounds.
struct SayacSes : SesOynatici {
    QStringList calinan;
    void oynat(const QString& kaynakAdi) override { calinan << kaynakAdi; }
};

// The main window with the sales-support sheet over a queue the test fills;
// the sound, the alert and the two windows of other features are doubles.
struct KuyrukVerisi {
    // Bases are built in declaration order, so this database exists, with its old queue cleared,
    // before SayfaPenceresi's constructor receives its path.
    KuyrukDb k;
};

// The recorders keep what the page handed to each replaced service: played sounds, alerts as
// (message, header) pairs, opened order numbers and the lists sent for transfer. aktarimSirasinda,
// when set, runs inside the transfer so a test can observe it or make it fail.
struct Destek : KuyrukVerisi, SayfaPenceresi<TfrmSatisDestek> {
    SayacSes ses;
    QList<QPair<QString, QString>> uyarilar;
    QList<int> acilan;
    QList<QList<int>> aktarilan;
    std::function<void()> aktarimSirasinda;

    // Sets the logged-in user D01 and the login flag before ac() opens the main window with the
    // sheet.
    Destek() : SayfaPenceresi(k.t.path()) {
        user.KullaniciKodu = QStringLiteral("D01");
        user.KullaniciTipi = 2;
        flags.girisYapildi = true;
        // The page factory fills the sheet's Baglam. Every outward hook is a recorder, so no real
        // alert, order form or transfer runs.
        sayfaTanimla(QStringLiteral("tabSatisDestek"), [this](Baglam& b, TfrmListeMain&) {
            b.dbSirket = &dm.dbSirket;
            b.user = &user;
            b.ses = &ses;
            b.popupMessage = [this](const QString& m, const QString& a) { uyarilar.append({m, a}); };
            b.siparisAc = [this](int no) { acilan << no; };
            // The list is recorded before the hook runs, so it stays recorded even when the hook
            // throws.
            b.netsisAktar = [this](const QList<int>& n) {
                aktarilan << n;
                if (aktarimSirasinda)
                    aktarimSirasinda();
            };
        });
        ac();
        main->resize(1200, 700);
    }
    // Finds a child of the sheet by object name.
    template <typename T> T* w(const char* ad) const { return sayfa->findChild<T*>(QLatin1String(ad)); }
    void tikla(const char* ad) { w<QPushButton>(ad)->click(); }
    // Shows the sheet and then switches its inner tab control to the approval tab, which puts the
    // queue in view.
    void onayOnde() {
        main->showSheet(QStringLiteral("tabSatisDestek"));
        w<QTabWidget>("pgcSatisDestek")->setCurrentWidget(w<QWidget>("tabSiparisOnay"));
    }
    // Searches the grid's result set in data order for the order. It returns -1 when the last load
    // does not hold it, which tests use to prove that an order left the queue.
    int satir(int siparisNo) const {
        const auto r = sayfa->grid()->result();
        const int c = r->columnIndex(QStringLiteral("siparis_no"));
        for (int i = 0; i < r->rowCount(); ++i)
            if (r->at(i, c).toInt() == siparisNo)
                return i;
        return -1;
    }
    // Tests call this before any action that works on the focused order.
    void odakla(int siparisNo) { sayfa->grid()->setFocusedRow(satir(siparisNo)); }
    // Maps the data row to its view row before building the index, since sorting can place it
    // elsewhere. It then reads the given role as text; for example, ToolTipRole on kilitli gives
    // the lock reason.
    QString hucre(int siparisNo, const QString& alan, int rol = Qt::DisplayRole) const {
        GridView* g = sayfa->grid();
        const int kolon = g->columns().indexOf(g->columnByField(alan));
        return g->model()->index(g->model()->viewRow(satir(siparisNo)), kolon).data(rol).toString();
    }
};

// Runs `adim` on the modal dialog of that name once it is shown.
void dialogdaYap(const QString& ad, std::function<void(QDialog*)> adim) {
    // The zero-delay timer fires inside the event loop that the modal dialog runs, so the dialog
    // is already visible. The step runs on the first visible match, and the test fails if none is
    // open.
    QTimer::singleShot(0, [ad, adim] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == ad && d->isVisible()) {
                adim(d);
                return;
            }
        QFAIL("the dialog did not open");
    });
}

} // namespace

class SiparisOnaySayfasiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page: its controls, the grid's columns and footers, the lock
    // picture's hint and the state texts.
    void sayfaVeKolonlar() {
        // Three orders: one waiting, one failed (X) and one locked with a reason. s = {} resets to
        // the defaults so the third order is not also failed.
        Destek d;
        KuyrukDb::Siparis s;
        s.tutar = 1000.25;
        const int bekleyen = d.k.ekle(s);
        s.durum = QStringLiteral("X");
        s.tutar = 250.5;
        const int hatali = d.k.ekle(s);
        s = {};
        s.kilitli = QStringLiteral("E");
        s.kilitSebep = QStringLiteral("Vade aşımı");
        s.tutar = 10;
        const int kilitli = d.k.ekle(s);
        // Unticking chkKilit lets locked orders into the list; the end of the test ticks it again
        // to drop them.
        d.w<QCheckBox>("chkKilit")->setChecked(false);
        d.onayOnde();
        d.tikla("btnYenile");

        for (const char* kutu : {"chkSes", "chkMesaj"})
            QVERIFY(d.w<QCheckBox>(kutu)->isChecked());
        GridView* g = d.sayfa->grid();
        QCOMPARE(g->objectName(), QStringLiteral("grdSiparisOnayView"));
        // Counts hidden columns too, since KILIT_SEBEP is among them but not visible.
        QCOMPARE(g->columns().size(), 19);
        QVERIFY(!g->columnByField(QStringLiteral("KILIT_SEBEP"))->isVisible());
        QVERIFY(g->isMultiSelect());
        QCOMPARE(g->rowCount(), 3);
        // The order-number footer counts the rows: three orders give "3".
        QCOMPARE(g->footerText(QStringLiteral("siparis_no")), QStringLiteral("3"));
        // The expected total is read over both listed states: 1000.25 + 250.5 + 10 = 1260.75, as
        // the older orders were cleared.
        const double toplam = d.k.t
                                  .scalar(QStringLiteral("SELECT SUM(genel_toplam) FROM tb_siparis "
                                                         "WHERE onaylanmis IN ('H', 'X')"))
                                  .toDouble();
        QCOMPARE(g->footerText(QStringLiteral("genel_toplam")),
                 DisplayFormat(QStringLiteral("###,##0.00")).format(toplam));
        // The cell uses a pattern with a separate negative section, unlike the footer's pattern.
        QCOMPARE(d.hucre(bekleyen, QStringLiteral("genel_toplam")),
                 DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(1000.25));

        // The state column shows text for the code: H reads Beklemede and X reads Hata
        // Aktarılamadı.
        QCOMPARE(d.hucre(bekleyen, QStringLiteral("ONAYLANMIS")), QStringLiteral("Beklemede"));
        QCOMPARE(d.hucre(hatali, QStringLiteral("ONAYLANMIS")), QStringLiteral("Hata Aktarılamadı"));
        // s still holds the locked order's values, so its kilitSebep is the expected hint. The
        // waiting order has no hint.
        QCOMPARE(d.hucre(kilitli, QStringLiteral("kilitli"), Qt::ToolTipRole), s.kilitSebep);
        QCOMPARE(d.hucre(bekleyen, QStringLiteral("kilitli"), Qt::ToolTipRole), QString());
        GridModel* m = g->model();
        const int kilitKolonu = g->columns().indexOf(g->columnByField(QStringLiteral("kilitli")));
        // Only the locked row has an icon in the lock column; the waiting row's decoration is
        // null.
        QVERIFY(!m->index(m->viewRow(d.satir(kilitli)), kilitKolonu)
                     .data(Qt::DecorationRole)
                     .value<QIcon>()
                     .isNull());
        QVERIFY(m->index(m->viewRow(d.satir(bekleyen)), kilitKolonu)
                    .data(Qt::DecorationRole)
                    .value<QIcon>()
                    .isNull());

        // "Kilitliler Gelmesin" again: the locked order leaves the list.
        d.w<QCheckBox>("chkKilit")->setChecked(true);
        d.tikla("btnYenile");
        // Two rows are left: the waiting order and the failed one.
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(d.satir(kilitli), -1);
    }

    // Each row gives whether the approval tab is in front, whether the program is active, and
    // whether a notice is expected. The one silent case is the tab in front while the program is
    // active.
    void bildirim_data() {
        QTest::addColumn<bool>("onayOnde");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("bildirir");
        QTest::newRow("onay sayfası önde ve program etkin") << true << true << false;
        QTest::newRow("onay sayfası önde, program arkada") << true << false << true;
        QTest::newRow("başka sayfa önde") << false << true << true;
    }
    // Every refresh of a non-empty queue that is not in view plays the sound
    // and shows the alert for the newest order, and again on the next tick.
    void bildirim() {
        QFETCH(bool, onayOnde);
        QFETCH(bool, aktif);
        QFETCH(bool, bildirir);
        Destek d;
        // Two orders, the later one for B1004, so the alert must name that customer.
        d.k.ekle({});
        KuyrukDb::Siparis s;
        s.cari = QStringLiteral("B1004");
        d.k.ekle(s);
        if (onayOnde)
            d.onayOnde();
        else
            d.main->showSheet(QStringLiteral("tabSepet"));
        // Set directly, so the test needs no real change of focus.
        d.flags.uygulamaAktif = aktif;
        // Two ticks in a row: each tick notifies again, so the expected counts are 0 or 2.
        d.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        d.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        const int beklenen = bildirir ? 2 : 0;
        QCOMPARE(d.ses.calinan.size(), beklenen);
        QCOMPARE(d.uyarilar.size(), beklenen);
        if (bildirir) {
            QCOMPARE(d.ses.calinan.first(), QStringLiteral("ses_wav"));
            const QString isim =
                d.k.t.scalar(QStringLiteral("SELECT CARI_ISIM FROM tb_carisabit WHERE CARI_KOD = 'B1004'"))
                    .toString();
            // The message is the customer code followed by the name from tb_carisabit. The second
            // part is "2", matching the two waiting orders.
            QCOMPARE(d.uyarilar.last(),
                     qMakePair(QString(QStringLiteral("B1004 ") + isim), QStringLiteral("2")));
        }
    }

    // A click on the alert brings the approval page to the front.
    void uyariTiklaninca() {
        Destek d;
        d.main->showSheet(QStringLiteral("tabSepet"));
        d.w<QTabWidget>("pgcSatisDestek")->setCurrentWidget(d.w<QWidget>("tabIslemler"));
        // Called as a click on the alert would call it. It must switch both the main window's
        // sheet and the inner tab.
        d.sayfa->siparisOnayOneGetir();
        QCOMPARE(d.main->workArea()->currentWidget(), static_cast<QWidget*>(d.sayfa));
        QCOMPARE(d.w<QTabWidget>("pgcSatisDestek")->currentWidget(), d.w<QWidget>("tabSiparisOnay"));
    }

    // With "Ses" and "Mesaj" off nothing is told; an empty queue tells nothing.
    void sessizVeBos() {
        Destek d;
        // An empty queue: the tick tells nothing, even with both boxes ticked.
        d.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        QCOMPARE(d.ses.calinan.size() + d.uyarilar.size(), 0);
        d.k.ekle({});
        // Sound off and messages on gives one alert and no sound. With messages then off too, the
        // alert count stays at one.
        d.w<QCheckBox>("chkSes")->setChecked(false);
        d.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        QCOMPARE(d.ses.calinan.size(), 0);
        QCOMPARE(d.uyarilar.size(), 1);
        d.w<QCheckBox>("chkMesaj")->setChecked(false);
        d.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        QCOMPARE(d.uyarilar.size(), 1);
    }

    // A locked order is not opened; a free one opens in the order detail
    // with the main window's modal handlers detached, then the queue reopens.
    void siparisAc() {
        Destek d;
        const int serbest = d.k.ekle({});
        KuyrukDb::Siparis s;
        s.kilitli = QStringLiteral("E");
        const int kilitli = d.k.ekle(s);
        d.w<QCheckBox>("chkKilit")->setChecked(false);
        d.onayOnde();
        d.tikla("btnYenile");

        // For a locked order the open button shows a caution message, opens nothing and leaves the
        // modal handlers attached.
        d.odakla(kilitli);
        d.tikla("btnSiparisAc");
        QCOMPARE(d.msg.texts(), QStringList{QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...")});
        QCOMPARE(d.msg.messages.first().kind, int(uyDikkat));
        QVERIFY(d.acilan.isEmpty());
        QVERIFY(d.main->modalHandlers());

        bool ayrik = false;
        // The opener is replaced after construction through baglam(). It records the order, notes
        // whether the modal handlers were detached during the call, and approves the order so the
        // following reload drops it.
        d.sayfa->baglam().siparisAc = [&](int no) {
            d.acilan << no;
            ayrik = !d.main->modalHandlers();
            d.k.t.db().execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = :N"),
                               {{QStringLiteral("N"), db::ParamType::Integer, db::ParamDir::Input, no}});
        };
        d.odakla(serbest);
        // A double click on the row takes the same path as the open button.
        Q_EMIT d.sayfa->grid()->rowDoubleClicked(d.sayfa->grid()->focusedRow());
        QCOMPARE(d.acilan, QList<int>{serbest});
        QVERIFY(ayrik);
        QVERIFY(d.main->modalHandlers());
        // The order is gone and the handlers are attached again, so the queue was reloaded after
        // the form returned.
        QCOMPARE(d.satir(serbest), -1); // the queue was reopened
    }

    // The lock form: an empty password keeps it open without a word; a
    // lock is stored as a digest; a wrong password keeps the order locked;
    // the right one opens it. The caption follows the state.
    void kilitFormu() {
        Destek d;
        const int no = d.k.ekle({});
        d.w<QCheckBox>("chkKilit")->setChecked(false);
        d.onayOnde();
        d.tikla("btnYenile");
        d.odakla(no);

        QString baslik;
        // Armed before the lock button, since the form is modal and the click blocks until it
        // closes.
        dialogdaYap(QStringLiteral("TfrmSiparisKilit"), [&](QDialog* f) {
            baslik = f->windowTitle();
            QVERIFY(!f->findChild<QLineEdit*>(QStringLiteral("edtSiparisNo"))->isEnabled());
            // 200 characters are typed; the stored reason is checked below to be 150 long.
            f->findChild<QPlainTextEdit*>(QStringLiteral("mmSebep"))->setPlainText(QString(200, u'a'));
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
            // With an empty password, OK leaves the form open and shows no message.
            QVERIFY(f->isVisible()); // no password
            QVERIFY(d.msg.texts().isEmpty());
            QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("edtSifre")), QStringLiteral("Kilit1"));
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
        });
        d.tikla("btnKilitle");
        QCOMPARE(baslik, QStringLiteral("Sipariş Kilitle"));
        QCOMPARE(d.msg.texts(), QStringList{QStringLiteral("Sipariş İşleme Kilitlenmiştir..")});
        QCOMPARE(d.k.alan(no, QStringLiteral("kilitli")), QStringLiteral("E"));
        QCOMPARE(int(d.k.alan(no, QStringLiteral("kilit_aciklama")).size()), 150);
        QCOMPARE(d.k.alan(no, QStringLiteral("kilit_kullanici")), QStringLiteral("D01"));
        // The stored password differs from the typed text but still checks out through
        // KilitSifresiDogru.
        const QString kayitli = d.k.alan(no, QStringLiteral("kilit_sifre"));
        QVERIFY(kayitli != QLatin1String("Kilit1"));
        QVERIFY(siparisonay::KilitSifresiDogru(QStringLiteral("Kilit1"), kayitli));
        // The hint now shows the 150-character reason, proving the grid was reloaded after
        // locking.
        QCOMPARE(d.hucre(no, QStringLiteral("kilitli"), Qt::ToolTipRole), QString(150, u'a')); // reopened

        // Cleared so that the second round's list holds only its own two messages.
        d.msg.clear();
        d.odakla(no);
        dialogdaYap(QStringLiteral("TfrmSiparisKilit"), [&](QDialog* f) {
            baslik = f->windowTitle();
            auto* sifre = f->findChild<QLineEdit*>(QStringLiteral("edtSifre"));
            // The lower-case kilit1 is refused and the form stays open, so the check tells case
            // apart; the right password then unlocks.
            QTest::keyClicks(sifre, QStringLiteral("kilit1"));
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
            QVERIFY(f->isVisible());
            sifre->setText(QStringLiteral("Kilit1"));
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
        });
        d.tikla("btnKilitle");
        // The caption switched to unlocking because the order was locked.
        QCOMPARE(baslik, QStringLiteral("Sipariş Kilit Aç"));
        QCOMPARE(d.msg.texts(), (QStringList{QStringLiteral("Girdiğiniz şifre hatalı"),
                                             QStringLiteral("Sipariş Kilidi Açılmıştır..")}));
        QCOMPARE(d.k.alan(no, QStringLiteral("kilitli")), QStringLiteral("H"));
    }

    // The transfer gets the selected free orders only, with the refresh
    // timer stopped; the timer runs again afterwards and the queue is
    // refreshed. Nothing selected: the message, no transfer.
    void netsisAktar() {
        Destek d;
        const int a = d.k.ekle({});
        KuyrukDb::Siparis s;
        s.kilitli = QStringLiteral("E");
        const int kilitli = d.k.ekle(s);
        const int b = d.k.ekle({});
        d.w<QCheckBox>("chkKilit")->setChecked(false);
        d.onayOnde();
        d.tikla("btnYenile");
        // Started by hand so the test can see it stop during the transfer and run again
        // afterwards.
        QTimer* zamanlayici = d.main->timer(QStringLiteral("tmrSiparisOnay"));
        zamanlayici->start();
        QAction* aktar = d.sayfa->findChild<QAction*>(QStringLiteral("mmNetsisAktar"));
        QCOMPARE(aktar->text(), QStringLiteral("Netsis'e Aktar ve Yazdır"));

        // With nothing selected, the action only shows the message.
        d.sayfa->grid()->tableView()->clearSelection();
        aktar->trigger();
        QCOMPARE(d.msg.texts(),
                 QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
        QVERIFY(d.aktarilan.isEmpty());

        bool durmustu = false;
        // Inside the transfer, the hook records whether the timer was stopped and approves order
        // a, so the reload that follows must drop it.
        d.aktarimSirasinda = [&] {
            durmustu = !zamanlayici->isActive();
            d.k.t.db().execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = :N"),
                               {{QStringLiteral("N"), db::ParamType::Integer, db::ParamDir::Input, a}});
        };
        d.sayfa->grid()->tableView()->selectAll();
        aktar->trigger();
        // All three rows were selected, but only the free orders a and b go out, in one call. The
        // locked order stays listed.
        QCOMPARE(d.aktarilan, (QList<QList<int>>{{a, b}}));
        QVERIFY(durmustu);
        QVERIFY(zamanlayici->isActive());
        QCOMPARE(d.satir(a), -1);
        QVERIFY(d.satir(kilitli) >= 0);

        // A run that fails leaves the timer as it was and reports the error.
        d.aktarimSirasinda = [] { throw db::DbError(QStringLiteral("Netsis Uyari Mesajı: bağlantı yok")); };
        d.sayfa->grid()->tableView()->selectAll();
        QVERIFY_THROWS_EXCEPTION(db::DbError, aktar->trigger());
        QVERIFY(zamanlayici->isActive());

        // Only locked orders selected: no transfer, the queue is refreshed.
        d.aktarilan.clear();
        d.aktarimSirasinda = nullptr;
        d.sayfa->grid()->tableView()->clearSelection();
        // Selects just the locked row through the data-to-view row mapping, so no free order is
        // selected.
        d.sayfa->grid()->tableView()->selectionModel()->select(
            d.sayfa->grid()->model()->index(d.sayfa->grid()->model()->viewRow(d.satir(kilitli)), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        aktar->trigger();
        QVERIFY(d.aktarilan.isEmpty());
    }

    // "Hata  Göster" shows the failed order's error text and "Tekrar Dene"
    // puts it back to waiting; on a waiting order it does nothing.
    void hataGoster() {
        Destek d;
        const int bekleyen = d.k.ekle({});
        KuyrukDb::Siparis s;
        s.durum = QStringLiteral("X");
        s.hata = QStringLiteral("Stok kartı bulunamadı: ABC");
        const int hatali = d.k.ekle(s);
        d.onayOnde();
        d.tikla("btnYenile");
        QAction* goster = d.sayfa->findChild<QAction*>(QStringLiteral("HataGster1"));
        QCOMPARE(goster->text(), QStringLiteral("Hata  Göster"));

        d.odakla(bekleyen);
        // On a waiting order nothing opens. No dialogdaYap step is armed, so a modal form would
        // block here.
        goster->trigger(); // no window: a modal one would block here

        d.odakla(hatali);
        QString metin;
        // Reads the error text and presses Tekrar Dene, which sets the order back to H. The grid
        // then shows Beklemede, so the list was reloaded.
        dialogdaYap(QStringLiteral("TfrmHataAciklama"), [&](QDialog* f) {
            metin = f->findChild<QPlainTextEdit*>(QStringLiteral("memoHata"))->toPlainText();
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnTekrarDene")), Qt::LeftButton);
        });
        goster->trigger();
        QCOMPARE(metin, s.hata);
        QCOMPARE(d.k.alan(hatali, QStringLiteral("onaylanmis")), QStringLiteral("H"));
        QCOMPARE(d.hucre(hatali, QStringLiteral("ONAYLANMIS")), QStringLiteral("Beklemede"));
    }

    // Typing in the grid finds the first order whose cell in the focused
    // column starts with the typed text.
    void artimliArama() {
        Destek d;
        d.k.ekle({});
        KuyrukDb::Siparis s;
        s.cari = QStringLiteral("B1004");
        const int aranan = d.k.ekle(s);
        d.k.ekle({});
        // Shown so the view can take keyboard focus for the typed keys.
        d.main->show();
        d.onayOnde();
        d.tikla("btnYenile");
        GridView* g = d.sayfa->grid();
        GridTreeView* t = g->tableView();
        const int kolon = g->columns().indexOf(g->columnByField(QStringLiteral("cari_kodu")));
        // The current index starts on row 0 of the cari_kodu column, which is the column the typed
        // text is matched against.
        t->setCurrentIndex(g->model()->index(0, kolon));
        t->setFocus();
        QTest::keyClicks(t, QStringLiteral("B1004"));
        // Two orders carry B1001 and one carries B1004, so typing B1004 must land on that one.
        QCOMPARE(g->focusedRow(), d.satir(aranan));
    }

    // The large buttons: those without their window stay disabled; order
    // merging runs with the modal handlers detached.
    void islemler() {
        bool ayrik = false;
        Destek d;
        // The window is dropped and the page defined again with only the database and one handler.
        // The buttons that have no handler must then stay disabled.
        d.main.reset();
        d.sayfaTanimla(QStringLiteral("tabSatisDestek"), [&](TfrmSatisDestek::Baglam& b, TfrmListeMain&) {
            b.dbSirket = &d.dm.dbSirket;
            // The handler notes whether the modal handlers were detached, then throws. The
            // exception must leave the click method, and the handlers must still be reattached.
            b.islemler.insert(QStringLiteral("btnSipToIrs"), [&] {
                ayrik = !d.main->modalHandlers();
                throw std::runtime_error("form failed");
            });
        });
        d.ac();
        for (const char* ad : {"btnRobotKelime", "btnTamamlayiciUrun", "btnMuadilUrun", "btnSiparisKapatma",
                               "btnMarkaSiparisKapatma"})
            QVERIFY2(!d.w<QPushButton>(ad)->isEnabled(), ad);
        QVERIFY(d.w<QPushButton>("btnSipToIrs")->isEnabled());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, d.sayfa->btnSipToIrsClick());
        QVERIFY(ayrik);
        QVERIFY(d.main->modalHandlers());
    }
};

PS_TEST(SiparisOnaySayfasiTest)
#include "siparisonaysayfasi_test.moc"
