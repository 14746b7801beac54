/*
 * Drives MusteriSecimi through the fixture's main window and checks what a customer change leaves
 * behind. It compares the session user's fields with VW_CARI and checks the name label, the status
 * panels, the lock announcements in the messenger, the ordered search, connection and check events
 * in `olaylar`, and which sheet ends up shown. Each lookup dialog is answered by rehberdeSec or
 * modaldaCalistir armed before the action is triggered, because the action blocks inside the modal
 * dialog. Data rows cover sales reps and customer users, the start-up steps, cancelled and failed
 * changes, and switching between linked accounts.
 */
#include "app/core/db/query.h"
#include "app/core/session/sifrekasasi.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/startup/programoturumu.h"
#include "ordering/ui/musteri/caripaneli.h"
#include "tests/musteri/musterifixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
// These are the two lock texts the messenger is expected to hold: kFatura for the invoice-locked
// B1002 and kTum for the fully locked B0902.
const QString kFatura = QStringLiteral("Müşteri Fatura işlemlerine kilitli");
const QString kTum = QStringLiteral("Müşteri Tüm işlemlere Kilitli");
}

// The change of the current customer, driven through the main window's actions.
class MusteriSecimiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A sales rep picks a customer in the lookup: every field of VW_CARI
    // reaches the session, the name bar and status bar show it, the lock is
    // announced alone and does not stop the change, then the checks follow.
    void temsilciMusteriDegistirir_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("mesaj");
        // An empty `mesaj` means no announcement at all.
        QTest::newRow("free") << "B1001" << QString();
        QTest::newRow("invoice lock B") << "B1002" << kFatura;
        QTest::newRow("total lock C") << "B0902" << kTum;
    }
    void temsilciMusteriDegistirir() {
        QFETCH(QString, kod);
        QFETCH(QString, mesaj);
        MusteriFrame f;
        // EkBilgi is appended to the name label, so lblMusteriAdi must read the customer name
        // followed by " (Merkez)".
        f.props.EkBilgi = QStringLiteral(" (Merkez)");
        // With the special aging on, the test expects the Yaslandirma event with the chosen code
        // and a visible aging tab.
        f.props.OzelYaslandirma = true;
        // The account statement as its sheet leaves it: rows and totals.
        auto* hareket = new GridView(QStringLiteral("grdCarihareketView"), f.main->sheet(QStringLiteral("tabFinans")));
        hareket->addColumns({{"grdCarihareketViewTarih", "Tarih", "X", 80}});
        auto rows = std::make_shared<db::ResultSet>(f.t.db().execute(QStringLiteral("SELECT 1 AS X UNION ALL SELECT 2")));
        hareket->setResult(rows);
        auto* bakiye = new QDoubleSpinBox(f.main->sheet(QStringLiteral("tabFinans")));
        bakiye->setObjectName(QStringLiteral("numBakiye"));
        bakiye->setRange(-1e9, 1e9);
        bakiye->setValue(1234.5);

        // The answer is armed before trigger because the lookup opens modally inside trigger, and
        // the timer fires from that dialog's loop.
        MusteriFrame::rehberdeSec(kod);
        f.main->action(QStringLiteral("ackCariSecim"))->trigger();

        const TProgramUser& u = f.user;
        QCOMPARE(u.CariKodu, kod);
        QCOMPARE(u.Cariisim, f.cariAlani(kod, QStringLiteral("cari_isim")).toString());
        QCOMPARE(u.CariAdres, f.cariAlani(kod, QStringLiteral("adres1")).toString());
        QCOMPARE(u.CariIl, f.cariAlani(kod, QStringLiteral("il")).toString());
        QCOMPARE(u.CariIlce, f.cariAlani(kod, QStringLiteral("ilce")).toString());
        QCOMPARE(u.CariTel, f.cariAlani(kod, QStringLiteral("tel1")).toString());
        QCOMPARE(u.Durumu, f.cariAlani(kod, QStringLiteral("cari_durumu")).toString());
        QCOMPARE(u.AyniCari, f.cariAlani(kod, QStringLiteral("AYNICARI")).toString());
        QCOMPARE(u.KargoLimitAktif, f.cariAlani(kod, QStringLiteral("IS_KARGOLIMIT")).toBool());
        QCOMPARE(u.KosulKodu, f.cariAlani(kod, QStringLiteral("KOSUL_KODU")).toString());
        QVERIFY(!u.Cariisim.isEmpty());

        QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("lblMusteriAdi"))->text(), u.Cariisim + QStringLiteral(" (Merkez)"));
        // There are five panels in a fixed order; the terminal is 1 because the default fixture is
        // the sales rep.
        QCOMPARE(f.statusTexts(), (QStringList{QStringLiteral("Cari Kodu : ") + kod, QStringLiteral("Müşteri Ünvanı : ") + u.Cariisim,
                                               QStringLiteral("Terminal No: 1"), QStringLiteral("K1 : ") + u.KosulKodu,
                                               QStringLiteral("Tel: ") + u.CariTel}));
        // There is exactly one message or none, and a lock message must be of kind uyDikkat.
        QCOMPARE(f.msg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (!mesaj.isEmpty())
            QCOMPARE(f.msg.messages.first().kind, int(uyDikkat));
        // Search cleared before the connection test; the refresh after loading
        // clears it again (no criteria); then the checks, in order.
        QCOMPARE(f.olaylar, (QStringList{QStringLiteral("temizle"), QStringLiteral("baglanti"), QStringLiteral("temizle"),
                                         QStringLiteral("VadeKontrol"), QStringLiteral("CekSenetUyari"),
                                         QStringLiteral("Yaslandirma:") + kod}));
        QCOMPARE(hareket->rowCount(), 0);
        QCOMPARE(bakiye->value(), 0.0);
        QTabWidget* finans = f.main->sheet(QStringLiteral("tabFinans"))->subPageControl();
        // The aging tab must be visible because OzelYaslandirma was switched on above.
        QVERIFY(finans->isTabVisible(finans->indexOf(finans->findChild<QWidget*>(QStringLiteral("tabYaslandirma")))));
    }

    // A cancelled lookup keeps the customer; a failed connection test ends
    // the change before the lookup.
    void degisimYapilmazsaMusteriKalir_data() {
        QTest::addColumn<bool>("baglanti");
        QTest::addColumn<QStringList>("olaylar");
        // The cancelled lookup still runs the two checks for the customer that stays; a lost
        // connection stops right after the connection test.
        QTest::newRow("lookup cancelled") << true
                                          << QStringList{"temizle", "baglanti", "VadeKontrol", "CekSenetUyari"};
        QTest::newRow("connection lost") << false << QStringList{"temizle", "baglanti"};
    }
    void degisimYapilmazsaMusteriKalir() {
        QFETCH(bool, baglanti);
        QFETCH(QStringList, olaylar);
        MusteriFrame f;
        // B1002 is loaded first so that the customer who stays carries an invoice lock. The events
        // and messages are then cleared, so only the change's own traces count.
        f.secim->MusteriYukle(QStringLiteral("B1002"), 1);
        f.olaylar.clear();
        f.msg.clear();
        f.baglantiVar = baglanti;
        int diyalog = 0;
        // QPointer nulls itself when the timer deletes itself after a dialog. When no dialog came,
        // the timer is still alive and is deleted at the end; deleting null is harmless.
        QPointer<QTimer> izleyici = MusteriFrame::modaldaCalistir([&diyalog](QWidget* w) {
            ++diyalog;
            w->close();
        });
        f.main->action(QStringLiteral("ackCariSecim"))->trigger();
        QCOMPARE(f.user.CariKodu, QStringLiteral("B1002"));
        // The dialog opens only when the connection test passed.
        QCOMPARE(diyalog, baglanti ? 1 : 0);
        QCOMPARE(f.olaylar, olaylar);
        // The announcement is about the customer that stays.
        QCOMPARE(f.msg.texts(), baglanti ? QStringList{kFatura} : QStringList());
        delete izleyici.data();  // the watcher of a dialog that never came
    }

    // The special aging, when its report has something to show, brings its sheet up.
    void ozelYaslandirmaSayfasiniAcar() {
        MusteriFrame f;
        f.props.OzelYaslandirma = true;
        QString soran;
        // Returning true says the report has something to show, so the finance sheet and its aging
        // tab must come up.
        f.secim->kancalar().YaslandirmaRaporu2 = [&soran](const QString& kod) {
            soran = kod;
            return true;
        };
        MusteriFrame::rehberdeSec(QStringLiteral("B1001"));
        f.main->action(QStringLiteral("ackCariSecim"))->trigger();
        QCOMPARE(soran, QStringLiteral("B1001"));
        QCOMPARE(f.main->workArea()->currentWidget()->objectName(), QStringLiteral("tabFinans"));
        QCOMPARE(f.main->sheet(QStringLiteral("tabFinans"))->subPageControl()->currentWidget()->objectName(),
                 QStringLiteral("tabYaslandirma"));
    }

    void baslangictaOzelYaslandirma_data() {
        QTest::addColumn<bool>("ozel");
        QTest::addColumn<bool>("kirmizi");
        QTest::addColumn<QString>("sayfa");
        // `sayfa` is the sheet expected to be current afterwards; empty means unchanged.
        QTest::newRow("first row due") << true << true << QStringLiteral("tabFinans");
        QTest::newRow("first row not due") << true << false << QString();
        QTest::newRow("setting off") << false << true << QString();
    }
    // The start-up step runs the special aging for the session's customer
    // only with the setting on, and brings its page up when it answers true.
    void baslangictaOzelYaslandirma() {
        QFETCH(bool, ozel);
        QFETCH(bool, kirmizi);
        QFETCH(QString, sayfa);
        MusteriFrame f;
        f.props.OzelYaslandirma = ozel;
        f.secim->MusteriYukle(QStringLiteral("B1001"), 1);
        QStringList soranlar;
        // The hook is replaced after the load, so soranlar records only the start-up step's call.
        f.secim->kancalar().YaslandirmaRaporu2 = [&](const QString& kod) {
            soranlar << kod;
            return kirmizi;
        };
        // Remembering the current sheet lets rows with an empty `sayfa` check that nothing moved.
        QWidget* onceki = f.main->workArea()->currentWidget();
        // The step must exist even without the session, since the fixture always calls
        // secim->installSteps().
        QVERIFY(f.main->steps().specialAging);
        f.main->steps().specialAging();
        QCOMPARE(soranlar, ozel ? QStringList{QStringLiteral("B1001")} : QStringList());
        QCOMPARE(f.main->workArea()->currentWidget()->objectName(),
                 sayfa.isEmpty() ? onceki->objectName() : sayfa);
    }

    // An unknown code after a real one is still taken as the code. Every text field is emptied
    // rather than kept from B1002, the cargo limit is false, the name panel keeps only its label,
    // and no lock is announced.
    void bilinmeyenKodBosAlanlarlaGecer() {
        MusteriFrame f;
        f.secim->MusteriYukle(QStringLiteral("B1002"), 1);
        f.secim->MusteriYukle(QStringLiteral("X9999"), 1);
        const TProgramUser& u = f.user;
        QCOMPARE(u.CariKodu, QStringLiteral("X9999"));
        for (const QString& alan : {u.Cariisim, u.CariAdres, u.CariIl, u.CariIlce, u.CariTel, u.Durumu, u.AyniCari, u.KosulKodu})
            QCOMPARE(alan, QString());
        QVERIFY(!u.KargoLimitAktif);
        QCOMPARE(f.main->statusPanel(1)->text(), QStringLiteral("Müşteri Ünvanı : "));
        f.secim->kilitDuyurusu();
        QVERIFY(f.msg.messages.isEmpty());
    }

    // What is shown is brought up to the new customer: the basket sheet
    // itself, else the search run again or cleared.
    void gorunenIsYenilenir_data() {
        QTest::addColumn<bool>("sepette");
        QTest::addColumn<bool>("kriter");
        QTest::addColumn<QStringList>("olaylar");
        QTest::addColumn<int>("sepetGosterimi");
        // With the basket shown, its sheet is shown once more and the search is untouched.
        // Otherwise the search runs again when there are criteria and is cleared when there are
        // none.
        QTest::newRow("basket shown") << true << true << QStringList() << 1;
        QTest::newRow("search with criteria") << false << true << QStringList{"bul"} << 0;
        QTest::newRow("search without criteria") << false << false << QStringList{"temizle"} << 0;
    }
    void gorunenIsYenilenir() {
        QFETCH(bool, sepette);
        QFETCH(bool, kriter);
        QFETCH(QStringList, olaylar);
        QFETCH(int, sepetGosterimi);
        MusteriFrame f;
        f.main->showSheet(sepette ? QStringLiteral("tabSepet") : QStringLiteral("tabArama"));
        // The counter is reset after showSheet, so only the refresh done by the load is counted.
        f.sayfa->gosterim = 0;
        f.kriterVar = kriter;
        f.secim->MusteriYukle(QStringLiteral("B1001"), 1);
        QCOMPARE(f.olaylar, olaylar);
        QCOMPARE(f.sayfa->gosterim, sepetGosterimi);
    }

    // A customer user switches only between accounts sharing its link code,
    // and only when more than one carries it and the setting is on.
    void bagliHesaplar_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("cokluCari");
        QTest::addColumn<bool>("secebilir");
        // B1001 shares its link code with other accounts, B1002's code is carried by it alone, and
        // B1005 has none.
        QTest::newRow("linked accounts") << "B1001" << true << true;
        QTest::newRow("link code of one account") << "B1002" << true << false;
        QTest::newRow("setting off") << "B1001" << false << false;
        QTest::newRow("no link code") << "B1005" << true << false;
    }
    void bagliHesaplar() {
        QFETCH(QString, cari);
        QFETCH(bool, cokluCari);
        QFETCH(bool, secebilir);
        MusteriFrame f(cari);
        f.props.CokluCari = cokluCari;
        // CokluCari is set before baslangicCariSecimi, which is the call the visibility and
        // enablement of the action are checked after.
        QVERIFY(f.secim->baslangicCariSecimi());
        QAction* a = f.main->action(QStringLiteral("ackCariSecim"));
        QCOMPARE(a->isVisible(), secebilir);
        QCOMPARE(a->isEnabled(), secebilir);
        if (!secebilir)
            return;
        // The linked accounts are the tb_carisabit rows with the user's AYNI_CARI, sorted by code.
        const QStringList bagli = f.kodlar(QStringLiteral("SELECT CARI_KOD FROM tb_carisabit WHERE AYNI_CARI = :A ORDER BY CARI_KOD"),
                                           {db::Param{QStringLiteral("A"), db::ParamType::String, db::ParamDir::Input, f.user.AyniCari}});
        QVERIFY(bagli.size() > 1);
        // The target is another linked account: the last one, or the first when the last is the
        // current customer. With three sorted codes and the current one last, the target is the
        // first.
        const QString hedef = bagli.last() == cari ? bagli.first() : bagli.last();
        QStringList listelenen;
        MusteriFrame::rehberdeSec(hedef, &listelenen);
        a->trigger();
        // The list is sorted because the dialog's order need not be code order; the lookup must
        // offer exactly the linked accounts.
        listelenen.sort();
        QCOMPARE(listelenen, bagli);
        QCOMPARE(f.user.CariKodu, hedef);
        QCOMPARE(f.user.Cariisim, f.cariAlani(hedef, QStringLiteral("cari_isim")).toString());
        // No announcement and no checks on this road.
        QCOMPARE(f.olaylar, (QStringList{QStringLiteral("temizle"), QStringLiteral("baglanti"), QStringLiteral("temizle")}));
    }

    void musteriKullanicisiCokluCariKapaliykenHicbirSeyOlmaz() {
        MusteriFrame f(QStringLiteral("B1001"));
        f.props.CokluCari = false;
        // With the setting off, the handler still clears the search and tests the connection, but
        // it opens no lookup and keeps the customer.
        f.secim->ackCariSecimExecute();
        QCOMPARE(f.user.CariKodu, QStringLiteral("B1001"));
        QCOMPARE(f.olaylar, (QStringList{QStringLiteral("temizle"), QStringLiteral("baglanti")}));
    }

    // Start-up: the rep's customer is fully loaded, so its lock is known and
    // announced once; the quick list shows with its setting; cancelling ends.
    void temsilciBaslangici_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("hizliCari");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("invoice lock, quick list") << "B1002" << true << QStringList{kFatura};
        QTest::newRow("total lock, no quick list") << "B0902" << false << QStringList{kTum};
        QTest::newRow("free") << "B1001" << true << QStringList();
        // An empty code cancels the lookup, so chooseCustomer must report false.
        QTest::newRow("cancelled") << QString() << true << QStringList();
    }
    void temsilciBaslangici() {
        QFETCH(QString, kod);
        QFETCH(bool, hizliCari);
        QFETCH(QStringList, mesajlar);
        // The session's own steps are installed too, as in the program.
        MusteriFrame f(QString(), true);
        f.props.SepetRehber_HizliCari = hizliCari;
        MusteriFrame::rehberdeSec(kod);
        const bool devam = f.main->steps().chooseCustomer();
        QCOMPARE(devam, !kod.isEmpty());
        if (!devam)
            return;
        QCOMPARE(f.user.CariKodu, kod);
        QCOMPARE(f.user.Durumu, f.cariAlani(kod, QStringLiteral("cari_durumu")).toString());
        QCOMPARE(f.main->statusPanel(0)->text(), QStringLiteral("Cari Kodu : ") + kod);
        // The lock is announced once, after the choice, and the quick panel follows
        // SepetRehber_HizliCari.
        f.main->steps().rightsAndLocks();
        QCOMPARE(!f.secim->cariPaneli()->isHidden(), hizliCari);
        QCOMPARE(f.msg.texts(), mesajlar);
    }

    // A customer user: the login loads the account, the invoice lock text
    // follows the rights when the setting asks for it.
    void musteriBaslangici_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("faturaKilit");
        QTest::addColumn<bool>("mesaj");
        QTest::newRow("invoice lock, setting on") << "B1002" << true << true;
        QTest::newRow("invoice lock, setting off") << "B1002" << false << false;
        // FaturaMesaj is expected only for the invoice-locked customer with FaturaKilit on; the
        // fully locked and free customers get nothing.
        QTest::newRow("total lock") << "B1003" << true << false;
        QTest::newRow("free") << "B1001" << true << false;
    }
    void musteriBaslangici() {
        QFETCH(QString, cari);
        QFETCH(bool, faturaKilit);
        QFETCH(bool, mesaj);
        MusteriFrame f(cari, true);
        // The settings change after construction but before the steps run, so the steps see them.
        f.props.FaturaKilit = faturaKilit;
        f.props.FaturaMesaj = QStringLiteral("Faturalarınız kilitli, muhasebe ile görüşünüz.");
        QVERIFY(f.main->steps().chooseCustomer());
        f.main->steps().rightsAndLocks();
        QCOMPARE(f.msg.texts(), mesaj ? QStringList{f.props.FaturaMesaj} : QStringList());
        // The quick panel stays hidden for a customer user even though the fixture sets
        // SepetRehber_HizliCari.
        QVERIFY(f.secim->cariPaneli()->isHidden());
    }

    void musteriBilgileriPenceresi() {
        MusteriFrame f;
        f.secim->MusteriYukle(QStringLiteral("B1001"), 1);
        QAction* a = f.main->action(QStringLiteral("actMusteriBilgileri"));
        // The action is enabled by hand because no rights step runs in this test.
        a->setEnabled(true);
        QStringList gorulen;
        QString baslik;
        MusteriFrame::modaldaCalistir([&](QWidget* w) {
            baslik = w->windowTitle();
            for (const char* m : {"memUnvan", "memAdres", "memILILCE", "memTel"}) {
                auto* memo = w->findChild<QPlainTextEdit*>(QLatin1String(m));
                // A missing or editable memo is recorded as "<yok>", so a failing comparison shows
                // which position was wrong.
                gorulen << (memo && memo->isReadOnly() ? memo->toPlainText() : QStringLiteral("<yok>"));
            }
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
        });
        a->trigger();
        const TProgramUser& u = f.user;
        QCOMPARE(baslik, QStringLiteral("Müşteri Bilgileri"));
        QCOMPARE(gorulen, (QStringList{u.Cariisim, u.CariAdres, u.CariIl + QStringLiteral(" / ") + u.CariIlce, u.CariTel}));
    }
};

// The class is registered with the test runner; the moc include supplies the meta-object code for
// a Q_OBJECT class declared in a .cpp file.
PS_TEST(MusteriSecimiTest)
#include "musterisecimi_test.moc"
