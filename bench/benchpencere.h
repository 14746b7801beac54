#pragma once

#include "bench/benchana.h"
#include "tests/support/sayfapenceresi.h"

#include <QApplication>
#include <functional>
#include <memory>

// The main window (offscreen) over an embedded database file with one sheet
// of type Sayfa, for dealer B1001 on terminal 1. The sheet gets the settings
// (where its context takes them), then what `baglamla` adds. The benchmark
// adjusts the user, flags and settings, then calls ac() to make the window
// and goster() to show it at 1366x768 on its sheet.
template <typename Sayfa>
struct BenchPencere : SayfaPenceresi<Sayfa> {
    BenchPencere(const QString& dosya, const QString& sayfaAdi,
                 std::function<void(typename Sayfa::Baglam&)> baglamla = {})
        : SayfaPenceresi<Sayfa>(dosya), m_sayfaAdi(sayfaAdi) {
        this->user.CariKodu = QStringLiteral("B1001");
        this->user.TerninalNo = 1;
        if (baglamla)
            this->sayfaTanimla(sayfaAdi, [baglamla](typename Sayfa::Baglam& b, TfrmListeMain&) { baglamla(b); });
        else
            this->sayfaTanimla(sayfaAdi);
    }
    void goster() {
        this->main->resize(1366, 768);
        this->main->show();
        this->main->showSheet(m_sayfaAdi);
        QApplication::processEvents();
    }

private:
    QString m_sayfaAdi;
};

// The benchmark file's one window of type P, made on first use and kept for
// all its benchmarks.
template <typename P>
std::unique_ptr<P>& benchPenceresiTutucu() {
    static std::unique_ptr<P> p;
    return p;
}

template <typename P>
P& benchPenceresi() {
    std::unique_ptr<P>& p = benchPenceresiTutucu<P>();
    if (!p)
        p = std::make_unique<P>();
    return *p;
}

// The main of a file whose benchmarks share one window: it is made before
// them and goes before the application.
template <typename P>
int benchPencereAna(int argc, char** argv, bool verilenPlatform = false) {
    return benchAna(
        argc, argv, [] { benchPenceresi<P>(); }, [] { benchPenceresiTutucu<P>().reset(); }, verilenPlatform);
}
