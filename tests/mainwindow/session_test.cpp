#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/settings/installation.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/registry.h"
#include "app/core/settings/tproperties.h"
#include "app/engines/enginefactory.h"
#include "app/ui/login/tfrmgirisekrani.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/programoturumu.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/support/fixture.h"
#include "tests/support/kapaliport.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

namespace {

// The real session over the fixture database: the program folder and the
// registry of the test's own, the session's start-up steps installed on the
// main window, logged in as customer B1001 (representative P01) unless a test
// runs the real login.
struct Oturum {
    TestOrderDb t;
    QTemporaryDir klasor;
    ScriptedMessenger mesajlar;
    TDataListeModul dm{engines::makeEngineFactory(orderdb::DemoScale::fixture())};
    std::unique_ptr<TProperties> props;
    TProgramUser user;
    SessionFlags flags;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;
    std::unique_ptr<ProgramOturumu> oturum;

    explicit Oturum(const settings::Installation* kurulum = nullptr) {
        settings::setProgramFolder(klasor.path());
        settings::Registry::setOrganisation(QStringLiteral("ParcaSiparisTest"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasor.filePath(QStringLiteral("kayit")));
        if (kurulum)
            settings::writeInstallation(*kurulum);
        props = std::make_unique<TProperties>();
        props->ZKTHost = true;  // no presence service on the test machine
        main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets);
        oturum = std::make_unique<ProgramOturumu>(dm, *props, user, flags, std::make_unique<BellekSifreKasasi>());
        oturum->setKurulum(KurulumKimligi{1, 1, QStringLiteral("B1001")});
        oturum->installSteps(*main);
    }
    ~Oturum() {
        main.reset();
        settings::setProgramFolder(QString());
        settings::Registry::setOrganisation(QString());
    }

    // Logs in without the login window: the fixture's customer B1001.
    void girisHazir() {
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(t.path()));
        dm.dbSirket.open();
        main->steps().login = [this] {
            user.KullaniciTipi = 0;
            user.Plasiyermi = QStringLiteral("H");
            user.KullaniciKodu = user.CariKodu = QStringLiteral("B1001");
            user.CariPlasiyerKodu = QStringLiteral("P01");
            flags.girisYapildi = true;
            return true;
        };
    }
};

// Runs `fn` on the modal window of the given class once it is on the screen.
template <typename W>
void pencereAcilinca(std::function<void(W*)> fn) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, fn] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            poll->stop();
            poll->deleteLater();
            fn(w);
        }
    });
    poll->start();
}

// Writes over the part of the stack the start-up steps used, so that anything
// still pointing there reads garbage.
[[gnu::noinline]] void yiginiKirlet() {
    volatile char alan[256 * 1024];
    for (size_t i = 0; i < sizeof alan; ++i)
        alan[i] = char(0xA5);
}

