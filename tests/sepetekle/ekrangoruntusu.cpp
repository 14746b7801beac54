// "<tst_sepetekle> --child siparisEkleGoruntusu <file.png>": the add dialog
// for a representative (pocket discount, note, special price, picture) over
// a 1280×800 backdrop, grabbed offscreen into a picture for the docs.
#include "app/core/common/scriptedmessenger.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/core/sepetekle/hizlisiparis.h"
#include "ordering/ui/sepetekle/tfrmhizlisiparis.h"
#include "ordering/ui/sepetekle/tfrmsiparisekle.h"
#include "tests/sepetekle/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QDoubleSpinBox>
#include <QPainter>

namespace {

// Returns 3 without a file argument, 4 if the product cannot be loaded, 5 if the picture cannot be
// saved and 0 on success.
int siparisEkleGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    ScriptedMessenger msg;
    SepetFixture f;
    // Gives ISK-10 a long name and a large price so the picture shows how the dialog handles them.
    f.sql(QStringLiteral(
        "UPDATE TBLSTSABIT SET STOK_ADI = 'DEBRİYAJ SETİ KOMPLE (BASKI+DİSK+RULMAN)', SATIS_FIAT1 = 3215.75, "
        "BR2_PAYDA = 6 WHERE STOK_KODU = 'ISK-10'"));
    // Adds a stock row for store 30 with 2 in and 0 out.
    f.sql(QStringLiteral(
        "INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES ('ISK-10', 30, 2, 0)"));
    TProgramUser u = SepetFixture::plasiyer();
    u.IsOzelFiyat = true;
    TProperties props;
    TStokBilgi s(f.db(), u);
    s.StokKodu = QStringLiteral("ISK-10");
    s.GonderimYeri = QStringLiteral("liste");
    if (!s.BilgiGetir())
        return 4;
    // The mirror is filled by hand rather than read from a grid: store 1 is shown, with its own
    // captions.
    AramaGridAyna ayna;
    ayna.depo1 = true;
    ayna.depoBaslik = QStringLiteral("MERKEZ");
    ayna.depo1Baslik = QStringLiteral("İSTANBUL");

    QWidget arka;
    arka.resize(1280, 800);
    arka.setStyleSheet(QStringLiteral("background-color: rgb(96, 110, 128);"));
    // bilgileriYaz fills the dialog from s before it is shown; the quantity and discount are set
    // afterwards.
    TfrmSiparisEkle frm({&s, &f.db(), &u, &props, ayna, {}});
    frm.bilgileriYaz();
    frm.show();
    frm.findChild<QDoubleSpinBox*>(QStringLiteral("numMiktar"))->setValue(6);
    frm.findChild<QDoubleSpinBox*>(QStringLiteral("numCepIsk"))->setValue(7.5);
    // Runs the pocket-discount exit handler after both values are set, as if focus had left the
    // field.
    frm.numCepIskExit();

    // The backdrop is rendered first and the dialog grab painted centred over it; a 600×400 dialog
    // would land at (340, 200).
    QImage resim(1280, 800, QImage::Format_RGB32);
    arka.render(&resim);
    QPainter p(&resim);
    p.drawPixmap((1280 - frm.width()) / 2, (800 - frm.height()) / 2, frm.grab());
    p.end();
    return resim.save(a.first()) ? 0 : 5;
}

// "--child hizliSiparisGoruntusu <file.png>": the quick order's result window.
int hizliSiparisGoruntusu(const QStringList& a) {
    if (a.isEmpty())
        return 3;
    ScriptedMessenger msg;
    SepetFixture f;
    // A MIN-5 row added by P01 makes the pasted MIN-5 lines meet an existing basket row.
    f.sepeteKoy(QStringLiteral("MIN-5"), 5, QStringLiteral("P01"));
    TProgramUser u = SepetFixture::bayi();
    TProperties props;
    // The list mixes a header line, tab and semicolon separators, an unknown code, an OEM code, a
    // zero-price product and a comma decimal, so both result tables get rows.
    const auto sonuc =
        sepet::HizliSiparis(f.db(), u, props)
            .ekle(QStringLiteral("Stok Kodu\tMiktar\nKOL-12\t13\nMIN-5\t10\nYOK-1;8\n0986494123;24\n"
                                 "BILINMEYEN-1;2\nMIN-5;7\nSIFIR-1;1\nAB77;1\nISK-10;2,5"));
    TfrmHizliSiparis frm(sonuc);
    frm.show();
    // Only the window itself is rendered here, with no backdrop.
    QImage resim(frm.size(), QImage::Format_RGB32);
    frm.render(&resim);
    return resim.save(a.first()) ? 0 : 5;
}

} // namespace

PS_TEST_GUI_CHILD(siparisEkleGoruntusu, siparisEkleGoruntusu)
PS_TEST_GUI_CHILD(hizliSiparisGoruntusu, hizliSiparisGoruntusu)
