#pragma once

#include "app/core/db/resultset.h"
#include "app/core/report/report.h"
#include "finance/core/fatura/finansayarlari.h"

#include <QUrl>
#include <functional>

class QWidget;

// What the finance windows hand to the desktop: an address for the default
// browser and a laid-out report for the preview. Unset, the browser is the
// system's (QDesktopServices) and the preview is report::showPreview; tests
// set them to read the address and the report.
struct FinansAraclari {
    FinansAyarlari ayarlar;
    std::function<void(const QUrl& adres)> tarayiciAc;
    std::function<void(const report::Report& rapor, const db::ResultSet& satirlar, const QString& baslik)>
        raporGoster;

    // Opens the address when it is http or https; anything else is refused
    // (false), so a value from outside never starts another program.
    bool adresAc(const QUrl& adres) const;
    void raporuGoster(const report::Report& rapor, const db::ResultSet& satirlar, const QString& baslik,
                      QWidget* parent) const;
};
