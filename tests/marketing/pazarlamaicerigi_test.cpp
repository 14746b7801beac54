// The marketing content in the main window: double-clicks, stepping, the
// footer toggle, messages, the ticker and the threads' connections.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "marketing/core/webcache.h"
#include "marketing/ui/bannerresim.h"
#include "marketing/ui/marqueestatus.h"
#include "marketing/ui/pazarlamaicerigi.h"
#include "marketing/ui/plasiyerbildirimsayfasi.h"
#include "marketing/ui/tfrmbildirim.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/marketing/pazarlamafixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using pazarlama::BannerSlot;

namespace {

// A snapshot of a notification dialog at the moment it is shown. It holds the type, the text of
// lblMesaj, the text of lblCompany (kept as baslik), the window title (kept as caption), the
// place, the operation and the size.
struct Gosterilen {
    QString tip, mesaj, baslik, caption, yeri, islem;
    QSize boyut;
};

// The main window with the marketing content on the fixture database. The
// main connection notes every thread that uses it.
struct Pencere {
    PazarlamaDb f;
    // ana collects what the main connection's engines see, and banner what the load threads'
    // engines see, so the two can be checked apart.
    std::shared_ptr<IzlenenMotor::Ortak> ana = std::make_shared<IzlenenMotor::Ortak>();
    std::shared_ptr<IzlenenMotor::Ortak> banner = std::make_shared<IzlenenMotor::Ortak>();
    // Every main-connection engine is wrapped with `ana`, so any thread that touches dbSirket is
    // noted.
    TDataListeModul dm{[this](const db::ConnectionParams& p) -> std::unique_ptr<db::Engine> {
        auto e = std::make_unique<orderdb::EmbeddedEngine>(f.t().path());
        e->setProgramName(p.appName);
        return std::make_unique<IzlenenMotor>(std::move(e), ana);
    }};
    TProgramUser user;
    TProperties props;
    SessionFlags flags;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;
    QWidget* arama = nullptr;
    std::unique_ptr<PazarlamaIcerigi> p;
    // aramalar notes each search as "text|brand"; adresler notes each address opened.
    QStringList aramalar, adresler;
    // These count calls of the search-clearing callback and of the browser-cache callback.
    int temizle = 0;
    int tarayiciTemizle = 0;
    QTemporaryDir webCache;
    QList<Gosterilen> gosterilen;
    // What the search sheet does besides being noted here.
    std::function<void(const QString&, const QString&)> aramaKancasi;
    std::function<void()> temizleKancasi;

