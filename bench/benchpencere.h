#pragma once

#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "bench/benchana.h"
#include "orderdb/engine/embeddedengine.h"

#include <QApplication>
#include <functional>
#include <memory>

// The main window (offscreen) over an embedded database file with one sheet
// of type Sayfa, for dealer B1001 on terminal 1. The sheet gets the settings
// (where its context takes them), then what `baglamla` adds. The benchmark
// adjusts the user, flags and settings, then calls ac() to make the window
// and goster() to show it at 1366x768 on its sheet.
template <typename Sayfa>
struct BenchPencere {
    TDataListeModul dm{db::EngineFactory{}};
    TProgramUser user;
    SessionFlags flags;
    TProperties props;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;
    Sayfa* sayfa = nullptr;
    ScriptedMessenger msg;

    BenchPencere(const QString& dosya, const QString& sayfaAdi,
                 std::function<void(typename Sayfa::Baglam&)> baglamla = {})
        : m_sayfaAdi(sayfaAdi) {
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dosya));
        dm.dbSirket.open();
        user.CariKodu = QStringLiteral("B1001");
        user.TerninalNo = 1;
        props.FCompanyBr = QStringLiteral("deneme");
        sheets.set(sayfaAdi, [this, baglamla = std::move(baglamla)](TfrmListeMain& m) {
            typename Sayfa::Baglam b;
            if constexpr (requires { b.props; })
                b.props = &props;
            if (baglamla)
                baglamla(b);
            sayfa = new Sayfa(m, std::move(b));
            return sayfa;
        });
    }
    void ac() { main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets); }
    void goster() {
        main->resize(1366, 768);
        main->show();
        main->showSheet(m_sayfaAdi);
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
