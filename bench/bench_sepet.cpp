// The dealer's large demo basket (B1001, 300 rows, on the demo catalogue):
// the basket sheet opened (ap_Sepet and the grid, rows painted), a row
// ticked and the basket reopened, beside the procedure alone and its own two
// statements sent straight to SQLite, read the same way.
#include "bench/benchdosyasi.h"
#include "bench/benchpencere.h"
#include "app/ui/grid/gridmodel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/procedures/sepet.h"
#include "ordering/core/sepet/sepetsorgulari.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Computed on the first call and returned unchanged after that.
QString dosya() {
    static const QString path =
        benchdosyasi::hazirla("PS_BENCH_SEPET", QStringLiteral("ps-bench-sepet.db"), orderdb::DemoScale::demo());
    return path;
}

struct Pencere : BenchPencere<TfrmSepetSayfasi> {
    // A dealer without a salesperson code, logged in, with the basket sheet opened and shown
    // before any benchmark uses it.
    Pencere() : BenchPencere(dosya(), QStringLiteral("tabSepet")) {
        user.Plasiyermi = QStringLiteral("H");
        user.PlasiyerKodu = QStringLiteral("");
        flags.girisYapildi = true;
        ac();
        goster();
    }
};

Pencere& pencere() {
    return benchPenceresi<Pencere>();
}

// The procedure's parameters as the window's user would give them: the same dealer, not a
// salesperson, terminal 1, TUMU true.
QHash<QString, QVariant> degerler() {
    return {{QStringLiteral("CARIKOD"), QStringLiteral("B1001")},
            {QStringLiteral("PLASIYERMI"), QStringLiteral("H")},
            {QStringLiteral("PLASIYERKODU"), QStringLiteral("")},
            {QStringLiteral("TERMINALNO"), 1},
            {QStringLiteral("TUMU"), true}};
}

// Called after the loop: any message the messenger collected turns the run into an error carrying
// those texts joined by |, and the rows counter takes the grid's current count.
void hata(benchmark::State& state, const Pencere& p) {
    if (!p.msg.texts().isEmpty())
        state.SkipWithError(qPrintable(p.msg.texts().join(u'|')));
    state.counters["rows"] = double(p.sayfa->grid()->rowCount());
}

// The basket opened as the sheet opens it, and its rows painted.
void sepet_ac(benchmark::State& state) {
    Pencere& p = pencere();
    QWidget* satirlar = p.sayfa->grid()->tableView()->viewport();
    for (auto _ : state) {
        p.sayfa->actSepetOpenExecute();
        satirlar->repaint();
    }
    hata(state, p);
}

// One row ticked (or cleared) in the grid, written and the basket reopened.
void satir_isaretle(benchmark::State& state) {
    Pencere& p = pencere();
    GridView* grid = p.sayfa->grid();
    QWidget* satirlar = grid->tableView()->viewport();
    const int onay = grid->column(QStringLiteral("grdv_spt_onay"))->logicalIndex();
    int i = 0;
    for (auto _ : state) {
        // Steps 37 rows at a time; 37 shares no factor with 300, so with 300 rows every row is
        // visited once before any repeats: 0, 37, 74, … 296, 33.
        const int row = (i++ * 37) % grid->rowCount();
        // The current flag comes from the result's sp_onay, and the new check state is its
        // opposite, so each pass toggles one row.
        const bool secili =
            grid->result()->at(row, grid->result()->columnIndex(QStringLiteral("sp_onay"))).toInt() == 1;
        grid->model()->setData(grid->model()->index(grid->model()->viewRow(row), onay),
                               secili ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        p.sayfa->spSepetPost();
        satirlar->repaint();
    }
    hata(state, p);
}

// ap_Sepet alone, as the client calls it.
void prosedur(benchmark::State& state) {
    Pencere& p = pencere();
    sepet::SepetSorgulari s(p.dm.dbSirket);
    // A copy of the window's user builds the scope on each pass; the rows counter reads the last
    // result.
    TProgramUser u = p.user;
    for (auto _ : state)
        s.ac(sepet::SepetKapsami::kullanicidan(u, true));
    state.counters["rows"] = double(s.sonuc()->rowCount());
}

// The procedure's own two statements, prepared once, bound and read cell by
// cell straight on SQLite (no kuruş arithmetic, no merging of the two).
void dogrudan(benchmark::State& state) {
    Pencere& p = pencere();
    // This relies on the connection running on the embedded SQLite engine, whose handle the raw
    // calls use.
    auto* engine = static_cast<orderdb::EmbeddedEngine*>(p.dm.dbSirket.engine());
    const orderdb::SepetIfadeleri ifadeler = orderdb::sepetIfadeleri(degerler());
    struct Hazir {
        sqlite3_stmt* stmt = nullptr;
        std::vector<QVariant> degerler;
    };
    const auto hazirla = [&](const QString& sql, const db::ParamList& params) {
        Hazir h;
        // QString::size counts UTF-16 units, so the byte length is twice that; on failure the
        // Hazir comes back with a null stmt.
        if (sqlite3_prepare16_v3(engine->handle(), sql.utf16(), int(sql.size() * 2),
                                 SQLITE_PREPARE_PERSISTENT, &h.stmt, nullptr) != SQLITE_OK)
            return h;
        // Values are gathered in SQLite's parameter order: each name loses its first character,
        // the prefix (e.g. :CARIKOD becomes CARIKOD), and is then looked up in params.
        for (int i = 1; i <= sqlite3_bind_parameter_count(h.stmt); ++i)
            h.degerler.push_back(
                params[db::indexOfParam(params,
                                        QString::fromUtf8(sqlite3_bind_parameter_name(h.stmt, i) + 1))]
                    .value);
        return h;
    };
    Hazir ifade[2] = {hazirla(ifadeler.satirlar, ifadeler.satirParametreleri),
                      hazirla(ifadeler.urunler, ifadeler.urunParametreleri)};
    // If either statement fails to prepare, the benchmark is skipped with SQLite's last error
    // message.
    if (!ifade[0].stmt || !ifade[1].stmt) {
        state.SkipWithError(sqlite3_errmsg(engine->handle()));
        return;
    }
    qint64 satir = 0;
    for (auto _ : state) {
        std::vector<QVariant> hucreler;
        // The cells of both statements go into one vector, but satir restarts for each statement,
        // so the rows counter reports the second statement's rows.
        satir = 0;
        for (Hazir& h : ifade) {
            for (size_t i = 0; i < h.degerler.size(); ++i)
                orderdb::bindValue(h.stmt, int(i) + 1, h.degerler[i]);
            const int sutun = sqlite3_column_count(h.stmt);
            satir = 0;
            while (sqlite3_step(h.stmt) == SQLITE_ROW) {
                ++satir;
                for (int c = 0; c < sutun; ++c)
                    hucreler.push_back(orderdb::readValue(h.stmt, c, orderdb::ColumnKind::Plain));
            }
            // Reset so the statement can be stepped again on the next pass, where its values are
            // bound anew.
            sqlite3_reset(h.stmt);
        }
        // Keeps the gathered cells from being optimised away.
        benchmark::DoNotOptimize(hucreler);
    }
    for (Hazir& h : ifade)
        sqlite3_finalize(h.stmt);
    state.counters["rows"] = double(satir);
}

} // namespace

BENCHMARK(sepet_ac)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(satir_isaretle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(prosedur)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(dogrudan)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    return benchPencereAna<Pencere>(argc, argv);
}