    // The main connection is opened before the window is built. The properties set here are the
    // values the tests compare against: YaziHizi 5 shows up as a scroll delay of 10, and
    // MesajBaslik as the dialog's lblCompany text.
    Pencere() {
        db::ConnectionParams params;
        params.database = f.t().path();
        params.appName = QStringLiteral("B1001.t2.v1.0.0.0");
        dm.connectSirket(params);
        user.CariKodu = QStringLiteral("B1001");
        user.TerninalNo = 2;
        props.BannerSure = 18;
        props.BannerLeftTekrar = 100;
        props.FooterIsActive = true;
        props.YYaziTekrar = 3;
        props.YaziHizi = 5;
        props.Company = QStringLiteral("VELMORA B2B");
        props.MesajBaslik = QStringLiteral("DEĞERLİ BAYİMİZ");
        main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets);
        // A child of the main window with a layout. The marketing content is placed into it, and
        // some tests add search widgets to it.
        arama = new QWidget(main.get());
        new QVBoxLayout(arama);
        PazarlamaIcerigi::Baglam b;
        b.main = main.get();
        b.dbSirket = &dm.dbSirket;
        b.user = &user;
        b.props = &props;
        // Each call makes a connection on the main connection's parameters but with engines from
        // f.motor(banner), so loads get engines of their own, noted in `banner`.
        b.bannerBaglantisi = [this] { return pazarlama::bannerBaglantisi(dm.sirketParams(), f.motor(banner)); };
        b.aramaYap = [this](const QString& t, const QString& m) {
            aramalar << t + u'|' + m;
            if (aramaKancasi)
                aramaKancasi(t, m);
        };
        b.aramaTemizle = [this] {
            ++temizle;
            if (temizleKancasi)
                temizleKancasi();
        };
        b.adresAc = [this](const QUrl& u) { adresler << u.toString(); };
        b.webCacheKlasoru = webCache.path();
        b.tarayiciOnbellegiTemizle = [this] { ++tarayiciTemizle; };
        // Shows the dialog and takes the snapshot. It then clicks the message text when pnlMesaj
        // is visible, and the picture otherwise; that click is how these tests end each display.
        b.bildirimGoster = [this](TfrmBildirim& d) {
            d.show();
            gosterilen << Gosterilen{d.fTip, d.findChild<QLabel*>(QStringLiteral("lblMesaj"))->text(),
                                     d.findChild<QLabel*>(QStringLiteral("lblCompany"))->text(), d.windowTitle(),
                                     d.fYeri, d.fIslem, d.size()};
            QTest::mouseClick(d.findChild<QFrame*>(QStringLiteral("pnlMesaj"))->isVisible()
                                  ? static_cast<QWidget*>(d.findChild<QLabel*>(QStringLiteral("lblMesaj")))
                                  : static_cast<QWidget*>(d.findChild<QLabel*>(QStringLiteral("imgResim"))),
                              Qt::LeftButton);
        };
        p = std::make_unique<PazarlamaIcerigi>(std::move(b));
        p->yerlestir(arama);
        p->installSteps();
    }
    template <typename T = QWidget>
    T* w(const char* name) const {
        return main->findChild<T*>(QLatin1String(name));
    }
    QTimer* timer(const char* name) const { return main->timer(QLatin1String(name)); }
    // Runs the slot's timer handler at once rather than waiting for its interval, then waits up to
    // 10 s for the load to end. A failed QVERIFY here returns from this helper only, not from the
    // calling test.
    void yukle(BannerSlot& s, const char* timerName) {
        main->runTimerHandler(QLatin1String(timerName));
        QVERIFY(QTest::qWaitFor([&s] { return !s.yukleniyor(); }, 10000));
    }
    int kayitlar() { return f.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_reklamdetay")).toInt(); }
    // A message current from yesterday for three days. A null picture is bound as a null variant,
    // so RESIM is NULL rather than an empty value.
    void mesaj(const QString& yeri, const QString& tip, const QByteArray& resim = {}) {
        f.sql(QStringLiteral("INSERT INTO TB_REKLAM (TIP, YERI, ACIKLAMA, RESIM, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                             "(:T, :Y, 'Tatil duyurusu', :R, DATEADD(dd, -1, GETDATE()), DATEADD(dd, 3, GETDATE()))"),
              {{QStringLiteral("T"), db::ParamType::String, db::ParamDir::Input, tip},
               {QStringLiteral("Y"), db::ParamType::String, db::ParamDir::Input, yeri},
               {QStringLiteral("R"), db::ParamType::String, db::ParamDir::Input,
                resim.isNull() ? QVariant() : QVariant(resim)}});
    }
};

} // namespace

class PazarlamaIcerigiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doubleClickSearchesOrOpensTheLink_data() {
        QTest::addColumn<bool>("footer");
        QTest::addColumn<QString>("isLink");
        QTest::addColumn<QString>("aramaText");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("aramalar");
        QTest::addColumn<QStringList>("adresler");
        QTest::addColumn<int>("temizle");
        const QString web = QStringLiteral("https://www.example.com/kampanya");
        // Column temizle: a banner double-click clears the search once in every row, even when
        // nothing was searched or opened. The footer clears only around a search.
        QTest::newRow("banner search") << false << "A" << "FREN BALATASI" << "BOSCH" << ""
                                       << QStringList{"FREN BALATASI|BOSCH"} << QStringList{} << 1;
        QTest::newRow("banner brand only") << false << "A" << "" << "MANN" << "" << QStringList{"|MANN"}
                                           << QStringList{} << 1;
        // Type "A" with neither text nor brand searches nothing, and its link is not opened
        // either.
        QTest::newRow("banner search without text") << false << "A" << "" << "" << web << QStringList{}
                                                    << QStringList{} << 1;
        QTest::newRow("banner web link") << false << "W" << "" << "" << web << QStringList{} << QStringList{web} << 1;
        // Script and file links open nothing.
        QTest::newRow("banner script link") << false << "W" << "" << "" << "javascript:alert(1)" << QStringList{}
                                            << QStringList{} << 1;
        QTest::newRow("banner file link") << false << "W" << "" << "" << "file:///etc/passwd" << QStringList{}
                                          << QStringList{} << 1;
        QTest::newRow("footer search") << true << "A" << "AKÜ" << "VARTA" << "" << QStringList{"AKÜ|VARTA"}
                                       << QStringList{} << 1;
        QTest::newRow("footer web link") << true << "W" << "" << "" << web << QStringList{} << QStringList{web} << 0;
    }
    void doubleClickSearchesOrOpensTheLink() {
        QFETCH(bool, footer);
        QFETCH(QString, isLink);
        QFETCH(QString, aramaText);
        QFETCH(QString, marka);
        QFETCH(QString, link);
        Pencere w;
        // One picture in the left banner or in the footer, carrying this row's link settings.
        w.f.resim(footer ? QString() : QStringLiteral("L"), PazarlamaDb::png(), isLink, aramaText, marka, link);
        BannerSlot& s = footer ? w.p->alt() : w.p->sol();
        const char* timerName = footer ? "tmrFooter" : "tmrBannerLeft";
        w.yukle(s, timerName);
        QCOMPARE(s.tablo().rowCount(), 1);
        auto* img = w.w<BannerResim>(footer ? "imgFooter" : "imgBannerLeft");
        QVERIFY(!img->pixmap().isNull());
        QTest::mouseDClick(img, Qt::LeftButton);
        QTEST(w.aramalar, "aramalar");
        QTEST(w.adresler, "adresler");
        QTEST(w.temizle, "temizle");
        // Double-clicking leaves the slot's timer running.
        QVERIFY(w.timer(timerName)->isActive());
    }

