/*
 * Checks the TStokDurumLejant strip. The panel helper finds each child frame by suffix and reads
 * its caption, picture and tooltip. Fixed panels must show the same pictures the grids use. The
 * campaign panel is painted in its colour, and the equivalents legend switches between two
 * separate panels and one shared one through setMuadilVarYok.
 */
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "catalogue/ui/stokbilgi/tstokdurumlejant.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QTest>

namespace {

// Converts to ARGB32 so label pixmaps and rendered icons compare in one format.
QImage resim(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage resim(const QIcon& i) {
    return resim(i.pixmap(16, 16));
}

// A panel of the strip: its caption, its picture (null without one), its hint.
struct Panel {
    QFrame* frame = nullptr;
    QString yazi;
    QImage simge;
    QString ipucu;
};

// Looks up frame "pnl"+ek, its caption label "lbl"+ek (or etiket when given), and its picture
// label "img"+ek. A missing frame returns an empty Panel with a null frame, and a missing picture
// label leaves simge null.
Panel panel(const TStokDurumLejant& l, const QString& ek, const QString& etiket = {}) {
    Panel p;
    p.frame = l.findChild<QFrame*>(QStringLiteral("pnl") + ek);
    if (!p.frame)
        return p;
    if (auto* lbl = p.frame->findChild<QLabel*>(etiket.isEmpty() ? QStringLiteral("lbl") + ek : etiket))
        p.yazi = lbl->text();
    if (auto* img = p.frame->findChild<QLabel*>(QStringLiteral("img") + ek))
        p.simge = resim(img->pixmap());
    p.ipucu = p.frame->toolTip();
    return p;
}

}  // namespace

class StokDurumLejantTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each fixed panel carries its caption and the very picture the grids show
    // for what it explains.
    void sabitPaneller_data() {
        QTest::addColumn<QString>("ek");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QIcon>("simge");
        using namespace katalog;
        // An empty etiket means the caption label follows the default "lbl"+suffix name.
        const QString ayni;
        QTest::newRow("tamamlayıcı") << "LejantTamamlayici" << ayni << "Tamamlayıcısı var"
                                     << tamamlayiciSimgesi();
        QTest::newRow("tedarik") << "LejantTedarik" << ayni << "Tedarik Sürecinde"
                                 << stokDurumSimgesi("3YOL");
        QTest::newRow("kritik") << "LejantKritik" << ayni << "Kritik Miktar" << stokDurumSimgesi("2KRT");
        QTest::newRow("yok") << "LejantStokYok" << ayni << "Stok Yok" << stokDurumSimgesi("5YOK");
        QTest::newRow("var") << "LejantStokVar" << ayni << "Stok Var" << stokDurumSimgesi("1VAR");
        QTest::newRow("sipariş ile") << "LejantSiparisIle" << ayni << "Sipariş İle"
                                     << stokDurumSimgesi("4SU");
        // The "Arayınız" caption sits in a label with a name of its own, not "lbl"+suffix.
        QTest::newRow("arayınız") << "LejantArayiniz"
                                  << "lblStokDurumInfoArayiniz"
                                  << "Arayınız.." << stokDurumSimgesi("3ARA");
        // The campaign panel has no picture label, so its simge must stay a null image.
        QTest::newRow("kampanya") << "Kampanya" << ayni << "Kampanyalı ürünler" << QIcon();
    }
    void sabitPaneller() {
        QFETCH(QString, ek);
        QFETCH(QString, etiket);
        QFETCH(QString, yazi);
        QFETCH(QIcon, simge);
        TStokDurumLejant l;
        QCOMPARE(l.objectName(), QStringLiteral("pnlStokDurumInfo"));
        const Panel p = panel(l, ek, etiket);
        QVERIFY(p.frame);
        QVERIFY(!p.frame->isHidden());
        QCOMPARE(p.yazi, yazi);
        // A null icon maps to a null image, which is what a panel without a picture label yields.
        QCOMPARE(p.simge, simge.isNull() ? QImage() : resim(simge));
    }

    void arayinizEtiketiDisaridanOkunur() {
        TStokDurumLejant l;
        // The accessor returns the same caption label that the "Arayınız" panel shows.
        QVERIFY(l.arayinizEtiketi());
        QCOMPARE(l.arayinizEtiketi()->objectName(), QStringLiteral("lblStokDurumInfoArayiniz"));
        QCOMPARE(l.arayinizEtiketi()->text(), QStringLiteral("Arayınız.."));
    }

    // The campaign panel is painted in the campaign colour, the default one
    // first, then the one set.
    void kampanyaPaneliRenkli() {
        TStokDurumLejant l;
        // The strip is shown, and exposure is awaited, so grab paints the real background.
        l.resize(1200, 30);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        QFrame* k = l.findChild<QFrame*>(QStringLiteral("pnlKampanya"));
        QVERIFY(k);
        // Reads a pixel 3 px in from the left edge, at mid height, where the panel's background
        // shows.
        auto koseRengi = [k] { return QColor(k->grab().toImage().pixel(3, k->height() / 2)); };
        QCOMPARE(koseRengi(), QColor(198, 255, 198));
        l.setKampanyaRengi(QColor(250, 200, 40));
        QCOMPARE(koseRengi(), QColor(250, 200, 40));
    }

    // The equivalents legend: two panels with their own pictures and hints,
    // or one with the shared picture; switching back and forth.
    void muadilLejanti_data() {
        QTest::addColumn<bool>("ayri");
        QTest::newRow("ayrı") << true;
        QTest::newRow("ortak") << false;
    }
    void muadilLejanti() {
        QFETCH(bool, ayri);
        TStokDurumLejant l;
        // The opposite mode is set first, so each row covers switching and not just the initial
        // layout.
        l.setMuadilVarYok(!ayri);
        l.setMuadilVarYok(ayri);
        const Panel var = panel(l, QStringLiteral("LejantMuadilVar"));
        const Panel yok = panel(l, QStringLiteral("LejantMuadilYok"));
        const Panel ortak = panel(l, QStringLiteral("LejantMuadil"));
        QVERIFY(var.frame && yok.frame && ortak.frame);
        QCOMPARE(var.frame->isHidden(), !ayri);
        QCOMPARE(yok.frame->isHidden(), !ayri);
        QCOMPARE(ortak.frame->isHidden(), ayri);
        // All three captions read the same; only the hints and pictures tell the panels apart.
        for (const Panel* p : {&var, &yok, &ortak})
            QCOMPARE(p->yazi, QStringLiteral("Muadili var"));
        QCOMPARE(var.ipucu, QStringLiteral("Muadili var Stokta mevcut"));
        QCOMPARE(yok.ipucu, QStringLiteral("Muadili var Stokta mevcut değil"));
        QCOMPARE(ortak.ipucu, QStringLiteral("Muadili var"));
        QCOMPARE(var.simge, resim(katalog::muadilSimgesi(1)));
        QCOMPARE(yok.simge, resim(katalog::muadilSimgesi(2)));
        QCOMPARE(ortak.simge, resim(katalog::muadilOrtakSimgesi()));
    }

    void muadilLejantiBaslangictaTek() {
        TStokDurumLejant l;
        // Before any call to setMuadilVarYok, the shared panel is shown and the separate ones are
        // hidden.
        QVERIFY(!l.findChild<QFrame*>(QStringLiteral("pnlLejantMuadil"))->isHidden());
        QVERIFY(l.findChild<QFrame*>(QStringLiteral("pnlLejantMuadilVar"))->isHidden());
    }
};

PS_TEST(StokDurumLejantTest)

#include "stokdurumlejant_test.moc"
