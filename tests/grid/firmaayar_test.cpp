/*
 * Checks that FirmaAyarlariniUygula reshapes a hand-built window for one firm. Each test builds a
 * Pencere and applies an entry, either from the built-in table or from one parsed from JSON. It
 * then reads back labels, visibility, geometry, grid column captions, order and formats, combo
 * items and styles. Every lookup goes through findChild by objectName under root, so the names
 * given in Pencere are what the firm entries must match. Each test starts from a fresh window,
 * except anEntryIsData, which applies twice to the same window to show that a condition is checked
 * on every call.
 */
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/firmaayariuygula.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/hedefler.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A small stand-in for the main window: the search panel's controls placed
// by hand, the search and aging grids, a menu item and a grid style.
struct Pencere {
    // Owns every other object through Qt parenting, so destroying the struct destroys the panel,
    // both grids, the style and the action.
    QWidget root;
    // Parent of every control that add creates; findChild searches recursively, so these controls
    // are still found from root.
    QWidget* panel;
    // Search grid with five columns; the description column starts with a trailing false, and
    // Kordin's check expects it visible afterwards.
    GridView* arama;
    // Aging grid whose six columns have no captions, so any caption read later must come from the
    // firm entry.
    GridView* yaslandirma;
    // Starts bold so that the velmora entry clearing bold can be seen.
    GridCellStyle* kampanya;
    // Starts hidden; only Kordin with a user type other than 0 is expected to show it.
    QAction* stokHareket;

    template <typename T>
    T* add(const char* name, const QString& text = {}) {
        // Every control gets the same rectangle, (10,10) at 120x21, so any other position or size
        // a test reads must have been set by the firm entry.
        auto* w = new T(panel);
        w->setObjectName(QString::fromLatin1(name));
        // Resolved at compile time, so the call is only compiled for labels and buttons; QComboBox
        // has no setText.
        if constexpr (std::is_same_v<T, QLabel> || std::is_same_v<T, QPushButton>)
            w->setText(text);
        w->setGeometry(10, 10, 120, 21);
        return w;
    }

    Pencere() {
        root.setObjectName(QStringLiteral("frmListeMain"));
        panel = new QWidget(&root);
        panel->setObjectName(QStringLiteral("Panel41"));
        panel->setGeometry(0, 0, 900, 120);
        add<QLabel>("lblAnaUrun", QStringLiteral("Ürün Ana Kategori"));
        add<QComboBox>("cmbAna");
        add<QLabel>("lblAltUrun1", QStringLiteral("Ürün Alt Kategori"));
        add<QComboBox>("cmbAlt1");
        add<QLabel>("lblAltUrun2", QStringLiteral("Alt Ürün Grubu 2"));
        add<QComboBox>("cmbAlt2");
        add<QComboBox>("cmbMarka");
        add<QLineEdit>("edtHizliArama");
        // Hidden at first; Balvin is expected to show it.
        add<QLineEdit>("edtGrupKodu")->hide();
        add<QLineEdit>("edtOrjinalKodu")->hide();
        // Hidden at first; Balvin and velmora show it, while an unknown firm must leave it hidden.
        add<QPushButton>("btnGorunum", QStringLiteral("Katalog Görünüm"))->hide();
        add<QPushButton>("btnOnceki", QStringLiteral("<"));
        add<QPushButton>("btnFinans", QStringLiteral("Finans"));
        auto* durum = add<QComboBox>("cmbDurum");
        // The item's data S4 is the key that the dorpak entry's ogeler map uses to replace this
        // item's text.
        durum->addItem(QStringLiteral("Sipariş İle"), QStringLiteral("S4"));
        arama = new GridView(QStringLiteral("grdAramaView"), &root);
        arama->addColumns({{"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", 80},
                           {"grdAramaViewAciklama", "AÇIKLAMA", "ACIKLAMA", 100, "", false},
                           {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", 200},
                           {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", 60},
                           {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", 90}});
        yaslandirma = new GridView(QStringLiteral("grdYaslandirmaView"), &root);
        // Names run grdYaslandirmaViewS1 to S6, and fields run S1 to S6.
        for (int i = 1; i <= 6; ++i)
            yaslandirma->addColumn(QStringLiteral("grdYaslandirmaViewS%1").arg(i), QString(), QStringLiteral("S%1").arg(i), 70);
        kampanya = new GridCellStyle(QStringLiteral("StyleKampanya"), &root);
        kampanya->setBold(true);
        stokHareket = new QAction(QStringLiteral("Stok Hareket"), &root);
        stokHareket->setObjectName(QStringLiteral("mmStokHareket"));
        stokHareket->setVisible(false);
    }

    template <typename T = QWidget>
    T* get(const char* name) const { return root.findChild<T*>(QString::fromLatin1(name)); }
    // Takes any QObject found by name, so the same helper serves widgets and the menu action.
    bool shown(const char* name) const { return gorunurMu(root.findChild<QObject*>(QString::fromLatin1(name))); }
    // Searches both grids at once, since columns are found by name from root.
    QString caption(const char* column) const {
        return root.findChild<GridColumn*>(QString::fromLatin1(column))->caption();
    }
};

// Type 0 is marked as not a rep ("H"), while types 1 and 2 are both marked "E".
TProgramUser kullanici(int tip) {
    TProgramUser u;
    u.KullaniciTipi = tip;
    u.Plasiyermi = tip == 0 ? QStringLiteral("H") : QStringLiteral("E");
    return u;
}

} // namespace

class FirmaAyarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theProgramsTableReadsCleanly() {
        const grid::FirmaTablosu& t = grid::yerlesikFirmaTablosu();
        // Parse errors of the built-in table are joined into the failure message.
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'\n')));
        // The names are compared as given, including the lowercase velmora.
        for (const char* firma : {"Balvin", "Kordin", "velmora"})
            QVERIFY2(!t.degisiklikler(QString::fromLatin1(firma)).isEmpty(), firma);
    }