    // The search sheet gets the picture's text and brand when "Bul" runs; a
    // banner's search empties them afterwards.
    void doubleClickFillsTheSearchCriteria() {
        Pencere w;
        auto* metin = new QLineEdit(w.arama);
        metin->setObjectName(QStringLiteral("edtHizliArama"));
        auto* marka = new QComboBox(w.arama);
        marka->setObjectName(QStringLiteral("cmbMarka"));
        marka->setEditable(true);
        marka->addItems({QStringLiteral("BOSCH"), QStringLiteral("MANN")});
        QStringList bulunurken;
        QWidget* sayfa = w.arama;
        // The search hook fills the search widgets and notes their values at search time. The
        // clear hook empties them afterwards.
        w.aramaKancasi = [&](const QString& t, const QString& m) {
            PazarlamaIcerigi::aramaKriterleriniDoldur(sayfa, t, m);
            bulunurken << metin->text() << marka->currentText();
        };
        w.temizleKancasi = [sayfa] { PazarlamaIcerigi::aramaKriterleriniTemizle(sayfa); };
        w.f.resim(QStringLiteral("L"), PazarlamaDb::png(), QStringLiteral("A"), QStringLiteral("FREN BALATASI"),
                  QStringLiteral("MANN"));
        w.yukle(w.p->sol(), "tmrBannerLeft");
        QTest::mouseDClick(w.w<BannerResim>("imgBannerLeft"), Qt::LeftButton);
        QCOMPARE(bulunurken, (QStringList{QStringLiteral("FREN BALATASI"), QStringLiteral("MANN")}));
        // After the clear, the editable combo has no selection and no text.
        QCOMPARE(marka->currentIndex(), -1);
        QVERIFY(metin->text().isEmpty());
        QVERIFY(marka->currentText().isEmpty());
    }

    void longLinkIsCutAt299Characters() {
        // The 24-character prefix plus 400 letters makes 424 characters, cut to 299.
        const QString uzun = QStringLiteral("https://www.example.com/") + QString(400, u'a');
        QCOMPARE(PazarlamaIcerigi::guvenliAdres(uzun).toString().size(), 299);
        // An address without a host, and an ftp address, both give an empty URL.
        QVERIFY(PazarlamaIcerigi::guvenliAdres(QStringLiteral("http://")).isEmpty());
        QVERIFY(PazarlamaIcerigi::guvenliAdres(QStringLiteral("ftp://example.com/a")).isEmpty());
    }

