// The data grid on a search-sized result: 100,000 rows of 22 columns shown
// the way the product search shows them (formats, an icon column, hints,
// row colours). Measures opening the result up to the first painted frame,
// scrolling through every row page by page, and sorting by a text column;
// reports the memory the grid adds on top of the result (resident set from
// /proc/self/statm).
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

constexpr int kRows = 100000;

// Resident set size in MiB: the second field of /proc/self/statm counts resident pages, so it is
// multiplied by the page size, e.g. 25,600 pages of 4,096 bytes give 100 MB. It answers 0 when the
// file cannot be opened or has fewer than two fields.
double residentMb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

const char* const kParts[] = {"FREN BALATASI ÖN", "YAĞ FİLTRESİ", "TRİGER SETİ", "AMORTİSÖR ARKA", "ROTİL", "BUJİ"};
const char* const kBrands[] = {"BOSCH", "VALEO", "MANN", "SACHS", "LEMFÖRDER", "TRW", "NGK"};

// Built on the first call only and kept in a function-local static, so later calls return the same
// pointer; main calls it before the benchmarks so that building 100,000 rows is never timed.
db::ResultSetPtr searchResult() {
    static db::ResultSetPtr result = [] {
        // Fourteen named columns, then oran1 to oran7 and br1_payda: 22 in all, and each row below
        // must append its values in exactly this order.
        QStringList cols{QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("uretici_kodu"),
                         QStringLiteral("Marka"),     QStringLiteral("arac_marka"), QStringLiteral("olcu_br1"),
                         QStringLiteral("stok_durum"), QStringLiteral("stok_bakiye"), QStringLiteral("LISTE_FIAT"),
                         QStringLiteral("netmaliyet"), QStringLiteral("KDVNETMALIYET"), QStringLiteral("sizin_fiat"),
                         QStringLiteral("raf_kodu"),  QStringLiteral("KAMPANYA")};
        for (int i = 1; i <= 7; ++i)
            cols << QStringLiteral("oran%1").arg(i);
        cols << QStringLiteral("br1_payda");
        db::ResultSet r(cols);
        r.reserveRows(kRows);
        // Fixed seed for a linear congruential step that wraps modulo 2^32 through unsigned
        // overflow, so every run makes the same rows.
        quint32 seed = 12345;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int i = 0; i < kRows; ++i) {
            std::vector<QVariant> row;
            row.reserve(size_t(cols.size()));
            // next() % 480000 gives 0 to 479,999, so the price runs from 40.00 to 4,839.99; the
            // three cost columns below are fixed fractions of it.
            const double price = 40 + (next() % 480000) / 100.0;
            // Stock code from the brand's first three letters and 100000 + i, e.g. row 0 gives
            // BOS-100000; i keeps every code distinct.
            row.emplace_back(QStringLiteral("%1-%2").arg(QString::fromUtf8(kBrands[i % 7]).left(3)).arg(100000 + i));
            row.emplace_back(QString::fromUtf8(kParts[next() % 6]) + QStringLiteral(" FİAT DOBLO 1.3 MJT"));
            row.emplace_back(QStringLiteral("%1 %2 %3").arg(next() % 99).arg(next() % 900 + 100).arg(next() % 9000 + 1000));
            row.emplace_back(QString::fromUtf8(kBrands[next() % 7]));
            row.emplace_back(QStringLiteral("FİAT"));
            row.emplace_back(QStringLiteral("ADET"));
            // stok_durum holds "1" to "5" as text, the same keys as the icon map in searchGrid.
            row.emplace_back(QStringLiteral("%1").arg(next() % 5 + 1));
            row.emplace_back(double(next() % 500));
            row.emplace_back(price);
            row.emplace_back(price * 0.7);
            row.emplace_back(price * 0.84);
            row.emplace_back(price * 0.8);
            row.emplace_back(QStringLiteral("R-%1").arg(next() % 300));
            // KAMPANYA is 0, 1 or 2 and sits at index 13, the index the row style in searchGrid
            // tests.
            row.emplace_back(qlonglong(next() % 3));
            for (int k = 0; k < 7; ++k)
                row.emplace_back(double(next() % 40));
            row.emplace_back(double(next() % 10 + 1));
            r.appendRow(std::move(row));
        }
        return std::make_shared<const db::ResultSet>(std::move(r));
    }();
    return result;
}

