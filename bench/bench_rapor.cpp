// A statement-sized report: 20,000 rows with a group per month, laid out into
// pages and written as a PDF (about 400 pages on A4), as the preview's "PDF"
// button does.
#include "app/core/report/render.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;

// Built once; main calls it before the benchmarks, so generating the rows is never timed.
const db::ResultSet& rows() {
    static const db::ResultSet rs = [] {
        db::ResultSet r({QStringLiteral("AY"), QStringLiteral("TARIH"), QStringLiteral("ACIKLAMA"),
                         QStringLiteral("BORC"), QStringLiteral("ALACAK"), QStringLiteral("BAKIYE")});
        double bakiye = 0;
        for (int i = 0; i < kRows; ++i) {
            // Thirty rows share each day, so the dates rise with i and the rows are already in
            // month order; 20,000 rows cover about 667 days, roughly 22 monthly groups.
            const QDate tarih = QDate(2024, 1, 1).addDays(i / 30);
            // Two rows in three are debits and every third row (i % 3 == 0) is a credit, e.g. row
            // 1 owes 79.19 and row 3 is credited 3,141.87; the largest product, 19,999 × 104,729 =
            // 2,094,475,271, still fits in an int.
            const double borc = i % 3 ? (i * 7919 % 500000) / 100.0 : 0;
            const double alacak = i % 3 ? 0 : (i * 104729 % 900000) / 100.0;
            // Running balance, so each row's BAKIYE depends on every row before it.
            bakiye += borc - alacak;
            r.appendRow({QVariant(tarih.toString(QStringLiteral("yyyy-MM"))), QVariant(tarih),
                         QVariant(QStringLiteral("Satış Faturası %1").arg(100000 + i)), QVariant(borc),
                         QVariant(alacak), QVariant(bakiye)});
        }
        return r;
    }();
    return rs;
}

report::Report ekstre() {
    report::Report r;
    // [CARI] in the header matches the CARI key of the variables set below.
    r.pageHeader = {QStringLiteral("Cari Hesap Ekstresi"), QStringLiteral("Müşteri: [CARI]")};
    r.variables.insert(QStringLiteral("CARI"), QStringLiteral("B1001 ÇAĞLAR OTO"));
    const QString para = QStringLiteral(",0.00;-,0.00");
    r.columns = {{QStringLiteral("Tarih"), QStringLiteral("TARIH"), 22},
                 {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 70},
                 {QStringLiteral("Borç"), QStringLiteral("BORC"), 28, Qt::AlignRight, para, true},
                 {QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 28, Qt::AlignRight, para, true},
                 {QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 30, Qt::AlignRight, para}};
    // The grouping key is the yyyy-MM text in AY, which changes only at month boundaries because
    // the rows are in date order.
    r.groupField = QStringLiteral("AY");
    r.summaryLines = {QStringLiteral("Yalnız: [WORDS(BORC)]")};
    return r;
}

void BM_Layout(benchmark::State& state) {
    const report::Report r = ekstre();
    int pages = 0;
    for (auto _ : state)
        pages = int(report::layout(r, rows()).pages.size());
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LayoutAndPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const report::Report r = ekstre();
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = report::layout(r, rows());
        pages = int(doc.pages.size());
        // Every iteration writes over the same file in the temporary directory, which is removed
        // when dir goes out of scope; a false return marks the run with an error.
        if (!report::writePdf(doc, dir.filePath(QStringLiteral("ekstre.pdf")), QStringLiteral("Ekstre")))
            state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayoutAndPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only a QGuiApplication is created, on the offscreen platform unless another one is set.
    QGuiApplication app(argc, argv);
    rows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