    // "İleri"/"Geri" step both banner tables only when both are open, and
    // leave the tick counters alone.
    void manualStepsMoveBothBannersWhenBothAreOpen() {
        Pencere w;
        for (int i = 0; i < 3; ++i) {
            w.f.resim(QStringLiteral("L"));
            w.f.resim(QStringLiteral("R"));
        }
        w.yukle(w.p->sol(), "tmrBannerLeft");
        auto* ileri = w.w<QPushButton>("btnNext");
        auto* geri = w.w<QPushButton>("btnPrior");
        QTest::mouseClick(ileri, Qt::LeftButton);
        // With only the left table open, "İleri" moves nothing, not even the open table.
        QCOMPARE(w.p->sol().tablo().recNo(), 0);  // "R" is not loaded yet
        w.yukle(w.p->sag(), "tmrBannerRight");
        QTest::mouseClick(ileri, Qt::LeftButton);
        QCOMPARE(w.p->sol().tablo().recNo(), 1);
        QCOMPARE(w.p->sag().tablo().recNo(), 1);
        QTest::mouseClick(geri, Qt::LeftButton);
        QTest::mouseClick(geri, Qt::LeftButton);
        // Two steps back from row 1 go to row 0, then wrap to the last row, 2.
        QCOMPARE(w.p->sol().tablo().recNo(), 2);  // before the first comes the last
        QCOMPARE(w.p->sag().tablo().recNo(), 2);
        // The counters stay at 1, the value a load leaves.
        QCOMPARE(w.p->sol().sayac(), 1);
        QCOMPARE(w.p->sag().sayac(), 1);
        QVERIFY(w.w<QFrame>("pnlBanner")->isVisibleTo(w.arama));
    }

    void f11TogglesTheFooterOnlyWhileActive() {
        Pencere w;
        // The window is shown so that isVisible reflects the panel's own state.
        w.main->show();
        auto* pnl = w.w<QFrame>("pnlFooter");
        QAction* f11 = w.main->action(QStringLiteral("actFooter"));
        QCOMPARE(f11->shortcut(), QKeySequence(Qt::Key_F11));
        pnl->show();
        f11->trigger();
        QVERIFY(!pnl->isVisible());
        f11->trigger();
        QVERIFY(pnl->isVisible());
        // The property is read at each trigger, so once it is off F11 leaves the panel as it is.
        w.props.FooterIsActive = false;
        f11->trigger();
        QVERIFY(pnl->isVisible());
    }

    // The start-up message is shown and not recorded; the same periodic kind
    // is recorded once and not shown twice.
    void startupAndPeriodicMessages() {
        Pencere w;
        w.mesaj(QStringLiteral("A"), QStringLiteral("M"));
        w.mesaj(QStringLiteral("P"), QStringLiteral("M"));
        // Only the start-up message ("A") is shown here, and no record is written for it.
        w.main->steps().startupMessages();
        QCOMPARE(w.gosterilen.size(), 1);
        QCOMPARE(w.gosterilen[0].mesaj, QStringLiteral("Tatil duyurusu"));
        QCOMPARE(w.gosterilen[0].baslik, QStringLiteral("DEĞERLİ BAYİMİZ"));
        QCOMPARE(w.gosterilen[0].caption, QStringLiteral("VELMORA B2B"));
        QCOMPARE(w.kayitlar(), 0);
        w.timer("tmrReklam")->start();
        // The first run shows the periodic message and records it. The second run finds the record
        // and shows nothing, so there are two dialogs and one record in all.
        w.main->runTimerHandler(QStringLiteral("tmrReklam"));
        w.main->runTimerHandler(QStringLiteral("tmrReklam"));
        QCOMPARE(w.gosterilen.size(), 2);
        QCOMPARE(w.gosterilen[1].yeri, QStringLiteral("P"));
        QCOMPARE(w.kayitlar(), 1);
        QVERIFY(w.timer("tmrReklam")->isActive());
    }

