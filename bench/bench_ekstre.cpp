// The account statement of a customer with 20,000 movements in this year:
// "Cari Hesap Getir" on the statement page (procedure, grid and totals, the
// page painted), the procedure alone, and the printed statement laid out and
// written as a PDF (about 400 A4 pages). The database is the fixture file
// (PS_BENCH_EKSTRE or /tmp/ps-bench-ekstre.db) with the customer BENCH1 added.
#include "app/core/db/database.h"
#include "app/core/report/render.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"
#include "bench/benchana.h"
#include "bench/benchdosyasi.h"
#include "finance/ui/ekstre/carihareketsayfasi.h"
#include "orderdb/engine/embeddedengine.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The movement count of BENCH1, also used to tell whether the fixture already holds them.
constexpr int kHareket = 20000;
const QString kCari = QStringLiteral("BENCH1");

db::Database& veritabani() {
    // The lambda runs once, on the first call, and the same connection then serves every
    // benchmark.
    static db::Database* d = [] {
        const QString path = benchdosyasi::hazirla("PS_BENCH_EKSTRE", QStringLiteral("ps-bench-ekstre.db"),
                                                   orderdb::DemoScale::fixture());
        auto* db = new db::Database(QStringLiteral("dbSirket"));
        db->setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        db->open();
        const db::ParamList kod{{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kCari}};
        // If exactly 20,000 movements are already there, the file is reused as it is. Any other
        // count, such as 12,000 left by an interrupted run, is deleted and all movements are
        // written again.
        if (db->execute(QStringLiteral("SELECT COUNT(*) FROM TBLCAHAR WHERE CARI_KOD = :K"), kod)
                .at(0, 0)
                .toInt() == kHareket)
            return db;
        db::Transaction tx(*db);
        db->execute(QStringLiteral("DELETE FROM TBLCAHAR WHERE CARI_KOD = :K"), kod);
        // OR IGNORE keeps an existing BENCH1 customer row instead of failing on it.
        db->execute(QStringLiteral(
                        "INSERT OR IGNORE INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TELEFON) "
                        "VALUES (:K, 'ÇOK HAREKETLİ OTO SANAYİ VE TİCARET A.Ş.', 'ORGANİZE SANAYİ 12. CAD. "
                        "NO:4', 'BURSA', 'NİLÜFER', '0224 444 5566')"),
                    kod);
        const QDate bas(QDate::currentDate().year(), 1, 1);
        // The number of days from 1 January to today, both included and at least 1. On the 100th
        // day of the year this is 100, and i*100/20000 then spreads the movements from day 0 up to
        // day 99, which is today.
        const int gunler = qMax(1, int(bas.daysTo(QDate::currentDate())) + 1);
        for (int i = 0; i < kHareket; ++i) {
            const QDate gun = bas.addDays(qint64(i) * gunler / kHareket);
            // Two movements in three are invoices; every third one (i divisible by 3) is a
            // collection.
            const bool fatura = i % 3 != 0;
            // Invoice amounts fall between 1.00 and 5000.99 and collections between 1.00 and
            // 9000.99; for example, i=1 is an invoice of 80.19. The largest product, 19999*104729,
            // still fits in an int.
            const double tutar = fatura ? (i * 7919 % 500000) / 100.0 + 1 : (i * 104729 % 900000) / 100.0 + 1;
            // Invoices fall due 60 days after their date and collections on the same day. Document
            // numbers are EFA followed by i padded to 12 digits.
            db->execute(
                QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, "
                               "ACIKLAMA, BORC, ALACAK) VALUES (:K, :T, :V, :B, :H, :A, :BO, :AL)"),
                {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kCari},
                 {QStringLiteral("T"), db::ParamType::DateTime, db::ParamDir::Input,
                  QDateTime(gun, QTime(0, 0))},
                 {QStringLiteral("V"), db::ParamType::DateTime, db::ParamDir::Input,
                  QDateTime(gun.addDays(fatura ? 60 : 0), QTime(0, 0))},
                 {QStringLiteral("B"), db::ParamType::String, db::ParamDir::Input,
                  QStringLiteral("EFA%1").arg(i, 12, 10, QLatin1Char('0'))},
                 {QStringLiteral("H"), db::ParamType::String, db::ParamDir::Input,
                  fatura ? QStringLiteral("FT") : QStringLiteral("TH")},
                 {QStringLiteral("A"), db::ParamType::String, db::ParamDir::Input,
                  fatura ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat - Havale")},
                 {QStringLiteral("BO"), db::ParamType::Float, db::ParamDir::Input, fatura ? tutar : 0.0},
                 {QStringLiteral("AL"), db::ParamType::Float, db::ParamDir::Input, fatura ? 0.0 : tutar}});
        }
        tx.commit();
        return db;
    }();
    return *d;
}

void BM_ProsedurCariHareket(benchmark::State& state) {
    ekstre::EkstreSorgulari s(veritabani());
    int rows = 0;
    for (auto _ : state) {
        s.cariHareketAc(kCari);
        // Only the row count of the last run is reported.
        rows = s.spCariHareket().recordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ProsedurCariHareket)->Unit(benchmark::kMillisecond)->Iterations(10);

// "Cari Hesap Getir" to a painted page.
void BM_CariHesapGetir(benchmark::State& state) {
    TProgramUser user;
    // The page's user carries the customer code BENCH1.
    user.CariKodu = kCari;
    TProperties props;
    CariHareketSayfasi::Baglam b;
    b.db = &veritabani();
    b.user = &user;
    b.props = &props;
    CariHareketSayfasi sayfa(std::move(b));
    // A fixed size and a first processEvents keep the painted area the same on every run and
    // finish showing the page before the timing starts.
    sayfa.resize(1366, 700);
    sayfa.show();
    QApplication::processEvents();
    for (auto _ : state) {
        sayfa.btnCariHesapClick();
        // repaint paints at once, so painting the page and the grid falls inside the timed loop.
        sayfa.repaint();
        sayfa.grid()->repaint();
    }
    state.counters["rows"] = sayfa.grid()->rowCount();
}
BENCHMARK(BM_CariHesapGetir)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EkstrePdf(benchmark::State& state) {
    QTemporaryDir dir;
    ekstre::EkstreSorgulari s(veritabani());
    int pages = 0;
    for (auto _ : state) {
        ekstre::EkstreBasligi b;
        s.cariHareketDokumuAc(kCari, &b);
        // The title is set after the header is filled from the query, so this is the one passed to
        // the layout.
        b.firmaUnvan = QStringLiteral("VELMORA OTOMOTİV SANAYİ TİCARET LTD.ŞTİ.");
        const report::Document doc =
            report::layout(ekstre::ekstreRaporu(b), *s.spCariHareketDokumu().result());
        pages = int(doc.pages.size());
        // Every iteration overwrites the same PDF file, and a failed write skips the run.
        if (!report::writePdf(doc, dir.filePath(QStringLiteral("ekstre.pdf")), QStringLiteral("Ekstre")))
            state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_EkstrePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // The first lambda builds the database through veritabani().
    return benchAna(argc, argv, [] { veritabani(); }, [] {}, true);
}
