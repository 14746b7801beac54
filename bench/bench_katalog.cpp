// The catalogue search on a million products: each search as the client sends
// it ("EXEC ap_Liste ..." through db::Database), beside the procedure's own
// final statement run straight on SQLite with the same values, read the same
// way. The catalogue file is made once (PS_BENCH_KATALOG or
// /tmp/ps-bench-katalog.db) and kept.
#include "bench/katalogbench.h"

#include <QCoreApplication>

using namespace katalogbench;

#define KATALOG_BENCH(ad, arama)                                                                       \
    BENCHMARK_CAPTURE(procedure, ad, arama)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(); \
    BENCHMARK_CAPTURE(dogrudan, ad, arama)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

KATALOG_BENCH(kod, kodArama)
KATALOG_BENCH(ad, adArama)
KATALOG_BENCH(marka_arac, markaAracArama)
KATALOG_BENCH(marka_arac_buyuk, buyukMarkaAracArama)
KATALOG_BENCH(muadil, muadilArama)

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    database().setEngine(nullptr);  // before Qt's own statics go
    return 0;
}
