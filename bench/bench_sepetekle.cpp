// Adding to the basket on the demo database (a realistic distributor, made
// once: PS_BENCH_SEPETEKLE or /tmp/ps-bench-sepetekle.db): one product through the
// add dialog's logic with the user's part scripted (look-up, dialog shown,
// basket row check, write), and a 500-line quick order.
#include "bench/benchana.h"
#include "bench/benchdosyasi.h"
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/database.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/sepetekle/hizlisiparis.h"
#include "ordering/ui/sepetekle/sepeteekleme.h"
#include "ordering/ui/sepetekle/tfrmsiparisekle.h"

#include <QDoubleSpinBox>
#include <benchmark/benchmark.h>

namespace {

// Opened on the first call and kept for the whole process. The file comes from
// benchdosyasi::hazirla under the PS_BENCH_SEPETEKLE name and the default file name, built at demo
// scale.
db::Database& database() {
    static db::Database d(QStringLiteral("dbSirket"));
    if (!d.isOpen()) {
        const QString path = benchdosyasi::hazirla("PS_BENCH_SEPETEKLE", QStringLiteral("ps-bench-sepetekle.db"),
                                                   orderdb::DemoScale::demo());
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
    }
    return d;
}

// Every benchmark here works as dealer B1001 on terminal 1, so they all share the one basket that
// sepetiBosalt empties.
TProgramUser bayi() {
    TProgramUser u;
    u.CariKodu = QStringLiteral("B1001");
    u.TerninalNo = 1;
    return u;
}

// Takes the first n products in rowid order that have a positive price, an empty UYARI, BR1_PAYDA
// at most 1 and MUSTERIYE_KAPALI 0. If fewer products qualify, the list is shorter than n.
QStringList urunler(int n) {
    const db::ResultSet r = database().execute(
        QStringLiteral(
            "SELECT STOK_KODU FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 AND UYARI = '' AND BR1_PAYDA <= 1 "
            "AND MUSTERIYE_KAPALI = 0 ORDER BY rowid LIMIT :N"),
        {{QStringLiteral("N"), db::ParamType::Integer, db::ParamDir::Input, n}});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, 0).toString();
    return out;
}

// Deletes every basket row with the dealer's code, whatever the terminal.
void sepetiBosalt(const TProgramUser& u) {
    database().execute(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :C"),
                       {{QStringLiteral("C"), db::ParamType::String, db::ParamDir::Input, u.CariKodu}});
}

// SiparisEkle with the dialog created, shown (offscreen) and confirmed with a quantity.
void siparisEkle(benchmark::State& state, bool yeni) {
    ScriptedMessenger msg;
    TProgramUser u = bayi();
    TProperties props;
    TStokBilgi bilgi(database(), u);
    SepeteEkleme::Baglam b;
    b.db = &database();
    b.user = &u;
    b.props = &props;
    b.stokBilgi = &bilgi;
    // Plays the user's part at the dialog: the form is shown, its quantity box set to 3 and
    // accepted, and its result returned to SiparisEkle.
    b.goster = [](TfrmSiparisEkle& frm) {
        frm.show();
        frm.findChild<QDoubleSpinBox*>(QStringLiteral("numMiktar"))->setValue(3);
        frm.accept();
        return frm.result();
    };
    SepeteEkleme ekleme(b);
    const QString kod = urunler(1).value(0);
    // Both variants start from an empty basket. With yeni false, only the first iteration adds a
    // new row, and every later one finds the product's row already there.
    sepetiBosalt(u);
    int yazilan = 0;
    for (auto _ : state) {
        if (yeni) {
            state.PauseTiming();
            sepetiBosalt(u);
            state.ResumeTiming();
        }
        // The check below expects each call to count 1, so 100 iterations must leave yazilan at
        // 100.
        yazilan += ekleme.SiparisEkle(kod, QStringLiteral("liste"));
        msg.clear();
    }
    if (yazilan != state.iterations())
        state.SkipWithError("a row was not written");
    // Leaves the basket empty for the next benchmark.
    sepetiBosalt(u);
}

void hizliSiparis500(benchmark::State& state) {
    ScriptedMessenger msg;
    const TProgramUser u = bayi();
    TProperties props;
    QStringList satirlar;
    const QStringList kodlar = urunler(500);
    // Even lines put ';' and odd lines a tab before the quantity, which runs 1 to 9. For example,
    // i=0 gives code;1, i=1 gives code<tab>2 and i=9 gives code<tab>1.
    for (int i = 0; i < kodlar.size(); ++i)
        satirlar << kodlar[i] + (i % 2 ? QStringLiteral("\t") : QStringLiteral(";")) +
                        QString::number(i % 9 + 1);
    const QString metin = satirlar.join(u'\n');
    qsizetype eklenen = 0;
    // The basket is emptied before each round, outside the timing, so all lines are new to it
    // every time. eklenen keeps the last round's count.
    for (auto _ : state) {
        state.PauseTiming();
        sepetiBosalt(u);
        state.ResumeTiming();
        eklenen = sepet::HizliSiparis(database(), u, props).ekle(metin).eklenenler.size();
    }
    state.counters["satir"] = double(kodlar.size());
    state.counters["eklenen"] = double(eklenen);
    sepetiBosalt(u);
}

} // namespace

BENCHMARK_CAPTURE(siparisEkle, yeni_satir, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(siparisEkle, var_olan_satir, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(hizliSiparis500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
    return benchAna(argc, argv, [] { database(); }, [] { database().setEngine(nullptr); });
}
