// From "Bul" to rows in the grid on a million products: the search sheet in
// the main window (offscreen) is given the criteria a user types, "Bul" is
// clicked and the grid's rows are painted (wall and process CPU time of the
// paint apart); beside it the same question sent
// straight to SQLite (the search procedure's final statement, read the same
// way). Each search also writes its log row, as the program does.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "bench/benchpencere.h"
#include "bench/katalogbench.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <ctime>

using namespace katalogbench;

namespace {

struct Pencere : BenchPencere<TfrmAramaSayfasi> {
    Pencere() : BenchPencere((database(), dosya()), QStringLiteral("tabArama")) {  // the catalogue file exists first
        user.Aramayapsin = true;
        props.ZKTHost = true;  // no reconnect before each search (measured apart)
        ac();
        sayfa->listeleriYukle();
        // The columns a dealer usually sees.
        for (const char* c : {"grdAramaViewstokkodu", "grdAramaViewStokAdi", "grdAramaViewUreticiKodu", "grdAramaViewMarka",
                              "grdAramaViewArac", "grdAramaViewmuadil", "grdAramaViewStokDurumu", "grdAramaViewBakiye",
                              "grdAramaViewListeFiyati", "grdAramaViewNetMaliyet", "grdAramaViewKDVDahilMaliyet"})
            sayfa->grid()->column(QLatin1String(c))->setVisible(true);
        goster();
    }

    void kriterler(const Arama& a) {
        sayfa->actTemizleExecute();
        main->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->setText(a.metin);
        main->findChild<QComboBox*>(QStringLiteral("cmbMarka"))->setEditText(a.marka);
        auto* marka = main->findChild<QComboBox*>(QStringLiteral("cmbAracMarka"));
        marka->setCurrentIndex(marka->findText(a.aracMarka));
        auto* model = main->findChild<QComboBox*>(QStringLiteral("cmbModel"));
        model->setCurrentIndex(model->findText(a.aracModel));
        main->findChild<QLineEdit*>(QStringLiteral("edtMuadil"))->setText(a.muadil);
        main->findChild<QComboBox*>(QStringLiteral("cmbDurum"))->setCurrentIndex(0);
    }
};

// CPU time of the whole process (painting may hand large fills to Qt's
// worker threads), in nanoseconds.
qint64 islemciNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::unique_ptr<Pencere>& tutucu() {
    static std::unique_ptr<Pencere> p;
    return p;
}

Pencere& pencere() {
    if (!tutucu())
        tutucu() = std::make_unique<Pencere>();
    return *tutucu();
}

// "Bul" without painting: the sheet's own work around the query.
void bul_boyamasiz(benchmark::State& state, Arama (*arama)()) {
    Pencere& p = pencere();
    p.kriterler(arama());
    auto* btnBul = p.main->findChild<QPushButton*>(QStringLiteral("btnBul"));
    for (auto _ : state)
        btnBul->click();
    state.counters["rows"] = double(p.sayfa->grid()->rowCount());
}

void bul(benchmark::State& state, Arama (*arama)()) {
    Pencere& p = pencere();
    const Arama a = arama();
    p.kriterler(a);
    auto* btnBul = p.main->findChild<QPushButton*>(QStringLiteral("btnBul"));
    QWidget* satirlar = p.sayfa->grid()->tableView()->viewport();
    QElapsedTimer saat;
    qint64 boyama = 0, boyamaCpu = 0, kayit = 0;
    for (auto _ : state) {
        btnBul->click();
        const qint64 cpu = islemciNs();
        saat.start();
        satirlar->repaint();  // the rows on the screen
        boyama += saat.nsecsElapsed();
        boyamaCpu += islemciNs() - cpu;
    }
    // What the log row alone costs, measured apart with the same statement.
    {
        TProgramUser u = p.user;
        saat.start();
        for (int i = 0; i < 50; ++i)
            katalog::aramaGunlugeYaz(p.dm.dbSirket, u, QStringLiteral("[Muadil]->{x} "), 3, 1);
        kayit = saat.nsecsElapsed() / 50;
    }
    state.counters["paint_ms"] = double(boyama) / 1e6 / double(state.iterations());
    state.counters["paint_cpu_ms"] = double(boyamaCpu) / 1e6 / double(state.iterations());
    state.counters["log_ms"] = double(kayit) / 1e6;
    if (!p.msg.texts().isEmpty())
        state.SkipWithError(qPrintable(p.msg.texts().join(u'|')));
    state.counters["rows"] = double(p.sayfa->grid()->rowCount());
}

} // namespace

#define ARAMA_BENCH(ad, arama)                                                                    \
    BENCHMARK_CAPTURE(bul, ad, arama)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(); \
    BENCHMARK_CAPTURE(bul_boyamasiz, ad, arama)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(); \
    BENCHMARK_CAPTURE(dogrudan, ad, arama)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

ARAMA_BENCH(kod, kodArama)
ARAMA_BENCH(ad, adArama)
ARAMA_BENCH(marka_arac, markaAracArama)
ARAMA_BENCH(marka_arac_buyuk, buyukMarkaAracArama)
ARAMA_BENCH(muadil, muadilArama)

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    pencere();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tutucu().reset();  // the window goes before the application
    database().setEngine(nullptr);
    return 0;
}
