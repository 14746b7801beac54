// The approval queue with 2,000 waiting orders (on the demo database, with
// the demo's own queue and as many more orders as it takes, 1-6 lines
// each): one refresh as the timer runs it (ap_BekleyenSiparis, the grid and
// its footers, rows painted), beside the procedure alone.
#include "bench/benchdosyasi.h"
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "backoffice/core/siparisonay/sipariskontrol.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "orderdb/engine/embeddedengine.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kKuyruk = 2000;

QString dosya() {
    static const QString path = [] {
        const QString p = benchdosyasi::hazirla("PS_BENCH_SIPARISONAY", QStringLiteral("ps-bench-siparisonay.db"),
                                                orderdb::DemoScale::demo());
        db::Database d(QStringLiteral("hazirlik"));
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(p));
        d.open();
        const int var = d.execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis IN ('H','X')"), {})
                            .at(0, 0)
                            .toInt();
        if (var < kKuyruk) {
            db::Transaction t(d);
            d.execute(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :ADET) "
                          "INSERT INTO tb_siparis (cari_kodu, tarih, plasiyermi, onaylanmis, genel_toplam, "
                          "siparis_not, SUBE_KODU, DEPO_KODU, kilitli) "
                          "SELECT (SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD LIMIT 1 OFFSET (n.i % 5)), "
                          "'2026-12-01 09:00:00.000', 'H', 'H', 100 + n.i, 'Not ' || n.i, '1', 20, "
                          "CASE WHEN n.i % 50 = 0 THEN 'E' ELSE 'H' END FROM n"),
                      {{QStringLiteral("ADET"), db::ParamType::Integer, db::ParamDir::Input, kKuyruk - var}});
            d.execute(QStringLiteral(
                          "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar) "
                          "SELECT s.siparis_no, k.i, s.cari_kodu, 'X' || k.i, 1 FROM tb_siparis s "
                          "JOIN (SELECT 1 AS i UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
                          "SELECT 5 UNION ALL SELECT 6) k ON k.i <= 1 + s.siparis_no % 6 "
                          "WHERE s.onaylanmis = 'H' AND NOT EXISTS (SELECT 1 FROM tb_siparisdetay d "
                          "WHERE d.siparis_no = s.siparis_no)"),
                      {});
            t.commit();
        }
        return p;
    }();
    return path;
}

struct Pencere {
    TDataListeModul dm{db::EngineFactory{}};
    TProgramUser user;
    SessionFlags flags;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;
    TfrmSatisDestek* sayfa = nullptr;
    ScriptedMessenger msg;

    Pencere() {
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dosya()));
        dm.dbSirket.open();
        user.KullaniciTipi = 2;
        flags.girisYapildi = true;
        flags.uygulamaAktif = true;
        sheets.set(QStringLiteral("tabSatisDestek"), [this](TfrmListeMain& m) {
            TfrmSatisDestek::Baglam b;
            b.dbSirket = &dm.dbSirket;
            b.user = &user;
            sayfa = new TfrmSatisDestek(m, std::move(b));
            return sayfa;
        });
        main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets);
        main->resize(1366, 768);
        main->show();
        main->showSheet(QStringLiteral("tabSatisDestek"));
        QApplication::processEvents();
    }
};

std::unique_ptr<Pencere>& tutucu() {
    static std::unique_ptr<Pencere> p;
    return p;
}

Pencere& pencere() {
    if (!tutucu())
        tutucu() = std::make_unique<Pencere>();
    return *tutucu();
}

// One refresh as tmrSiparisOnay runs it, locked orders included, rows painted.
void kuyruk_yenile(benchmark::State& state) {
    Pencere& p = pencere();
    p.sayfa->findChild<QWidget*>(QStringLiteral("chkKilit"))->setProperty("checked", false);
    QWidget* satirlar = p.sayfa->grid()->tableView()->viewport();
    for (auto _ : state) {
        p.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        satirlar->repaint();
    }
    state.counters["rows"] = double(p.sayfa->grid()->rowCount());
    if (p.sayfa->grid()->rowCount() < kKuyruk)
        state.SkipWithError("queue shorter than asked");
}
BENCHMARK(kuyruk_yenile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The procedure alone, read to the last row.
void ap_BekleyenSiparis(benchmark::State& state) {
    Pencere& p = pencere();
    db::Query q(p.dm.dbSirket);
    for (auto _ : state) {
        siparisonay::SiparisKontrolAc(q, false);
        q.last();
        benchmark::DoNotOptimize(q.fieldByName(QStringLiteral("siparis_no")).asInteger());
    }
    state.counters["rows"] = double(q.recordCount());
}
BENCHMARK(ap_BekleyenSiparis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tutucu().reset();  // the window goes before the application
    return 0;
}
