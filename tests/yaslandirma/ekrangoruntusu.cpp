// "<tst_yaslandirma> --child yaslandirmaOnizlemeGoruntusu <file.png>": the
// printed aging report of a customer with a year of open invoices, in the
// preview at page width; "--child yaslandirmaSayfasiGoruntusu <file.png>":
// the same customer on the aging calculation page. Grabbed offscreen for the docs.
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "finance/ui/yaslandirma/yaslandirmaraporu.h"
#include "finance/ui/yaslandirma/yaslandirmasayfasi.h"
#include "tests/support/onizlemegoruntusu.h"
#include "tests/support/testregistry.h"
#include "tests/yaslandirma/yaslandirmafixture.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// A customer with a year of open invoices and one payment, seen by a sales rep.
struct Ornek {
    YaslandirmaFixture f;
    TProgramUser user;
    TProperties props;
    YaslandirmaBaglam b;

    Ornek() {
        f.cari("Y009", "KUZEY ANADOLU OTO YEDEK PARÇA TİC. LTD. ŞTİ.", "SAMSUN", "İLKADIM", "0362 431 5566", "K2",
               30);
        for (int i = 0; i < 18; ++i) {
            const int tarih = -400 + i * 22;
            f.hareket("Y009", QStringLiteral("FT%1").arg(2500 + i).toLatin1().constData(), tarih, tarih + 45,
                      1250.4 + i * 917.35, 0);
        }
        f.hareket("Y009", "TH0001", -200, -200, 0, 15000);
        user.Plasiyermi = QStringLiteral("E");
        b.dbSirket = &f.odb.db();
        b.user = &user;
        b.props = &props;
    }
};

int yaslandirmaOnizlemeGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    Ornek o;
    std::optional<report::Document> doc = yaslandirmaBelgesi(o.b, QStringLiteral("Y009"));
    if (!doc)
        return 4;
    return onizlemeGoruntusu(std::move(*doc), QStringLiteral("Yaşlandırma Raporu"), {1000, 900}, a.first());
}

int yaslandirmaSayfasiGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    Ornek o;
    QWidget kutu;
    kutu.setLayout(new QVBoxLayout);
    YaslandirmaSayfasi* sayfa = yaslandirmaSayfasiOlustur(&kutu, o.b);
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
