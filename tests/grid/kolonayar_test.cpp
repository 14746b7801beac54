/*
 * Tests how stored per-user column settings reach the main window's grids, price panels and points
 * tab, and how the column-settings dialog writes them back. Each test opens its own TestOrderDb
 * and writes settings into tb_carisabit or tb_plasiyer with plain SQL. It then builds an
 * AnaPencere and calls GetGridValues on its root, and checks visibility by object name through
 * gorunurMu. Dialog tests find rows through satirOf, tick or untick column 1 of the
 * kategori_ek_bilgiler table and press btnKaydet. They rely on setAfterSave to reapply the layout
 * before the database and the window are checked again.
 */
#include "app/core/db/dberror.h"
#include "app/core/grid/kolonayarlari.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridlayout.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/hedefler.h"
#include "app/ui/grid/tfrmkolonayar.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The part of the main window the column settings reach: the search and
// basket grids with every governed column, the price panels and the points tab.
struct AnaPencere {
    // Owns every grid, panel, widget and tab below through Qt parenting, so all of them are
    // destroyed with the struct.
    QWidget root;
    // Search grid; its columns take the names that start with grdAramaView.
    GridView* arama;
    // Basket grid; it takes every governed name that is neither a search column nor a lbl or num
    // field.
    GridView* sepet;

    AnaPencere() {
        root.setObjectName(QStringLiteral("frmListeMain"));
        // shown() finds widgets by these object names, so the names must match the ones the
        // settings use exactly.
        arama = new GridView(QStringLiteral("grdAramaView"), &root);
        sepet = new GridView(QStringLiteral("grdSepetView"), &root);
        auto* genel1 = new QWidget(&root), *genel2 = new QWidget(&root);
        auto* satir1 = new QWidget(&root), *satir2 = new QWidget(&root);
        genel1->setObjectName(QStringLiteral("pnlGenel1"));
        genel2->setObjectName(QStringLiteral("pnlGenel2"));
        satir1->setObjectName(QStringLiteral("pnlSatir1"));
        satir2->setObjectName(QStringLiteral("pnlSatir2"));
        // The two points columns are added by hand ahead of the governed names, so the points
        // tests have columns to check.
        QStringList names{QStringLiteral("grdAramaViewPuan"), QStringLiteral("grdAramaViewPuanDeger")};
        // Collects the target names of each setting plus its second and third stock-state names,
        // so each governed column or field exists in the window.
        for (const grid::KolonAyari& a : grid::kolonAyarlari())
            names << a.hedefler << a.stokDurum2 << a.stokDurum3;
        // Names are routed by prefix. grdAramaView names become search columns, with the
        // 12-character prefix cut off for the third argument (grdAramaViewMarka gives Marka). lbl
        // and num names become plain widgets under pnlGenel1 when they contain Genel and under
        // pnlSatir1 otherwise. Every other name becomes a basket column. pnlGenel2 and pnlSatir2
        // get no children here.
        for (const QString& n : names) {
            if (n.startsWith(QLatin1String("grdAramaView")))
                arama->addColumn(n, n, n.mid(12), 60);
            else if (n.startsWith(QLatin1String("lbl")) || n.startsWith(QLatin1String("num")))
                (new QWidget(n.contains(QLatin1String("Genel")) ? genel1 : satir1))->setObjectName(n);
            else
                sepet->addColumn(n, n, n, 60);
        }
        // A tab widget with a plain first page and the named points page, so
        // pointsColumnsFollowTheSettings can look up tabPuan.
        auto* tabs = new QTabWidget(&root);
        tabs->addTab(new QWidget, QStringLiteral("Cari"));
        auto* puan = new QWidget;
        puan->setObjectName(QStringLiteral("tabPuan"));
        tabs->addTab(puan, QStringLiteral("Puan"));
    }
    // findChild searches the whole tree below root and yields null for an unknown name, which is
    // then handed to gorunurMu as it is.
    bool shown(const QString& name) const { return gorunurMu(root.findChild<QObject*>(name)); }
};

// A customer session whose account code and user code are the same. B1001 is the default, which is
// the row the tests update in tb_carisabit.
TProgramUser musteri(const QString& kod = QStringLiteral("B1001")) {
    TProgramUser u;
    u.CariKodu = kod;
    u.KullaniciKodu = kod;
    return u;
}

// A sales-rep session: KullaniciTipi 1 and Plasiyermi E, with one code used as both user and rep
// code. theUsersOwnRowDecides expects it to find the tb_plasiyer row whose plasiyer_giris_kodu is
// that code.
TProgramUser plasiyer(const QString& kod) {
    TProgramUser u;
    u.KullaniciTipi = 1;
    u.Plasiyermi = QStringLiteral("E");
    u.KullaniciKodu = kod;
    u.PlasiyerKodu = kod;
    return u;
}

