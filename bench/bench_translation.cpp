// What the T-SQL translation layer adds to a typical search statement on the
// embedded engine, beside the same statement in SQLite's words and beside a
// hand-written loop over the raw SQLite API.
#include "app/core/db/query.h"
#include "bench/benchdosyasi.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/engine/tsqltranslator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const QString kTSql = QStringLiteral(
    "SELECT TOP 50 STOK_KODU, STOK_ADI, ISNULL(SATIS_FIAT1,0) AS FIYAT, ISNULL(URETICI_KODU,'') AS OEM "
    "FROM dbo.TBLSTSABIT WITH(NOLOCK) WHERE GRUP_KODU = :GRUP AND STOK_KODU LIKE :KOD ORDER BY STOK_KODU");
// LIKE is the registered one with the server's case rules; the bounds let the
// index narrow the prefix, as the translation adds them.
const QString kSqlite = QStringLiteral(
    "SELECT STOK_KODU, STOK_ADI, IFNULL(SATIS_FIAT1,0) AS FIYAT, IFNULL(URETICI_KODU,'') AS OEM "
    "FROM TBLSTSABIT WHERE GRUP_KODU = :GRUP AND STOK_KODU LIKE :KOD "
    "AND STOK_KODU COLLATE NOCASE >= tsql_likelow(:KOD) AND STOK_KODU COLLATE NOCASE < tsql_likehigh(:KOD) "
    "ORDER BY STOK_KODU LIMIT 50");

// Arithmetic and concatenation with "+" over every product of a group.
const QString kArithmetic = QStringLiteral(
    "SELECT STOK_KODU, SATIS_FIAT1 + SATIS_FIAT1 * KDV_ORANI / 100 + 0.5 AS KDVLI FROM dbo.TBLSTSABIT "
    "WHERE GRUP_KODU = :GRUP");
const QString kConcatenation = QStringLiteral(
    "SELECT STOK_KODU + ' / ' + ISNULL(URETICI_KODU,'') AS KOD FROM dbo.TBLSTSABIT WHERE GRUP_KODU = :GRUP");

db::Database& database() {
    static db::Database d(QStringLiteral("bench"));
    if (!d.isOpen()) {
        const QString path = benchdosyasi::hazirla("PS_BENCH_TRANSLATION", QStringLiteral("ps-bench-translation.db"),
                                                   orderdb::DemoScale::demo());
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
    }
    return d;
}

db::ParamList params() {
    return {{QStringLiteral("GRUP"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("FREN")},
            {QStringLiteral("KOD"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("B%")}};
}

// A T-SQL statement through the translation (cached after the first run).
void BM_TSql(benchmark::State& state, const QString& sql) {
    auto& d = database();
    const auto p = params();
    for (auto _ : state) {
        db::ResultSet r = d.execute(sql, p);
        benchmark::DoNotOptimize(r);
    }
}

void BM_SameStatementInSqliteWords(benchmark::State& state) {
    auto* engine = static_cast<orderdb::EmbeddedEngine*>(database().engine());
    const auto p = params();
    for (auto _ : state) {
        db::ResultSet r = engine->executeNative(kSqlite, p);
        benchmark::DoNotOptimize(r);
    }
}

void BM_RawSqliteApi(benchmark::State& state) {
    auto* engine = static_cast<orderdb::EmbeddedEngine*>(database().engine());
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = kSqlite.toUtf8();
    sqlite3_prepare_v2(engine->handle(), sql.constData(), -1, &stmt, nullptr);
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, "FREN", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, "B%", -1, SQLITE_STATIC);
        std::vector<QVariant> cells;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c)
                cells.push_back(orderdb::readValue(stmt, c, orderdb::ColumnKind::Plain));
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(cells);
    }
    sqlite3_finalize(stmt);
}

// The translation alone, without its cache.
void BM_TranslateOnly(benchmark::State& state) {
    for (auto _ : state) {
        orderdb::Translation t = orderdb::translateTSql(kTSql);
        benchmark::DoNotOptimize(t);
    }
}

// A long text: nested CASTs and a run of sub-selects with TOP, in KB.
void BM_TranslateLongText(benchmark::State& state) {
    const int depth = int(state.range(0)) * 1024 / 48;  // 48 characters a level
    QString casts, tops;
    for (int i = 0; i < depth; ++i) {
        casts += QStringLiteral("CAST(");
        tops += QStringLiteral("(SELECT TOP 1 A FROM T WHERE B IN ");
    }
    casts += QStringLiteral("1") + QStringLiteral(" AS INT)").repeated(depth);
    tops += QStringLiteral("(1)") + QString(depth, u')');
    const QString text = QStringLiteral("SELECT ") + casts + QStringLiteral(" AS X WHERE 1 IN ") + tops;
    for (auto _ : state) {
        orderdb::Translation t = orderdb::translateTSql(text);
        benchmark::DoNotOptimize(t);
    }
    state.SetLabel(QStringLiteral("%1 KB").arg(text.size() / 1024).toStdString());
}

} // namespace

BENCHMARK_CAPTURE(BM_TSql, arithmetic, kArithmetic)->Name("BM_Arithmetic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TSql, concatenation, kConcatenation)->Name("BM_Concatenation")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateLongText)->Arg(24)->Arg(48)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TSql, tsql, kTSql)->Name("BM_TSqlThroughTranslation")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameStatementInSqliteWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteApi)->Unit(benchmark::kMicrosecond);
// Fixed iteration counts, for instruction counting under callgrind
// (scripts/bench-translation-callgrind.sh), which does not depend on machine load.
BENCHMARK_CAPTURE(BM_TSql, tsql, kTSql)->Name("fixed/tsql")->Iterations(1000);
BENCHMARK(BM_SameStatementInSqliteWords)->Name("fixed/sqlite")->Iterations(1000);
BENCHMARK_CAPTURE(BM_TSql, arithmetic, kArithmetic)->Name("fixed/arithmetic")->Iterations(1000);
BENCHMARK_CAPTURE(BM_TSql, concatenation, kConcatenation)->Name("fixed/concatenation")->Iterations(1000);
BENCHMARK(BM_TranslateOnly)->Name("fixed/translate")->Iterations(1000);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    database().setEngine(nullptr);  // before Qt's own statics go
    return 0;
}