    void pictureAdvertisementTakesThePictureSize_data() {
        QTest::addColumn<QByteArray>("resim");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("picture") << PazarlamaDb::png(320, 200) << QSize(320, 200);
        // Bytes that do not decode leave the dialog at 408 by 371, while a decodable picture sets
        // the dialog to the picture's own size.
        QTest::newRow("undecodable") << QByteArray("bozuk") << QSize(408, 371);
    }
    void pictureAdvertisementTakesThePictureSize() {
        QFETCH(QByteArray, resim);
        Pencere w;
        w.mesaj(QStringLiteral("G"), QStringLiteral("R"), resim);
        // Type "R" in place "G" is the second timer's picture advertisement. Closing it with the
        // click updates its record's display time.
        w.main->runTimerHandler(QStringLiteral("tmrReklam2"));
        QCOMPARE(w.gosterilen.size(), 1);
        QCOMPARE(w.gosterilen[0].islem, QStringLiteral("UPDATE"));
        QTEST(w.gosterilen[0].boyut, "boyut");
        QVERIFY(!w.f.t().scalar(QStringLiteral("SELECT GOSTERIM_ZAMANI FROM tb_reklamdetay")).isNull());
        QVERIFY(w.timer("tmrReklam2")->isActive());
    }

    void startupMessageErrorIsShown() {
        Pencere w;
        // The messenger collects the messages shown while the test runs. Dropping TB_REKLAM makes
        // the message queries fail.
        ScriptedMessenger m;
        w.f.sql(QStringLiteral("DROP TABLE TB_REKLAM"));
        w.main->steps().startupMessages();
        QCOMPARE(m.messages.size(), 1);
        QVERIFY(m.messages[0].text.startsWith(QLatin1String("Hata : ")));
        QCOMPARE(m.messages[0].kind, 1);
        // The periodic handler meets the same failure but adds no message.
        w.main->runTimerHandler(QStringLiteral("tmrReklam"));  // a periodic one stays silent
        QCOMPARE(m.messages.size(), 1);
    }