// Dialog row of a settings field, looked up by its field name.
int rowOf(TfrmKolonAyar& dialog, const char* alan) { return dialog.satirOf(QString::fromLatin1(alan)); }
// The dialog's settings table; the tests read column 0 as the row caption and column 1 as its
// check box.
QTableWidget* rows(TfrmKolonAyar& dialog) { return dialog.findChild<QTableWidget*>(QStringLiteral("kategori_ek_bilgiler")); }

// Clicks Save as a user would, so the dialog's own save path, its closing and the after-save
// callback all run.
void save(TfrmKolonAyar& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnKaydet")), Qt::LeftButton);
}

} // namespace

// Each slot builds its own database, window and dialog, so nothing carries over between tests or
// data rows.
class KolonAyarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An administrator's 2 hides the column and the dialog row; saving the
    // dialog sends the 2 back while the user's other choices are written.
    void lockedSettingSurvivesTheDialog() {
        TestOrderDb db;
        // kl_marka 2 is the administrator lock; kl_arac 0 is an ordinary user choice that the
        // dialog may change.
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_marka=2, kl_arac=0 WHERE CARI_KOD='B1001'"));
        AnaPencere w;
        const TProgramUser user = musteri();
        GetGridValues(&w.root, db.db(), user, grid::KolonDuzeniAyarlari{});
        QVERIFY(!w.shown(QStringLiteral("grdAramaViewMarka")));
        QVERIFY(w.shown(QStringLiteral("grdAramaViewstokkodu")));

        // Parented to the window root, with no caption overrides.
        TfrmKolonAyar dialog(db.db(), grid::KolonAyarSahibi::of(user), {}, &w.root);
        // Reapplies the layout after saving, as the main window does, so the window checks below
        // see the saved state.
        dialog.setAfterSave([&] { GetGridValues(&w.root, db.db(), user, grid::KolonDuzeniAyarlari{}); });
        dialog.show();
        QVERIFY(rows(dialog)->isRowHidden(rowOf(dialog, "kl_marka")));
        QVERIFY(!rows(dialog)->isRowHidden(rowOf(dialog, "kl_arac")));
        // The only change the user makes; the locked row stays hidden and untouched.
        rows(dialog)->item(rowOf(dialog, "kl_arac"), 1)->setCheckState(Qt::Checked);
        save(dialog);

        // Saving closes the dialog.
        QVERIFY(!dialog.isVisible());
        // The lock survives although its row was hidden and never edited.
        QCOMPARE(db.scalar(QStringLiteral("SELECT kl_marka FROM tb_carisabit WHERE CARI_KOD='B1001'")).toInt(), 2);
        QCOMPARE(db.scalar(QStringLiteral("SELECT kl_arac FROM tb_carisabit WHERE CARI_KOD='B1001'")).toInt(), 1);
        QVERIFY(!w.shown(QStringLiteral("grdAramaViewMarka")));
        QVERIFY(w.shown(QStringLiteral("grdAramaViewArac")));
    }

    // Each row is the number of stock-state columns the layout setting asks for.
    void stockStateColumnsFollowStokDurum_data() {
        QTest::addColumn<int>("stokDurum");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    // The count of visible columns among the unsuffixed, 1 and 2 stock-state columns must equal
    // stokDurum, and so must the count of visible balance columns. The basket's grdv_Spt_stokdurum
    // stays visible for every value.
    void stockStateColumnsFollowStokDurum() {
        QFETCH(int, stokDurum);
        TestOrderDb db;
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_stok_durumu=1, kl_bakiye=1 WHERE CARI_KOD='B1001'"));
        AnaPencere w;
        // The two false flags are the points settings, as in pointsColumnsFollowTheSettings.
        GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{stokDurum, false, false});
        int durum = 0, bakiye = 0;
        for (const char* suffix : {"", "1", "2"}) {
            durum += w.shown(QStringLiteral("grdAramaViewStokDurumu") + QLatin1String(suffix));
            bakiye += w.shown(QStringLiteral("grdAramaViewBakiye") + QLatin1String(suffix));
        }
        QCOMPARE(durum, stokDurum);
        QCOMPARE(bakiye, stokDurum);
        QVERIFY(w.shown(QStringLiteral("grdv_Spt_stokdurum")));
    }

    // Unticking İsk1..İsk3 in the dialog hides the discount columns, their
    // price-panel fields and with them the upper half of the price panel.
    void untickingTheFirstThreeDiscountsHidesTheUpperPricePanel() {
        TestOrderDb db;
        // kl_isk4 is set as well; it must stay visible after the first three are unticked.
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_isk1=1, kl_isk2=1, kl_isk3=1, kl_isk4=1 WHERE CARI_KOD='B1001'"));
        AnaPencere w;
        const TProgramUser user = musteri();
        GetGridValues(&w.root, db.db(), user, grid::KolonDuzeniAyarlari{});
        QVERIFY(w.shown(QStringLiteral("pnlGenel1")));

        // The first caption replaces İsk1's row text, the empty second one leaves İsk2's own text,
        // and the third belongs to a row this test does not check.
        const QStringList captions{QStringLiteral("İskonto 1"), QString(), QStringLiteral("Kampanya")};
        TfrmKolonAyar dialog(db.db(), grid::KolonAyarSahibi::of(user), captions, &w.root);
        dialog.setAfterSave([&] { GetGridValues(&w.root, db.db(), user, grid::KolonDuzeniAyarlari{}); });
        dialog.show();
        QCOMPARE(rows(dialog)->item(rowOf(dialog, "kl_isk1"), 0)->text(), captions[0]);
        QCOMPARE(rows(dialog)->item(rowOf(dialog, "kl_isk2"), 0)->text(), QStringLiteral("İsk2"));
        for (const char* isk : {"kl_isk1", "kl_isk2", "kl_isk3"})
            rows(dialog)->item(rowOf(dialog, isk), 1)->setCheckState(Qt::Unchecked);
        save(dialog);

        // The hidden list mixes grid columns from both grids, a price field and both upper panels;
        // the fourth discount and the lower row panels must stay.
        for (const char* hidden : {"grdAramaViewIsk1", "grdv_spt_isk3", "numGenel2", "pnlGenel1", "pnlGenel2"})
            QVERIFY2(!w.shown(QString::fromLatin1(hidden)), hidden);
        for (const char* shown : {"grdAramaViewIsk4", "numSatir1", "pnlSatir1", "pnlSatir2"})
            QVERIFY2(w.shown(QString::fromLatin1(shown)), shown);
    }

    // Sales reps read and write tb_plasiyer by their account code; a user
    // without a row (or with an apostrophe in the code) sees the governed
    // columns hidden.
    void theUsersOwnRowDecides() {
        TestOrderDb db;
        // The rep's own row hides the stock code and renames the price column; tb_carisabit plays
        // no part for a rep.
        db.db().execute(QStringLiteral("UPDATE tb_plasiyer SET kl_stok_kodu=0, kl_baslik='NET FİYAT' WHERE plasiyer_giris_kodu='P01'"));
        AnaPencere w;
        GetGridValues(&w.root, db.db(), plasiyer(QStringLiteral("P01")), grid::KolonDuzeniAyarlari{});
        QVERIFY(!w.shown(QStringLiteral("grdAramaViewstokkodu")));
        QVERIFY(w.shown(QStringLiteral("grdAramaViewStokAdi")));
        // The caption comes from tb_plasiyer, not from the customer table.
        QCOMPARE(w.arama->column(QStringLiteral("grdAramaViewSizinFiat"))->caption(), QStringLiteral("NET FİYAT"));

        // A code with an apostrophe matches no row, and then every search-grid column must be
        // hidden, including the hand-added points columns.
        GetGridValues(&w.root, db.db(), musteri(QStringLiteral("B'9 OR 1=1")), grid::KolonDuzeniAyarlari{});
        for (const GridColumn* c : w.arama->columns())
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
        QVERIFY(!w.shown(QStringLiteral("pnlSatir1")));
    }

    // Only 0 and 2 hide a column; any other stored value shows it.
    void onlyZeroAndTwoHide_data() {
        QTest::addColumn<int>("deger");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("-1") << -1 << true;
    }
    void onlyZeroAndTwoHide() {
        QFETCH(int, deger);
        QFETCH(bool, gorunur);
        TestOrderDb db;
        // The value goes in through %1, so the negative row writes -1 as it stands.
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_marka=%1 WHERE CARI_KOD='B1001'").arg(deger));
        AnaPencere w;
        GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{});
        QCOMPARE(w.shown(QStringLiteral("grdAramaViewMarka")), gorunur);
    }

    // The stored caption replaces whatever the column showed; an empty one
    // brings back the design caption.
    void storedCaptionAlwaysDecides() {
        TestOrderDb db;
        AnaPencere w;
        // The same column object is checked after both calls, so the second call must restore the
        // caption on it.
        GridColumn* fiyat = w.arama->column(QStringLiteral("grdAramaViewSizinFiat"));
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_baslik='NET FİYAT' WHERE CARI_KOD='B1001'"));
        GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{});
        QCOMPARE(fiyat->caption(), QStringLiteral("NET FİYAT"));
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_baslik='' WHERE CARI_KOD='B1001'"));
        GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{});
        // The design caption comes back once the stored one is empty.
        QCOMPARE(fiyat->caption(), QStringLiteral("SATIŞ FİYATINIZ"));
    }

    // Multipliers the user did not touch go back exactly as stored, however
    // many decimals they have; a changed one is written as typed.
    void untouchedMultipliersKeepTheirStoredValue() {
        TestOrderDb db;
        // Values with many decimals that a spin box could round; kl_arac 0 gives the first dialog
        // a real change to save.
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET kl_carpan=1.23456789, kl_iskcarpan=0.00001, kl_arac=0 "
                                       "WHERE CARI_KOD='B1001'"));
        const TProgramUser user = musteri();
        const auto stored = [&db](const char* alan) {
            return db.scalar(QStringLiteral("SELECT %1 FROM tb_carisabit WHERE CARI_KOD='B1001'").arg(QLatin1String(alan)))
                .toDouble();
        };
        {
            TfrmKolonAyar dialog(db.db(), grid::KolonAyarSahibi::of(user), {});
            dialog.show();
            rows(dialog)->item(rowOf(dialog, "kl_arac"), 1)->setCheckState(Qt::Checked);
            save(dialog);
        }
        QCOMPARE(stored("kl_carpan"), 1.23456789);
        QCOMPARE(stored("kl_iskcarpan"), 0.00001);
        QCOMPARE(db.scalar(QStringLiteral("SELECT kl_arac FROM tb_carisabit WHERE CARI_KOD='B1001'")).toInt(), 1);

        // A second dialog with no parent, this time changing a multiplier itself.
        TfrmKolonAyar dialog(db.db(), grid::KolonAyarSahibi::of(user), {});
        dialog.show();
        auto* carpan = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("numCarpan"));
        carpan->selectAll();
        // selectAll first, so the typed text replaces the old value; the text is written in the
        // box's own locale, so the decimal separator parses.
        QTest::keyClicks(carpan, carpan->locale().toString(2.5));
        save(dialog);
        QCOMPARE(stored("kl_carpan"), 2.5);
        // The multiplier the user did not touch keeps its stored value through a second save.
        QCOMPARE(stored("kl_iskcarpan"), 0.00001);
    }

    // Each row gives the points setting and the points-value setting.
    void pointsColumnsFollowTheSettings_data() {
        QTest::addColumn<bool>("uygulama");
        QTest::addColumn<bool>("deger");
        QTest::newRow("off") << false << false;
        QTest::newRow("points only") << true << false;
        QTest::newRow("both") << true << true;
    }
    void pointsColumnsFollowTheSettings() {
        QFETCH(bool, uygulama);
        QFETCH(bool, deger);
        TestOrderDb db;
        AnaPencere w;
        // The first field is the stock-state count; the two flags control the points column, the
        // points tab and the points-value column.
        GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{1, uygulama, deger});
        QCOMPARE(w.shown(QStringLiteral("grdAramaViewPuan")), uygulama);
        QCOMPARE(w.shown(QStringLiteral("tabPuan")), uygulama);
        QCOMPARE(w.shown(QStringLiteral("grdAramaViewPuanDeger")), deger);
    }

    // A settings column the server lacks raises the database error before
    // anything changes.
    void missingSettingsColumnRaisesAndKeepsTheLayout() {
        TestOrderDb db;
        // Removes one settings column from the server table, so reading the settings must fail.
        db.db().execute(QStringLiteral("ALTER TABLE tb_carisabit DROP COLUMN kl_rafkodu"));
        AnaPencere w;
        // Marka is hidden beforehand, so the check below shows the failed call left the layout
        // unchanged and did not reset it.
        w.arama->column(QStringLiteral("grdAramaViewMarka"))->setVisible(false);
        QVERIFY_THROWS_EXCEPTION(db::DbError, GetGridValues(&w.root, db.db(), musteri(), grid::KolonDuzeniAyarlari{}));
        QVERIFY(!w.shown(QStringLiteral("grdAramaViewMarka")));
        QVERIFY(w.shown(QStringLiteral("grdAramaViewstokkodu")));
    }
};

// Registers the class with the test runner.
PS_TEST(KolonAyarTest)
#include "kolonayar_test.moc"
