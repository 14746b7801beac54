#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/ui/stokbilgi/tfrmtedarikci.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

GridView* kartlar(TfrmTedarikci& d) {
    return d.findChild<GridView*>(QStringLiteral("grdTedarikciView"));
}

QString odaktakiMarka(TfrmTedarikci& d) {
    return kartlar(d)->focusedValue(QStringLiteral("MARKA")).toString();
}

// The card of a brand, as the user sees it on the screen.
QRect kart(TfrmTedarikci& d, const QString& marka) {
    GridView* g = kartlar(d);
    const int satir = int(d.markalar().indexOf(marka));
    return satir < 0 ? QRect() : g->cardView()->visualRect(g->model()->index(satir, 0));
}

void goster(TfrmTedarikci& d) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

}  // namespace

class TfrmTedarikciTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() {
        f = std::make_unique<KatalogFixture>();
        // An empty and a NULL brand, a lower-case brand sorting before an
        // upper-case one of the same letter, and a brand beginning with a digit.
        f->sql(QStringLiteral(
            "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES "
            "('TZ-1', 'MARKASIZ', ''), ('TZ-2', 'MARKASI NULL', NULL), "
            "('TZ-3', 'Q BÜYÜK', 'QUASAR'), ('TZ-4', 'Q KÜÇÜK', 'qarz'), ('TZ-5', 'RAKAM', '4X4')"));
    }
    void cleanupTestCase() { f.reset(); }

    // The brands of the catalogue, each once, in the database's order, none
    // empty; loaded when the dialog is shown, not before.
    void markalarSiraliVeBosYok() {
        TfrmTedarikci d(f->db());
        QVERIFY(d.markalar().isEmpty());
        goster(d);
        const QStringList m = d.markalar();
        QVERIFY(!m.contains(QString()));
        QCOMPARE(m.size(), int(QSet<QString>(m.begin(), m.end()).size()));
        QCOMPARE(m.size(), f->t()
                               .scalar(QStringLiteral("SELECT COUNT(DISTINCT MARKA) FROM TBLSTSABIT "
                                                      "WHERE MARKA IS NOT NULL AND MARKA <> ''"))
                               .toInt());
        const QStringList sirali = {"4X4", "ÇAĞLAR", "qarz", "QUASAR", "TESTB", "TESTC"};  // Turkish order: Ç after C
        int onceki = -1;
        for (const QString& marka : sirali) {
            const int i = int(m.indexOf(marka));
            QVERIFY2(i > onceki, qPrintable(marka));
            onceki = i;
        }
        QCOMPARE(odaktakiMarka(d), m.first());
    }

    // A tool window of fixed size on a navy ground, centred on its opener,
    // showing one 120 px card per brand.
    void pencere() {
        QWidget ana;
        ana.setGeometry(60, 40, 1400, 900);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        TfrmTedarikci d(f->db(), &ana);
        goster(d);
        QCOMPARE(d.objectName(), QStringLiteral("TfrmTedarikci"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Tedarikçi Listesi"));
        QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::WindowFlags(Qt::Tool));
        QCOMPARE(d.size(), QSize(1013, 519));
        QVERIFY((d.frameGeometry().center() - ana.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(QColor(d.grab().toImage().pixel(2, 2)), QColor(0, 0, 128));
        GridView* g = kartlar(d);
        QVERIFY(g->isCardMode());
        QCOMPARE(kart(d, QStringLiteral("TESTB")).width(), 120);
        QCOMPARE(g->visibleColumns().size(), 1);
        QCOMPARE(g->visibleColumns().first()->fieldName(), QStringLiteral("MARKA"));
        QCOMPARE(g->visibleColumns().first()->objectName(), QStringLiteral("MARKA"));
    }

    // Releasing a key moves to the first brand beginning with its upper-case
    // character; pressing alone moves nothing; a key without a match stays.
    void tusIleAtlama_data() {
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("küçük harf büyük harfe") << "ÇAĞLAR" << int(Qt::Key_T) << "t"
                                                << "TESTB";
        QTest::newRow("büyük/küçük ayrı") << "ÇAĞLAR" << int(Qt::Key_Q) << "q"
                                          << "QUASAR";
        QTest::newRow("rakam") << "TESTB" << int(Qt::Key_4) << "4"
                               << "4X4";
        QTest::newRow("Türkçe harf") << "TESTB" << int(Qt::Key_Ccedilla) << "ç"
                                     << "ÇAĞLAR";
        QTest::newRow("eşleşme yok") << "TESTC" << int(Qt::Key_Z) << "z"
                                     << "TESTC";
        QTest::newRow("harf değil") << "TESTC" << int(Qt::Key_Shift) << ""
                                    << "TESTC";
    }
    void tusIleAtlama() {
        QFETCH(QString, baslangic);
        QFETCH(int, tus);
        QFETCH(QString, yazi);
        QFETCH(QString, beklenen);
        TfrmTedarikci d(f->db());
        goster(d);
        GridView* g = kartlar(d);
        g->setFocusedRow(int(d.markalar().indexOf(baslangic)));
        QCOMPARE(odaktakiMarka(d), baslangic);
        QWidget* hedef = g->cardView();
        QTest::sendKeyEvent(QTest::Press, hedef, Qt::Key(tus), yazi, Qt::NoModifier);
        QCOMPARE(odaktakiMarka(d), baslangic);
        QTest::sendKeyEvent(QTest::Release, hedef, Qt::Key(tus), yazi, Qt::NoModifier);
        QCOMPARE(odaktakiMarka(d), beklenen);
        QVERIFY(d.isVisible());
    }

    // A click on a card chooses its brand and closes.
    void tiklamaSecerVeKapatir() {
        TfrmTedarikci d(f->db());
        goster(d);
        const QRect r = kart(d, QStringLiteral("TESTC"));
        QVERIFY(r.isValid());
        QTest::mouseClick(kartlar(d)->cardView()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(d.secilenMarka(), QStringLiteral("TESTC"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
    }

    // "İptal" and Esc close without a choice, also after an earlier one.
    void iptalVeEscSecimsizKapatir_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("İptal") << false;
    }
    void iptalVeEscSecimsizKapatir() {
        QFETCH(bool, esc);
        TfrmTedarikci d(f->db());
        goster(d);
        QTest::mouseClick(kartlar(d)->cardView()->viewport(), Qt::LeftButton, {},
                          kart(d, QStringLiteral("TESTB")).center());
        QCOMPARE(d.secilenMarka(), QStringLiteral("TESTB"));
        goster(d);
        auto* iptal = d.findChild<QPushButton*>(QStringLiteral("btnIptal"));
        QVERIFY(iptal);
        QCOMPARE(iptal->text(), QStringLiteral("İptal"));
        if (esc)
            QTest::keyClick(kartlar(d)->cardView(), Qt::Key_Escape);
        else
            QTest::mouseClick(iptal, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.secilenMarka(), QString());
    }
};

PS_TEST(TfrmTedarikciTest)

#include "tfrmtedarikci_test.moc"