    void tickerShowsTheTextForItsDuration() {
        Pencere w;
        w.f.sql(QStringLiteral("INSERT INTO TB_YURUYENYAZI (SIRA, YAZI, SURE, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                               "(1, 'Aynı gün kargo', 12, DATEADD(dd, -1, GETDATE()), DATEADD(dd, 3, GETDATE()))"));
        QTimer* t = w.timer("tmrYuruyenYazi");
        t->start();
        w.main->runTimerHandler(QStringLiteral("tmrYuruyenYazi"));
        // The ticker's status widget takes the text as both caption and tooltip.
        MarqueeStatus* m = w.p->marquee();
        QCOMPARE(m->caption(), QStringLiteral("Aynı gün kargo"));
        QCOMPARE(m->toolTip(), QStringLiteral("Aynı gün kargo"));
        QVERIFY(m->isScrolling());
        QCOMPARE(m->scrollDelay(), 10);  // YAZIHIZI 5 is clamped
        // The row's 12 s duration becomes the timer's interval in milliseconds.
        QCOMPARE(t->interval(), 12000);
        QCOMPARE(t->property("Tag").toInt(), 1);
        QVERIFY(t->isActive());
    }

    // Banners, footer, messages and ticker running with their handlers fired
    // back to back: the main connection is used by the UI thread only, the
    // loads by threads of their own named "banner".
    void mainConnectionStaysOnTheUiThread() {
        Pencere w;
        for (int i = 0; i < 4; ++i) {
            w.f.resim(QStringLiteral("L"));
            w.f.resim(QStringLiteral("R"));
            w.f.resim(QString());
        }
        w.mesaj(QStringLiteral("P"), QStringLiteral("M"));
        w.f.sql(QStringLiteral("INSERT INTO TB_YURUYENYAZI (YAZI, SURE, BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES "
                               "('Duyuru', 1, DATEADD(dd, -1, GETDATE()), DATEADD(dd, 3, GETDATE()))"));
        QElapsedTimer sure;
        sure.start();
        // For 400 ms every handler is fired and the left and footer slots are asked to reload.
        // Events are processed in between so that finished loads report back.
        while (sure.elapsed() < 400) {
            for (const char* n : {"tmrBannerLeft", "tmrBannerRight", "tmrFooter", "tmrReklam", "tmrReklam2",
                                  "tmrYuruyenYazi"})
                w.main->runTimerHandler(QLatin1String(n));
            w.p->sol().yenile();
            w.p->alt().yenile();
            QCoreApplication::processEvents();
        }
        // Waits for all three slots to finish before the thread lists are read.
        QVERIFY(QTest::qWaitFor([&] { return !w.p->sol().yukleniyor() && !w.p->sag().yukleniyor() &&
                                             !w.p->alt().yukleniyor(); }, 10000));
        QCOMPARE(w.ana->threadler, QList<QThread*>{QThread::currentThread()});
        // At least one engine per slot was made; the repeated reload requests may add more.
        QVERIFY(w.f.motorSayisi() >= 3);
        QVERIFY(!w.banner->threadler.contains(QThread::currentThread()));
        for (const QString& ad : w.f.appNames())
            QCOMPARE(ad, QStringLiteral("banner"));
        QCOMPARE(w.p->sol().tablo().rowCount(), 4);
    }

    void notificationPageListsTheRows() {
        PazarlamaDb f;
        // Two rows with an empty code, meant for everyone.
        f.sql(QStringLiteral("INSERT INTO TB_PLASIYER_BILDIRIM (PLASIYER_KODU, BASLIK, ACIKLAMA) VALUES "
                             "('', 'Fiyat listesi', 'Yeni liste'), ('', 'Toplantı', 'Cuma')"));
        QWidget parent;
        QWidget* page = plasiyerBildirimSayfasiOlustur(f.db(), &parent);
        QCOMPARE(page->objectName(), QStringLiteral("tabPlsBildirim"));
        parent.show();
        auto* grid = page->findChild<GridView*>(QStringLiteral("grdPlsBildirimView"));
        QCOMPARE(grid->rowCount(), 2);
        // The footer under ACIKLAMA shows the row count, 2.
        QCOMPARE(grid->footerText(QStringLiteral("ACIKLAMA")), QStringLiteral("2"));
    }

    // The web cache is emptied, the folder stays, and nothing outside it is touched.
    void webCacheCleanUpEmptiesOnlyItsFolder() {
        QTemporaryDir dir;
        QDir d(dir.path());
        // Inside cache: a nested folder and two files. Beside cache: a folder holding a file of
        // its own, which a link inside cache points to.
        d.mkpath(QStringLiteral("cache/Cache/index"));
        d.mkpath(QStringLiteral("disari"));
        QFile(d.filePath(QStringLiteral("cache/Cache/index/a"))).open(QIODevice::WriteOnly);
        QFile(d.filePath(QStringLiteral("cache/b"))).open(QIODevice::WriteOnly);
        QFile(d.filePath(QStringLiteral("disari/kalir"))).open(QIODevice::WriteOnly);
        // The link points outside the cache; the file it reaches must still exist afterwards.
        QFile::link(d.filePath(QStringLiteral("disari")), d.filePath(QStringLiteral("cache/baglanti")));
        // The clean-up runs as a thread. The test waits up to 5 s for it to end, then deletes it.
        auto* t = new pazarlama::TWebCache(d.filePath(QStringLiteral("cache")));
        t->start();
        QVERIFY(t->wait(5000));
        delete t;
        // Hidden and system entries count too, so the folder must be empty of everything, the link
        // included.
        QVERIFY(QDir(d.filePath(QStringLiteral("cache"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                  QDir::NoDotAndDotDot));
        QVERIFY(QFile::exists(d.filePath(QStringLiteral("disari/kalir"))));
    }

    // The start-up clean-up empties the folder and clears the browser's own
    // cache as well (files the running engine holds are out of the folder's reach).
    void startupWebCacheStepClearsFolderAndBrowserCache() {
        Pencere w;
        QFile(QDir(w.webCache.path()).filePath(QStringLiteral("eski"))).open(QIODevice::WriteOnly);
        w.main->steps().startWebCache();
        // The browser-cache callback has already run once when startWebCache returns. The folder
        // is emptied later, so the check retries for up to 10 s.
        QCOMPARE(w.tarayiciTemizle, 1);
        QTRY_VERIFY_WITH_TIMEOUT(QDir(w.webCache.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot), 10000);
    }
};
PS_TEST(PazarlamaIcerigiTest)

#include "pazarlamaicerigi_test.moc"
