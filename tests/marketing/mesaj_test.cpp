// Messages, their display records, the ticker's loop and the
// representatives' notifications, on the embedded order database.
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "marketing/core/mesaj/plasiyerbildirim.h"
#include "marketing/core/mesaj/reklammesaji.h"
#include "marketing/core/mesaj/yuruyenyazi.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/marketing/pazarlamafixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace pazarlama;

namespace {

// A representative user. Plasiyermi "E" marks him as one, and his code is what addresses match on.
// Terminal 1 keeps his display records apart from a customer's on terminal 2.
TProgramUser plasiyer(const QString& kod = QStringLiteral("P01")) {
    TProgramUser u;
    u.Plasiyermi = QStringLiteral("E");
    u.PlasiyerKodu = kod;
    u.CariKodu = QStringLiteral("B1001");  // the customer he works for: not his address
    u.TerninalNo = 1;
    return u;
}

// A customer user with Plasiyermi "H", addressed by CariKodu. The terminal argument lets a test
// address a second terminal of the same customer, as the periodic-message test does with terminal
// 3.
TProgramUser musteri(const QString& kod = QStringLiteral("B1001"), int terminal = 2) {
    TProgramUser u;
    u.Plasiyermi = QStringLiteral("H");
    u.CariKodu = kod;
    u.TerninalNo = terminal;
    return u;
}

// Inserts a TB_REKLAM row current from yesterday for 30 days, with the given place (YERI),
// audience (KITLE) and type. An optional representative or customer code narrows the audience.
// Answers the table's largest INCKEYNO, which the tests take as the new row's key because the
// fixture empties the table first.
int mesaj(PazarlamaDb& f, const QString& yeri, const QString& kitle = QStringLiteral("T"),
          const QString& plasiyer = {}, const QString& cari = {}, const QString& tip = QStringLiteral("M")) {
    f.sql(QStringLiteral("INSERT INTO TB_REKLAM (TIP, YERI, ACIKLAMA, KITLE, PLASIYER_KODU, CARI_KOD, BASLAMA_ZAMANI, "
                         "BITIS_ZAMANI) VALUES (:TIP, :YERI, 'Duyuru', :KITLE, :P, :C, DATEADD(dd, -1, GETDATE()), "
                         "DATEADD(dd, 30, GETDATE()))"),
          {{QStringLiteral("TIP"), db::ParamType::String, db::ParamDir::Input, tip},
           {QStringLiteral("YERI"), db::ParamType::String, db::ParamDir::Input, yeri},
           {QStringLiteral("KITLE"), db::ParamType::String, db::ParamDir::Input, kitle},
           {QStringLiteral("P"), db::ParamType::String, db::ParamDir::Input, plasiyer},
           {QStringLiteral("C"), db::ParamType::String, db::ParamDir::Input, cari}});
    return f.t().scalar(QStringLiteral("SELECT MAX(INCKEYNO) FROM TB_REKLAM")).toInt();
}

// Inserts a ticker text current from yesterday for 30 days. `sira` orders the loop, and `sure` is
// in seconds, so 7 comes back as a sureMs of 7000.
void yazi(PazarlamaDb& f, int sira, const QString& metin, int sure, const QString& kitle = QStringLiteral("T")) {
    f.sql(QStringLiteral("INSERT INTO TB_YURUYENYAZI (SIRA, YAZI, SURE, KITLE, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                         "(:S, :Y, :SURE, :K, DATEADD(dd, -1, GETDATE()), DATEADD(dd, 30, GETDATE()))"),
          {{QStringLiteral("S"), db::ParamType::Integer, db::ParamDir::Input, sira},
           {QStringLiteral("Y"), db::ParamType::String, db::ParamDir::Input, metin},
           {QStringLiteral("SURE"), db::ParamType::Integer, db::ParamDir::Input, sure},
           {QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kitle}});
}

// Counts display records over every user and terminal, so 1 means exactly one record was written
// in the whole test.
int kayitSayisi(PazarlamaDb& f) { return f.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_reklamdetay")).toInt(); }

} // namespace

class MesajTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addressingSendsTheRepresentativeOrTheCustomer_data() {
        QTest::addColumn<bool>("temsilci");
        QTest::addColumn<QString>("plaKodu");
        QTest::addColumn<QString>("cariKod");
        QTest::addColumn<QString>("musteriId");
        // For a representative the address carries his code as both plaKodu and musteriId and
        // leaves cariKod empty, even though plasiyer() sets CariKodu. A customer gets the reverse.
        QTest::newRow("representative") << true << "P01" << "" << "P01";
        QTest::newRow("customer") << false << "" << "B1001" << "B1001";
    }
    void addressingSendsTheRepresentativeOrTheCustomer() {
        QFETCH(bool, temsilci);
        const Adres a = adresle(temsilci ? plasiyer() : musteri());
        QTEST(a.plaKodu, "plaKodu");
        QTEST(a.cariKod, "cariKod");
        QTEST(a.musteriId, "musteriId");
        // The terminal number passes through unchanged: 1 for plasiyer(), 2 for musteri().
        QCOMPARE(a.terminalNo, temsilci ? 1 : 2);
    }

    // Who gets which message: everyone, representatives only, customers only,
    // one representative, one customer.
    void messageReachesItsAudience_data() {
        QTest::addColumn<QString>("kitle");
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::addColumn<QString>("cariKod");
        QTest::addColumn<bool>("p01");
        QTest::addColumn<bool>("p02");
        QTest::addColumn<bool>("b1001");
        QTest::addColumn<bool>("b1002");
        // Columns p01 to b1002 tell whether each of the four users below sees the message. A code
        // in plasiyerKodu or cariKod narrows the audience to that one user within its group.
        QTest::newRow("everyone") << "T" << "" << "" << true << true << true << true;
        QTest::newRow("representatives") << "P" << "" << "" << true << true << false << false;
        QTest::newRow("customers") << "C" << "" << "" << false << false << true << true;
        QTest::newRow("one representative") << "P" << "P02" << "" << false << true << false << false;
        QTest::newRow("one customer") << "C" << "" << "B1002" << false << false << false << true;
    }
    void messageReachesItsAudience() {
        QFETCH(QString, kitle);
        QFETCH(QString, plasiyerKodu);
        QFETCH(QString, cariKod);
        PazarlamaDb f;
        mesaj(f, QStringLiteral("A"), kitle, plasiyerKodu, cariKod);
        db::Query q(f.db());
        // One Query is reused for all four users. A message counts as seen when mesajGetir answers
        // a row for place "A".
        const auto gorur = [&](const TProgramUser& u) { return mesajGetir(q, adresle(u), QStringLiteral("A")).has_value(); };
        QTEST(gorur(plasiyer(QStringLiteral("P01"))), "p01");
        QTEST(gorur(plasiyer(QStringLiteral("P02"))), "p02");
        QTEST(gorur(musteri(QStringLiteral("B1001"))), "b1001");
        QTEST(gorur(musteri(QStringLiteral("B1002"))), "b1002");
    }

    // The start-up message comes at every start and is not recorded; a
    // periodic one is not shown again once recorded for that user and terminal.
    void periodicMessageIsNotShownTwice() {
        PazarlamaDb f;
        const int acilis = mesaj(f, QStringLiteral("A"));
        const int periyodik = mesaj(f, QStringLiteral("P"));
        db::Query q(f.db());
        const Adres a = adresle(musteri());
        // Place "A" is the start-up message and "P" the periodic one; both are found before
        // anything is recorded.
        QCOMPARE(mesajGetir(q, a, QStringLiteral("A"))->inckeyno, acilis);
        const auto m = mesajGetir(q, a, QStringLiteral("P"));
        QVERIFY(m);
        QCOMPARE(m->inckeyno, periyodik);
        QCOMPARE(m->aciklama, QStringLiteral("Duyuru"));
        // Recording with "INSERT" writes the display record that hides the periodic message from
        // this address, while the start-up message is still answered afterwards.
        gosterimKaydet(f.db(), a, QStringLiteral("INSERT"), m->inckeyno);
        QVERIFY(!mesajGetir(q, a, QStringLiteral("P")));
        QCOMPARE(mesajGetir(q, a, QStringLiteral("A"))->inckeyno, acilis);
        // Another terminal of the same customer has not seen it.
        QVERIFY(mesajGetir(q, adresle(musteri(QStringLiteral("B1001"), 3)), QStringLiteral("P")));
        // Only the gosterimKaydet call wrote a record; none of the mesajGetir calls adds one.
        QCOMPARE(kayitSayisi(f), 1);
    }

    // The second timer's message: closing it updates the display time of the
    // record and inserts nothing; then it is not shown again.
    void secondTimerMessageIsUpdatedNotInserted() {
        PazarlamaDb f;
        const int id = mesaj(f, QStringLiteral("G"));
        db::Query q(f.db());
        const Adres a = adresle(plasiyer());
        // Fetching the second timer's message (place "G") writes its display record at once, with
        // GOSTERIM_ZAMANI still null, unlike mesajGetir.
        const auto m = mesaj2Getir(q, a);
        QVERIFY(m);
        QCOMPARE(m->inckeyno, id);
        QCOMPARE(m->tip, QStringLiteral("M"));
        QCOMPARE(kayitSayisi(f), 1);
        QVERIFY(f.t().scalar(QStringLiteral("SELECT GOSTERIM_ZAMANI FROM tb_reklamdetay")).isNull());
        QVERIFY(mesaj2Getir(q, a));  // not closed yet: still waiting
        // "UPDATE" fills the display time of that same record. Once the time is set, the message
        // is no longer answered for this address.
        gosterimKaydet(f.db(), a, QStringLiteral("UPDATE"), id);
        QCOMPARE(kayitSayisi(f), 1);
        QVERIFY(!f.t().scalar(QStringLiteral("SELECT GOSTERIM_ZAMANI FROM tb_reklamdetay")).isNull());
        QVERIFY(!mesaj2Getir(q, a));
    }

    // Texts A, B, C: the tick that runs past the end shows C again and counts
    // a pass; every YAZI_TEKRAR passes the texts are reloaded.
    void tickerLoopAndPassCounter_data() {
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<QString>("yuklemeler");
        // Trace with tekrar 3: ticks 0 to 3 give A, B, C, then C again at the first run past the
        // end. The second pass repeats C at tick 7. At tick 11 the third run past the end reloads
        // and shows A instead, hence the 1 at that position. With tekrar 1 every run past the end
        // reloads; with 0 only the first tick loads and C repeats on each pass.
        QTest::newRow("reload every third pass")
            << 3 << "ABCCABCCABCABCC" << "100000000001000";
        QTest::newRow("reload every pass") << 1 << "ABCABCABCABCABC" << "100100100100100";
        QTest::newRow("never reload") << 0 << "ABCCABCCABCCABC" << "100000000000000";
    }
    void tickerLoopAndPassCounter() {
        QFETCH(int, tekrar);
        PazarlamaDb f;
        yazi(f, 1, QStringLiteral("A"), 5);
        yazi(f, 2, QStringLiteral("B"), 7);
        yazi(f, 3, QStringLiteral("C"), 0);
        // Its audience keeps it out of the customer's loop, so only A, B and C appear.
        yazi(f, 4, QStringLiteral("X"), 5, QStringLiteral("P"));  // for representatives only
        YuruyenYaziDongusu d(f.db());
        int sayac = 0;
        QString gosterilen, yuklemeler;
        for (int i = 0; i < 15; ++i) {
            // sayac is the pass counter that the caller keeps between ticks; tick reads it and
            // updates it.
            const auto adim = d.tick(adresle(musteri()), tekrar, sayac);
            QVERIFY(adim.goster);
            gosterilen += adim.yazi;
            yuklemeler += adim.yuklendi ? u'1' : u'0';
            if (adim.yazi == QLatin1String("B"))
                QCOMPARE(adim.sureMs, 7000);
            if (adim.yazi == QLatin1String("C"))
                QCOMPARE(adim.sureMs, 1000);  // a duration of 0 s is clamped
        }
        QTEST(gosterilen, "gosterilen");
        QTEST(yuklemeler, "yuklemeler");
    }

    // A reload picks up the server's new texts; without texts the ticker
    // keeps its last one.
    void tickerReloadsNewTextsAndKeepsTextWithoutRows() {
        PazarlamaDb f;
        YuruyenYaziDongusu d(f.db());
        int sayac = 0;
        // With no rows, the first tick still counts as a load and moves the counter to 1, but it
        // shows nothing.
        QVERIFY(!d.tick(adresle(musteri()), 1, sayac).goster);
        QCOMPARE(sayac, 1);
        yazi(f, 1, QStringLiteral("Yeni kampanya"), 10);
        // With tekrar 1 the next tick reloads and finds the row added in between.
        const auto adim = d.tick(adresle(musteri()), 1, sayac);
        QVERIFY(adim.yuklendi);
        QCOMPARE(adim.yazi, QStringLiteral("Yeni kampanya"));
    }

    // A representative's connection sees his notifications and those for
    // everyone, newest first.
    void representativeSeesHisNotifications() {
        PazarlamaDb f;
        // Three rows: P01's own, P02's, and one with an empty code for everyone, dated a day apart
        // so the order is fixed.
        f.sql(QStringLiteral("INSERT INTO TB_PLASIYER_BILDIRIM (PLASIYER_KODU, BASLIK, ACIKLAMA, TARIH) VALUES "
                             "('P01', 'Eski', 'a', '2026-01-01 10:00:00.000'), ('P02', 'Başkası', 'b', "
                             "'2026-01-03 10:00:00.000'), ('', 'Herkese', 'c', '2026-01-02 10:00:00.000')"));
        // A separate connection whose program name begins with P01. The query is given nothing
        // else that names the representative, so the rows it answers follow from this name.
        db::Database baglanti(QStringLiteral("dbSirket"));
        auto e = std::make_unique<orderdb::EmbeddedEngine>(f.t().path());
        e->setProgramName(QStringLiteral("P01.t1.v1.0.0.0"));
        baglanti.setEngine(std::move(e));
        baglanti.open();
        PlasiyerBildirimSorgusu s(baglanti);
        const db::ResultSetPtr r = s.ac();
        // P02's row is left out. The everyone row, one day newer, comes before P01's own.
        QCOMPARE(r->rowCount(), 2);
        QCOMPARE(r->at(0, r->columnIndex(QStringLiteral("BASLIK"))).toString(), QStringLiteral("Herkese"));
        QCOMPARE(r->at(1, r->columnIndex(QStringLiteral("BASLIK"))).toString(), QStringLiteral("Eski"));
        QVERIFY(r->columnIndex(QStringLiteral("ACIKLAMA")) >= 0);
    }
};
PS_TEST(MesajTest)

#include "mesaj_test.moc"
