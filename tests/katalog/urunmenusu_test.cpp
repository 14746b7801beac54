#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridrow.h"
#include "app/ui/grid/gridview.h"
#include "tests/katalog/aramafixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace fixturestok;

namespace {

QAction* eylem(AramaFrame& f, const char* ad) {
    auto* a = f.main->findChild<QAction*>(QLatin1String(ad));
    if (!a)
        qFatal("no %s", ad);
    return a;
}

// Searches the fixture's products of the second sub group "TST" by a code.
void ara(AramaFrame& f, const QString& metin) {
    f.edit("edtHizliArama")->setText(metin);
    f.button("btnBul")->click();
}

} // namespace

// The product windows the search grid hands over to: pictures, movement lists
// and copying a cell.
class UrunMenusuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+C in the grid copies the focused cell of the focused row: the stock
    // code on the code column, the name on the name column.
    void ctrlCKopyalar_data() {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("alan");
        QTest::newRow("stok kodu") << "grdAramaViewstokkodu" << "stok_kodu";
        QTest::newRow("stok adı") << "grdAramaViewStokAdi" << "stok_adi";
    }
    void ctrlCKopyalar() {
        QFETCH(QString, kolon);
        QFETCH(QString, alan);
        AramaFrame f;
        f.main->show();
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        ara(f, C);
        QTRY_VERIFY(f.sayfa->grid()->tableView()->hasFocus());
        GridView* g = f.sayfa->grid();
        GridColumn* c = g->column(kolon);
        QVERIFY2(c, qPrintable(kolon));
        const int sutun = int(g->columns().indexOf(c));
        g->tableView()->setCurrentIndex(g->model()->index(0, sutun));
        QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
        QTest::keyClick(g->tableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), g->focusedValue(alan).toString());
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    }

    // The movement lists get the focused row's code and name; without a
    // result nothing opens.
    void hareketListeleri() {
        AramaFrame f;
        eylem(f, "mmStokHareket")->trigger();
        eylem(f, "mnItemArama_StokHareket")->trigger();
        QVERIFY(f.hareketler.isEmpty());
        ara(f, C);
        const QString ad = f.sayfa->grid()->focusedValue(QStringLiteral("stok_adi")).toString();
        QVERIFY(!ad.isEmpty());
        eylem(f, "mmStokHareket")->trigger();
        eylem(f, "mnItemArama_StokHareket")->trigger();
        QCOMPARE(f.hareketler, (QStringList{u"tüm|" + C + u'|' + ad, u"cari|" + C + u'|' + ad}));
    }

    // A double-click on the picture column gives the result to step through;
    // Ctrl+R gives none. A product without pictures opens nothing.
    void resimListesi() {
        AramaFrame f;
        ara(f, QStringLiteral("TST"));
        GridView* g = f.sayfa->grid();
        const auto r = g->result();
        QVERIFY(r && r->rowCount() > 1);
        GridColumn* resim = g->column(QStringLiteral("grdAramaViewResim"));
        int resimli = -1, resimsiz = -1;
        for (int row = 0; row < r->rowCount(); ++row) {
            const QString kod = GridRow(*r, row).value(QStringLiteral("stok_kodu")).toString();
            (kod == A ? resimli : resimsiz) = row;
        }
        QVERIFY(resimli >= 0 && resimsiz >= 0);
        Q_EMIT g->cellDoubleClicked(resimsiz, resim);
        g->setFocusedRow(resimsiz);
        eylem(f, "ackResim")->trigger();
        QVERIFY(f.resimler.isEmpty());
        Q_EMIT g->cellDoubleClicked(resimli, resim);
        g->setFocusedRow(resimli);
        eylem(f, "ackResim")->trigger();
        QCOMPARE(f.resimler, (QStringList{A, A}));
        QCOMPARE(f.resimListeleri, (QList<GridView*>{g, nullptr}));
    }
};

PS_TEST(UrunMenusuTest)
#include "urunmenusu_test.moc"
