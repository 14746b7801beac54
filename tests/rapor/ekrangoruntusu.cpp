// "<tst_rapor> --child raporOnizlemeGoruntusu <file.png>": the preview of a
// grouped statement-like report at page width, grabbed offscreen for the docs.
#include "tests/rapor/raporfixture.h"
#include "tests/support/onizlemegoruntusu.h"
#include "tests/support/testregistry.h"

namespace {

int raporOnizlemeGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    report::Report r = raporfixture::ekstre(true);
    r.pageHeader.insert(1, QStringLiteral("ZKT Otomotiv Yedek Parça A.Ş."));
    r.groupHeader = QStringLiteral("Dönem [GROUP]");
    return onizlemeGoruntusu(report::layout(r, raporfixture::rows(60, 20)), QStringLiteral("Cari Hesap Ekstresi"),
                             {1000, 760}, a.first());
}

} // namespace

PS_TEST_GUI_CHILD(raporOnizlemeGoruntusu, raporOnizlemeGoruntusu)
