/*
 * Tests the hover hints, balance colours and row styles of the search result grid. Some cases hand
 * the grid a built result from sonuc. Others run a real search on the fixture by filling the
 * quick-search box and pressing Bul. Hints are then read through hucreIpucu, and model roles
 * through veri, by view row and grid column name. Each case builds its own AramaFrame, and the
 * loops over a setting make a fresh window for each value.
 */
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/tstokdurumlejant.h"
#include "tests/katalog/aramafixture.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QTest>

using namespace fixturestok;

namespace {

// A result of the search's shape with the rows a test needs.
db::ResultSetPtr sonuc(const QList<QVariantMap>& satirlar) {
    // The column order fixes the cell order of every row. A row map without one of these keys
    // leaves that cell as an invalid QVariant.
    const QStringList kolonlar = {QStringLiteral("stok_kodu"), QStringLiteral("STOKNOT"),
                                  QStringLiteral("stok_durum"), QStringLiteral("stok_durum2"),
                                  QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"),
                                  QStringLiteral("KAMPANYA"), QStringLiteral("RENK1"), QStringLiteral("oran1"),
                                  QStringLiteral("oran2"), QStringLiteral("oran3"), QStringLiteral("oran4"),
                                  QStringLiteral("ORAN5"), QStringLiteral("ORAN6"), QStringLiteral("ORAN7"),
                                  QStringLiteral("netmaliyet"), QStringLiteral("KDVNETMALIYET"),
                                  QStringLiteral("sizin_fiat"), QStringLiteral("muadil"), QStringLiteral("STOKICON")};
    auto r = std::make_shared<db::ResultSet>(kolonlar);
    for (const QVariantMap& s : satirlar) {
        std::vector<QVariant> hucreler;
        for (const QString& k : kolonlar)
            hucreler.push_back(s.value(k));
        r->appendRow(std::move(hucreler));
    }
    return r;
}

// row is a view row, which viewRow maps to the model row, so sorting the grid doesn't change which
// row is read. The column is found by its grid name and turned into its logical index.
QVariant veri(AramaFrame& f, int row, const char* kolon, int role) {
    GridView* g = f.sayfa->grid();
    const QModelIndex i = g->model()->index(g->model()->viewRow(row), g->column(QLatin1String(kolon))->logicalIndex());
    return g->model()->data(i, role);
}

} // namespace

