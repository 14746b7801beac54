#pragma once

#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/oturumbaglami.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "orderdb/engine/embeddedengine.h"

#include <functional>
#include <memory>
#include <type_traits>

// The context a sheet class is made with (void: a sheet made without one).
template <typename Sayfa, typename = void>
struct SayfaBaglami {
    using type = void;
};
template <typename Sayfa>
struct SayfaBaglami<Sayfa, std::void_t<typename Sayfa::Baglam>> {
    using type = typename Sayfa::Baglam;
};

// The main window over an embedded database file with one sheet of type
// Sayfa, as a test or a benchmark drives it: the caller adjusts the user,
// flags and settings, registers the sheet with sayfaTanimla() and makes the
// window with ac(). Messages and questions go to `msg`. The firm is "deneme"
// (none of a distributor's own rules).
template <typename Sayfa>
struct SayfaPenceresi {
    using Baglam = typename SayfaBaglami<Sayfa>::type;

    TDataListeModul dm{db::EngineFactory{}};
    TProgramUser user;
    SessionFlags flags;
    TProperties props;
    SheetFactory sheets;
    std::unique_ptr<TfrmListeMain> main;
    Sayfa* sayfa = nullptr;
    ScriptedMessenger msg;

    explicit SayfaPenceresi(const QString& dosya) {
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dosya));
        dm.dbSirket.open();
        props.FCompanyBr = QStringLiteral("deneme");
    }

    // The sheet `ad`: its context gets the settings (where it takes them),
    // then what `doldur` adds.
    template <typename B = Baglam>
    void sayfaTanimla(const QString& ad, std::type_identity_t<std::function<void(B&, TfrmListeMain&)>> doldur = {}) {
        sheets.set(ad, [this, doldur](TfrmListeMain& m) {
            B b;
            if constexpr (requires { b.props; })
                b.props = &props;
            if (doldur)
                doldur(b, m);
            sayfa = new Sayfa(m, std::move(b));
            return sayfa;
        });
    }
    void ac() { main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets); }

    // The session's part of a feature's context: this window, its
    // connection, user and settings.
    void oturumBaglami(OturumBaglami& b) {
        b.main = main.get();
        b.dbSirket = &dm.dbSirket;
        b.user = &user;
        b.props = &props;
    }

    // A child of the main window by name; a missing one ends the run.
    template <typename W>
    W* w(const char* name) const {
        W* found = main->findChild<W*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
};