    // Balvin searches by OEM and group code instead of the category combos.
    void balvin() {
        Pencere w;
        FirmaAyarlariniUygula(&w.root, QStringLiteral("Balvin"), kullanici(0));
        // The failing control's name is passed as the message.
        for (const char* hidden : {"lblAnaUrun", "cmbAna", "cmbAlt1", "cmbAlt2"})
            QVERIFY2(!w.shown(hidden), hidden);
        QCOMPARE(w.get<QLabel>("lblAltUrun1")->text(), QStringLiteral("Orjinal Kodu"));
        QCOMPARE(w.get<QLabel>("lblAltUrun2")->text(), QStringLiteral("Grup Kodu"));
        QVERIFY(w.shown("edtGrupKodu") && w.shown("edtOrjinalKodu") && w.shown("btnGorunum"));
        // Exact positions are expected; the other fields keep the (10,10) that add gave them.
        QCOMPARE(w.get("edtGrupKodu")->pos(), QPoint(385, 46));
        QCOMPARE(w.get("edtOrjinalKodu")->pos(), QPoint(385, 25));
        QCOMPARE(w.get("edtHizliArama")->width(), 400);
        QCOMPARE(w.get("edtHizliArama")->pos(), QPoint(10, 10));  // only the width changes
    }

    void kordinShowsStockMovementsToRepsAndStaff_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("stokHareket");
        // Only the customer row expects the stock-movement action to stay hidden.
        QTest::newRow("customer") << 0 << false;
        QTest::newRow("sales rep") << 1 << true;
        QTest::newRow("staff") << 2 << true;
    }
    void kordinShowsStockMovementsToRepsAndStaff() {
        QFETCH(int, tip);
        QFETCH(bool, stokHareket);
        Pencere w;
        FirmaAyarlariniUygula(&w.root, QStringLiteral("Kordin"), kullanici(tip));
        QCOMPARE(w.stokHareket->isVisible(), stokHareket);
        QVERIFY(!w.shown("cmbAna") && !w.shown("lblAltUrun1"));
        // The panel shrinks from the 120 pixels set in the constructor.
        QCOMPARE(w.get("Panel41")->height(), 91);
        QCOMPARE(w.get("edtHizliArama")->y(), 4);
        QCOMPARE(w.get("cmbMarka")->y(), 62);
        QCOMPARE(w.get("btnGorunum")->geometry().top(), 4);
        QCOMPARE(w.get("btnGorunum")->height(), 37);
        // Compared in column order against the six captions of the aging grid.
        const QStringList aging{QStringLiteral("[1,15]"), QStringLiteral("[16,30]"), QStringLiteral("[31-45]"),
                                QStringLiteral("[46-60]"), QStringLiteral("[61-90"), QStringLiteral("[91-360]")};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.yaslandirma->columns()[i]->caption(), aging[i]);
        const GridColumn* aciklama = w.arama->column(QStringLiteral("grdAramaViewAciklama"));
        QCOMPARE(aciklama->caption(), QStringLiteral("fiyat değiştirme"));
        QVERIFY(aciklama->isVisible());
        // Only the relation is checked: the description column must come directly after the
        // shelf-code column, wherever the two end up.
        QCOMPARE(aciklama->index(), w.arama->column(QStringLiteral("grdAramaViewRafKodu"))->index() + 1);
    }

    void velmora() {
        Pencere w;
        FirmaAyarlariniUygula(&w.root, QStringLiteral("velmora"), kullanici(0));
        // Clears the bold that the constructor set on StyleKampanya.
        QVERIFY(!w.kampanya->bold());
        QCOMPARE(w.arama->gridLineColor(), QColor(0x3A, 0x3A, 0x3A));
        QCOMPARE(w.get<QPushButton>("btnFinans")->text(), QStringLiteral("Cari Hesap"));
        QCOMPARE(w.get<QPushButton>("btnOnceki")->text(), QStringLiteral("Geri"));
        QVERIFY(w.shown("btnGorunum"));
        QVERIFY(!w.shown("cmbAlt2"));
        QCOMPARE(w.get("edtHizliArama")->width(), 450);
        // Aging captions are read through root, which shows that they differ from Kordin's.
        QCOMPARE(w.caption("grdYaslandirmaViewS1"), QStringLiteral("[-360,0]"));
        QCOMPARE(w.caption("grdYaslandirmaViewS6"), QStringLiteral("[121-1800]"));
    }

    void anUnknownFirmChangesNothing() {
        Pencere w;
        // A count of 0 is expected, and the starting state (cmbAna shown, btnGorunum hidden) must
        // survive.
        QCOMPARE(FirmaAyarlariniUygula(&w.root, QStringLiteral("baskafirma"), kullanici(2)), 0);
        QVERIFY(w.shown("cmbAna") && !w.shown("btnGorunum"));
    }

    // Another distributor's layout is an entry of data: every kind of change,
    // conditions on the user, targets that do not exist yet skipped.
    void anEntryIsData() {
        // Keys checked below are alan for the field name, yazi for the caption, genislik for the
        // width, sira for the position, ozellik for properties, ogeler for combo items keyed by
        // item data, gorunur for visibility and kosul for user conditions; hedef may also be a
        // list.
        const grid::FirmaTablosu t = grid::firmaTablosuOku(R"({"dorpak": [
            {"hedef": "grdAramaViewStokAdi", "alan": "ORJINAL_KOD", "yazi": "OEM NO", "genislik": 150, "sira": 0},
            {"hedef": "grdAramaViewSizinFiat", "ozellik": {"displayFormat": ",0.00 €;-,0.00 €"}},
            {"hedef": "cmbDurum", "ogeler": {"S4": "2 Güne Tedarik"}},
            {"hedef": ["tabOemNumaralari", "grdSepetViewRafKodu"], "gorunur": true},
            {"hedef": "btnFinans", "gorunur": false, "kosul": {"KullaniciTipi": [1, 2], "bYedek": true}},
            {"hedef": "cmbAna", "bilinmeyen": 1}
        ]})");
        // The entry with the unknown key bilinmeyen is reported once, naming the key, and is
        // dropped.
        QCOMPARE(t.hatalar.size(), 1);
        QVERIFY(t.hatalar.first().contains(QLatin1String("bilinmeyen")));
        // Five of the six entries remain, and the uppercase name finds the lowercase key, so firm
        // lookup ignores case.
        QCOMPARE(t.degisiklikler(QStringLiteral("DORPAK")).size(), 5);

        Pencere w;
        TProgramUser rep = kullanici(1);
        // The parsed table is passed explicitly; tabOemNumaralari and grdSepetViewRafKodu are not
        // in Pencere, and applying must still go through.
        FirmaAyarlariniUygula(&w.root, QStringLiteral("dorpak"), rep, t);
        const GridColumn* stokAdi = w.arama->column(QStringLiteral("grdAramaViewStokAdi"));
        QCOMPARE(stokAdi->fieldName(), QStringLiteral("ORJINAL_KOD"));
        QCOMPARE(stokAdi->caption(), QStringLiteral("OEM NO"));
        QCOMPARE(stokAdi->width(), 150);
        // sira 0 moves the product-name column from position 2 to the front.
        QCOMPARE(stokAdi->index(), 0);
        // The part after ';' formats negatives; -3.5 becomes "-3,50 €" with a comma decimal
        // separator.
        QCOMPARE(w.arama->column(QStringLiteral("grdAramaViewSizinFiat"))->format().format(-3.5), QStringLiteral("-3,50 €"));
        QCOMPARE(w.get<QComboBox>("cmbDurum")->itemText(0), QStringLiteral("2 Güne Tedarik"));
        QVERIFY(w.shown("btnFinans"));  // bYedek is false
        // Both conditions now hold (type 1 is in [1, 2] and bYedek is true), so the second call on
        // the same window hides the button.
        rep.bYedek = true;
        FirmaAyarlariniUygula(&w.root, QStringLiteral("dorpak"), rep, t);
        QVERIFY(!w.shown("btnFinans"));
    }
};

PS_TEST(FirmaAyarTest)
#include "firmaayar_test.moc"
