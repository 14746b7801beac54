// The approval queue with 2,000 waiting orders (on the demo database, with
// the demo's own queue and as many more orders as it takes, 1-6 lines
// each): one refresh as the timer runs it (ap_BekleyenSiparis, the grid and
// its footers, rows painted), beside the procedure alone.
#include "app/core/db/query.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "backoffice/core/siparisonay/sipariskontrol.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "bench/benchdosyasi.h"
#include "bench/benchpencere.h"
#include "orderdb/engine/embeddedengine.h"

#include <benchmark/benchmark.h>

namespace {

// Queue length the file is filled up to; kuyruk_yenile skips with an error if the grid then shows
// fewer rows than this.
constexpr int kKuyruk = 2000;

QString dosya() {
    // Runs once. It prepares the file, then on a connection of its own counts the orders whose
    // onaylanmis is H or X, and adds orders until there are kKuyruk of them.
    static const QString path = [] {
        const QString p = benchdosyasi::hazirla(
            "PS_BENCH_SIPARISONAY", QStringLiteral("ps-bench-siparisonay.db"), orderdb::DemoScale::demo());
        db::Database d(QStringLiteral("hazirlik"));
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(p));
        d.open();
        const int var =
            d.execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE onaylanmis IN ('H','X')"), {})
                .at(0, 0)
                .toInt();
        // Only the missing orders are added: with 150 already waiting, i runs from 150 to 1999 and
        // writes 1,850 orders.
        if (var < kKuyruk) {
            const auto prm = [](const char* ad, const QVariant& v) {
                return db::Param{QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
            };
            const db::ResultSet cariler =
                d.execute(QStringLiteral("SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD"), {});
            db::Transaction t(d);
            // Dealers are taken in turn by code, wrapping round the list. Every 50th order
            // (i%50==0) is written locked with kilitli 'E', and genel_toplam is 100 plus i.
            for (int i = var; i < kKuyruk; ++i) {
                const QString cari = cariler.at(i % cariler.rowCount(), 0).toString();
                d.execute(
                    QStringLiteral("INSERT INTO tb_siparis (cari_kodu, tarih, plasiyermi, onaylanmis, "
                                   "genel_toplam, siparis_not, SUBE_KODU, DEPO_KODU, kilitli) VALUES (:C, "
                                   "'2026-12-01 09:00:00.000', 'H', 'H', :T, :NOT, '1', 20, :K)"),
                    {prm("C", cari), prm("T", 100.0 + i), prm("NOT", QStringLiteral("Not %1").arg(i)),
                     prm("K", i % 50 == 0 ? QStringLiteral("E") : QStringLiteral("H"))});
                // The new order's number is read back as MAX(siparis_no), so this insert must
                // follow its header. The order gets the first 1+i%6 products by code; for example,
                // i=7 gives 2 lines.
                d.execute(QStringLiteral(
                              "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, "
                              "miktar) SELECT (SELECT MAX(siparis_no) FROM tb_siparis), 1, :C, STOK_KODU, "
                              "1 FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT :N"),
                          {prm("C", cari), prm("N", 1 + i % 6)});
            }
            // All the inserts go into one transaction, committed here.
            t.commit();
        }
        return p;
    }();
    return path;
}

struct Pencere : BenchPencere<TfrmSatisDestek> {
    // The form's context gets this window's company database and user.
    Pencere()
        : BenchPencere(dosya(), QStringLiteral("tabSatisDestek"), [this](TfrmSatisDestek::Baglam& b) {
              b.dbSirket = &dm.dbSirket;
              b.user = &user;
          }) {
        user = TProgramUser();
        user.KullaniciTipi = 2;
        flags.girisYapildi = true;
        flags.uygulamaAktif = true;
        ac();
        goster();
    }
};

Pencere& pencere() {
    return benchPenceresi<Pencere>();
}

// One refresh as tmrSiparisOnay runs it, locked orders included, rows painted.
void kuyruk_yenile(benchmark::State& state) {
    Pencere& p = pencere();
    p.sayfa->findChild<QWidget*>(QStringLiteral("chkKilit"))->setProperty("checked", false);
    // Repainted synchronously each round, so painting the rows falls inside the timing.
    QWidget* satirlar = p.sayfa->grid()->tableView()->viewport();
    for (auto _ : state) {
        p.main->runTimerHandler(QStringLiteral("tmrSiparisOnay"));
        satirlar->repaint();
    }
    // Counts the grid rows left by the last refresh.
    state.counters["rows"] = double(p.sayfa->grid()->rowCount());
    if (p.sayfa->grid()->rowCount() < kKuyruk)
        state.SkipWithError("queue shorter than asked");
}
BENCHMARK(kuyruk_yenile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The procedure alone, read to the last row.
void ap_BekleyenSiparis(benchmark::State& state) {
    Pencere& p = pencere();
    // One query is reused across rounds. last() makes it read every row before the final row's
    // order number is taken.
    db::Query q(p.dm.dbSirket);
    for (auto _ : state) {
        siparisonay::SiparisKontrolAc(q, false);
        q.last();
        benchmark::DoNotOptimize(q.fieldByName(QStringLiteral("siparis_no")).asInteger());
    }
    // Rows of the last round.
    state.counters["rows"] = double(q.recordCount());
}
BENCHMARK(ap_BekleyenSiparis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return benchPencereAna<Pencere>(argc, argv, true);
}
