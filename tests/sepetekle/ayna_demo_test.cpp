// The dialog's copy of the search grid's layout, and the demo products that
// show the basket rules.
#include "app/core/common/scriptedmessenger.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/ui/sepetekle/aramagridayna.h"
#include "tests/sepetekle/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

// Two independent tests: one checks how the search grid's column settings are mirrored into an
// AramaGridAyna, the other loads the demo products and checks the field that shows each basket
// rule.
class AynaVeDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aramaGridiYansitilir() {
        GridView grd(QStringLiteral("grdAramaView"));
        // All nine columns the mirror reads are added hidden, so only the three turned on below
        // can count as shown.
        const char* const kolonlar[] = {
            "grdAramaViewListeFiyati", "grdAramaViewNetMaliyet",  "grdAramaViewKDVDahilMaliyet",
            "grdAramaViewStokDurumu",  "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
            "grdAramaViewBakiye1",     "grdAramaViewBakiye2",     "grdAramaViewFabrikaStok"};
        for (const char* k : kolonlar)
            grd.addColumn(QLatin1String(k), QString(), QString(), 60)->setVisible(false);
        grd.column(QStringLiteral("grdAramaViewNetMaliyet"))->setVisible(true);
        // StokDurumu2 is never made visible, so the expected depo2 true can only come from Bakiye2
        // being shown.
        grd.column(QStringLiteral("grdAramaViewBakiye2"))
            ->setVisible(true); // a balance column brings its store
        grd.column(QStringLiteral("grdAramaViewFabrikaStok"))->setVisible(true);
        grd.column(QStringLiteral("grdAramaViewFabrikaStok"))->setCaption(QStringLiteral("FABRİKA"));
        // Captions are set on columns that stay hidden, and the expected depoBaslik and
        // depo2Baslik show that captions are read whatever the visibility.
        grd.column(QStringLiteral("grdAramaViewStokDurumu"))->setCaption(QStringLiteral("MERKEZ"));
        grd.column(QStringLiteral("grdAramaViewStokDurumu2"))->setCaption(QStringLiteral("ANKARA"));
        const AramaGridAyna a = aramaGridAynasi(&grd);
        QCOMPARE(a.listeFiat, false);
        QCOMPARE(a.netFiat, true);
        QCOMPARE(a.kdvliNetFiat, false);
        // With StokDurumu1 and Bakiye1 both hidden, depo1 is expected false even though StokDurumu
        // carries a caption.
        QCOMPARE(a.depo1, false);
        QCOMPARE(a.depo2, true);
        QCOMPARE(a.fabrika, true);
        QCOMPARE(a.fabrikaBaslik, QStringLiteral("FABRİKA"));
        QCOMPARE(a.depoBaslik, QStringLiteral("MERKEZ"));
        QCOMPARE(a.depo2Baslik, QStringLiteral("ANKARA"));
    }

    void demoUrunleriKurallariGosterir() {
        ScriptedMessenger msg;
        // Builds the basket database with the demo products in it.
        TestOrderDb t(orderdb::DemoScale{2});
        TProgramUser u;
        u.CariKodu = QStringLiteral("B1001");
        TStokBilgi s(t.db(), u);
        // One TStokBilgi is reused for every product by changing StokKodu; a code that cannot be
        // loaded stops the whole run through qFatal instead of failing one check.
        const auto bilgi = [&s](const char* kod) {
            s.StokKodu = QLatin1String(kod);
            if (!s.BilgiGetir())
                qFatal("no %s", kod);
        };
        bilgi("SPT-KOLI12");
        QCOMPARE(s.KoliAdedi, 12);
        QVERIFY(s.ListeFiat > 0);
        bilgi("SPT-MIN5");
        QCOMPARE(s.MinSiparis, 5);
        bilgi("SPT-SIFIR");
        QCOMPARE(s.ListeFiat, 0.0);
        bilgi("SPT-UYARI");
        QVERIFY(!s.Uyari.isEmpty());
        bilgi("SPT-YOK");
        QCOMPARE(s.StokDurum, QStringLiteral("5YOK"));
        bilgi("SPT-ISK10");
        QCOMPARE(s.IskontoKisit, 10);
        // SpT-ISK10 is still the loaded product here; the basket check is expected to find it
        // already added by user P01 with 2 pieces, so Yeni stays false and exactly one message
        // text is shown.
        s.GonderimYeri = QStringLiteral("liste");
        s.SepetKotrol();
        QVERIFY(!s.Yeni);
        QCOMPARE(msg.texts(),
                 QStringList{QStringLiteral(
                     "Bu ürün P01 kullanıcı tarafından 2 adet eklenmiş değiştirmek üzeresiniz..")});
    }
};

PS_TEST(AynaVeDemoTest)
#include "ayna_demo_test.moc"
