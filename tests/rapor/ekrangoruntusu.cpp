// "<tst_rapor> --child raporOnizlemeGoruntusu <file.png>": the preview of a
// grouped statement-like report at page width, grabbed offscreen for the docs.
#include "app/ui/report/reportpreview.h"
#include "tests/rapor/raporfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

int raporOnizlemeGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    report::Report r = raporfixture::ekstre(true);
    r.pageHeader.insert(1, QStringLiteral("ZKT Otomotiv Yedek Parça A.Ş."));
    r.groupHeader = QStringLiteral("Dönem [GROUP]");
    report::ReportPreview preview(report::layout(r, raporfixture::rows(60, 20)),
                                  QStringLiteral("Cari Hesap Ekstresi"));
    preview.resize(1000, 760);
    preview.show();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 2;
    preview.fitWidth();
    QTest::qWait(50);
    return preview.grab().save(a.first()) ? 0 : 1;
}

} // namespace

PS_TEST_GUI_CHILD(raporOnizlemeGoruntusu, raporOnizlemeGoruntusu)
