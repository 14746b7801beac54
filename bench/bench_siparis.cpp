// Sending dealer B1001's 300-row basket (demo catalogue) as an order: the
// order procedure alone, as the client calls it, and the whole send from the
// button to the success message, with the freight question answered and the
// order-information dialog answered on its first choosable row. Each round
// puts the 300 ticked rows back into the basket first, outside the timing.
#include "bench/benchdosyasi.h"
#include "bench/benchpencere.h"
#include "app/core/common/messages.h"
#include "app/core/db/database.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/musteri/musteriyukle.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/siparis/siparisgonderme.h"
#include "ordering/ui/siparis/tfrmsiparisbilgi.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>

#include <cstdio>
#include <ctime>

namespace {

const QString kBasari = QStringLiteral("Sipariş Başarıyla Kaydedildi");

// This thread's CPU time in ms: beside the wall time, which other work on
// the machine stretches.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}


QString dosya() {
    static const QString path = benchdosyasi::hazirla("PS_BENCH_SIPARIS", QStringLiteral("ps-bench-siparis.db"),
                                                      orderdb::DemoScale::demo());
    return path;
}

// Answers every question "Evet" and notes when the success message came.
class ZamanliMesajci : public Messenger {
public:
    void showMessage(const QString& text, int) override {
        if (text == kBasari) {
            basariNs = saat ? saat->nsecsElapsed() : 0;
            cpuBasari = cpuMs();
        }
        else
            digerleri << text;
    }
    bool askYesNo(const QString&) override { return true; }

    const QElapsedTimer* saat = nullptr;
    qint64 basariNs = -1;
    double cpuBaslangic = 0, cpuBasari = 0;
    QStringList digerleri;
};

struct Pencere : BenchPencere<TfrmSepetSayfasi> {
    std::unique_ptr<SiparisGonderme> g;
    ZamanliMesajci mesajci;
    int tur = 0;
    const qint64 m_baslangic = QDateTime::currentMSecsSinceEpoch(); // send tokens differ from run to run

    Pencere() : BenchPencere(dosya(), QStringLiteral("tabSepet")) {
        user.Plasiyermi = QStringLiteral("H");
        user.PlasiyerKodu = QString();
        user.KullaniciTipi = 0;
        user.SiparisGecebilme = true;
        flags.girisYapildi = true;
        props.KargoLimitTutar = 1e9; // the freight question is asked
        ac();
        goster();
        SiparisGonderme::Baglam b;
        b.main = main.get();
        b.dbSirket = &dm.dbSirket;
        b.user = &user;
        b.props = &props;
        b.sepet = sayfa;
        b.musteriYukle = [this](const QString& kod, int) { musteri::MusteriYukle(dm.dbSirket, user, kod); };
        b.anahtarUret = [this] { return QStringLiteral("bench-%1-%2").arg(m_baslangic).arg(++tur); };
        g = std::make_unique<SiparisGonderme>(std::move(b));
        sayfa->baglam().siparisGonder = [this] { g->actHemenSiparisExecute(); };
        // The dealer's basket as the demo made it, every row ticked, kept
        // aside (straight on SQLite, beside the client's statements) to be
        // put back before each round.
        // The first run keeps them in the benchmark's own file.
        sql("CREATE TABLE IF NOT EXISTS bench_siparis_sepet AS SELECT * FROM tb_sepet WHERE cari_kodu = 'B1001' "
            "ORDER BY inckeyno LIMIT 300;"
            "UPDATE bench_siparis_sepet SET sp_onay = 1, plasiyermi = 'H', plasiyer_kodu = '', terminal_no = 1,"
            " kayit_id = 'B1001';");
        geriKoy();
    }
    void sql(const char* metin) {
        auto* engine = static_cast<orderdb::EmbeddedEngine*>(dm.dbSirket.engine());
        char* hata = nullptr;
        if (sqlite3_exec(engine->handle(), metin, nullptr, nullptr, &hata) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", hata ? hata : "?");
            sqlite3_free(hata);
            std::exit(1);
        }
    }
    // Puts the 300 ticked rows back into the basket.
    int geriKoy() {
        sql("BEGIN IMMEDIATE; DELETE FROM tb_sepet WHERE cari_kodu = 'B1001';"
            "INSERT INTO tb_sepet SELECT * FROM bench_siparis_sepet; COMMIT;");
        return dm.dbSirket.execute(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'B1001' AND sp_onay = 1"))
            .at(0, 0)
            .toInt();
    }
    siparis::SiparisBasligi baslik() {
        siparis::SiparisBasligi b;
        b.cariKodu = QStringLiteral("B1001");
        b.plasiyermi = QStringLiteral("H");
        b.terminalNo = 1;
        b.tumu = true;
        b.siparisNot = QStringLiteral("bench");
        b.sevkFirma = QStringLiteral("YURTİÇİ KARGO");
        b.gonderenId = QStringLiteral("B1001");
        b.nakliye = true;
        b.gonderimAnahtari = QStringLiteral("bench-p-%1-%2").arg(m_baslangic).arg(++tur);
        return b;
    }
};

Pencere& pencere() {
    return benchPenceresi<Pencere>();
}

// ap_SiparisKaydetDepo alone: 300 ticked rows become one order.
void prosedur(benchmark::State& state) {
    Pencere& p = pencere();
    int satir = 0;
    double cpu = 0;
    for (auto _ : state) {
        satir = p.geriKoy();
        const siparis::SiparisBasligi b = p.baslik();
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        const qint64 no = siparis::SiparisKaydet(p.dm.dbSirket, b);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        cpu += cpuMs() - c0;
        benchmark::DoNotOptimize(no);
    }
    state.counters["lines"] = satir;
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    if (satir != 300)
        state.SkipWithError("the basket does not hold 300 ticked rows");
}

// "Sipariş Gönder" pressed to "Sipariş Başarıyla Kaydedildi" shown; the
// counter `reopened_ms` adds the basket reopened after it.
void dugmeden_mesaja(benchmark::State& state) {
    Pencere& p = pencere();
    setMessenger(&p.mesajci);
    auto* dugme = p.main->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"));
    double sonra = 0, cpu = 0;
    int satir = 0;
    for (auto _ : state) {
        satir = p.geriKoy();
        p.sayfa->actSepetOpenExecute();
        QApplication::processEvents();
        // The order-information dialog: its first choosable row, then "Tamam".
        QTimer::singleShot(0, [] {
            if (auto* dlg = qobject_cast<TfrmSiparisBilgi*>(QApplication::activeModalWidget())) {
                dlg->cmbSevkSekli()->setCurrentIndex(1);
                dlg->findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
            }
        });
        QElapsedTimer t;
        p.mesajci.saat = &t;
        p.mesajci.basariNs = -1;
        p.mesajci.cpuBasari = 0;
        p.mesajci.cpuBaslangic = cpuMs();
        t.start();
        dugme->click();
        const qint64 hepsi = t.nsecsElapsed();
        cpu += p.mesajci.cpuBasari - p.mesajci.cpuBaslangic;
        if (p.mesajci.basariNs < 0) {
            state.SkipWithError(qPrintable(QStringLiteral("no success: ") + p.mesajci.digerleri.join(u'|')));
            break;
        }
        state.SetIterationTime(double(p.mesajci.basariNs) / 1e9);
        sonra += double(hepsi) / 1e6;
    }
    state.counters["lines"] = satir;
    state.counters["reopened_ms"] = benchmark::Counter(sonra, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    setMessenger(&p.msg);
}

} // namespace

BENCHMARK(prosedur)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(dugmeden_mesaja)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    return benchPencereAna<Pencere>(argc, argv);
}
