/*
 * Loads the user's column settings and applies the resulting layout to the widgets under a root
 * object. GetGridValues reads the user's settings row, turns it into a KolonDuzeni using the
 * stock, point and value inputs of the settings object, and hands it to kolonDuzeniniUygula.
 * AlanAyarlar1Click runs the modal column dialog and reapplies the layout after a save.
 */
#include "app/ui/grid/gridlayout.h"

#include "app/core/grid/kolonayarsorgu.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/hedefler.h"
#include "app/ui/grid/tfrmkolonayar.h"

#include <QWidget>

void kolonDuzeniniUygula(QObject* root, const grid::KolonDuzeni& duzen) {
    for (const auto& [ad, gorunur] : duzen.gorunurluk)
        for (QObject* o : hedefleriBul(root, ad))
            gorunurlukAyarla(o, gorunur);
    if (duzen.sizinFiatBasligi)
        for (QObject* o : hedefleriBul(root, QStringLiteral("grdAramaViewSizinFiat")))
            yaziAyarla(o, *duzen.sizinFiatBasligi);
}

grid::KolonDuzeniAyarlari kolonDuzeniAyarlari(const TProperties& props) {
    return {props.StokDurum, props.PuanUygulamasi, props.PuanDeger};
}

void GetGridValues(QObject* root, db::Database& db, const TProgramUser& user, const TProperties& props) {
    GetGridValues(root, db, user, kolonDuzeniAyarlari(props));
}

void GetGridValues(QObject* root, db::Database& db, const TProgramUser& user, const grid::KolonDuzeniAyarlari& ayarlar) {
    const auto satir = grid::gridDegerleriniOku(db, grid::KolonAyarSahibi::of(user));
    kolonDuzeniniUygula(root, grid::kolonDuzeni(satir, ayarlar));
}

void AlanAyarlar1Click(QWidget* mainWindow, db::Database& db, const TProgramUser& user, const TProperties& props) {
    TfrmKolonAyar dialog(db, grid::KolonAyarSahibi::of(user), TfrmKolonAyar::iskKolonlari(props), mainWindow);
    // The callback captures mainWindow, db, user and props by reference, so it must not run after
    // this function returns.
    dialog.setAfterSave([&] { GetGridValues(mainWindow, db, user, props); });
    dialog.exec();
}
