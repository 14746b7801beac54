// A dealer and a sales representative send their orders from processes of
// their own, as the client sends them; the staff member's queue, in this
// process on the same database file, shows both at the next refresh and
// tells about them while the queue is not in view.
#include "app/core/db/datamodule.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/popup/sesoynatici.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "tests/siparisonay/kuyrukfixture.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace {

// Number of basket lines each child process sends; the queue's KALEMADEDI is checked against it.
constexpr int kKalem = 3;

// arguments: database file, customer, representative (empty: the dealer).
// Fills the basket with ticked rows and sends it; prints the order number.
int siparisGonder(const QStringList& a) {
    // Exit codes: 2 means wrong argument count, 1 means an exception (its text goes to stderr), 0
    // means the order was sent.
    if (a.size() != 3)
        return 2;
    try {
        db::Database d(QStringLiteral("dbSirket"));
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(a[0]));
        d.open();
        const bool plasiyer = !a[2].isEmpty();
        const auto p = [](const char* ad, const QVariant& v) {
            return db::Param{QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
        };
        // Empties this customer's basket first, so the order holds exactly the rows inserted next.
        d.execute(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :C"), {p("C", a[1])});
        // Takes the first kKalem stock codes with a positive price, in code order, each with
        // quantity 2 and ticked (sp_onay = 1). kayit_id is the representative if there is one,
        // otherwise the customer.
        d.execute(
            QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                           "terminal_no, kayit_id, sp_onay) SELECT :C, STOK_KODU, 2, :PM, :PK, 1, :K, 1 "
                           "FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 ORDER BY STOK_KODU LIMIT :N"),
            {p("C", a[1]), p("PM", plasiyer ? QStringLiteral("E") : QStringLiteral("H")), p("PK", a[2]),
             p("K", plasiyer ? a[2] : a[1]), p("N", kKalem)});
        siparis::SiparisBasligi b;
        b.cariKodu = a[1];
        b.plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        b.plasiyerKodu = a[2];
        b.terminalNo = 1;
        b.gonderenId = plasiyer ? a[2] : a[1];
        b.subeKodu = QStringLiteral("1");
        b.depoKodu = 20;
        // A fresh UUID for each run, so the two children never share a send token.
        b.gonderimAnahtari = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The parent reads the order number from stdout.
        std::printf("%lld\n", static_cast<long long>(siparis::SiparisKaydet(d, b)));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// Counts play requests instead of playing a sound, so the test can assert how many alerts sounded.
struct SayacSes : SesOynatici {
    int calinan = 0;
    void oynat(const QString&) override { ++calinan; }
};

} // namespace

// Registers the child entry that the test starts through testreg::childArguments, running this
// same executable.
PS_TEST_CHILD(siparisGonder, siparisGonder)

class KuyrukCokluSurecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ikiGondericiBirKuyruk() {
        KuyrukDb k;
        TDataListeModul dm{db::EngineFactory{}};
        // The staff side opens its own connection on the file the children write to.
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(k.t.path()));
        dm.dbSirket.open();
        TProgramUser user;
        user.KullaniciTipi = 2;
        SessionFlags flags;
        flags.girisYapildi = true;
        flags.uygulamaAktif = true;
        SayacSes ses;
        QList<QPair<QString, QString>> uyarilar;
        SheetFactory sheets;
        TfrmSatisDestek* sayfa = nullptr;
        // The factory hands the page back through sayfa so the test can read its grid;
        // popupMessage records each alert's text and count.
        sheets.set(QStringLiteral("tabSatisDestek"), [&](TfrmListeMain& m) {
            TfrmSatisDestek::Baglam b;
            b.dbSirket = &dm.dbSirket;
            b.user = &user;
            b.ses = &ses;
            b.popupMessage = [&](const QString& mesaj, const QString& adet) {
                uyarilar.append({mesaj, adet});
            };
            sayfa = new TfrmSatisDestek(m, std::move(b));
            return sayfa;
        });
        TfrmListeMain main(dm, user, flags, sheets);
        // First refresh while another sheet is in front and the queue is empty: no rows and no
        // sound.
        main.showSheet(QStringLiteral("tabSepet")); // the queue is not in view
        main.runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        QCOMPARE(sayfa->grid()->rowCount(), 0);
        QCOMPARE(ses.calinan, 0);

        struct Gonderen {
            QString cari, plasiyer;
            std::unique_ptr<QProcess> surec;
            int siparisNo = 0;
        };
        Gonderen gonderenler[] = {{QStringLiteral("B1002"), QString(), nullptr},
                                  {QStringLiteral("B1004"), QStringLiteral("P01"), nullptr}};
        // Both children are started before either is waited on, so their sends can overlap on the
        // shared file.
        for (Gonderen& g : gonderenler) {
            g.surec = std::make_unique<QProcess>();
            g.surec->start(
                QCoreApplication::applicationFilePath(),
                testreg::childArguments(QStringLiteral("siparisGonder"), {k.t.path(), g.cari, g.plasiyer}));
        }
        for (Gonderen& g : gonderenler) {
            QVERIFY(g.surec->waitForFinished(120000));
            QVERIFY2(g.surec->exitCode() == 0, g.surec->readAllStandardError().constData());
            g.siparisNo = g.surec->readAllStandardOutput().trimmed().toInt();
            QVERIFY(g.siparisNo > 0);
        }

        // The second refresh must pick up both orders committed by the other processes.
        main.runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        GridView* g = sayfa->grid();
        QCOMPARE(g->rowCount(), 2);
        const db::ResultSetPtr r = g->result();
        const auto kolon = [&r](const char* ad) { return r->columnIndex(QLatin1String(ad)); };
        for (const Gonderen& gon : gonderenler) {
            int satir = -1;
            // Rows are matched by order number, since their position in the grid is not fixed.
            for (int i = 0; i < r->rowCount(); ++i)
                if (r->at(i, kolon("siparis_no")).toInt() == gon.siparisNo)
                    satir = i;
            QVERIFY(satir >= 0);
            QCOMPARE(r->at(satir, kolon("cari_kodu")).toString(), gon.cari);
            QCOMPARE(r->at(satir, kolon("KALEMADEDI")).toInt(), kKalem);
            QCOMPARE(r->at(satir, kolon("YETKILI")).toString(),
                     gon.plasiyer.isEmpty() ? gon.cari : gon.plasiyer);
            QCOMPARE(r->at(satir, kolon("ONAYLANMIS")).toString(), QStringLiteral("H"));
        }
        // Two new orders give one sound and one alert. The alert names the customer of the newest
        // order and the count "2".
        QCOMPARE(ses.calinan, 1);
        QCOMPARE(uyarilar.size(), 1);
        // The newest order is the one with the larger number.
        const Gonderen& son =
            gonderenler[0].siparisNo > gonderenler[1].siparisNo ? gonderenler[0] : gonderenler[1];
        QVERIFY(uyarilar.first().first.startsWith(son.cari + u' '));
        QCOMPARE(uyarilar.first().second, QStringLiteral("2"));
    }
};

PS_TEST(KuyrukCokluSurecTest)
#include "kuyrukcoklusurec_test.moc"
