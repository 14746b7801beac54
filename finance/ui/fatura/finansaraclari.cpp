/*
 * Sends addresses and reports to the test hooks when they are set, otherwise to the desktop
 * browser and report::showPreview; an address that fails fatura::acilabilirAdres is refused first.
 */
#include "finance/ui/fatura/finansaraclari.h"

#include "app/ui/report/reportpreview.h"
#include "finance/core/fatura/adresler.h"

#include <QDesktopServices>

bool FinansAraclari::adresAc(const QUrl& adres) const {
    if (!fatura::acilabilirAdres(adres))
        return false;
    if (tarayiciAc)
        tarayiciAc(adres);
    else
        QDesktopServices::openUrl(adres);
    return true;
}

void FinansAraclari::raporuGoster(const report::Report& rapor, const db::ResultSet& satirlar,
                                  const QString& baslik, QWidget* parent) const {
    if (raporGoster)
        raporGoster(rapor, satirlar, baslik);
    else
        report::showPreview(rapor, satirlar, baslik, parent);
}
