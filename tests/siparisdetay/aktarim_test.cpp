#include "app/core/db/dberror.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/siparisdetay/aktarimfixture.h"
#include "tests/support/testregistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <cstdlib>

namespace {

using K = AktarimFixture::Kalem;

int sayi(AktarimFixture& f, const QString& sql) {
    return f.scalar(sql).toInt();
}

// A staff member's process on a shared database: transfers the orders given
// (after the file `go` appears) and prints how many it transferred. With
// "kill" it ends the process right after the first ERP document is saved.
int aktaranSurec(const QStringList& args) {
    const QString dbYolu = args.value(0), go = args.value(1);
    const bool oldur = args.value(2) == QLatin1String("kill");
    const QDeadlineTimer bekle(60000);
    while (!go.isEmpty() && !QFile::exists(go) && !bekle.hasExpired())
        QThread::msleep(1);
    db::Database d(QStringLiteral("dbSirket"));
    d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dbYolu));
    d.open();
    netsis::EmbeddedOptions o;
    o.connector = [dbYolu](const netsis::CompanyLogin&) {
        return std::make_unique<orderdb::EmbeddedEngine>(dbYolu);
    };
    o.printFolder = QFileInfo(dbYolu).absolutePath();
    NetsisConnectionSettings s;
    s.companyDatabase = QStringLiteral("DEMOSIRKET");
    s.netsisUser = QStringLiteral("NETSIS");
    s.netsisPassword = QStringLiteral("netsis");
    NetsisIslemleri islemler(netsis::embeddedKernelFactory(o), s);
    TPropertiesFields props;
    props.SeriNo = QStringLiteral("A");
    TProgramUser user;
    user.KullaniciKodu = QStringLiteral("D0%1").arg(QCoreApplication::applicationPid() % 10);
    SiparisAktarimi::Baglam b{&d, &islemler, &props, &user, {}, 120, {}};
    if (oldur)
        b.belgeKaydedildi = [](int, const QString&) { std::_Exit(9); };
    SiparisAktarimi aktarim(b);
    int aktarilan = 0;
    try {
        for (const QString& no : args.mid(3)) {
            SiparisAktarimi::Istek istek;
            istek.siparisNo = no.toInt();
            istek.seri = props.SeriNo;
            istek.bas = false;
            if (aktarim.aktar(istek) != SiparisAktarimi::Sonuc::Atlandi)
                ++aktarilan;
        }
    } catch (const db::DbError& e) {
        QTextStream(stderr) << e.message() << u'\n';
        return 1;
    }
    QTextStream(stdout) << aktarilan;
    return 0;
}
PS_TEST_CHILD(siparisAktaranSurec, aktaranSurec)

} // namespace

class SiparisAktarimiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The selected orders become ERP sales orders with their lines, prices
    // and totals, are marked "E" with the ERP number, appear as open ERP
    // order lines and are printed; a second run changes nothing.
    void transferMarksOrdersAndWritesTheErpOrderOnce() {
        AktarimFixture f;
        const int a = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("TST-1"), 2, 100, {10}, 20},
                                                             K{QStringLiteral("TST-2"), 3, 50, {}, 10}});
        const int b = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 5, 10, {}, 20}});
        int mesgul = 0;
        SiparisAktarimi::Baglam bg = f.baglam();
        bg.mesgul = [&mesgul](bool on) { mesgul += on ? 1 : -1; };
        SiparisAktarimi aktarim(bg);
        f.mesajlar.answer(true);
        QVERIFY(aktarim.mmNetsisAktar({a, b}));
        QCOMPARE(f.mesajlar.questions,
                 QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")});
        QCOMPARE(f.mesajlar.texts(), QStringList());
        QCOMPARE(mesgul, 0);

        for (int no : {a, b}) {
            QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
            QCOMPARE(f.siparisAlani(no, QStringLiteral("entegre")).toString(), QStringLiteral("E"));
            QCOMPARE(f.siparisAlani(no, QStringLiteral("aktaran")).toString(), QStringLiteral("D01"));
            QVERIFY(f.siparisAlani(no, QStringLiteral("aktarim_kilidi")).isNull());
            const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
            QCOMPARE(belge.size(), 15);
            QCOMPARE(
                f.scalar(QStringLiteral("SELECT ACIKLAMA FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belge)),
                QVariant(QString::number(no)));
            QVERIFY(
                QFile::exists(QDir(f.printFolder()).filePath(QStringLiteral("6_%1_TDUZ.pdf").arg(belge))));
        }
        const QString belgeA = f.siparisAlani(a, QStringLiteral("entegre_no")).toString();
        // 2 x 100 less 10 % = 180 and 3 x 50 = 150; VAT 36 + 15.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT BRUTTUTAR FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belgeA)),
            QVariant(350.0));
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT GENELTOPLAM FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belgeA)),
            QVariant(381.0));
        QCOMPARE(f.scalar(QStringLiteral(
                              "SELECT GROUP_CONCAT(STOK_KODU || ':' || STHAR_GCMIK || ':' || STHAR_NF, ' ') "
                              "FROM (SELECT * FROM TBLSIPATRA WHERE FISNO = '%1' ORDER BY STRA_SIPKONT)")
                              .arg(belgeA))
                     .toString(),
                 QStringLiteral("TST-1:2.0:90.0 TST-2:3.0:50.0"));
        QCOMPARE(sayi(f, QStringLiteral(
                             "SELECT COUNT(*) FROM VW_ACIK_SIPARIS_KALEM WHERE STHAR_CARIKOD = 'TDUZ'")),
                 3);

        f.mesajlar.answer(true);
        QVERIFY(aktarim.mmNetsisAktar({a, b}));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 2);
        QCOMPARE(f.mesajlar.texts(), QStringList());
    }

    void nothingSelectedOrDeclinedTransfersNothing() {
        AktarimFixture f;
        const int a = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        SiparisAktarimi aktarim(f.baglam());
        QVERIFY(!aktarim.mmNetsisAktar({}));
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
        f.mesajlar.answer(false);
        QVERIFY(!aktarim.mmNetsisAktar({a}));
        QCOMPARE(f.siparisAlani(a, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 0);
    }

    // Locked orders and orders no longer waiting are skipped without a word.
    void lockedAndMarkedOrdersAreSkippedSilently() {
        AktarimFixture f;
        const int kilitli =
            f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}}, {}, QStringLiteral("E"));
        const int aktarilmis = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        f.db().execute(
            QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = %1").arg(aktarilmis));
        SiparisAktarimi aktarim(f.baglam());
        f.mesajlar.answer(true);
        QVERIFY(aktarim.mmNetsisAktar({kilitli, aktarilmis}));
        QCOMPARE(f.mesajlar.texts(), QStringList());
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 0);
        QCOMPARE(f.siparisAlani(kilitli, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
    }

    void noteAndStockCodeReachTheErp_data() {
        QTest::addColumn<int>("notUzunlugu");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QStringList>("ekler"); // Extra8, Extra9, Extra10 lengths
        QTest::addColumn<QString>("erpStok");
        QTest::newRow("250 characters, _K code")
            << 250 << QStringLiteral("ABC_K1") << QStringList{"100", "100", "50"} << QStringLiteral("ABC");
        QTest::newRow("empty note, plain code")
            << 0 << QStringLiteral("ABC") << QStringList{"", "", ""} << QStringLiteral("ABC");
    }
    void noteAndStockCodeReachTheErp() {
        QFETCH(int, notUzunlugu);
        QFETCH(QString, stok);
        QFETCH(QStringList, ekler);
        QFETCH(QString, erpStok);
        AktarimFixture f;
        QString notu;
        for (int i = 0; i < notUzunlugu; ++i)
            notu += QChar(u'a' + (i / 100));
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{stok, 1, 10}}, notu);
        SiparisAktarimi::Istek istek;
        istek.siparisNo = no;
        istek.seri = QStringLiteral("A");
        istek.bas = false;
        SiparisAktarimi aktarim(f.baglam());
        QCOMPARE(aktarim.aktar(istek), SiparisAktarimi::Sonuc::Aktarildi);
        const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
        QStringList uzunluklar;
        for (int n : {8, 9, 10}) {
            const QVariant v = f.scalar(
                QStringLiteral("SELECT ACIK%1 FROM TBLFATUEK WHERE FATIRSNO = '%2'").arg(n).arg(belge));
            uzunluklar << (v.toString().isEmpty() ? QString() : QString::number(v.toString().size()));
        }
        QCOMPARE(uzunluklar, ekler);
        if (notUzunlugu == 250)
            QCOMPARE(f.scalar(QStringLiteral("SELECT ACIK10 FROM TBLFATUEK WHERE FATIRSNO = '%1'").arg(belge))
                         .toString(),
                     QString(50, u'c'));
        QCOMPARE(f.scalar(QStringLiteral("SELECT STOK_KODU FROM TBLSIPATRA WHERE FISNO = '%1'").arg(belge))
                     .toString(),
                 erpStok);
    }

    // Condition pricing applies only to a customer with a condition code on a
    // branch that prices with conditions: its line takes the condition's
    // payment days; a plain customer's line has none.
    void conditionPricingOnlyForConditionCustomers() {
        AktarimFixture f;
        const int duz = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("TST-1"), 1, 100}});
        const int kosullu = f.siparisEkle(QStringLiteral("TKOS"), {K{QStringLiteral("TST-1"), 1, 100}});
        SiparisAktarimi aktarim(f.baglam());
        for (int no : {duz, kosullu}) {
            SiparisAktarimi::Istek istek;
            istek.siparisNo = no;
            istek.seri = QStringLiteral("A");
            istek.bas = false;
            aktarim.aktar(istek);
        }
        const auto odeGun = [&f](int no) {
            return f
                .scalar(QStringLiteral("SELECT STHAR_ODEGUN FROM TBLSIPATRA WHERE FISNO = '%1'")
                            .arg(f.siparisAlani(no, QStringLiteral("entegre_no")).toString()))
                .toInt();
        };
        QCOMPARE(odeGun(duz), 0);
        QCOMPARE(odeGun(kosullu), 45);
    }

    // A failing ERP call stops the run: the orders before it stay
    // transferred, the failing one waits again with the error text and no
    // claim, the ones after it are not touched; the user is told.
    void failureStopsTheRunAndLeavesTheOrderWaiting() {
        AktarimFixture f;
        const int once = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        const int hatali = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("YOK-1"), 1, 10}});
        const int sonra = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        SiparisAktarimi aktarim(f.baglam());
        f.mesajlar.answer(true);
        try {
            aktarim.mmNetsisAktar({once, hatali, sonra});
            QFAIL("the run must fail");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: 'YOK-1'"));
        }
        QCOMPARE(f.siparisAlani(once, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
        QCOMPARE(f.siparisAlani(hatali, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        QVERIFY(f.siparisAlani(hatali, QStringLiteral("aktarim_kilidi")).isNull());
        QCOMPARE(f.siparisAlani(hatali, QStringLiteral("HATAACK")).toString(),
                 QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: 'YOK-1'"));
        QCOMPARE(f.siparisAlani(sonra, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 1);
    }

    void kernelAndCompanyFailuresAreShown_data() {
        QTest::addColumn<bool>("kernelYok");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("hata");
        QTest::newRow("kernel") << true << QStringLiteral("NetopenX ayarları bulunamıyor...kütüphane yok")
                                << QStringLiteral("Netsis Uyari Mesajı: İşlem iptal edildi.");
        QTest::newRow("company") << false
                                 << QStringLiteral("Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı.")
                                 << QStringLiteral("Netsis Uyari Mesajı: Şirket açılmamış.");
    }
    void kernelAndCompanyFailuresAreShown() {
        QFETCH(bool, kernelYok);
        QFETCH(QString, mesaj);
        QFETCH(QString, hata);
        AktarimFixture f;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        NetsisConnectionSettings s = f.ayarlar();
        if (!kernelYok)
            s.netsisPassword = QStringLiteral("yanlis");
        NetsisIslemleri islemler(kernelYok ? netsis::KernelFactory([]() -> std::unique_ptr<netsis::IKernel> {
                                     throw db::DbError(QStringLiteral("kütüphane yok"));
                                 })
                                           : f.kernelFactory(),
                                 s);
        SiparisAktarimi::Baglam b = f.baglam();
        b.netsis = &islemler;
        SiparisAktarimi aktarim(b);
        f.mesajlar.answer(true);
        try {
            aktarim.mmNetsisAktar({no});
            QFAIL("the run must fail");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), hata);
        }
        QCOMPARE(f.mesajlar.texts().value(0), mesaj);
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
    }

    // A run that saved the ERP order and vanished before marking: once its
    // claim lapses, the next run marks the order with that ERP order instead
    // of making a second one; while the claim holds, others skip the order.
    void runKilledAfterSavingMakesNoSecondDocument() {
        AktarimFixture f;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                testreg::childArguments(QStringLiteral("siparisAktaranSurec"),
                                        {f.path(), QString(), QStringLiteral("kill"), QString::number(no)}));
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 9);
        const QString belge = f.scalar(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS")).toString();
        QVERIFY(!belge.isEmpty());
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));

        SiparisAktarimi::Istek istek;
        istek.siparisNo = no;
        istek.seri = QStringLiteral("A");
        istek.bas = false;
        QCOMPARE(SiparisAktarimi(f.baglam()).aktar(istek), SiparisAktarimi::Sonuc::Atlandi);
        SiparisAktarimi::Baglam b = f.baglam();
        b.talepSuresi = 0;
        QCOMPARE(SiparisAktarimi(b).aktar(istek), SiparisAktarimi::Sonuc::Isaretlendi);
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 1);
        QCOMPARE(f.siparisAlani(no, QStringLiteral("entegre_no")).toString(), belge);
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
    }

    // Two staff members transferring the same 20 orders at once make 20 ERP
    // orders, each order marked with its own.
    void twoStaffTransferringTogetherMakeOneDocumentPerOrder() {
        AktarimFixture f;
        QStringList nolar;
        for (int i = 0; i < 20; ++i)
            nolar << QString::number(
                f.siparisEkle(QStringLiteral("TDUZ"),
                              {K{QStringLiteral("ABC"), 1.0 + i, 10}, K{QStringLiteral("TST-2"), 1, 50}}));
        const QString go = QDir(f.printFolder()).filePath(QStringLiteral("basla"));
        std::vector<std::unique_ptr<QProcess>> surecler;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(),
                     testreg::childArguments(QStringLiteral("siparisAktaranSurec"),
                                             QStringList{f.path(), go, QString()} + nolar));
            QVERIFY(p->waitForStarted());
            surecler.push_back(std::move(p));
        }
        QFile basla(go);
        QVERIFY(basla.open(QIODevice::WriteOnly));
        basla.close();
        int toplam = 0;
        for (auto& p : surecler) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            toplam += p->readAllStandardOutput().toInt();
        }
        QCOMPARE(toplam, 20);
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 20);
        QCOMPARE(
            sayi(f, QStringLiteral("SELECT COUNT(*) FROM tb_siparis s JOIN TBLSIPAMAS m ON m.FATIRS_NO = "
                                   "s.entegre_no AND m.ACIKLAMA = CAST(s.siparis_no AS TEXT) WHERE "
                                   "s.onaylanmis = 'E'")),
            20);
    }
};

PS_TEST(SiparisAktarimiTest)
#include "aktarim_test.moc"
