// Responsiveness of the dealer's window while the marketing content runs:
// the search sheet with the banner area, the footer strip and the ticker, as
// the server settings switch them on, with the banners and the footer
// rotating every second, all three reloading on their threads every five
// seconds (the program reloads far less often) and the ticker scrolling at
// its fastest. A probe timer (5 ms, precise) notes the gaps of the event
// loop: first with the marketing timers stopped, then running. Meant for Xvfb
// (QT_QPA_PLATFORM=xcb) so that painting goes the real way.
//   PS_SURE=<seconds per phase> (default 60)
//   PS_RESIM=<png> grabs the window after the running phase (the ticker
//   shows its first text after its design interval of 30 s).
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/sunucuayarlari.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/engines/enginefactory.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/sunucuayarlarigorunumu.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "marketing/ui/pazarlamaicerigi.h"
#include "orderdb/orderdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes every event delivery of the UI thread that takes longer than 20 ms,
// with its receiver, so that a gap can be traced to what caused it.
class OlcenUygulama : public QApplication {
public:
    using QApplication::QApplication;
    QElapsedTimer saat;  // restarted at the start of each phase
    struct Uzun {
        qint64 ms;
        qint64 zaman;
        QString alici;
        int tur;
    };
    std::vector<Uzun> uzunlar;

    bool notify(QObject* alici, QEvent* e) override {
        if (m_derinlik > 0 || QThread::currentThread() != thread())
            return QApplication::notify(alici, e);
        QElapsedTimer t;
        t.start();
        ++m_derinlik;
        const bool sonuc = QApplication::notify(alici, e);
        --m_derinlik;
        if (t.elapsed() > 20)
            uzunlar.push_back({t.elapsed(), saat.elapsed(), QStringLiteral("%1/%2").arg(QLatin1String(alici->metaObject()->className()),
                                                                       alici->objectName()),
                               int(e->type())});
        return sonuc;
    }

private:
    int m_derinlik = 0;
};

void yaz(const char* baslik, OlcenUygulama& app) {
    std::sort(app.uzunlar.begin(), app.uzunlar.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    std::printf("  %s: 20 ms ustu olay teslimi %zu\n", baslik, app.uzunlar.size());
    for (size_t i = 0; i < app.uzunlar.size() && i < 8; ++i)
        std::printf("    %lld ms  %s  olay %d  (bolumun %lld. ms)\n", static_cast<long long>(app.uzunlar[i].ms),
                    qPrintable(app.uzunlar[i].alici), app.uzunlar[i].tur, static_cast<long long>(app.uzunlar[i].zaman));
    app.uzunlar.clear();
    std::fflush(stdout);
}

struct Olcum {
    qint64 enUzun = 0;
    int ustu50 = 0;
    int adim = 0;
};

// Runs the event loop for `ms` with a 5 ms probe and answers its gaps.
Olcum olc(int ms, const std::function<void(qint64)>& her = {}) {
    Olcum o;
    QEventLoop dongu;  // not the application's: quitting that would try to close the window
    QElapsedTimer saat, son;
    QTimer probe;
    probe.setObjectName(QStringLiteral("yoklama"));
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 bosluk = son.restart();
        o.enUzun = qMax(o.enUzun, bosluk);
        o.ustu50 += bosluk > 50 ? 1 : 0;
        ++o.adim;
        if (her)
            her(saat.elapsed());
        if (saat.elapsed() >= ms)
            dongu.quit();
    });
    saat.start();
    son.start();
    probe.start();
    dongu.exec();
    return o;
}

} // namespace

int main(int argc, char** argv) {
    OlcenUygulama app(argc, argv);
    ScriptedMessenger messenger;
    const int sure = qEnvironmentVariableIntValue("PS_SURE") > 0 ? qEnvironmentVariableIntValue("PS_SURE") : 60;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("siparis.db"));
    orderdb::OrderDatabase::prepare(path, orderdb::DemoScale::fixture());

    TDataListeModul dm(engines::makeEngineFactory(orderdb::DemoScale::fixture()));
    db::ConnectionParams params;
    params.database = path;
    params.appName = QStringLiteral("B1001.t1.v1.0.0.0");
    dm.connectSirket(params);
    dm.dbSirket.execute(QStringLiteral("UPDATE TB_AYARLAR SET BANNER_SURE = 1, YAZIHIZI = 10"));
    TProgramUser user;
    user.CariKodu = QStringLiteral("B1001");
    user.TerninalNo = 1;
    user.Aramayapsin = true;
    SessionFlags flags;
    flags.girisYapildi = true;
    TProperties props;
    props.ZKTHost = true;
    SheetFactory sheets;
    TfrmAramaSayfasi* arama = nullptr;
    sheets.set(QStringLiteral("tabArama"), [&](TfrmListeMain& m) {
        TfrmAramaSayfasi::Baglam b;
        b.props = &props;
        arama = new TfrmAramaSayfasi(m, std::move(b));
        return arama;
    });
    TfrmListeMain main(dm, user, flags, sheets);

    PazarlamaIcerigi::Baglam b;
    b.main = &main;
    b.dbSirket = &dm.dbSirket;
    b.user = &user;
    b.props = &props;
    b.bannerBaglantisi = [&dm] {
        return pazarlama::bannerBaglantisi(dm.sirketParams(),
                                           [&dm](const db::ConnectionParams& p) { return dm.createEngine(p); });
    };
    b.bildirimGoster = [](TfrmBildirim&) {};  // modal messages are not part of this measurement
    PazarlamaIcerigi pazarlama(std::move(b));
    pazarlama.yerlestir(arama);
    pazarlama.installSteps();

    main.resize(1366, 768);
    main.show();
    arama->listeleriYukle();
    for (const char* c : {"grdAramaViewstokkodu", "grdAramaViewStokAdi", "grdAramaViewUreticiKodu", "grdAramaViewMarka",
                          "grdAramaViewArac", "grdAramaViewStokDurumu", "grdAramaViewListeFiyati",
                          "grdAramaViewNetMaliyet"})
        if (GridColumn* k = arama->grid()->column(QLatin1String(c)))
            k->setVisible(true);
    main.findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("FREN BALATASI"));
    arama->actBulExecute();

    std::printf("olcum: %d s her bolum, 5 ms yoklama\n", sure);
    std::fflush(stdout);
    app.saat.start();
    const Olcum once = olc(sure * 1000);
    std::printf("pazarlama kapali: en uzun bosluk %lld ms, 50 ms ustu %d kez, %d yoklama\n",
                static_cast<long long>(once.enUzun), once.ustu50, once.adim);
    yaz("kapali", app);

    // What the server-settings step switches on (YURUYENYAZI, ALTBANNER, USTBANNER "E").
    app.saat.start();
    SunucuAyarlariGorunumu gorunum(main);
    ReadServerSettings(dm.dbSirket, props, user, gorunum);
    QTimer yenile;
    yenile.setObjectName(QStringLiteral("yenileme"));
    yenile.setInterval(5000);
    QObject::connect(&yenile, &QTimer::timeout, [&] {
        pazarlama.sol().yenile();
        pazarlama.sag().yenile();
        pazarlama.alt().yenile();
    });
    yenile.start();
    const Olcum acik = olc(sure * 1000);
    std::printf("pazarlama acik:  en uzun bosluk %lld ms, 50 ms ustu %d kez, %d yoklama\n",
                static_cast<long long>(acik.enUzun), acik.ustu50, acik.adim);
    yaz("acik", app);
    if (const QString resim = qEnvironmentVariable("PS_RESIM"); !resim.isEmpty())
        main.grab().save(resim);
    return 0;
}
