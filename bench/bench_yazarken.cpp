// Search as you type on a million products: stock codes are typed into the
// quick-search box at 10 keys a second (a timer per key, as a keyboard
// delivers them), with "Yazarken Ara" on. For each key: how late its handling
// ended after the moment it was due (the wait for a busy UI thread plus the
// handler); after the last key: the time until the grid holds the final
// text's rows and has painted them. Run it on a real display server, e.g.
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_yazarken [runs] [ms between keys]
// (a gap above the 150 ms pause starts a search per key, which the next key interrupts)
// (without a display it uses the offscreen platform).
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "bench/benchpencere.h"
#include "bench/katalogbench.h"
#include "catalogue/core/arama/yazarkenarama.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace katalogbench;

namespace {

struct Pencere : BenchPencere<TfrmAramaSayfasi> {
    Pencere() : BenchPencere((database(), dosya()), QStringLiteral("tabArama")) {
        user.Aramayapsin = true;
        props.ZKTHost = true;
        props.YazarkenAra = true;
        const QString yol = dosya();
        sheets.set(QStringLiteral("tabArama"), [this, yol](TfrmListeMain& m) {
            TfrmAramaSayfasi::Baglam b;
            b.props = &props;
            b.yazarkenAraBaglantisi = [yol] { return std::make_unique<orderdb::EmbeddedEngine>(yol); };
            sayfa = new TfrmAramaSayfasi(m, std::move(b));
            return sayfa;
        });
        ac();
        for (const char* c : {"grdAramaViewstokkodu", "grdAramaViewStokAdi", "grdAramaViewUreticiKodu", "grdAramaViewMarka",
                              "grdAramaViewArac", "grdAramaViewmuadil", "grdAramaViewStokDurumu", "grdAramaViewBakiye",
                              "grdAramaViewListeFiyati", "grdAramaViewNetMaliyet", "grdAramaViewKDVDahilMaliyet"})
            sayfa->grid()->column(QLatin1String(c))->setVisible(true);
        goster();
    }
};

void bekle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double yuzdelik(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int aralik = argc > 2 ? std::max(10, atoi(argv[2])) : 100;  // ms between keys
    Pencere p;
    QLineEdit* kutu = p.main->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"));
    GridView* grid = p.sayfa->grid();
    QWidget* satirlar = grid->tableView()->viewport();
    kutu->setFocus();

    std::vector<double> tusSureleri, sonSatirlar;
    int bosSonuc = 0;
    for (int tur = 0; tur < turlar; ++tur) {
        // A 12-character stock code from a different part of the catalogue each run.
        QString kod = tekDeger(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid >= %1 AND "
                                              "length(replace(replace(STOK_KODU,'-',''),' ','')) >= 12 LIMIT 1")
                                   .arg(100000 + tur * 83000))
                          .toString();
        kod = kod.toLower().remove(u'-').remove(u' ').left(12);
        p.sayfa->actTemizleExecute();
        kutu->setFocus();
        bekle(300);

        QElapsedTimer saat;
        saat.start();
        int verilen = 0;
        qint64 sonTus = 0;
        QEventLoop bitti;
        bool sonuclandi = false;
        qint64 sonucAni = 0;
        const auto baglanti = QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&] {
            if (verilen == kod.size() && !sonuclandi && p.sayfa->sonuc().isOpen()) {
                satirlar->repaint();  // the rows on the screen
                sonucAni = saat.nsecsElapsed();
                sonuclandi = true;
                bitti.quit();
            }
        });
        QTimer tuslar;
        tuslar.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tuslar, &QTimer::timeout, [&] {
            const qint64 vakti = qint64(verilen) * aralik * 1'000'000;  // ns after the start
            const QChar c = kod.at(verilen);
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : int(c.unicode());
            QKeyEvent bas(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent birak(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(kutu, &bas);
            QApplication::sendEvent(kutu, &birak);
            const qint64 son = saat.nsecsElapsed();
            tusSureleri.push_back(double(son - vakti) / 1e6);
            if (++verilen == kod.size()) {
                tuslar.stop();
                sonTus = vakti;
            }
        });
        saat.start();
        tuslar.start(aralik);
        // The first key is due at 0: send it now, the timer gives the rest.
        QMetaObject::invokeMethod(&tuslar, "timeout", Qt::DirectConnection);
        QTimer::singleShot(10000, &bitti, &QEventLoop::quit);
        bitti.exec();
        QObject::disconnect(baglanti);
        if (!sonuclandi || kutu->text() != kod) {
            std::fprintf(stderr, "run %d: no final result for %s\n", tur, qPrintable(kod));
            continue;
        }
        if (p.sayfa->sonuc().recordCount() == 0)
            ++bosSonuc;
        sonSatirlar.push_back(double(sonucAni - sonTus) / 1e6);
        std::printf("%-14s rows %4d  final rows %.1f ms after the last key\n", qPrintable(kod),
                    p.sayfa->sonuc().recordCount(), sonSatirlar.back());
    }
    std::printf("platform %s, %d runs, %zu keys, one every %d ms\n", qPrintable(QGuiApplication::platformName()), turlar,
                tusSureleri.size(), aralik);
    std::printf("key handling (due -> handled): median %.2f ms, p95 %.2f ms, max %.2f ms\n", yuzdelik(tusSureleri, 0.5),
                yuzdelik(tusSureleri, 0.95), yuzdelik(tusSureleri, 1.0));
    std::printf("final rows after the last key: median %.1f ms, max %.1f ms (empty results: %d)\n",
                yuzdelik(sonSatirlar, 0.5), yuzdelik(sonSatirlar, 1.0), bosSonuc);
    if (auto* y = p.sayfa->yazarkenArama())
        std::printf("searches started %d, interrupted %d; longest hand-over of rows on the UI thread %.1f ms\n",
                    y->baslatilan(), y->kesilen(), y->enUzunTeslimMs());
    p.main.reset();
    database().setEngine(nullptr);
    return 0;
}
