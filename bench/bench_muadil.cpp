// One product's windows on the million-product catalogue (PS_BENCH_KATALOG or
// /tmp/ps-bench-katalog.db, shared with bench_katalog): the equivalents
// window for the demo's group of thirty (the query and the filled, painted
// grid), a product's movement list with two thousand lines this year, and
// the picture window stepping to the next product of a list. Each is timed
// from the user's action to the painted window, offscreen.
#include "bench/katalogbench.h"

#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/ui/hareket/tfrmstokhareket.h"
#include "catalogue/ui/muadil/tfrmmuadilsiparis.h"
#include "catalogue/ui/resim/resimlistesi.h"
#include "catalogue/ui/resim/tfrmresim.h"

#include <QApplication>
#include <QTableWidget>

using namespace katalogbench;

namespace {

// One dealer user, built on the first call and shared by every benchmark; its CariKodu is also the
// CARIKOD that the direct query sends.
TProgramUser& kullanici() {
    static TProgramUser u = [] {
        TProgramUser x;
        x.CariKodu = QStringLiteral("B1001");
        x.Plasiyermi = QStringLiteral("E");
        x.PlasiyerKodu = QStringLiteral("P01");
        x.TerninalNo = 1;
        return x;
    }();
    return u;
}

// The group of thirty the demo data makes, by the code the search returns.
QString otuzluGrup() {
    // Takes the first MUADILID with exactly thirty products and answers its MUADIL_GRUP code;
    // callers treat an empty string as no such group.
    return tekDeger(QStringLiteral("SELECT g.MUADIL_GRUP FROM TB_MUADILGRUP g WHERE g.MUADILID = "
                                   "(SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 GROUP BY MUADILID "
                                   "HAVING COUNT(*) = 30 LIMIT 1)"))
        .toString();
}

// Each iteration times building the window, showing it, one pass of the event loop and its
// destruction at the end of the scope; the row count is the last iteration's.
void muadilPenceresi(benchmark::State& state) {
    const QString grup = otuzluGrup();
    if (grup.isEmpty()) {
        state.SkipWithError("no group of thirty in the catalogue");
        return;
    }
    // db and user point at statics, so they outlive every window made from this context.
    TfrmMuadilSiparis::Baglam b;
    b.db = &database();
    b.user = &kullanici();
    int satir = 0;
    for (auto _ : state) {
        TfrmMuadilSiparis frm(b);
        frm.fMuadilID = grup;
        frm.show();
        QApplication::processEvents();
        satir = frm.grid()->rowCount();
        frm.hide();
    }
    state.counters["rows"] = satir;
}

// The window's statement alone, as the window sends it.
void muadilSorgusu(benchmark::State& state) {
    const QString grup = otuzluGrup();
    // ISPLASIYER is true, to match the user's Plasiyermi of "E".
    db::ParamList p = {{QStringLiteral("CARIKOD"), db::ParamType::String, db::ParamDir::Input, kullanici().CariKodu},
                       {QStringLiteral("MUADILID"), db::ParamType::String, db::ParamDir::Input, grup},
                       {QStringLiteral("ISPLASIYER"), db::ParamType::Boolean, db::ParamDir::Input, true}};
    int satir = 0;
    for (auto _ : state) {
        // Only the procedure call and the ResultSet it returns are timed, with no grid.
        const db::ResultSet r = database().execute(QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"), p);
        satir = r.rowCount();
    }
    state.counters["rows"] = satir;
}

void stokHareketleri(benchmark::State& state) {
    // The product is found through a movement line with a fixed FISNO; an empty code skips the
    // benchmark.
    const QString kod = tekDeger(QStringLiteral("SELECT STOK_KODU FROM TBLSTHAR WHERE FISNO = 'H00000000000000'")).toString();
    if (kod.isEmpty()) {
        state.SkipWithError("no product with two thousand movement lines");
        return;
    }
    int satir = 0;
    for (auto _ : state) {
        TfrmTumStokHareket frm(database(), kullanici(), kod, QStringLiteral("ürün"));
        frm.show();
        QApplication::processEvents();
        satir = frm.grid()->rowCount();
        frm.hide();
    }
    state.counters["rows"] = satir;
}

// Products that have pictures, stepped through back and forth.
class Liste : public ResimListesi {
public:
    explicit Liste(QStringList kodlar) : m_kodlar(std::move(kodlar)) {}
    // Moves by yon only while the new position stays within 0 to size - 1, e.g. with 40 codes at
    // position 39, a step of +1 answers false and the position stays at 39.
    bool adimAt(int yon) override {
        const int yeni = m_i + yon;
        if (yeni < 0 || yeni >= m_kodlar.size())
            return false;
        m_i = yeni;
        return true;
    }
    // Both the code and the name answer the current code; QStringList::value gives an empty string
    // for a position outside the list.
    QString stokKodu() const override { return m_kodlar.value(m_i); }
    QString stokAdi() const override { return m_kodlar.value(m_i); }
    // These are not overrides: the benchmark reads them to turn around before an edge.
    int konum() const { return m_i; }
    int boyut() const { return int(m_kodlar.size()); }

private:
    QStringList m_kodlar;
    int m_i = 0;
};

void resimAdimi(benchmark::State& state) {
    // Up to forty codes with at least two TBLEVRAK rows, ordered by their first INCKEYNO so the
    // list is the same on each run; fewer than two codes leave nothing to step between.
    const db::ResultSet r = database().execute(
        QStringLiteral("SELECT KOD FROM TBLEVRAK GROUP BY KOD HAVING COUNT(*) >= 2 ORDER BY MIN(INCKEYNO) LIMIT 40"));
    QStringList kodlar;
    for (int i = 0; i < r.rowCount(); ++i)
        kodlar << r.at(i, 0).toString();
    if (kodlar.size() < 2) {
        state.SkipWithError("no products with pictures");
        return;
    }
    Liste liste(kodlar);
    // The window keeps a pointer to liste, which is declared first and so is destroyed after frm;
    // the window is built and shown before the loop, so only the steps are timed.
    TfrmResim frm(database(), liste.stokKodu(), liste.stokAdi(), &liste);
    frm.resize(800, 600);
    frm.show();
    QApplication::processEvents();
    int yon = 1;
    for (auto _ : state) {
        // Reversing before the click keeps every step inside the list, so with three codes the
        // positions run 1, 2, 1, 0, 1 and so on.
        if (liste.konum() + yon < 0 || liste.konum() + yon >= liste.boyut())
            yon = -yon;
        if (yon > 0)
            frm.btnIleriClick();
        else
            frm.btnGeriClick();
        QApplication::processEvents();
    }
    state.counters["products"] = kodlar.size();
}

} // namespace

BENCHMARK(muadilPenceresi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(muadilSorgusu)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(stokHareketleri)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(resimAdimi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    database();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The engine is dropped while the QApplication still exists.
    database().setEngine(nullptr);
    return 0;
}
