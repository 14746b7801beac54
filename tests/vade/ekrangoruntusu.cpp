// "<tst_vade> --child vadeGoruntusu <file.png>": the due-date calculator with
// four payments entered, grabbed offscreen into a picture for the docs.
#include "finance/ui/vade/tfrmvade.h"
#include "tests/support/testregistry.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QTest>

namespace {

int vadeGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    TFrmVade frm;
    frm.show();
    auto* baz = frm.findChild<QDateEdit*>(QStringLiteral("dtBAZ"));
    auto* vade = frm.findChild<QDateEdit*>(QStringLiteral("dtVade"));
    auto* tutar = frm.findChild<QDoubleSpinBox*>(QStringLiteral("numTutar"));
    const QDate b = QDate::currentDate();
    baz->setDate(b);
    const QList<QPair<int, double>> odemeler{{30, 1000}, {0, 3000}, {45, 12500.5}, {90, 8250}};
    for (const auto& [gun, miktar] : odemeler) {
        vade->setDate(b.addDays(gun));
        tutar->setValue(miktar);
        frm.numTutarExit();
    }
    QTest::qWait(50);
    return frm.grab().save(a.first()) ? 0 : 1;
}

} // namespace

PS_TEST_GUI_CHILD(vadeGoruntusu, vadeGoruntusu)
