// The orders sheet of a dealer with 1,000 waiting orders of 20 lines each
// (B1050 on the demo catalogue): the pending page opened (ap_Siparis,
// ap_SiparisDetay and the master-detail grid, rows painted), one order's
// lines opened, and the two procedures alone.
#include "bench/benchdosyasi.h"
#include "bench/benchpencere.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/siparistakip/siparistakip.h"
#include "ordering/ui/siparistakip/tfrmsiparissayfasi.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// B1050 is expected to hold kSiparis waiting orders of kSatir lines each, 20,000 lines in all,
// which the constructor checks.
constexpr int kSiparis = 1000;
constexpr int kSatir = 20;
const char kCari[] = "B1050";

QString dosya() {
    static const QString path = benchdosyasi::hazirla("PS_BENCH_SIPARISTAKIP", QStringLiteral("ps-bench-siparistakip.db"),
                                                      orderdb::DemoScale::demo());
    return path;
}

// The dealer's orders, written once into the benchmark file.
void siparisleriYaz(sqlite3* db) {
    const QByteArray sql = QStringLiteral(
        "BEGIN IMMEDIATE;"
        "DELETE FROM tb_siparisdetay WHERE siparis_no IN (SELECT siparis_no FROM tb_siparis WHERE cari_kodu = '%1');"
        "DELETE FROM tb_siparis WHERE cari_kodu = '%1';"
        "INSERT INTO tb_siparis (cari_kodu, tarih, onaylanmis, siparis_not, genel_toplam, net_toplam, kdv) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
        "SELECT '%1', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-' || i || ' hours'), 'H', "
        "CASE WHEN i % 3 = 0 THEN 'Acil gönderilsin.' || char(10) || 'Teşekkürler.' END, 0, 0, 0 FROM n;"
        "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, netfiyat, net_tutar, kdvli_tutar, "
        "kdv_orani, kayit_id) "
        "SELECT s.siparis_no, u.sira, s.cari_kodu, u.STOK_KODU, 2, u.SATIS_FIAT1, 2 * u.SATIS_FIAT1, "
        "ROUND(2.4 * u.SATIS_FIAT1, 2), 20, s.cari_kodu FROM tb_siparis s "
        "JOIN (SELECT STOK_KODU, SATIS_FIAT1, row_number() OVER (ORDER BY STOK_KODU) AS sira FROM TBLSTSABIT "
        "WHERE SATIS_FIAT1 > 0 ORDER BY STOK_KODU LIMIT %3) u WHERE s.cari_kodu = '%1';"
        "UPDATE tb_siparis SET net_toplam = (SELECT SUM(net_tutar) FROM tb_siparisdetay d WHERE d.siparis_no = "
        "tb_siparis.siparis_no), genel_toplam = (SELECT SUM(kdvli_tutar) FROM tb_siparisdetay d WHERE d.siparis_no = "
        "tb_siparis.siparis_no) WHERE cari_kodu = '%1';"
        "COMMIT;")
                                .arg(QLatin1String(kCari))
                                .arg(kSiparis)
                                .arg(kSatir)
                                .toUtf8();
    // On failure the message is printed and the open transaction rolled back, so none of the
    // script's changes stay; the caller is not told and carries on.
    char* hata = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
        std::fprintf(stderr, "orders not written: %s\n", hata);
        sqlite3_free(hata);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

struct Pencere : BenchPencere<TfrmSiparisSayfasi> {
    Pencere() : BenchPencere(dosya(), QStringLiteral("tabSiparis")) {
        user.CariKodu = QString::fromLatin1(kCari);
        flags.girisYapildi = true;
        // Only a count other than exactly 20,000 pending lines rewrites the orders, so later runs
        // on the same file reuse them. A file one order short is wiped and written again in full.
        const int var =
            dm.dbSirket
                .execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay d JOIN tb_siparis s ON "
                                        "s.siparis_no = d.siparis_no WHERE s.cari_kodu = '%1' AND "
                                        "s.onaylanmis = 'H'")
                             .arg(QLatin1String(kCari)))
                .at(0, 0)
                .toInt();
        if (var != kSiparis * kSatir)
            siparisleriYaz(static_cast<orderdb::EmbeddedEngine*>(dm.dbSirket.engine())->handle());
        ac();
        goster();
    }
};

Pencere& pencere() {
    return benchPenceresi<Pencere>();
}

// Any message gathered while running marks the benchmark as failed, with the texts joined by '|'.
// Orders are the master rows; lines are the detail result's rows, or 0 when there is no detail
// result.
void sayac(benchmark::State& state, const Pencere& p) {
    if (!p.msg.texts().isEmpty())
        state.SkipWithError(qPrintable(p.msg.texts().join(u'|')));
    GridView* g = p.sayfa->bekleyenGrid();
    state.counters["orders"] = double(g->rowCount());
    state.counters["lines"] = g->detailLevel()->result() ? double(g->detailLevel()->result()->rowCount()) : 0.0;
}

// The pending page opened as showing it opens it, and its rows painted.
void bekleyen_ac(benchmark::State& state) {
    Pencere& p = pencere();
    QWidget* satirlar = p.sayfa->bekleyenGrid()->tableView()->viewport();
    for (auto _ : state) {
        // Each round reopens the page from scratch and repaints its rows synchronously, so both
        // the procedures and the painting are timed.
        p.sayfa->tab_bekleyensiparistakibiShow();
        satirlar->repaint();
    }
    sayac(state, p);
}

// One order opened onto its 20 lines (the detail grid made and painted).
void siparis_satirlari(benchmark::State& state) {
    Pencere& p = pencere();
    GridView* g = p.sayfa->bekleyenGrid();
    // Opened once, outside the loop, so only expanding and painting are timed.
    p.sayfa->tab_bekleyensiparistakibiShow();
    int i = 0;
    for (auto _ : state) {
        // Steps 37 rows at a time, so consecutive rounds open different orders. With 1000 rows,
        // i=0 gives 0, i=27 gives 999 and i=28 gives 36.
        const int row = (i++ * 37) % g->rowCount();
        g->expandRow(row);
        g->tableView()->viewport()->repaint();
        // Collapsed again, so each round starts with no order open.
        g->tableView()->collapseAll();
    }
    sayac(state, p);
}

// The two procedures alone, as the sheet calls them.
void prosedurler(benchmark::State& state) {
    Pencere& p = pencere();
    // Both queries are reused every round; the counters read them after the last one.
    db::Query siparis(p.dm.dbSirket), detay(p.dm.dbSirket);
    for (auto _ : state)
        siparistakip::SiparisleriAc(siparis, detay, p.user.CariKodu, siparistakip::kBekleyen);
    state.counters["orders"] = double(siparis.recordCount());
    state.counters["lines"] = double(detay.recordCount());
}

} // namespace

BENCHMARK(bekleyen_ac)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(siparis_satirlari)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(prosedurler)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    return benchPencereAna<Pencere>(argc, argv);
}