// Returns a new grid laid out like the search sheet; the caller owns it, and each benchmark holds
// it in a unique_ptr.
GridView* searchGrid() {
    auto* g = new GridView(QStringLiteral("grdAramaView"));
    QPixmap dot(12, 12);
    dot.fill(Qt::darkGreen);
    QHash<QString, GridIcon> states;
    for (int i = 1; i <= 5; ++i)
        states.insert(QString::number(i), {QIcon(dot), QString(), QStringLiteral("Durum %1").arg(i)});
    g->addColumns({{"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", 90},
                   {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", 220},
                   {"grdAramaViewUreticiKodu", "ORJİNAL KODU", "uretici_kodu", 110},
                   {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", 90},
                   {"grdAramaViewArac", "ARAÇ", "arac_marka", 70},
                   {"grdAramaViewBirim", "BİRİM", "olcu_br1", 50},
                   {"grdAramaViewMinSipAdet", "MİN. SİP. ADET", "br1_payda", 60, ",0.;-,0."},
                   {"grdAramaViewBakiye", "STOK DURUMU", "stok_bakiye", 70, ",0.;-,0."},
                   {"grdAramaViewListeFiyati", "LİSTE FİYATI", "LISTE_FIAT", 90, ",0.00;-,0.00"},
                   {"grdAramaViewNetMaliyet", "NET MALİYET", "netmaliyet", 90, ",0.00 TL;-,0.00 TL"},
                   {"grdAramaViewKDVDahilMaliyet", "KDV DAHİL NET MALİYET", "KDVNETMALIYET", 100, ",0.00 TL;-,0.00 TL"},
                   {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", 100, ",0.00 TL;-,0.00 TL"},
                   {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", 60}});
    for (int i = 1; i <= 7; ++i)
        KolonEkle(g, QStringLiteral("İsk%1").arg(i), QStringLiteral("oran%1").arg(i), 40)->setDisplayFormat(QStringLiteral(",0.;-,0."));
    KolonEkleEditorlu(g, QStringLiteral("STOK DURUMU"), QStringLiteral("stok_durum"), 60, editrepo::icons(states));
    g->setRowStyle([](const GridRow& row) {
        CellStyle s;
        // Rows whose value at index 13 is above zero get a light green background; rows at 0 keep
        // the default CellStyle.
        if (row.value(13).toInt() > 0)
            s.background = QColor(0xC6, 0xFF, 0xC6);
        return s;
    });
    ToplamEkle(g, QStringLiteral("LISTE_FIAT"), QString(), 1, QStringLiteral("###,##0.00"));
    // A fixed size keeps the number of visible rows, and with it the page step and the paint work,
    // the same on every run.
    g->resize(1280, 720);
    return g;
}

// repaint() paints the viewport at once instead of scheduling it; processEvents then delivers
// whatever is still pending, so the frame is finished before the timer reads.
void paintNow(GridView* g) {
    g->tableView()->viewport()->repaint();
    QCoreApplication::processEvents();
}

void BM_OpenToFirstPaint(benchmark::State& state) {
    const db::ResultSetPtr data = searchResult();
    double added = 0;
    for (auto _ : state) {
        const double before = residentMb();
        std::unique_ptr<GridView> g(searchGrid());
        g->show();
        g->setResult(data);
        paintNow(g.get());
        added = qMax(added, residentMb() - before);
        // The grid's destruction, and the events it leaves behind, are handled with timing paused,
        // so teardown is not counted in the next iteration.
        state.PauseTiming();
        g.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(data->rowCount());
    state.counters["rss_added_MB"] = added;
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

// One grid is built and shown outside the timing; each of the three iterations sets the result
// again and pages down to the end.
void BM_ScrollThroughEveryRow(benchmark::State& state) {
    const db::ResultSetPtr data = searchResult();
    std::unique_ptr<GridView> g(searchGrid());
    g->show();
    const double before = residentMb();
    int pages = 0;
    for (auto _ : state) {
        g->setResult(data);
        paintNow(g.get());
        QScrollBar* bar = g->tableView()->verticalScrollBar();
        pages = 0;
        // If the model fetches rows in batches, the bar's maximum grows as rows arrive, so the
        // loop stops only once the bar is at the bottom and the model reports nothing left to
        // fetch.
        while (bar->value() < bar->maximum() || g->model()->canFetchMore({})) {
            bar->setValue(bar->value() + bar->pageStep());
            paintNow(g.get());
            ++pages;
        }
    }
    state.counters["pages"] = pages;
    state.counters["rows_shown"] = g->model()->rowCount();
    state.counters["rss_added_MB"] = residentMb() - before;
}
BENCHMARK(BM_ScrollThroughEveryRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortByNameAndPaint(benchmark::State& state) {
    const db::ResultSetPtr data = searchResult();
    std::unique_ptr<GridView> g(searchGrid());
    g->show();
    g->setResult(data);
    paintNow(g.get());
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        // Column 1 is ÜRÜN ADI (stok_adi), the second column added in searchGrid.
        g->tableView()->sortByColumn(1, order);
        paintNow(g.get());
        // Flipping the order on each pass makes every sort reverse the previous one rather than
        // sort rows that are already in that order.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(BM_SortByNameAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// The offscreen platform is the default unless one is given, and it has to be chosen before
// QApplication is constructed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double empty = residentMb();
    searchResult();
    const double withData = residentMb();
    std::printf("result of %d rows: %.1f MB resident (%.1f MB before building it)\n", kRows, withData, empty);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
