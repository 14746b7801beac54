/*
 * Drives GridView through its public calls and real mouse input. It covers field mapping with
 * display formats, column tables, header-click sorting, footer summaries, icons, hints, row styles
 * and editable ticks. It also covers multi-selection, batched fetching, a master-detail level,
 * card mode, double-click handling, width persistence, translated texts and combo filling. Most
 * tests build urunGrid over urunler(n). Model indexes are in view order while result() keeps its
 * rows as built, and the tests map between the two through rowsInViewOrder, selectedRows and the
 * signals' row arguments.
 */
#include "app/core/db/query.h"
#include "app/core/grid/summary.h"
#include "app/core/settings/propertiesstore.h"
#include "app/core/settings/registry.h"
#include "app/ui/appearance/controlstates.h"
#include "app/ui/appearance/gridlocalizer.h"
#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/gridtexts.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "tests/support/testregistry.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Mixed case, dotted and dotless I, and two names differing only in case (cam, CAM), so sorting
// must follow Turkish collation, ignore case and keep ties stable.
const char* const kAdlar[] = {"DİSK", "cam", "ÇANTA", "ayna", "Ilık", "İğne", "zil", "şaft", "balata", "CAM"};

// Products: code, name, price, stock state, order number (for the detail level).
db::ResultSetPtr urunler(int n) {
    // Row i = 2 gives "S000002", "ÇANTA", 1000.5, "3" and 102; FIYAT is null whenever i % 7 == 3.
    db::ResultSet r(QStringList{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("FIYAT"),
                                QStringLiteral("DURUM"), QStringLiteral("SIPARIS_NO")});
    for (int i = 0; i < n; ++i)
        r.appendRow({QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0')), QString::fromUtf8(kAdlar[i % 10]),
                     i % 7 == 3 ? QVariant() : QVariant(1000.0 + i * 0.25), QStringLiteral("%1").arg(i % 3 + 1),
                     qlonglong(100 + i % 4)});
    return std::make_shared<const db::ResultSet>(std::move(r));
}

GridView* urunGrid(QWidget* parent) {
    auto* g = new GridView(QStringLiteral("grdUrunView"), parent);
    // The last column maps to OLMAYAN_ALAN, a field no result has, so its cells stay empty.
    g->addColumns({{"grdUrunViewKod", "Stok Kodu", "STOK_KODU", 90},
                   {"grdUrunViewAd", "Stok Adı", "STOK_ADI", 160},
                   {"grdUrunViewFiyat", "Fiyat", "FIYAT", 90, ",0.00;-,0.00"},
                   {"grdUrunViewYok", "Yok", "OLMAYAN_ALAN", 40}});
    return g;
}

QModelIndex cell(GridView* g, int viewRow, int column) { return g->model()->index(viewRow, column); }

// A double-click as the user makes it: the first press, then the second.
void doubleClick(QWidget* viewport, QPoint pos) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
}

void clickHeader(GridView* g, int logical) {
    QHeaderView* h = g->header();
    // Clicks 5 pixels inside the section's left edge, at half the header's height.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(logical) + 5, h->height() / 2));
}

} // namespace

class GridViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsShowTheirFieldsWithTheirFormats() {
        QWidget w;
        GridView* g = urunGrid(&w);
        g->setResult(urunler(5));
        // Row 2's price 1000.5 formatted with ",0.00" gives a dot for thousands and a comma for
        // decimals.
        QCOMPARE(cell(g, 2, 2).data().toString(), QStringLiteral("1.000,50"));
        QCOMPARE(cell(g, 2, 1).data().toString(), QString::fromUtf8(kAdlar[2]));
        QCOMPARE(cell(g, 3, 2).data().toString(), QString());  // NULL
        QCOMPARE(cell(g, 0, 3).data().toString(), QString());  // no such field
        QVERIFY(cell(g, 2, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Stok Adı"));
        // Changing the field re-reads the column and keeps its format; row 2's SIPARIS_NO 102
        // becomes "102,00".
        g->column(QStringLiteral("grdUrunViewFiyat"))->setFieldName(QStringLiteral("SIPARIS_NO"));
        QCOMPARE(cell(g, 2, 2).data().toString(), QStringLiteral("102,00"));
    }

    // A column table: each column named after the grid and its field, the
    // editor applied where given, a hidden one hidden, in the table's order.
    void columnTableNamesAndShapesItsColumns() {
        QWidget w;
        auto* g = new GridView(QStringLiteral("grdTabloView"), &w);
        const QList<GridColumn*> c = KolonlarEkle(g, {{"Stok Adı", "STOK_ADI", 160},
                                                      {"Fiyat", "FIYAT", 90, editrepo::currency()},
                                                      {"Sipariş", "SIPARIS_NO", 50, editrepo::check(), false},
                                                      {"Kod", "STOK_KODU", 70}});
        QCOMPARE(c.size(), 4);
        QCOMPARE(g->columns(), c);
        // The name is the grid's name followed by the field name.
        QCOMPARE(c[0]->objectName(), QStringLiteral("grdTabloViewSTOK_ADI"));
        QCOMPARE(c[0]->caption(), QStringLiteral("Stok Adı"));
        QCOMPARE(c[0]->width(), 160);
        // editrepo::currency brings its own display format.
        QCOMPARE(c[1]->displayFormat(), QStringLiteral(",0.00;-,0.00"));
        QCOMPARE(c[2]->kind(), GridEditor::Check);
        QVERIFY(!c[2]->isVisible());
        QCOMPARE(c[3]->kind(), GridEditor::Text);
        QCOMPARE(c[3]->displayFormat(), QString());
        g->setResult(urunler(5));
        // The hidden tick column still has its logical index; the visible list counts 3.
        QCOMPARE(cell(g, 2, 1).data().toString(), QStringLiteral("1.000,50"));
        QVERIFY(cell(g, 2, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        QCOMPARE(cell(g, 2, 0).data().toString(), QString::fromUtf8(kAdlar[2]));
        QCOMPARE(cell(g, 2, 3).data().toString(), QStringLiteral("S000002"));
        QCOMPARE(g->visibleColumns().size(), 3);
    }

    // Header clicks sort every row (Turkish order, without regard to case,
    // stable), then reverse; the focused row stays the same record.
    void headerClickSortsAndKeepsTheFocusedRecord() {
        QWidget w;
        GridView* g = urunGrid(&w);
        g->setResult(urunler(2500));
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        g->setFocusedRow(7);
        clickHeader(g, 1);
        const std::vector<int> order = g->rowsInViewOrder();
        QCOMPARE(int(order.size()), 2500);
        QCollator tr(QLocale(QLocale::Turkish, QLocale::Turkey));
        tr.setCaseSensitivity(Qt::CaseInsensitive);
        const db::ResultSet& r = *g->result();
        // Each neighbouring pair must compare less, or compare equal with the lower result row
        // first, which is the stability check.
        for (size_t i = 1; i < order.size(); ++i) {
            const int c = tr.compare(r.at(order[i - 1], 1).toString(), r.at(order[i], 1).toString());
            QVERIFY(c < 0 || (c == 0 && order[i - 1] < order[i]));
        }
        QCOMPARE(g->focusedRow(), 7);
        clickHeader(g, 1);
        // Only the name is compared, since equal names may reverse their order among themselves.
        QVERIFY(tr.compare(r.at(g->rowsInViewOrder().front(), 1).toString(), r.at(order.back(), 1).toString()) == 0);
        clickHeader(g, 2);  // numbers: empty values first
        QVERIFY(r.at(g->rowsInViewOrder().front(), 2).isNull());
        // The highest price is 1000 + 2499 * 0.25 = 1624.75.
        QVERIFY(r.at(g->rowsInViewOrder().back(), 2).toDouble() > 1600);
        g->setResult(urunler(50));  // a new result keeps the chosen order
        // Row 49 is not null (49 % 7 == 0), and 1012.25 is the highest of the 50 rows.
        QVERIFY(g->result()->at(g->rowsInViewOrder().back(), 2).toDouble() == 1000 + 49 * 0.25);
    }

    // Footer summaries cover every row, also those the view has not fetched.
    void footerSummariesCoverAllRows() {
        QWidget w;
        GridView* g = urunGrid(&w);
        // The arguments are field, prefix text, kind and format; the count footer reads "Adet
        // 2.500", with the prefix, a space and the formatted count.
        ToplamEkle(g, QStringLiteral("FIYAT"), QString(), grid::skSum, QStringLiteral("###,##0.00"));
        ToplamEkle(g, QStringLiteral("STOK_KODU"), QStringLiteral("Adet"), grid::skCount, QStringLiteral("###,##0"));
        g->setResult(urunler(2500));
        // Fewer rows are fetched than exist, so the sum must be taken over result().
        QVERIFY(g->model()->rowCount() < 2500);
        double sum = 0;
        // Null prices add 0, so the expected sum covers the non-null rows only.
        for (int i = 0; i < 2500; ++i)
            sum += g->result()->at(i, 2).toDouble();
        QCOMPARE(g->footerText(QStringLiteral("FIYAT")), DisplayFormat(QStringLiteral("###,##0.00")).format(sum));
        QCOMPARE(g->footerText(QStringLiteral("STOK_KODU")), QStringLiteral("Adet 2.500"));
        g->clear();
        QCOMPARE(g->footerText(QStringLiteral("FIYAT")), QString());
    }

    void iconsHintsAndColours() {
        QWidget w;
        GridView* g = urunGrid(&w);
        QPixmap red(8, 8);
        red.fill(Qt::red);
        // "1" has its own hint "Stokta var"; "2" has an empty hint, which leaves room for the cell
        // hint.
        GridColumn* durum = KolonEkleEditorlu(g, QStringLiteral("Durum"), QStringLiteral("DURUM"), 40,
                                              editrepo::icons({{QStringLiteral("1"), {QIcon(red), QStringLiteral("Var"), QStringLiteral("Stokta var")}},
                                                               {QStringLiteral("2"), {QIcon(red), QStringLiteral("Yok"), QString()}}}));
        g->setCellHint([](const GridRow& row, const GridColumn& c) {
            return c.fieldName() == QLatin1String("DURUM") && row.value(QStringLiteral("DURUM")) == QLatin1String("2")
                       ? QStringLiteral("Tedarik edilecek")
                       : QString();
        });
        g->setRowStyle([](const GridRow& row) {
            CellStyle s;
            // Rows with a null price (row 3 here, since 3 % 7 == 3) get the green background.
            if (row.value(QStringLiteral("FIYAT")).isNull())
                s.background = QColor(0xC6, 0xFF, 0xC6);
            return s;
        });
        g->setResult(urunler(6));
        const int c = durum->logicalIndex();
        QCOMPARE(cell(g, 0, c).data(Qt::ToolTipRole).toString(), QStringLiteral("Stokta var"));
        // Row 1 has DURUM "2", so the cell-hint callback supplies the text.
        QCOMPARE(cell(g, 1, c).data(Qt::ToolTipRole).toString(), QStringLiteral("Tedarik edilecek"));
        QVERIFY(!cell(g, 0, c).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!cell(g, 2, c).data(Qt::DecorationRole).isValid());  // "3" has no picture
        QCOMPARE(cell(g, 0, c).data().toString(), QString());     // the picture only
        QCOMPARE(cell(g, 3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC6, 0xFF, 0xC6));
        QVERIFY(!cell(g, 2, 0).data(Qt::BackgroundRole).isValid());

        // An editable tick keeps the value's kind and reports the edit.
        GridColumn* sec = KolonEkleEditorlu(g, QStringLiteral("Seç"), QStringLiteral("SIPARIS_NO"), 30, editrepo::check(true));
        QSignalSpy edits(g, &GridView::valueEdited);
        const QModelIndex tick = cell(g, 0, sec->logicalIndex());
        QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(g->model()->setData(tick, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(edits.size(), 1);
        // The edited value is reported as 0, a number like the original qlonglong, and not as a
        // check state.
        QCOMPARE(edits.first().at(2), QVariant(0));
        QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(g->result()->at(0, 4).toLongLong(), 100);  // the shared result is untouched
    }

    void multiSelectionReportsResultRows() {
        QWidget w;
        GridView* g = urunGrid(&w);
        g->setMultiSelect(true);
        g->setResult(urunler(1500));
        g->tableView()->sortByColumn(0, Qt::DescendingOrder);
        QItemSelectionModel* sel = g->tableView()->selectionModel();
        for (int v : {4, 1})
            sel->select(cell(g, v, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Sorted descending, view rows 1 and 4 are result rows 1498 and 1495; they are expected in
        // view order.
        QCOMPARE(g->selectedRows(), (QList<int>{1498, 1495}));
        g->tableView()->selectAll();
        QCOMPARE(g->selectedRows().size(), 1500);
    }

    // The view gets the rows in batches as it scrolls.
    void rowsAreHandedOverAsTheViewScrolls() {
        QWidget w;
        GridView* g = urunGrid(&w);
        // Enough rows for three batches, so at least two more fetches are needed after the first.
        g->setResult(urunler(2 * GridModel::FetchBatch + 10));
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(g->model()->rowCount() < g->rowCount());
        QScrollBar* bar = g->tableView()->verticalScrollBar();
        // Up to five scrolls to the bottom, stopping early once nothing more can be fetched;
        // events run after each scroll so the fetch takes place.
        for (int i = 0; i < 5 && g->model()->canFetchMore({}); ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(g->model()->rowCount(), g->rowCount());
    }

    void detailLevelOpensUnderItsMaster() {
        QWidget w;
        auto* g = new GridView(QStringLiteral("grdSiparisView"), &w);
        g->addColumns({{"grdSiparisViewNo", "Sipariş No", "SIPARIS_NO", 80}});
        // The arguments are the detail grid's name, its caption, then the master and detail fields
        // that link rows.
        GridView* detay = g->addDetailLevel(QStringLiteral("grdSiparisDetayView"), QStringLiteral("Stok Bilgileri"),
                                           QStringLiteral("SIPARIS_NO"), QStringLiteral("SIPARIS_NO"));
        detay->addColumns({{"grdSiparisDetayViewKod", "Stok Kodu", "STOK_KODU", 90},
                           {"grdSiparisDetayViewFiyat", "Net Fiyat", "FIYAT", 90, ",0.00;-,0.00"}});
        db::ResultSet orders(QStringList{QStringLiteral("SIPARIS_NO")});
        for (qlonglong no : {100, 101, 102, 999})
            orders.appendRow({no});
        g->setResult(std::make_shared<const db::ResultSet>(std::move(orders)));
        // One result serves every master row; lines are picked by matching SIPARIS_NO.
        detay->setResult(urunler(10));
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QVERIFY(g->model()->hasChildren(cell(g, 0, 0)));
        QVERIFY(!g->model()->hasChildren(cell(g, 3, 0)));  // 999 has no lines
        g->expandRow(1);
        GridView* lines = g->openDetail(1);
        QVERIFY(lines);
        QCOMPARE(lines->rowCount(), 3);  // rows 1, 5 and 9 belong to order 101
        QCOMPARE(lines->model()->index(1, 1).data().toString(), QStringLiteral("1.001,25"));
        QSignalSpy spy(g, &GridView::detailRowDoubleClicked);
        QTreeView* inner = lines->tableView();
        doubleClick(inner->viewport(), inner->visualRect(lines->model()->index(2, 0)).center());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 1);
        // The signal carries the master row 1 and the result row 9 of the line, not the line's
        // view row 2.
        QCOMPARE(spy.first().at(1).toInt(), 9);
    }

    void cardViewShowsTheSameRows() {
        QWidget w;
        GridView* g = urunGrid(&w);
        g->setResult(urunler(40));
        g->setCardWidth(180);
        g->setCardMode(true);
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridCardView* cards = g->cardView();
        QVERIFY(cards->isVisible() && !g->tableView()->isVisible());
        const QRect first = cards->visualRect(g->model()->index(0, 0));
        QCOMPARE(first.width(), 180);
        const int tall = first.height();
        g->column(QStringLiteral("grdUrunViewYok"))->setVisible(false);
        // A relayout is requested by hand after the column change, before the card is measured
        // again.
        cards->doItemsLayout();
        const int shorter = cards->visualRect(g->model()->index(0, 0)).height();
        QVERIFY(shorter < tall);
        // A memo value wraps: its line takes two lines of the card (the
        // hidden column was one line).
        const int oneLine = tall - shorter;
        GridEditor memo;
        memo.kind = GridEditor::Memo;
        g->column(QStringLiteral("grdUrunViewAd"))->setEditor(memo);
        cards->doItemsLayout();
        QCOMPARE(cards->visualRect(g->model()->index(0, 0)).height(), shorter + oneLine);
        QSignalSpy spy(g, &GridView::rowDoubleClicked);
        // Card 1 is expected to raise rowDoubleClicked with row 1.
        doubleClick(cards->viewport(), cards->visualRect(g->model()->index(1, 0)).center());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 1);
        QVERIFY(!g->grab().isNull());
    }

    void doubleClickOnAnEmptyGridDoesNothing() {
        QWidget w;
        GridView* g = urunGrid(&w);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(g, &GridView::rowDoubleClicked);
        // Neither a click on the empty grid nor one below the only row may raise the signal.
        doubleClick(g->tableView()->viewport(), QPoint(20, 20));
        g->setResult(urunler(1));
        doubleClick(g->tableView()->viewport(), QPoint(20, 200));  // below the row
        QCOMPARE(spy.size(), 0);
        doubleClick(g->tableView()->viewport(), g->tableView()->visualRect(cell(g, 0, 1)).center());
        QCOMPARE(spy.size(), 1);
    }

    // Column widths are remembered per company through the properties store,
    // hidden columns included.
    void widthsComeBackFromThePropertiesStore() {
        QTemporaryDir dir;
        // The organisation and the settings path point into the temporary directory, so the store
        // writes there.
        settings::Registry::setOrganisation(QStringLiteral("ParcaSiparisGridTest"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        settings::PropertiesStore store(QStringLiteral("gridfirma"));
        {
            QWidget w;
            auto* g = new GridView(QStringLiteral("grdAramaView"), &w);
            g->addColumns({{"grdAramaViewArac", "ARAÇ", "arac_marka", 80}, {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", 90}});
            g->header()->resizeSection(0, 150);
            // The width is set before the column is hidden, and it is expected back once the
            // column is shown again.
            g->column(QStringLiteral("grdAramaViewMarka"))->setWidth(120);
            g->column(QStringLiteral("grdAramaViewMarka"))->setVisible(false);
            storeControlStates(&w, store);
        }
        // Widths are stored as text.
        QCOMPARE(store.value(QStringLiteral("grdAramaViewArac"), QStringLiteral("Width")), QStringLiteral("150"));
        QWidget w;
        auto* g = new GridView(QStringLiteral("grdAramaView"), &w);
        g->addColumns({{"grdAramaViewArac", "ARAÇ", "arac_marka", 80}, {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", 90}});
        g->column(QStringLiteral("grdAramaViewMarka"))->setVisible(false);
        restoreControlStates(&w, store);
        QCOMPARE(g->header()->sectionSize(0), 150);
        g->column(QStringLiteral("grdAramaViewMarka"))->setVisible(true);
        QCOMPARE(g->column(QStringLiteral("grdAramaViewMarka"))->width(), 120);
        // The store and the organisation are reset so the process's settings do not keep these
        // values.
        QVERIFY(store.clear());
        settings::Registry::setOrganisation(QString());
    }

    void gridTextsComeFromTheTranslationFile() {
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("DElsttrk.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // UTF-8 with a byte order mark; section [1] is language 1, mapping English texts to
        // Turkish ones.
        ini.write("\xEF\xBB\xBF[1]\n<No data to display>=<Gösterilecek kayıt yok>\nSort Ascending=Artan Sırala\n");
        ini.close();
        GridLocalizer localizer;
        QString error;
        QVERIFY(localizer.loadFile(ini.fileName(), &error));
        localizer.activate();
        QVERIFY(localizer.selectLanguage(1, &error));
        QCOMPARE(gridtexts::noData(), QStringLiteral("<Gösterilecek kayıt yok>"));
        QCOMPARE(gridtexts::sortAscending(), QStringLiteral("Artan Sırala"));
        // A text with no line in the file stays in English.
        QCOMPARE(gridtexts::sortDescending(), QStringLiteral("Sort Descending"));
        // The localizer is taken off the application's translators before it goes out of scope.
        QCoreApplication::removeTranslator(&localizer);
    }

    void comboRoutines() {
        QComboBox combo;
        KomboDoldur(&combo, {QStringLiteral("A"), QStringLiteral("B")});
        // A second fill replaces the items rather than adding to them.
        KomboDoldur(&combo, {QStringLiteral("C")});
        QCOMPARE(combo.count(), 1);
        db::ResultSet r(QStringList{QStringLiteral("KOD"), QStringLiteral("ACIKLAMA")});
        r.appendRow({QStringLiteral("S1"), QStringLiteral("Var")});
        r.appendRow({QStringLiteral("S2"), QStringLiteral("Kritik")});
        // A minimal DataSet built on the result, so that the fill routines have a cursor to read.
        struct Veri : db::DataSet {
            explicit Veri(db::ResultSet rs) { setResult(std::move(rs)); }
        } veri(r);
        veri.next();  // from the current row on
        ResimliKomboDoldur(&combo, veri);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Kritik"));
        QCOMPARE(combo.itemData(1).toString(), QStringLiteral("S2"));
        // After the refill, item 0 is expected to carry S1's code.
        ResimliKomboYenidenDoldur(&combo, veri);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemData(0).toString(), QStringLiteral("S1"));
    }
};

PS_TEST(GridViewTest)
#include "gridview_test.moc"
