/*
 * Checks that the search sheet fits its window for three company brands at three common screen
 * sizes, each also at 125 % scaling. The data-driven test fills the window with everything a
 * logged-in customer can see, then checks geometry: the criteria panel's visible children stay
 * inside it, overlap no sibling and are as wide as their captions; the legend strip and the status
 * panel's information text are shown whole; and every visible grid column is as wide as its header
 * asks. The second test drives SabitYerlesim on a bare panel, checking that it pushes a button
 * aside for a wider box, shrinks the box when the panel narrows and restores the designed
 * positions when room comes back.
 */
#include "app/ui/grid/firmaayariuygula.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/widgets/sabityerlesim.h"
#include "tests/katalog/aramafixture.h"
#include "tests/support/testregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Formats a widget as "name x,y WxH" for failure messages, e.g. "btnBul 430,3 70x26".
QString ad(const QWidget* w) { return w->objectName() + QStringLiteral(" ") + QString::number(w->x()) + u',' +
                                      QString::number(w->y()) + u' ' + QString::number(w->width()) + u'x' +
                                      QString::number(w->height()); }

} // namespace

// The search sheet at the common window sizes, also at 125 % scaling (the
// logical size of the window shrinks by the factor), with each distributor's
// layout: nothing in the criteria panel overlaps or runs out of it, no
// caption and no column header is cut.
class AramaYerlesimTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The 125 % rows divide the physical size by 1.25: 1280x800 gives 1024x640, and 1366x768 gives
    // 1092.8x614.4, rounded to 1093x614.
    void searchSheetFitsTheWindow_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QString>("firma");
        const QList<QPair<const char*, QSize>> boyutlar{
            {"1280x800", {1280, 800}},          {"1366x768", {1366, 768}},
            {"1920x1080", {1920, 1080}},        {"1280x800 at 125%", {1024, 640}},
            {"1366x768 at 125%", {1093, 614}},  {"1920x1080 at 125%", {1536, 864}},
        };
        // Three brands times six sizes make 18 rows, each named by brand and size.
        for (const char* firma : {"velmora", "Balvin", "Kordin"})
            for (const auto& [ad, boyut] : boyutlar)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(firma), QLatin1String(ad))))
                    << boyut << QString::fromLatin1(firma);
    }
    void searchSheetFitsTheWindow() {
        QFETCH(QSize, boyut);
        QFETCH(QString, firma);
        AramaFrame f;
        // Settings are set and applied, and company lists loaded, before the window is shown, so
        // the layout is measured with the brand's own content.
        f.props.DovizVisible = true;
        f.props.FiyatPaneli = true;
        f.props.FCompanyBr = firma;
        f.sayfa->sunucuAyarlariniUygula();
        FirmaAyarlariniUygula(f.main.get(), firma, f.user);
        f.sayfa->firmaListeleriniYukle();
        // Every column is made visible so the header check covers all of them.
        for (GridColumn* c : f.sayfa->grid()->columns())
            c->setVisible(true);
        // What a logged-in customer's window shows besides the sheet.
        f.main->statusPanel(5)->setText(QStringLiteral("Sipariş hattı: 0212 555 00 00 • Hafta içi 08:30-18:00"));
        // The representative box is filled with long texts and shown, so the panel is measured at
        // its widest.
        auto* temsilci = f.w<QWidget>("grpTemsilci");
        f.w<QLabel>("lblTemsilciAdi")->setText(QStringLiteral("Ahmet Yılmaz"));
        f.w<QLabel>("lblTemsilciCep")->setText(QStringLiteral("0532 123 45 67"));
        f.w<QLabel>("lblTemsilciMail")->setText(QStringLiteral("ahmet.yilmaz@parcadagitim.com.tr"));
        temsilci->show();
        // These three actions are made visible so the toolbar is at its fullest.
        for (const char* a : {"btnIade", "btnSanalPos", "btnTaccat"})
            f.main->action(QLatin1String(a))->setVisible(true);
        f.main->resize(boyut);
        f.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        // The window must really take the requested size, and its minimum size hint must not be
        // wider, or it would overflow a screen of that size.
        QVERIFY2(f.main->size() == boyut && f.main->minimumSizeHint().width() <= boyut.width(),  // the window can be this small
                 qPrintable(QStringLiteral("%1x%2, at least %3x%4")
                                .arg(f.main->width()).arg(f.main->height())
                                .arg(f.main->minimumSizeHint().width()).arg(f.main->minimumSizeHint().height())));

        QWidget* panel = f.w<QWidget>("pnlSearchNew");
        // The criteria panel itself must end inside its parent.
        QVERIFY(panel->geometry().right() < panel->parentWidget()->width());
        QList<QWidget*> gorunen;
        // Only direct children are checked; nested widgets are covered by their parent's
        // rectangle.
        for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                gorunen << w;
        // More than eight visible children stops the checks from passing on an empty or hidden
        // panel.
        QVERIFY(gorunen.size() > 8);
        for (int i = 0; i < gorunen.size(); ++i) {
            QWidget* w = gorunen[i];
            QVERIFY2(panel->rect().contains(w->geometry()), qPrintable(ad(w) + QStringLiteral(" in ") + ad(panel)));
            // Starting j at i + 1 checks each pair once.
            for (int j = i + 1; j < gorunen.size(); ++j)
                QVERIFY2(!w->geometry().intersects(gorunen[j]->geometry()),
                         qPrintable(ad(w) + QStringLiteral(" / ") + ad(gorunen[j])));
            // Labels and check boxes must reach their size hint; other buttons need their
            // caption's advance plus 8 px.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w))
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(ad(w)));
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                QVERIFY2(w->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8, qPrintable(ad(w)));
        }

        // The legend strip wraps rather than cutting its captions.
        QWidget* lejant = f.w<QWidget>("pnlStokDurumInfo");
        QList<QWidget*> paneller;
        // As in the criteria panel, only visible direct children of the legend are checked.
        for (QWidget* w : lejant->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                paneller << w;
        for (int i = 0; i < paneller.size(); ++i) {
            QVERIFY2(paneller[i]->width() >= paneller[i]->sizeHint().width(), qPrintable(ad(paneller[i])));
            QVERIFY2(lejant->rect().contains(paneller[i]->geometry()), qPrintable(ad(paneller[i]) + u' ' + ad(lejant)));
            for (int j = i + 1; j < paneller.size(); ++j)
                QVERIFY(!paneller[i]->geometry().intersects(paneller[j]->geometry()));
        }
        // The information text of the status bar is shown whole.
        QTRY_VERIFY(f.main->statusPanel(5)->width() >= f.main->statusPanel(5)->sizeHint().width());

        const QHeaderView* h = f.sayfa->grid()->header();
        // Each visible column's header section must be at least its size hint, so no caption is
        // cut.
        for (const GridColumn* c : f.sayfa->grid()->visibleColumns())
            QVERIFY2(h->sectionSize(c->logicalIndex()) >= h->sectionSizeHint(c->logicalIndex()),
                     qPrintable(c->objectName() + u' ' + c->caption()));
    }

    // A row wider than the panel gives up its gaps first, then its boxes; a
    // wider panel brings the designed positions back.
    void positionsComeBackWhenThereIsRoom() {
        // A bare 800 px panel with a box and a button at fixed positions, which SabitYerlesim then
        // arranges.
        QWidget panel;
        panel.resize(800, 40);
        auto* kutu = new QLineEdit(&panel);
        kutu->setGeometry(120, 4, 300, 24);
        auto* dugme = new QPushButton(QStringLiteral("Bul"), &panel);
        dugme->setGeometry(430, 3, 70, 26);
        auto* yerlesim = new SabitYerlesim(&panel);
        yerlesim->sigdir();
        // With room to spare, sigdir leaves the designed geometry untouched.
        QCOMPARE(kutu->geometry(), QRect(120, 4, 300, 24));
        QCOMPARE(dugme->geometry(), QRect(430, 3, 70, 26));

        kutu->resize(450, 24);  // a distributor's wider box: the button moves
        yerlesim->sigdir();
        QCOMPARE(kutu->geometry(), QRect(120, 4, 450, 24));
        // The box now ends at 120 + 450 = 570, and the button starts the minimum gap after it.
        QCOMPARE(dugme->x(), 120 + 450 + SabitYerlesim::kEnAzAralik);

        panel.resize(400, 40);  // narrower: the box gives way
        yerlesim->sigdir();
        // At 400 px the button must still end inside the panel, with the box shrunk no narrower
        // than its minimum and no overlap.
        QVERIFY(dugme->geometry().right() < 400);
        QVERIFY(kutu->width() >= SabitYerlesim::kEnAzKutuGenisligi);
        QVERIFY(!kutu->geometry().intersects(dugme->geometry()));

        panel.resize(1000, 40);  // room again: the design is back
        yerlesim->sigdir();
        // The box gets back the 450 px set before the narrow step, so shrinking for room does not
        // change the width sigdir restores.
        QCOMPARE(kutu->geometry(), QRect(120, 4, 450, 24));
    }
};

PS_TEST(AramaYerlesimTest)
#include "yerlesim_test.moc"
