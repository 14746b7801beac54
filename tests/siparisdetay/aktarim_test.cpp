/*
 * Checks that SiparisAktarimi turns waiting orders into ERP sales orders. AktarimFixture provides
 * one database with customers, stock and ERP tables. siparisEkle creates waiting orders, and
 * baglam() assembles the context of database, ERP operations, settings, user and hooks.
 * mmNetsisAktar asks once and then transfers a list of orders. aktar handles a single Istek and
 * reports Aktarildi, Atlandi or Isaretlendi. Two tests launch aktaranSurec as separate processes
 * on the same database file: one killed right after it saves a document, and two competing over
 * the same 20 orders.
 */
#include "app/core/common/money.h"
#include "app/core/db/dberror.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/sepet/sepetsorgulari.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "tests/siparisdetay/aktarimfixture.h"
#include "tests/support/testregistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QUuid>
#include <cstdlib>

namespace {

using K = AktarimFixture::Kalem;

// Reads a single COUNT-style value as an int.
int sayi(AktarimFixture& f, const QString& sql) {
    return f.scalar(sql).toInt();
}

// A staff member's process on a shared database: transfers the orders given
// (after the file `go` appears) and prints how many it transferred. With
// "kill" it ends the process right after the first ERP document is saved.
int aktaranSurec(const QStringList& args) {
    const QString dbYolu = args.value(0), go = args.value(1);
    const bool oldur = args.value(2) == QLatin1String("kill");
    // Polls every millisecond for up to 60 s, so that two processes can be released together by
    // creating one file.
    const QDeadlineTimer bekle(60000);
    while (!go.isEmpty() && !QFile::exists(go) && !bekle.hasExpired())
        QThread::msleep(1);
    // Each process opens its own connection to the shared file, so the processes share nothing but
    // the database.
    db::Database d(QStringLiteral("dbSirket"));
    d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dbYolu));
    d.open();
    netsis::EmbeddedOptions o;
    // ERP logins open the same file, so the ERP documents land in the same database as the orders.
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
    // The user code comes from the last digit of the process id.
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
            // Skipped orders are not counted, so the counts of two competing processes must add up
            // to the number of orders.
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
// Registers the child under the name that the tests pass to testreg::childArguments.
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
        // Order a holds TST-1, 2 × 100 with a 10 % discount and 20 % VAT, and TST-2, 3 × 50 with
        // 10 % VAT. These figures give the amounts checked below.
        const int a = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("TST-1"), 2, 100, {10}, 20},
                                                             K{QStringLiteral("TST-2"), 3, 50, {}, 10}});
        const int b = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 5, 10, {}, 20}});
        int mesgul = 0;
        SiparisAktarimi::Baglam bg = f.baglam();
        // mesgul adds one for each busy-on and subtracts one for each busy-off, so zero means
        // every "on" was matched by an "off".
        bg.mesgul = [&mesgul](bool on) { mesgul += on ? 1 : -1; };
        SiparisAktarimi aktarim(bg);
        f.mesajlar.answer(true);
        QVERIFY(aktarim.mmNetsisAktar({a, b}));
        // A single confirmation covers the whole list, and a successful run shows no text.
        QCOMPARE(f.mesajlar.questions,
                 QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")});
        QCOMPARE(f.mesajlar.texts(), QStringList());
        QCOMPARE(mesgul, 0);

        for (int no : {a, b}) {
            QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
            QCOMPARE(f.siparisAlani(no, QStringLiteral("entegre")).toString(), QStringLiteral("E"));
            QCOMPARE(f.siparisAlani(no, QStringLiteral("aktaran")).toString(), QStringLiteral("D01"));
            // After a successful transfer the claim column is cleared.
            QVERIFY(f.siparisAlani(no, QStringLiteral("aktarim_kilidi")).isNull());
            const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
            // ACIKLAMA holds the order number as text, linking the ERP document back to its order.
            QCOMPARE(belge.size(), 15);
            QCOMPARE(
                f.scalar(QStringLiteral("SELECT ACIKLAMA FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belge)),
                QVariant(QString::number(no)));
            // Each document is printed as a PDF in the print folder, named after the document and
            // the customer.
            QVERIFY(
                QFile::exists(QDir(f.printFolder()).filePath(QStringLiteral("6_%1_TDUZ.pdf").arg(belge))));
        }
        const QString belgeA = f.siparisAlani(a, QStringLiteral("entegre_no")).toString();
        // 2 x 100 less 10 % = 180 and 3 x 50 = 150; VAT 36 + 15.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT BRUTTUTAR FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belgeA)),
            QVariant(350.0));
        // 381 is the net of 330 (180 + 150) plus VAT of 51.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT GENELTOPLAM FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belgeA)),
            QVariant(381.0));
        // The lines come in order, as code:quantity:net unit price, and TST-1's 90 is 100 less 10
        // %.
        QCOMPARE(f.scalar(QStringLiteral(
                              "SELECT GROUP_CONCAT(STOK_KODU || ':' || STHAR_GCMIK || ':' || STHAR_NF, ' ') "
                              "FROM (SELECT * FROM TBLSIPATRA WHERE FISNO = '%1' ORDER BY STRA_SIPKONT)")
                              .arg(belgeA))
                     .toString(),
                 QStringLiteral("TST-1:2.0:90.0 TST-2:3.0:50.0"));
        // Three open lines in total: two from a and one from b.
        QCOMPARE(sayi(f, QStringLiteral(
                             "SELECT COUNT(*) FROM VW_ACIK_SIPARIS_KALEM WHERE STHAR_CARIKOD = 'TDUZ'")),
                 3);

        f.mesajlar.answer(true);
        // The second run returns true but makes no document and shows nothing, because both orders
        // are already marked.
        QVERIFY(aktarim.mmNetsisAktar({a, b}));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 2);
        QCOMPARE(f.mesajlar.texts(), QStringList());
    }

    void nothingSelectedOrDeclinedTransfersNothing() {
        AktarimFixture f;
        const int a = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        SiparisAktarimi aktarim(f.baglam());
        // An empty list returns false after asking the user to select rows.
        QVERIFY(!aktarim.mmNetsisAktar({}));
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
        f.mesajlar.answer(false);
        // A declined confirmation returns false, and the order stays waiting with "H".
        QVERIFY(!aktarim.mmNetsisAktar({a}));
        QCOMPARE(f.siparisAlani(a, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 0);
    }

    // Locked orders and orders no longer waiting are skipped without a word.
    void lockedAndMarkedOrdersAreSkippedSilently() {
        AktarimFixture f;
        // The fourth argument sets up this order as locked. It must be skipped and remain at "H".
        const int kilitli =
            f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}}, {}, QStringLiteral("E"));
        const int aktarilmis = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        f.db().execute(
            QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = %1").arg(aktarilmis));
        SiparisAktarimi aktarim(f.baglam());
        f.mesajlar.answer(true);
        // The run still reports success although it transferred nothing.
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
        // A 250-character note is split 100, 100 and 50 over the three extra fields, and the _K1
        // part of the stock code does not reach the ERP.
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
        // The note is 100 'a's, then 100 'b's, then 'c's, so each field's content shows where the
        // note was split.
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
            // An empty field is recorded as an empty string, and any other field as its length.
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

    // A basket row as the basket prices it, sent as an order and transferred:
    // the ERP line carries the price and net the basket showed, and the
    // basket, the order and the ERP document total the same to the kuruş.
    void basketPriceReachesTheErpLine_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("cep");
        // iskontolar holds the customer's seven discount rates. cep is the pocket discount on the
        // basket row.
        QTest::addColumn<QList<double>>("iskontolar"); // the customer's seven discounts
        QTest::addColumn<double>("brut");              // the price the six discounts apply to
        QTest::addColumn<double>("netFiyat");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("genel");
        // TST-1 lists at 100, TKOS's condition price is 80: 80 x 0.90 x 0.95
        // x 0.975 (seventh) x 0.97 (pocket) = 64.6893; 7 of them 452.8251,
        // 452.83 with 90.57 VAT (20 %).
        QTest::newRow("condition price")
            << "TKOS" << "TST-1" << 7.0 << 3.0 << QList<double>{10, 5, 0, 0, 0, 0, 2.5} << 80.0 << 64.6893
            << 452.83 << 543.40;
        // 50 less 33.33 % is 33.335 a piece: 10 of them 333.35 (not 10 x
        // 33.34), with 33.34 VAT (10 %).
        QTest::newRow("half a kuruş in the unit price")
            << "TDUZ" << "TST-2" << 10.0 << 0.0 << QList<double>{33.33, 0, 0, 0, 0, 0, 0} << 50.0 << 33.335
            << 333.35 << 366.69;
    }
    void basketPriceReachesTheErpLine() {
        QFETCH(QString, cari);
        QFETCH(QString, stok);
        QFETCH(double, miktar);
        QFETCH(double, cep);
        QFETCH(QList<double>, iskontolar);
        AktarimFixture f;
        const auto p = [](const char* ad, const QVariant& v) {
            return db::Param{QLatin1String(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
        };
        // p builds an input parameter whose type is taken from its value.
        db::ParamList isk{p("CARI", cari)};
        // Fills I1..I7 from the list, and QList::value gives 0 for any missing entry.
        for (int i = 0; i < 7; ++i)
            isk << p(QStringLiteral("I%1").arg(i + 1).toLatin1().constData(), iskontolar.value(i));
        f.db().execute(QStringLiteral("INSERT INTO TB_ISKONTO (CARI_KOD, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7) "
                                      "VALUES (:CARI, :I1, :I2, :I3, :I4, :I5, :I6, :I7)"),
                       isk);
        // One ticked basket row for representative P01 on terminal 1, carrying the pocket
        // discount.
        f.db().execute(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                      "terminal_no, cep_isk, kayit_id, sp_onay) VALUES (:CARI, :STOK, :MIKTAR, 'E', "
                                      "'P01', 1, :CEP, 'P01', 1)"),
                       {p("CARI", cari), p("STOK", stok), p("MIKTAR", miktar), p("CEP", cep)});

        sepet::SepetSorgulari sepet(f.db());
        // Opens the basket as the same representative and terminal, so the row inserted above is
        // the one priced.
        sepet.ac({cari, QStringLiteral("E"), QStringLiteral("P01"), 1, true});
        const db::ResultSet& satirlar = *sepet.sonuc();
        QCOMPARE(satirlar.rowCount(), 1);
        QTEST(satirlar.at(0, satirlar.columnIndex(QStringLiteral("NETTOPLAM"))).toDouble(), "net");
        QTEST(satirlar.at(0, satirlar.columnIndex(QStringLiteral("KDVLINETTOPLAM"))).toDouble(), "genel");
        // The basket's own grand total, rounded to money, must equal the row's total with VAT.
        QTEST(money::roundMoney(sepet.toplamlar().genelToplam()), "genel");

        siparis::SiparisBasligi b;
        b.cariKodu = cari;
        b.plasiyermi = QStringLiteral("E");
        b.plasiyerKodu = QStringLiteral("P01");
        b.terminalNo = 1;
        b.gonderenId = QStringLiteral("P01");
        b.subeKodu = QStringLiteral("1");
        b.depoKodu = 1;
        // A fresh token makes this save a new order.
        b.gonderimAnahtari = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const int no = int(siparis::SiparisKaydet(f.db(), b));
        QTEST(f.siparisAlani(no, QStringLiteral("genel_toplam")).toDouble(), "genel");
        // The order line keeps the price the discounts apply to: 80 for TKOS, not the list price
        // of 100.
        QTEST(f.scalar(QStringLiteral("SELECT brutfiyat FROM tb_siparisdetay WHERE siparis_no = %1").arg(no))
                  .toDouble(),
              "brut");

        SiparisAktarimi aktarim(f.baglam());
        SiparisAktarimi::Istek istek;
        istek.siparisNo = no;
        istek.seri = QStringLiteral("A");
        istek.bas = false;
        // The result is not compared here: a non-empty entegre_no is taken as proof that the
        // transfer ran.
        aktarim.aktar(istek);
        const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
        QVERIFY(!belge.isEmpty());
        const auto erp = [&f, &belge](const char* sql) {
            return f.scalar(QString::fromLatin1(sql).arg(belge)).toDouble();
        };
        QTEST(erp("SELECT STHAR_BF FROM TBLSIPATRA WHERE FISNO = '%1'"), "brut");
        QTEST(erp("SELECT STHAR_NF FROM TBLSIPATRA WHERE FISNO = '%1'"), "netFiyat");
        // The ERP net is the gross total minus the sales discount.
        QTEST(erp("SELECT BRUTTUTAR - SAT_ISKT FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'"), "net");
        QTEST(erp("SELECT GENELTOPLAM FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'"), "genel");
        // The ERP gross must equal the order's brut_toplam.
        QCOMPARE(erp("SELECT BRUTTUTAR FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'"),
                 f.siparisAlani(no, QStringLiteral("brut_toplam")).toDouble());
    }

    // Condition pricing applies only to a customer with a condition code on a
    // branch that prices with conditions: its line is read back with the
    // conditions and takes the condition's kind, payment days and due date;
    // otherwise the line is read plainly and has neither.
    void conditionPricingOnlyForConditionCustomers_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("subeKosullu");
        QTest::addColumn<int>("turKodu");
        QTest::addColumn<int>("odeGun");
        QTest::addColumn<bool>("vadeli");
        QTest::newRow("condition customer, branch with conditions") << "TKOS" << "E" << 2 << 45 << true;
        QTest::newRow("customer without condition code") << "TDUZ" << "E" << 1 << 0 << false;
        QTest::newRow("branch without condition pricing") << "TKOS" << "H" << 1 << 0 << false;
    }
    void conditionPricingOnlyForConditionCustomers() {
        QFETCH(QString, cari);
        QFETCH(QString, subeKosullu);
        AktarimFixture f;
        // Branch 1's parameter row is set to "E" or "H" in the column that switches condition
        // pricing on or off.
        f.db().execute(QStringLiteral("UPDATE TBLSFATUPRM SET C_YEDEK16 = :K WHERE SUBE_KODU = 1"),
                       {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, subeKosullu}});
        // One TST-1 at 100, so STHAR_BF can be checked as 100 in every case.
        const int no = f.siparisEkle(cari, {K{QStringLiteral("TST-1"), 1, 100}});
        SiparisAktarimi aktarim(f.baglam());
        SiparisAktarimi::Istek istek;
        istek.siparisNo = no;
        istek.seri = QStringLiteral("A");
        istek.bas = false;
        QCOMPARE(aktarim.aktar(istek), SiparisAktarimi::Sonuc::Aktarildi);
        const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
        const auto alan = [&f, &belge](const char* kolon) {
            return f.scalar(QStringLiteral("SELECT %1 FROM TBLSIPATRA WHERE FISNO = '%2'")
                                .arg(QLatin1String(kolon), belge));
        };
        // With conditions the line gets kind 2, 45 payment days and a due date. Otherwise it gets
        // kind 1, 0 days and no due date.
        QTEST(alan("STHAR_KOD1").toInt(), "turKodu");
        QTEST(alan("STHAR_ODEGUN").toInt(), "odeGun");
        QTEST(!alan("VADE_TARIHI").isNull(), "vadeli");
        QCOMPARE(alan("STHAR_BF").toDouble(), 100.0); // the order's price, conditions or not
    }

    // A failing ERP call stops the run: the orders before it stay
    // transferred, the failing one waits again with the error text and no
    // claim, the ones after it are not touched; the user is told.
    void failureStopsTheRunAndLeavesTheOrderWaiting() {
        AktarimFixture f;
        const int once = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        // YOK-1 has no stock card, so the ERP call for this order fails.
        const int hatali = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("YOK-1"), 1, 10}});
        const int sonra = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        SiparisAktarimi aktarim(f.baglam());
        f.mesajlar.answer(true);
        try {
            // The DbError comes out of mmNetsisAktar. QFAIL is reached only if nothing was thrown.
            aktarim.mmNetsisAktar({once, hatali, sonra});
            QFAIL("the run must fail");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: 'YOK-1'"));
        }
        // The first order stays transferred, and only its document exists.
        QCOMPARE(f.siparisAlani(once, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
        QCOMPARE(f.siparisAlani(hatali, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        // The failing order is waiting again with no claim, and HATAACK holds the same text as the
        // exception. The third order was not touched.
        QVERIFY(f.siparisAlani(hatali, QStringLiteral("aktarim_kilidi")).isNull());
        QCOMPARE(f.siparisAlani(hatali, QStringLiteral("HATAACK")).toString(),
                 QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: 'YOK-1'"));
        QCOMPARE(f.siparisAlani(sonra, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 1);
    }

    void kernelAndCompanyFailuresAreShown_data() {
        // kernelYok makes the kernel factory throw. Otherwise the company login uses a wrong
        // password. mesaj is the first text shown, and hata is the exception text.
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
        // This factory throws before any kernel exists, and its text ends the message shown.
        NetsisIslemleri islemler(kernelYok ? netsis::KernelFactory([]() -> std::unique_ptr<netsis::IKernel> {
                                     throw db::DbError(QStringLiteral("kütüphane yok"));
                                 })
                                           : f.kernelFactory(),
                                 s);
        SiparisAktarimi::Baglam b = f.baglam();
        // Only the ERP operations in the context are replaced, and everything else comes from the
        // fixture.
        b.netsis = &islemler;
        SiparisAktarimi aktarim(b);
        f.mesajlar.answer(true);
        try {
            aktarim.mmNetsisAktar({no});
            QFAIL("the run must fail");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), hata);
        }
        // The user sees mesaj while the caller receives hata, and the order stays at "H".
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
        // An empty go makes the child start at once, and "kill" ends it right after the document
        // is saved.
        p.start(QCoreApplication::applicationFilePath(),
                testreg::childArguments(QStringLiteral("siparisAktaranSurec"),
                                        {f.path(), QString(), QStringLiteral("kill"), QString::number(no)}));
        QVERIFY(p.waitForFinished(60000));
        // Exit code 9 shows that the hook fired, so the document was saved before the process
        // died.
        QCOMPARE(p.exitCode(), 9);
        const QString belge = f.scalar(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS")).toString();
        QVERIFY(!belge.isEmpty());
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));

        SiparisAktarimi::Istek istek;
        istek.siparisNo = no;
        istek.seri = QStringLiteral("A");
        istek.bas = false;
        // With the default context the claim is still held, so the run skips the order.
        QCOMPARE(SiparisAktarimi(f.baglam()).aktar(istek), SiparisAktarimi::Sonuc::Atlandi);
        SiparisAktarimi::Baglam b = f.baglam();
        // A claim period of 0 lets the claim lapse at once. The run then marks the order with the
        // document already saved, and no second document is made.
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
        // Order i has 1 + i of ABC plus one TST-2, so every order gets two lines.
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
            // Both processes are started before the go file exists, so neither can begin before
            // the other.
            QVERIFY(p->waitForStarted());
            surecler.push_back(std::move(p));
        }
        QFile basla(go);
        QVERIFY(basla.open(QIODevice::WriteOnly));
        basla.close();
        int toplam = 0;
        for (auto& p : surecler) {
            QVERIFY(p->waitForFinished(120000));
            // A failing child's stderr becomes the failure text.
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            toplam += p->readAllStandardOutput().toInt();
        }
        // A total of 20 means each order was counted by exactly one process.
        QCOMPARE(toplam, 20);
        QCOMPARE(sayi(f, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")), 20);
        // The join checks that each marked order points at a document that carries its own order
        // number.
        QCOMPARE(
            sayi(f, QStringLiteral("SELECT COUNT(*) FROM tb_siparis s JOIN TBLSIPAMAS m ON m.FATIRS_NO = "
                                   "s.entegre_no AND m.ACIKLAMA = CAST(s.siparis_no AS TEXT) WHERE "
                                   "s.onaylanmis = 'E'")),
            20);
    }
};

// Registers the test class with the test registry.
PS_TEST(SiparisAktarimiTest)
#include "aktarim_test.moc"
