/*
 * Tests ReadServerSettings, which reads the TB_AYARLAR row of a test order database into
 * TProperties and the user, and reports each window step to a SunucuAyarGorunumu view. Most tests
 * pass a Kayit that only records the calls, so the order of steps and the point where a failure
 * stops them can be checked. Ortam bundles the database, the properties, the user and the
 * recorder: ayarla changes the settings row first, then oku runs the reader. The helpers
 * mesajBaglantisi and bannerAraligi are checked on their own. The last test wires the real view
 * onto a TfrmListeMain and checks the widgets, timers and link click it produces.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/sunucuayarlari.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/core/db/datamodule.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/sunucuayarlarigorunumu.h"
#include "app/ui/widgets/tradiogroup.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Records what the window was asked to do, in order.
struct Kayit : SunucuAyarGorunumu {
    // One entry per view call, in call order; tests compare the whole list to see which steps ran.
    QStringList adimlar;
    // Holds the list and visibility from the last subeler call, for the branch tests.
    QList<SubeSecenegi> subeListesi;
    bool subeGorunur = false;
    // Stays nullopt when no representative record is found, because temsilci is then called with
    // nullopt.
    std::optional<Temsilci> temsilciBilgisi;
    void katalogButonu(bool, const QString&) override { adimlar << QStringLiteral("katalog"); }
    void bilgiMetni(const QString&) override { adimlar << QStringLiteral("bilgi"); }
    void aylikBorcPaneli(bool) override { adimlar << QStringLiteral("aylikBorc"); }
    void katalogGorunumu() override { adimlar << QStringLiteral("katalogGorunum"); }
    void renkler(const std::array<std::optional<qint32>, 3>&) override { adimlar << QStringLiteral("renk"); }
    void iadeButonu(bool, bool) override { adimlar << QStringLiteral("iade"); }
    void subeler(const QList<SubeSecenegi>& s, bool g) override {
        subeListesi = s;
        subeGorunur = g;
        adimlar << QStringLiteral("sube");
    }
    void musteriAdiCubugu(bool) override { adimlar << QStringLiteral("musteriAdi"); }
    void yuruyenYazi(bool) override { adimlar << QStringLiteral("yuruyenYazi"); }
    void posResmi(const QImage&) override { adimlar << QStringLiteral("posResmi"); }
    void altBanner(bool, int) override { adimlar << QStringLiteral("altBanner"); }
    void fiyatPaneli(bool) override { adimlar << QStringLiteral("fiyat"); }
    void ustBanner(int) override { adimlar << QStringLiteral("ustBanner"); }
    void personel(bool, bool) override { adimlar << QStringLiteral("personel"); }
    void plasiyer(bool) override { adimlar << QStringLiteral("plasiyer"); }
    void temsilci(const std::optional<Temsilci>& t) override {
        temsilciBilgisi = t;
        adimlar << QStringLiteral("temsilci");
    }
};

// Each test builds its own Ortam, so settings changed in one test do not reach another test's
// TestOrderDb.
struct Ortam {
    TestOrderDb t;
    TProperties props;
    TProgramUser user;
    Kayit kayit;

    // P01 is the code the representative test expects to find a record for; P99 is the one it
    // expects to miss.
    Ortam() { user.CariPlasiyerKodu = QStringLiteral("P01"); }
    // The clause is appended as text, so values must be written as SQL literals, such as 'E'. The
    // UPDATE has no WHERE, so it changes every row.
    void ayarla(const QString& setClause) { t.db().execute(QStringLiteral("UPDATE TB_AYARLAR SET ") + setClause); }
    void oku() { ReadServerSettings(t.db(), props, user, kayit); }
};

} // namespace

class ServerSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Repeat counts below 100 are raised to 100: 0 and 99 both give 100, while 150 is kept.
    void bannerRepeatIsAtLeastHundred_data() {
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("0") << 0 << 100;
        QTest::newRow("99") << 99 << 100;
        QTest::newRow("150") << 150 << 150;
    }
    // A single BANNER_TEKRAR value must reach all three banner repeat fields.
    void bannerRepeatIsAtLeastHundred() {
        QFETCH(int, tekrar);
        QFETCH(int, beklenen);
        Ortam o;
        o.ayarla(QStringLiteral("BANNER_TEKRAR = %1").arg(tekrar));
        o.oku();
        QCOMPARE(o.props.BannerLeftTekrar, beklenen);
        QCOMPARE(o.props.BannerRightTekrar, beklenen);
        QCOMPARE(o.props.FootherTekrar, beklenen);
    }

    // Only an exact uppercase E counts as yes; lowercase e, a longer word and H all read as no.
    void yesColumnsAreExactlyE_data() {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("acik");
        QTest::newRow("E") << "E" << true;
        QTest::newRow("e") << "e" << false;
        QTest::newRow("Evet") << "Evet" << false;
        QTest::newRow("H") << "H" << false;
    }
    void yesColumnsAreExactlyE() {
        QFETCH(QString, deger);
        QFETCH(bool, acik);
        Ortam o;
        // YASLANDIRMA is set against the expected result: for row E it is 0, yet Yaslandirma must
        // come out true.
        o.ayarla(QStringLiteral("ALTBANNER = '%1', MUSTERIISIM = '%1', YASLANDIRMA = %2, YASLANDIRMACIKSIN = '%1'")
                     .arg(deger)
                     .arg(acik ? 0 : 1));
        o.oku();
        QCOMPARE(o.props.FooterIsActive, acik);
        QCOMPARE(o.props.MusteriAdiCubugu, acik);
        QCOMPARE(o.props.Yaslandirma, acik);  // the later column decides, whatever YASLANDIRMA says
    }

    // In single-branch mode there is one hidden option built from the settings row: SUBE_KODU 1
    // and DEPO_KODU 20 give the value "120" and the tag 20.
    void branchesFromTheListOrFromTheSettingsRow() {
        Ortam o;
        o.ayarla(QStringLiteral("IS_COKLUSUBE = 0, SUBE_KODU = 1, DEPO_KODU = 20"));
        o.oku();
        QVERIFY(!o.kayit.subeGorunur);
        QCOMPARE(o.kayit.subeListesi.size(), 1);
        QCOMPARE(o.kayit.subeListesi[0].deger, QStringLiteral("120"));
        QCOMPARE(o.kayit.subeListesi[0].tag, 20);

        // In multi-branch mode the list is shown and has one option per TB_SUBELER row.
        Ortam c;
        c.ayarla(QStringLiteral("IS_COKLUSUBE = 1"));
        c.oku();
        QVERIFY(c.kayit.subeGorunur);
        QCOMPARE(c.kayit.subeListesi.size(),
                 c.t.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SUBELER")).toInt());
    }

    // The box gets a record only when the user's CariPlasiyerKodu matches one, so P99 yields
    // nullopt.
    void representativeBoxOnlyWithARecord() {
        Ortam o;
        o.oku();
        QVERIFY(o.kayit.temsilciBilgisi);
        QCOMPARE(o.kayit.temsilciBilgisi->ad, QStringLiteral("Ahmet Yılmaz"));
        Ortam y;
        y.user.CariPlasiyerKodu = QStringLiteral("P99");
        y.oku();
        QVERIFY(!y.kayit.temsilciBilgisi);
    }

    // With no settings row, only the three user-driven steps run, in this order, and every
    // compared property keeps its TProperties default.
    void noSettingsRowKeepsDefaultsAndRunsTheUserSteps() {
        Ortam o;
        o.t.db().execute(QStringLiteral("DELETE FROM TB_AYARLAR"));
        o.user.KullaniciTipi = 2;
        o.user.Plasiyermi = QStringLiteral("E");
        const TProperties defaults;
        o.oku();
        QCOMPARE(o.kayit.adimlar, (QStringList{QStringLiteral("personel"), QStringLiteral("plasiyer"),
                                               QStringLiteral("temsilci")}));
        QCOMPARE(o.props.BannerLeftTekrar, defaults.BannerLeftTekrar);
        QCOMPARE(o.props.Company, defaults.Company);
    }

    // A missing column throws DbError naming the column. The steps before it have already run, so
    // only katalog is recorded and Company is already filled.
    void missingColumnStopsTheRest() {
        Ortam o;
        o.t.db().execute(QStringLiteral("ALTER TABLE TB_AYARLAR DROP COLUMN PRG_BILGI"));
        try {
            o.oku();
            QFAIL("no error");
        } catch (const db::DbError& e) {
            QVERIFY(e.message().contains(QStringLiteral("PRG_BILGI")));
        }
        QCOMPARE(o.kayit.adimlar, QStringList{QStringLiteral("katalog")});
        QVERIFY(!o.props.Company.isEmpty());  // read before the missing column
    }

    // A link is made only from a number that is all digits once blanks are removed and long
    // enough. The leading 0 becomes 90, so "0532 123 45 67" gives phone=905321234567. Letters,
    // short input and extra query text all give an empty URL.
    void messagingLinkNeedsAMobileNumber_data() {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("url");
        QTest::newRow("with blanks") << "0532 123 45 67" << "https://api.whatsapp.com/send?phone=905321234567";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters") << "0532 ABC 45 67" << "";
        QTest::newRow("too short") << "0532 123" << "";
        QTest::newRow("query injection") << "05321234567&text=x" << "";
    }
    void messagingLinkNeedsAMobileNumber() {
        QFETCH(QString, cep);
        QFETCH(QString, url);
        QCOMPARE(mesajBaglantisi(cep).toString(), url);
    }

    // Seconds become milliseconds, held between 1000 and one day: 12 gives 12000, while 0 and -5
    // give 1000. 86400 gives 86400000, and int32 max is capped to that value too.
    void bannerPeriodIsKeptWithinReason_data() {
        QTest::addColumn<qint64>("saniye");
        QTest::addColumn<int>("ms");
        QTest::newRow("12 s") << qint64(12) << 12000;
        QTest::newRow("0") << qint64(0) << 1000;
        QTest::newRow("negative") << qint64(-5) << 1000;
        QTest::newRow("one day") << qint64(86400) << 86400000;
        QTest::newRow("int32 max") << qint64(2147483647) << 86400000;
    }
    void bannerPeriodIsKeptWithinReason() {
        QFETCH(qint64, saniye);
        QFETCH(int, ms);
        QCOMPARE(bannerAraligi(saniye), ms);
    }

    // BANNER_SURE 12 must make tmrFooter run every 12000 ms and fire once right away. YURUYENYAZI
    // 'E' must start tmrYuruyenYazi, while tmrSiparisOnay stays stopped.
    void settingsReachTheWindow() {
        Ortam o;
        o.ayarla(QStringLiteral("IS_COKLUSUBE = 1, ALTBANNER = 'E', BANNER_SURE = 12, YURUYENYAZI = 'E'"));
        TDataListeModul dm{db::EngineFactory{}};
        SessionFlags flags;
        SheetFactory sheets;
        TfrmListeMain main(dm, o.user, flags, sheets);
        int footerRuns = 0;
        // The handler is replaced so the test can count how often the footer timer fires.
        main.setTimerHandler(QStringLiteral("tmrFooter"), [&] { ++footerRuns; });
        SunucuAyarlariGorunumu gorunum(main);
        QList<QUrl> acilan;
        // With adresAc replaced, clicking the icon leaves its URL in acilan for the comparison at
        // the end.
        gorunum.adresAc = [&](const QUrl& u) { acilan << u; };
        ReadServerSettings(o.t.db(), o.props, o.user, gorunum);

        QCOMPARE(main.statusPanel(5)->text(), o.props.ProgramBilgi);
        QCOMPARE(main.action(QStringLiteral("btnTaccat"))->text(), o.props.KatalogButonAdi);
        auto* sube = main.findChild<TRadioGroup*>(QStringLiteral("rdoSevkiyatYeri"));
        QVERIFY(sube);
        // Two branch options are expected, with the first one selected.
        QCOMPARE(sube->count(), 2);
        QCOMPARE(sube->itemIndex(), 0);
        QTimer* footer = main.timer(QStringLiteral("tmrFooter"));
        QVERIFY(footer->isActive());
        QCOMPARE(footer->interval(), 12000);
        QCOMPARE(footerRuns, 1);  // run once at once
        QVERIFY(main.timer(QStringLiteral("tmrYuruyenYazi"))->isActive());
        QVERIFY(!main.timer(QStringLiteral("tmrSiparisOnay"))->isActive());

        auto* grp = main.findChild<QGroupBox*>(QStringLiteral("grpTemsilci"));
        QCOMPARE(grp->findChild<QLabel*>(QStringLiteral("lblTemsilciCep"))->text(), QStringLiteral("0532 123 45 67"));
        auto* simge = grp->findChild<QLabel*>(QStringLiteral("cxImage2"));
        QTest::mouseClick(simge, Qt::LeftButton);
        QCOMPARE(acilan, QList<QUrl>{QUrl(QStringLiteral("https://api.whatsapp.com/send?phone=905321234567"))});
    }
};

PS_TEST(ServerSettingsTest)
#include "serversettings_test.moc"
