/*
 * Checks TDovizPaneli: its initial hidden state, its child frames and labels named by currency,
 * and how setKurlar formats the euro and dollar rates and shows the panel.
 */
#include "catalogue/ui/stokbilgi/dovizpaneli.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QTest>

class DovizPaneliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A freshly built panel is hidden, and both rates read "0,0000" before any rate is set.
    void baslangic() {
        TDovizPaneli p;
        QCOMPARE(p.objectName(), QStringLiteral("pnlDoviz"));
        QVERIFY(p.isHidden());
        QCOMPARE(p.euroYazisi(), QStringLiteral("0,0000"));
        QCOMPARE(p.dolarYazisi(), QStringLiteral("0,0000"));
        QCOMPARE(p.findChild<QLabel*>(QStringLiteral("lblDoviz"))->text(), QStringLiteral("Döviz Kurları"));
        // Each currency has a frame "pnl"+name holding a caption label "lbl"+name and a rate label
        // "lbl"+name+"Kur".
        for (const char* ad : {"Euro", "Dolar"}) {
            auto* panel = p.findChild<QFrame*>(QStringLiteral("pnl") + QLatin1String(ad));
            QVERIFY2(panel, ad);
            QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(ad))->text(),
                     QLatin1String(ad));
            QCOMPARE(
                panel->findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(ad) + QStringLiteral("Kur"))
                    ->text(),
                QStringLiteral("0,0000"));
        }
    }

    // "##.0000": four decimals always, Turkish decimal comma, no thousands
    // separator, and no integer digit below 1 (0.5 is ",5000", 0 is ",0000").
    void kurlarBicimlenir_data() {
        QTest::addColumn<double>("euro");
        QTest::addColumn<double>("dolar");
        QTest::addColumn<QString>("euroYazi");
        QTest::addColumn<QString>("dolarYazi");
        // 38.5 is padded to four decimals: "38,5000".
        QTest::newRow("olağan") << 35.1234 << 38.5 << "35,1234"
                                << "38,5000";
        // Rounded at the fourth decimal: 2.71828 → 2,7183 and 12.34567 → 12,3457.
        QTest::newRow("yuvarlama") << 2.71828 << 12.34567 << "2,7183"
                                   << "12,3457";
        QTest::newRow("binlik ayırıcı yok") << 1234.56789 << 10000.0 << "1234,5679"
                                            << "10000,0000";
        QTest::newRow("birin altı") << 0.5 << 0.0 << ",5000"
                                    << ",0000";
    }
    void kurlarBicimlenir() {
        QFETCH(double, euro);
        QFETCH(double, dolar);
        QFETCH(QString, euroYazi);
        QFETCH(QString, dolarYazi);
        QWidget ana;
        // Owned by ana, so it is deleted together with ana at the end of the row.
        auto* p = new TDovizPaneli(&ana);
        ana.show();
        // Showing the parent does not show the panel; only setKurlar does.
        QVERIFY(!p->isVisible());
        p->setKurlar(euro, dolar);
        QVERIFY(p->isVisible());
        QCOMPARE(p->euroYazisi(), euroYazi);
        QCOMPARE(p->dolarYazisi(), dolarYazi);
        // The euro rate label shows the same text that euroYazisi returns.
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lblEuroKur"))->text(), euroYazi);
    }
};

PS_TEST(DovizPaneliTest)

#include "dovizpaneli_test.moc"