// Opens the links the shell would open, recorded.
class AdresKaydi : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilan;
public Q_SLOTS:
    void ac(const QUrl& url) { acilan << url; }
};

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With "Local" ticked the login test connects to Host_Local: here the
    // embedded database, while Host is a closed port.
    void localReachesTheLoginTest() {
        TestOrderDb veri;
        settings::Installation k;
        k.programKey = QStringLiteral("Tst-7Q4k-Zp2w-Lm9X1");
        k.host = QStringLiteral("127.0.0.1");
        k.port = kapaliPort();
        k.hostLocal = QStringLiteral("embedded");
        k.database = veri.path();
        Oturum o(&k);
        o.oturum->setKurulum(KurulumKimligi{0, 1, QStringLiteral("P01")});
        bool kapatildi = false;
        pencereAcilinca<TfrmGirisEkrani>([&](TfrmGirisEkrani* w) {
            w->findChild<QCheckBox*>(QStringLiteral("chkLocal"))->setChecked(true);
            w->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("P01"));
            w->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("plasiyer1"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
            if (w->isVisible()) {  // refused: leave the window
                kapatildi = true;
                w->reject();
            }
        });
        const bool giris = o.oturum->login(*o.main);
        QVERIFY2(!kapatildi, qPrintable(o.mesajlar.texts().join(u'|')));
        QVERIFY(giris);
        QVERIFY(o.props->LocalConnection());
        QCOMPARE(o.dm.sirketParams().host, QStringLiteral("embedded"));
        QVERIFY(o.dm.dbSirket.isOpen());
    }

    // The representative's messaging icon works after the start-up that set
    // it up has long finished.
    void representativeIconOpensTheLinkAfterStartup() {
        Oturum o;
        o.girisHazir();
        o.main->show();
        o.main->FormShow();
        auto* grp = o.main->findChild<QGroupBox*>(QStringLiteral("grpTemsilci"));
        QVERIFY(grp->isVisibleTo(o.main.get()));
        yiginiKirlet();
        AdresKaydi kayit;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &kayit, "ac");
        QTest::mouseClick(grp->findChild<QLabel*>(QStringLiteral("cxImage2")), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(kayit.acilan, QList<QUrl>{QUrl(QStringLiteral("https://api.whatsapp.com/send?phone=905321234567"))});
    }

    // A connection that cannot be re-opened: the message, logged out, the
    // main window closed, and the caller told so.
    void lostConnectionEndsTheSession() {
        Oturum o;
        o.girisHazir();
        o.flags.girisYapildi = true;
        o.main->show();
        QVERIFY(o.oturum->BaglantiKontrol(*o.main));
        QVERIFY(o.mesajlar.texts().isEmpty());
        QVERIFY(o.main->isVisible());

        o.dm.dbSirket.close();
        QVERIFY(QFile::rename(o.t.path(), o.t.path() + QStringLiteral(".tasindi")));
        QVERIFY(!o.oturum->BaglantiKontrol(*o.main));
        QCOMPARE(o.mesajlar.texts(), QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
        QCOMPARE(o.mesajlar.messages.first().kind, 1);
        QVERIFY(!o.flags.girisYapildi);
        QVERIFY(!o.main->isVisible());
        QVERIFY(o.mesajlar.questions.isEmpty());  // closed without the exit question
    }

    // The server's passive switch ends the start-up where it is checked.
    void passiveSwitchStopsTheStartup() {
        Oturum o;
        o.girisHazir();
        o.t.db().execute(QStringLiteral("UPDATE TB_AYARLAR SET PROGRAMMUSTERI_ISPASSIVE=1, "
                                        "PROGRAMPASSIVE_MESSAGE='Program bakımda'"));
        QStringList sonraki;
        o.main->steps().initialiseWorkArea = [&] { sonraki << QStringLiteral("çalışma alanı"); };
        o.main->steps().readColumnSettings = [&] { sonraki << QStringLiteral("kolonlar"); };
        o.main->show();
        o.main->FormShow();
        QCOMPARE(o.mesajlar.texts(), QStringList{QStringLiteral("Program bakımda")});
        QVERIFY(sonraki.isEmpty());
        QVERIFY(!o.flags.girisYapildi);
        QVERIFY(!o.main->isVisible());
        QVERIFY(!o.main->timer(QStringLiteral("tmrTakipListesi"))->isActive());
        QVERIFY(!o.dm.tmrKontrol->isActive());
    }
};

// A start-up step that throws: the rest is skipped, the session ends and the
// error reaches the error handling (or is thrown on when none is set).
class StartupErrorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failingStepEndsTheSession_data() {
        QTest::addColumn<bool>("bildirimVar");
        QTest::newRow("error handler set") << true;
        QTest::newRow("no error handler") << false;
    }
    void failingStepEndsTheSession() {
        QFETCH(bool, bildirimVar);
        ScriptedMessenger mesajlar;
        TDataListeModul dm{db::EngineFactory{}};
        TProgramUser user;
        SessionFlags flags;
        SheetFactory sheets;
        TfrmListeMain main(dm, user, flags, sheets);
        QStringList adimlar;
        QStringList bildirilen;
        main.steps().login = [&] {
            flags.girisYapildi = true;
            return true;
        };
        main.steps().rightsAndLocks = [&]() -> void { throw std::runtime_error("yetki okunamadı"); };
        main.steps().specialAging = [&] { adimlar << QStringLiteral("yaşlandırma"); };
        main.steps().orderBalances = [&] { adimlar << QStringLiteral("bakiye"); };
        if (bildirimVar)
            main.steps().reportError = [&](std::exception_ptr e) {
                QVERIFY(!flags.girisYapildi);  // the session has ended before the error is shown
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception& x) {
                    bildirilen << QString::fromUtf8(x.what());
                }
            };
        main.show();
        if (bildirimVar)
            main.FormShow();
        else
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, main.FormShow());
        QCOMPARE(bildirilen, bildirimVar ? QStringList{QStringLiteral("yetki okunamadı")} : QStringList{});
        QVERIFY(adimlar.isEmpty());
        QVERIFY(!flags.girisYapildi);
        QVERIFY(!main.isVisible());
        QVERIFY(mesajlar.questions.isEmpty());
        QVERIFY(!main.timer(QStringLiteral("tmrReklam"))->isActive());
    }
};

PS_TEST(SessionTest)
PS_TEST(StartupErrorTest)
#include "session_test.moc"
