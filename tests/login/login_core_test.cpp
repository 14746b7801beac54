/*
 * Tests the login core against a seeded fixture database. They cover KullaniciGirisi's result
 * codes for customers, sales reps and staff, the user fields it fills, connection naming, terminal
 * rights, the passive-program message and the connection recheck. They cover SifreDegistirme's
 * order of checks and its per-terminal password. They cover PresenceClient's announcement,
 * keep-alive and reconnect over a local TCP server. Each test builds its own LoginFixture, so it
 * starts on a freshly seeded file; tests that touch the database call test() first, and
 * resultCodes shows dm.dbSirket is open after it.
 */
#include "app/core/db/datamodule.h"
#include "app/core/db/query.h"
#include "app/core/session/kullanicigirisi.h"
#include "app/core/session/presence.h"
#include "app/core/session/sifredegistirme.h"
#include "app/engines/enginefactory.h"
#include "tests/support/fixture.h"
#include "tests/support/kapaliport.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The fixture file behind a data module, reached the way the program reaches it.
struct LoginFixture {
    // Members are built in declaration order: seed creates the file before dm exists, and giris is
    // built from dm and user, both declared above it.
    TestOrderDb seed;  // creates the file
    TDataListeModul dm{engines::makeEngineFactory(orderdb::DemoScale::fixture())};
    TProgramUser user;
    KullaniciGirisi giris{dm, user};
    BaglantiAyarlari ayarlar;

    // Set after giris is built; giris only reads the settings when test() passes them in.
    LoginFixture() { ayarlar.dbName = seed.path(); }
    int test(int mode, const QString& hesap, const QString& kod, const QString& sifre, int terminal = 1) {
        return giris.KullaniciGirisTest(kod, sifre, KurulumKimligi{mode, terminal, hesap}, false, ayarlar,
                                        QStringLiteral("1.0.0.1"));
    }
    // The code is bound as parameter K; the column name is spliced into the SQL text, so only
    // column names chosen by the tests go there.
    QVariant cari(const QString& column, const QString& kod) {
        return seed.scalar(QStringLiteral("SELECT %1 FROM tb_carisabit WHERE CARI_KOD=:K").arg(column),
                           {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kod}});
    }
};

} // namespace

class LoginCoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "demo2" is accepted on terminal 2 but refused on terminal 1, so the password is checked per
    // terminal; an unknown staff login code gives grTerminalYok, with no code of its own.
    void resultCodes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("customer accepted") << 1 << "B1001" << "demo1" << 1 << int(grKabul);
        QTest::newRow("customer other terminal") << 1 << "B1001" << "demo2" << 2 << int(grKabul);
        QTest::newRow("terminal password of another terminal") << 1 << "B1001" << "demo2" << 1 << int(grSifreYanlis);
        QTest::newRow("wrong password") << 1 << "B1001" << "yanlis" << 1 << int(grSifreYanlis);
        QTest::newRow("account switched off") << 1 << "B1004" << "demo1" << 1 << int(grTanimHatasi);
        QTest::newRow("no such terminal") << 1 << "B1001" << "demo1" << 13 << int(grTerminalYok);
        QTest::newRow("sales rep") << 0 << "P01" << "plasiyer1" << 1 << int(grKabul);
        QTest::newRow("staff") << 0 << "D01" << "destek1" << 1 << int(grKabul);
        QTest::newRow("unknown login code") << 0 << "P99" << "x" << 1 << int(grTerminalYok);
    }
    void resultCodes() {
        QFETCH(int, mode);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(int, terminal);
        QFETCH(int, sonuc);
        LoginFixture f;
        QCOMPARE(f.test(mode, kod, kod, sifre, terminal), sonuc);
        // Whatever the result code, the company connection is left open.
        QVERIFY(f.dm.dbSirket.isOpen());
    }

    // Each user kind gets its own fixture: KullaniciTipi is 0 for a customer, 1 for a sales rep
    // and 2 for staff.
    void fillsTheUserForEachKind() {
        LoginFixture c;
        QCOMPARE(c.test(1, QStringLiteral("B1002"), QStringLiteral("B1002"), QStringLiteral("demo1")), int(grKabul));
        QCOMPARE(c.user.KullaniciTipi, 0);
        QCOMPARE(c.user.Plasiyermi, QStringLiteral("H"));
        QCOMPARE(c.user.Durumu, QStringLiteral("B"));
        QCOMPARE(c.user.CariPlasiyerKodu, QStringLiteral("P01"));

        LoginFixture r;
        QCOMPARE(r.test(0, QStringLiteral("P01"), QStringLiteral("P01"), QStringLiteral("plasiyer1")), int(grKabul));
        QCOMPARE(r.user.KullaniciTipi, 1);
        QCOMPARE(r.user.Plasiyermi, QStringLiteral("E"));
        QCOMPARE(r.user.PlasiyerKodu, QStringLiteral("P01"));
        QCOMPARE(r.user.TerninalNo, 1);
        QCOMPARE(r.user.TicarisetPassword, QStringLiteral("netsis"));
        // The rep's restriction is kept as a ready SQL fragment naming its own code.
        QCOMPARE(r.user.PlasiyerCariKisit, QStringList{QStringLiteral(" AND PLASIYER_KODU='P01'")});
        QVERIFY(r.user.CepIsk);

        LoginFixture s;
        QCOMPARE(s.test(0, QStringLiteral("D01"), QStringLiteral("D01"), QStringLiteral("destek1")), int(grKabul));
        QCOMPARE(s.user.KullaniciTipi, 2);
        QVERIFY(s.user.SiparisMessage);
        QVERIFY(s.user.PosMessage);
    }

    void foreignCodeNeverTouchesTheDatabase() {
        LoginFixture f;
        f.ayarlar.dbName = QStringLiteral("/yok/boyle/bir/klasor/siparis.db");  // any attempt would fail loudly
        // The account "B1001" and the typed "b1001" differ only in case, and that is enough for
        // grYabanciKod.
        QCOMPARE(f.test(1, QStringLiteral("B1001"), QStringLiteral("b1001"), QStringLiteral("demo1")), int(grYabanciKod));
        // No engine was ever created, so the mismatch is settled before any connection attempt.
        QVERIFY(!f.dm.dbSirket.hasEngine());
    }

    void unreachableServerAndFailedConnection() {
        LoginFixture f;
        // With zktHost off, a server address and a port that kapaliPort gives, the login reports
        // grSunucuYok.
        f.ayarlar.zktHost = false;
        f.ayarlar.servisHost = QStringLiteral("127.0.0.1");
        f.ayarlar.port = kapaliPort();
        QCOMPARE(f.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("demo1")), int(grSunucuYok));

        LoginFixture g;
        // A path under /proc, where no file can be created, gives grBaglantiYok instead.
        g.ayarlar.dbName = QStringLiteral("/proc/yazilamaz/siparis.db");
        QCOMPARE(g.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("demo1")), int(grBaglantiYok));
    }

    void connectionNameCarriesCodeTerminalAndVersion() {
        QCOMPARE(KullaniciGirisi::baglantiAdi(QStringLiteral("B1001"), 2, QStringLiteral("3.1.0.15")),
                 QStringLiteral("B1001.t2.v3.1.0.15"));
    }

    void rightsOfATerminal() {
        LoginFixture f;
        f.test(1, QStringLiteral("B1003"), QStringLiteral("B1003"), QStringLiteral("demo1"));
        const auto y = f.giris.YetkiYukle(QStringLiteral("B1003"), 1);
        QVERIFY(y);
        QVERIFY(y->miktarGosterme);
        QVERIFY(y->siparisGecme);
        // After the row changes, a second YetkiYukle updates f.user.SiparisGecebilme, so the call
        // writes into the user as well as returning the rights.
        f.dm.dbSirket.execute(QStringLiteral("UPDATE tb_carisabit SET SIPARIS_GECME=0 WHERE CARI_KOD='B1003'"));
        f.giris.YetkiYukle(QStringLiteral("B1003"), 1);
        QVERIFY(!f.user.SiparisGecebilme);
        // No row: ordering and searching allowed, everything else as designed.
        QVERIFY(!f.giris.YetkiYukle(QStringLiteral("B1003"), 13));
        QVERIFY(f.user.SiparisGecebilme);
        QVERIFY(f.user.Aramayapsin);
    }

    void passiveSwitchStopsRepsButNotStaff() {
        LoginFixture f;
        f.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("demo1"));
        // The switch is off in the seed, so there is no message.
        QVERIFY(!f.giris.programPasifMesaji(1));
        f.dm.dbSirket.execute(QStringLiteral(
            "UPDATE TB_AYARLAR SET PROGRAMPLASIYER_ISPASSIVE=1, PROGRAMPASSIVE_MESSAGE='Program bakımda.'"));
        QCOMPARE(f.giris.programPasifMesaji(1).value_or(QString()), QStringLiteral("Program bakımda."));
        // With the switch on, only argument 1 returns the message; 0 and 2 return none.
        QVERIFY(!f.giris.programPasifMesaji(2));
        QVERIFY(!f.giris.programPasifMesaji(0));
    }

    void customerOnTerminalThreeChangesOnlyItsOwnPassword() {
        LoginFixture f;
        QCOMPARE(f.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("ilk"), 3), int(grKabul));
        // Marks who is changing the password: customer B1001 on terminal 3.
        f.user.CariKodu = QStringLiteral("B1001");
        f.user.KullaniciKodu = QStringLiteral("B1001");
        f.user.TerninalNo = 3;
        // Snapshots of the two other password columns; they must stay unchanged, so the terminal 3
        // password lives elsewhere.
        const QVariant s1 = f.cari(QStringLiteral("sifre1"), QStringLiteral("B1001"));
        const QVariant s2 = f.cari(QStringLiteral("sifre2"), QStringLiteral("B1001"));
        SifreDegistirme d(f.dm.dbSirket, f.user);
        QVERIFY(d.degistir(QStringLiteral("ilk"), QStringLiteral("yeni3"), QStringLiteral("yeni3")).basarili);
        QCOMPARE(f.cari(QStringLiteral("sifre1"), QStringLiteral("B1001")), s1);
        QCOMPARE(f.cari(QStringLiteral("sifre2"), QStringLiteral("B1001")), s2);
        QCOMPARE(f.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("yeni3"), 3), int(grKabul));
        // hesapSifresiDogru returns a value that may be empty; here it holds one and is
        // dereferenced.
        QCOMPARE(*d.hesapSifresiDogru(QStringLiteral("yeni3")), true);
        QCOMPARE(*d.hesapSifresiDogru(QStringLiteral("ilk")), false);
    }

    // Each row passes every check before the one it targets, so the first failing check decides
    // the message. For example, "same as old" has a matching repeat, and "wrong old" passes all
    // the rest. odak names the field to focus.
    void passwordChangeChecksInOrder_data() {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("odak");
        QTest::newRow("old empty") << "" << "a" << "a" << "Şifre Boş Bırakılamaz" << int(SifreDegistirme::EskiSifre);
        QTest::newRow("new empty") << "x" << "" << "a" << "Şifre Boş Bırakılamaz" << int(SifreDegistirme::YeniSifre);
        QTest::newRow("repeat empty") << "x" << "a" << "" << "Şifre Boş Bırakılamaz" << int(SifreDegistirme::SifreTekrari);
        QTest::newRow("mismatch") << "x" << "a" << "b" << "Şifreler Uyuşmuyor...." << int(SifreDegistirme::SifreTekrari);
        QTest::newRow("same as old") << "a" << "a" << "a" << "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."
                                     << int(SifreDegistirme::YeniSifre);
        QTest::newRow("wrong old") << "yanlis" << "a" << "a" << "Eski şifreniz doğru değil. Tekrar deneyiniz..."
                                   << int(SifreDegistirme::EskiSifre);
    }
    void passwordChangeChecksInOrder() {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(int, odak);
        LoginFixture f;
        f.test(0, QStringLiteral("P02"), QStringLiteral("P02"), QStringLiteral("ilk"));
        f.user.KullaniciKodu = QStringLiteral("P02");
        // Read before and after, to prove no failing check writes to tb_plasiyer.
        const QVariant before = f.seed.scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu='P02'"));
        SifreDegistirme d(f.dm.dbSirket, f.user);
        const auto s = d.degistir(eski, yeni, tekrar);
        QVERIFY(!s.basarili);
        QCOMPARE(s.mesaj, mesaj);
        QCOMPARE(int(s.odak), odak);
        QCOMPARE(f.seed.scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu='P02'")), before);
    }

    void presenceAnnouncesKeepsAliveAndReconnects() {
        QTcpServer server;
        // Listens on a free local port, which the client is pointed at.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        PresenceClient client;
        client.setServer(QStringLiteral("127.0.0.1"), server.serverPort());
        client.setAnnouncement(QStringLiteral("B1001.t2.v1.0.0.1"));
        client.AppUserKontrol();
        QVERIFY(server.waitForNewConnection(3000));
        QTcpSocket* peer = server.nextPendingConnection();
        QTRY_VERIFY(peer->canReadLine());
        // The first line on a new connection is the announcement text.
        QCOMPARE(peer->readLine().trimmed(), QByteArray("B1001.t2.v1.0.0.1"));
        client.keepAlive();
        QTRY_VERIFY(peer->canReadLine());
        // A keep-alive on a live connection sends the line "PNG".
        QCOMPARE(peer->readLine().trimmed(), QByteArray("PNG"));

        peer->close();  // the service drops the client
        // The client notices the drop on its own before the next keep-alive.
        QTRY_VERIFY(!client.isConnected());
        client.keepAlive();  // the next tick announces itself again
        QVERIFY(server.waitForNewConnection(3000));
        QTcpSocket* again = server.nextPendingConnection();
        QTRY_VERIFY(again->canReadLine());
        // The new connection again opens with the announcement, not with "PNG".
        QCOMPARE(again->readLine().trimmed(), QByteArray("B1001.t2.v1.0.0.1"));
    }

    void reconnectCheckReopensOrReportsLoss() {
        LoginFixture f;
        f.test(1, QStringLiteral("B1001"), QStringLiteral("B1001"), QStringLiteral("demo1"));
        QVERIFY(f.giris.BaglantiKontrol());
        QVERIFY(f.dm.dbSirket.isOpen());
        // Closed first and the file then moved away, so BaglantiKontrol's reopen can no longer
        // find the database.
        f.dm.dbSirket.close();
        QFile::rename(f.seed.path(), f.seed.path() + QStringLiteral(".tasindi"));
        // A failed reopen returns false and leaves the connection closed.
        QVERIFY(!f.giris.BaglantiKontrol());
        QVERIFY(!f.dm.dbSirket.isOpen());
    }
};

PS_TEST(LoginCoreTest)
#include "login_core_test.moc"