// Hints, balance colours and row styles of the result grid.
class IpucuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void priceHintSkipsZeroDiscounts() {
        AramaFrame f;
        f.sayfa->grid()->setResult(sonuc({{{"stok_kodu", A},
                                           {"oran1", 10}, {"oran2", 5}, {"oran3", 0}, {"oran4", 0},
                                           {"ORAN5", 2}, {"ORAN6", 0}, {"ORAN7", 0},
                                           {"netmaliyet", 1234.5}, {"KDVNETMALIYET", 1481.4}}}));
        // The hint's lines are separated by carriage returns: the discount chain, an empty line,
        // the net price ending in TL, then the VAT-inclusive net price. The chain is compared
        // exactly, but the prices only by prefix and suffix, so their number formatting is not
        // fixed here.
        const QString h = f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewListeFiyati"));
        const QStringList satirlar = h.split(u'\r');
        QCOMPARE(satirlar.value(0), QStringLiteral("İskonto : %10+5++2"));
        QCOMPARE(satirlar.value(1), QString());
        QVERIFY2(satirlar.value(2).startsWith(QStringLiteral("Net Fiyat : ")) && satirlar.value(2).endsWith(QStringLiteral(" TL")),
                 qPrintable(h));
        QVERIFY2(satirlar.value(3).startsWith(QStringLiteral("KDV'li Net Fiyat : ")), qPrintable(h));
        // "SATIŞ FİYATINIZ" shows the VAT-inclusive net cost, the item before it.
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewSizinFiat")), katalog::tutarYazisi(1481.4));
    }

    void balanceAndRowColours() {
        AramaFrame f;
        f.sayfa->grid()->setResult(sonuc({
            {{"stok_kodu", A}, {"stok_bakiye", 5}, {"KAMPANYA", 1}, {"RENK1", 2}},
            {{"stok_kodu", B}, {"stok_bakiye", 0}, {"KAMPANYA", 2}, {"RENK1", 0}},
            {{"stok_kodu", C}, {"stok_bakiye", -3}},
            {{"stok_kodu", D}},
        }));
        // Expected balance colours: row 0, with balance 5, is green on black. Balance 0, balance
        // -3 and a missing balance all give red on white.
        const QColor yesil(121, 255, 121), kirmizi(255, 91, 91);
        const std::tuple<int, QColor, QColor> bakiyeler[] = {
            {0, yesil, Qt::black}, {1, kirmizi, Qt::white}, {2, kirmizi, Qt::white}, {3, kirmizi, Qt::white}};
        for (const auto& [row, arka, yazi] : bakiyeler) {
            QCOMPARE(veri(f, row, "grdAramaViewBakiye", Qt::BackgroundRole).value<QColor>(), arka);
            QCOMPARE(veri(f, row, "grdAramaViewBakiye", Qt::ForegroundRole).value<QColor>(), yazi);
        }
        const QColor renk2 = f.main->findChild<GridCellStyle*>(QStringLiteral("StyleRenk2"))->color();
        const QColor kmp = f.main->findChild<GridCellStyle*>(QStringLiteral("StyleKampanya"))->color();
        // The two styles must differ, or the checks below could not tell which one was applied.
        QVERIFY(renk2 != kmp);
        QCOMPARE(veri(f, 0, "grdAramaViewstokkodu", Qt::BackgroundRole).value<QColor>(), renk2);  // last match wins
        // Row 1 has KAMPANYA but RENK1 0, so only the campaign style applies. Row 2 has neither,
        // so its cell has no background role at all.
        QCOMPARE(veri(f, 1, "grdAramaViewstokkodu", Qt::BackgroundRole).value<QColor>(), kmp);
        QVERIFY(!veri(f, 2, "grdAramaViewstokkodu", Qt::BackgroundRole).isValid());
    }

    void serverColoursReachTheStyles() {
        AramaFrame f;
        f.props.Renk2 = 0x0000FF;  // 0x00BBGGRR: red
        // Renk1 is cleared to check that an unset server colour leaves the style's existing colour
        // in place.
        f.props.Renk1.reset();
        f.sayfa->sunucuAyarlariniUygula();
        QCOMPARE(f.main->findChild<GridCellStyle*>(QStringLiteral("StyleRenk2"))->color(), QColor(255, 0, 0));
        QVERIFY(f.main->findChild<GridCellStyle*>(QStringLiteral("StyleRenk1"))->color().isValid());  // default kept
    }

    void stockStateHintByUserKind() {
        // The case runs once as a customer and once as a sales representative (Plasiyermi "E" with
        // a code). The same stock row gives the customer a fixed supply text, and the
        // representative a hint that starts with the order date and carries the quantity 30.
        for (const bool plasiyer : {false, true}) {
            AramaFrame f;
            if (plasiyer) {
                f.user.Plasiyermi = QStringLiteral("E");
                f.user.PlasiyerKodu = QStringLiteral("P01");
            }
            f.edit("edtHizliArama")->setText(B);  // an incoming order line is open for it
            // The brand filter narrows the quick search so that only B is found, which the next
            // check confirms.
            f.combo("cmbMarka")->setEditText(QStringLiteral("TESTB"));
            f.button("btnBul")->click();
            QCOMPARE(f.kodlar().join(u','), (QStringList{B}).join(u','));
            const QString h = f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokDurumu"));
            if (plasiyer) {
                QVERIFY2(h.startsWith(QStringLiteral("Siparis Tarihi:")) && h.contains(QStringLiteral(" 30 Adet\r")), qPrintable(h));
            } else {
                QCOMPARE(h, QStringLiteral("Stok Tedarik Sürecinde"));
            }
        }
    }

    void callUsHintFollowsTheLegend() {
        AramaFrame f;
        f.edit("edtHizliArama")->setText(E);
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar().join(u','), (QStringList{E}).join(u','));
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokDurumu")), QStringLiteral("Arayınız.."));
        // Changing the legend label's text changes the hint, so the hint follows the label's
        // current text.
        f.main->findChild<QLabel*>(QStringLiteral("lblStokDurumInfoArayiniz"))->setText(QStringLiteral("Bizi arayın"));
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokDurumu")), QStringLiteral("Bizi arayın"));
    }

    void serverHintsAskOncePerRow() {
        AramaFrame f;
        f.edit("edtHizliArama")->setText(A);
        f.combo("cmbMarka")->setEditText(QStringLiteral("ÇAĞLAR"));
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar().join(u','), (QStringList{A}).join(u','));
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokNot")), QStringLiteral("Takoz sağ-sol ayrı satılır."));
        // The answer is kept while the result is open ...
        f.kf.sql(QStringLiteral("UPDATE TB_STOKNOT SET NOTU = 'değişti'"));
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokNot")), QStringLiteral("Takoz sağ-sol ayrı satılır."));
        // ... and asked again for the next result.
        f.button("btnBul")->click();
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokNot")), QStringLiteral("değişti"));
        // The second hint column is checked against the fixture's text on the same fresh result.
        QCOMPARE(f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewStokDurumu2")), QStringLiteral("Temin süresi minumum 15 gündür"));
    }

    void equivalentsHintAndLegendFollowTheSetting() {
        // MuadilVarYok chooses between one hint for every row with equivalents and two hints split
        // by the muadil value. In the split case, 1 gives "in stock", 2 gives "not in stock", and
        // the two icons differ. sunucuAyarlariniUygula runs after the setting changes and before
        // the result is set.
        for (const bool ayri : {false, true}) {
            AramaFrame f;
            f.props.MuadilVarYok = ayri;
            f.sayfa->sunucuAyarlariniUygula();
            f.sayfa->grid()->setResult(sonuc({{{"stok_kodu", A}, {"muadil", 1}}, {{"stok_kodu", B}, {"muadil", 2}}}));
            const QString h1 = f.sayfa->hucreIpucu(0, QStringLiteral("grdAramaViewmuadil"));
            const QString h2 = f.sayfa->hucreIpucu(1, QStringLiteral("grdAramaViewmuadil"));
            // Icons are compared as 16x16 images because QIcon has no value equality of its own.
            const auto icon = [&f](int row) {
                return veri(f, row, "grdAramaViewmuadil", Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
            };
            if (ayri) {
                QCOMPARE(h1, QStringLiteral("Muadili var, stokta mevcut"));
                QCOMPARE(h2, QStringLiteral("Muadili var, stokta mevcut değil"));
                QVERIFY(icon(0) != icon(1));
            } else {
                QCOMPARE(h1, QStringLiteral("Muadili var"));
                QCOMPARE(h2, h1);
                QCOMPARE(icon(0), icon(1));
            }
        }
    }
};

PS_TEST(IpucuTest)
#include "ipucu_test.moc"
