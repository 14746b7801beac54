// "<tst_ekstre> --child finansGoruntuleri <folder>": the previews of B1001's
// printed statement and of its largest invoice, grabbed offscreen for the docs
// (ekstre-onizleme.png, fatura-onizleme.png).
#include "app/core/settings/tproperties.h"
#include "finance/core/ekstre/ekstresorgulari.h"
#include "finance/core/fatura/faturasorgulari.h"
#include "tests/support/fixture.h"
#include "tests/support/onizlemegoruntusu.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QTest>

namespace {

// Turns the laid-out document into a preview image of size {1000, 900} at the given path. A zero
// result from onizlemeGoruntusu counts as success.
bool cek(const report::Document& doc, const QString& title, const QString& file) {
    return onizlemeGoruntusu(doc, title, {1000, 900}, file) == 0;
}

// The first argument is the output folder. It returns 3 without one, 1 when either image fails, 2
// when the invoice can't be opened, and 0 when both images are written.
int finansGoruntuleri(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    const QDir out(a.first());
    TestOrderDb t;
    TProperties props;
    ekstre::EkstreSorgulari s(t.db());
    ekstre::EkstreBasligi b;
    // Opening the printed statement also fills header b from the customer record. The company
    // title comes from the settings before layout.
    s.cariHareketDokumuAc(QStringLiteral("B1001"), &b);
    b.firmaUnvan = props.FirmaUnvan;
    if (!cek(report::layout(ekstre::ekstreRaporu(b), *s.spCariHareketDokumu().result()),
             QStringLiteral("Cari Hesap Ekstresi"), out.filePath(QStringLiteral("ekstre-onizleme.png"))))
        return 1;

    // Picks B1001's sales invoice (FTIRSIP '1') with the most lines, taking the lowest number on a
    // tie. It is the same choice the invoice print test makes.
    const db::ResultSet f = t.db().execute(QStringLiteral(
        "SELECT FATIRS_NO, TARIH FROM TBLFATUIRS WHERE FTIRSIP = '1' AND CARI_KODU = 'B1001' ORDER BY "
        "FATKALEM_ADEDI DESC, FATIRS_NO LIMIT 1"));
    fatura::FaturaSorgulari fs(t.db());
    const QString no = f.at(0, 0).toString();
    if (!fs.faturaAc(no, QStringLiteral("B1001"), f.at(0, 1).toDateTime()))
        return 2;
    fs.satirlarAc(no, QStringLiteral("B1001"));
    // The grand total feeds yaziIle, so the preview carries the amount in words.
    const double genel = fs.qryFatura().fieldByName(QStringLiteral("GENELTOPLAM")).asFloat();
    return cek(report::layout(fatura::faturaRaporu(fs.qryFatura(), props.FirmaUnvan, fatura::yaziIle(genel)),
                              *fs.satirlar()),
               QStringLiteral("Fatura"), out.filePath(QStringLiteral("fatura-onizleme.png")))
               ? 0
               : 1;
}

} // namespace

PS_TEST_GUI_CHILD(finansGoruntuleri, finansGoruntuleri)
