/*
 * Builds and shows a customer's printed aging report. A stored procedure supplies the data, report
 * variables are read from its last row, a layout file is loaded, the variables are written into
 * it, and the data is laid out as a document. YaslandirmaRaporu hands the document to the
 * context's onizle callback or, without one, to a modal preview.
 */
#include "finance/ui/yaslandirma/yaslandirmaraporu.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/report/reportfile.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/report/reportpreview.h"
#include "finance/core/yaslandirma/yaslandirma.h"

#include <QFileInfo>

// Q_INIT_RESOURCE may not stand inside a namespace.
static void raporKaynaklari() {
    Q_INIT_RESOURCE(yaslandirmaraporlari);
}

std::optional<report::Report> YaslandirmaReport(QString* hata) {
    // Registers the built-in resources before each load, so the fallback path always resolves.
    raporKaynaklari();
    const QString yerel = settings::programFile(QStringLiteral("Raporlar/YaslandirmaReport.json"));
    return report::loadReport(
        QFileInfo::exists(yerel) ? yerel : QStringLiteral(":/raporlar/YaslandirmaReport.json"), hata);
}

std::optional<report::Document> yaslandirmaBelgesi(const YaslandirmaBaglam& b, const QString& cariKod) {
    db::StoredProc spYaslandirma(*b.dbSirket);
    yaslandirma::yaslandirmaAc(spYaslandirma, cariKod);
    // An empty result means the customer owes nothing; that is reported as a positive message, not
    // an error.
    if (spYaslandirma.isEmpty()) {
        UyariGoster(QStringLiteral("Müşterinin borcu bulunmamaktadır."), uyOlumlu);
        return std::nullopt;
    }
    yaslandirma::RaporDegiskenleri d;
    try {
        // Report variables are read with the cursor on the last row.
        spYaslandirma.last();
        d = yaslandirma::raporDegiskenleri(spYaslandirma, cariKod, b.props->FirmaUnvan, b.user->isPlasiyer());
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
    }
    QString hata;
    std::optional<report::Report> r = YaslandirmaReport(&hata);
    if (!r) {
        UyariGoster(hata, uyUyari);
        return std::nullopt;
    }
    // Variables are written before layout so that the laid-out document carries them.
    yaslandirma::degiskenleriYaz(d, *r);
    return report::layout(*r, *spYaslandirma.result());
}

void YaslandirmaRaporu(QWidget* parent, const YaslandirmaBaglam& b, const QString& cariKod) {
    const std::optional<report::Document> doc = yaslandirmaBelgesi(b, cariKod);
    if (!doc)
        return;
    const QString baslik = QStringLiteral("Yaşlandırma Raporu");
    // A set onizle replaces the built-in modal preview entirely.
    if (b.onizle) {
        b.onizle(*doc, baslik, parent);
        return;
    }
    report::ReportPreview onizleme(*doc, baslik, parent);
    onizleme.exec();
}
