// "<tst_yaslandirma> --child yaslandirmaOnizlemeGoruntusu <file.png>": the
// printed aging report of a customer with a year of open invoices, in the
// preview at page width; "--child yaslandirmaSayfasiGoruntusu <file.png>":
// the same customer on the aging calculation page. Grabbed offscreen for the docs.
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/report/reportpreview.h"
#include "finance/ui/yaslandirma/yaslandirmaraporu.h"
#include "finance/ui/yaslandirma/yaslandirmasayfasi.h"
#include "tests/support/testregistry.h"
#include "tests/yaslandirma/yaslandirmafixture.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

void ornekCari(YaslandirmaFixture& f) {
    f.cari("Y009", "KUZEY ANADOLU OTO YEDEK PARÇA TİC. LTD. ŞTİ.", "SAMSUN", "İLKADIM", "0362 431 5566", "K2",
           30);
    for (int i = 0; i < 18; ++i) {
        const int tarih = -400 + i * 22;
        f.hareket("Y009", QStringLiteral("FT%1").arg(2500 + i).toLatin1().constData(), tarih, tarih + 45,
                  1250.4 + i * 917.35, 0);
    }
    f.hareket("Y009", "TH0001", -200, -200, 0, 15000);
}

int yaslandirmaOnizlemeGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    YaslandirmaFixture f;
    ornekCari(f);
    TProgramUser user;
    user.Plasiyermi = QStringLiteral("E");
    TProperties props;
    YaslandirmaBaglam b;
    b.dbSirket = &f.odb.db();
    b.user = &user;
    b.props = &props;
    std::optional<report::Document> doc = yaslandirmaBelgesi(b, QStringLiteral("Y009"));
    if (!doc)
        return 4;
    report::ReportPreview preview(*doc, QStringLiteral("Yaşlandırma Raporu"));
    preview.resize(1000, 900);
    preview.show();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 2;
    preview.fitWidth();
    QTest::qWait(50);
    return preview.grab().save(a.first()) ? 0 : 1;
}

int yaslandirmaSayfasiGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    YaslandirmaFixture f;
    ornekCari(f);
    TProgramUser user;
    user.Plasiyermi = QStringLiteral("E");
    TProperties props;
    YaslandirmaBaglam b;
    b.dbSirket = &f.odb.db();
    b.user = &user;
    b.props = &props;
    QWidget kutu;
    kutu.setLayout(new QVBoxLayout);
    YaslandirmaSayfasi* sayfa = yaslandirmaSayfasiOlustur(&kutu, b);
    kutu.resize(1280, 640);
    kutu.show();
    if (!QTest::qWaitForWindowExposed(&kutu))
        return 2;
    sayfa->YaslandirmaRaporu2(QStringLiteral("Y009"));
    QTest::qWait(50);
    return kutu.grab().save(a.first()) ? 0 : 1;
}

} // namespace

PS_TEST_GUI_CHILD(yaslandirmaOnizlemeGoruntusu, yaslandirmaOnizlemeGoruntusu)
PS_TEST_GUI_CHILD(yaslandirmaSayfasiGoruntusu, yaslandirmaSayfasiGoruntusu)
