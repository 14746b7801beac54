/*
 * Tests the product-info panel TUrunBilgiPaneli. They check that each caption, field and frame
 * exists under its own object name, and that satirGoster fills the read-only fields from a GridRow
 * and clears them on null. They check that setIskontoAdlari spreads a name list over seven
 * discount captions. They also check that the info memo blocks copying, guards the clipboard and
 * shows an empty context menu. The helpers find widgets by object name. The clipboard tests share
 * the application clipboard, so each one sets its own starting content before it acts.
 */
#include "app/ui/grid/gridrow.h"
#include "catalogue/ui/stokbilgi/urunbilgipaneli.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// Gives the text of the named line edit, or "<yok>" when no such child exists, so a missing widget
// fails even a comparison against an empty expected text.
QString alan(const TUrunBilgiPaneli& p, const char* ad) {
    auto* e = p.findChild<QLineEdit*>(QLatin1String(ad));
    return e ? e->text() : QStringLiteral("<yok>");
}

// Same lookup as alan, for captions.
QString etiket(const TUrunBilgiPaneli& p, const char* ad) {
    auto* l = p.findChild<QLabel*>(QLatin1String(ad));
    return l ? l->text() : QStringLiteral("<yok>");
}

// The seven discount captions in the order setIskontoAdlari fills them; iskontoAdlari pairs entry
// i of the name list with entry i here.
const char* const kIskontoEtiketleri[] = {"lblGenel1", "lblGenel2", "lblGenel3", "lblSatir1",
                                          "lblSatir2", "lblSatir3", "lblSatir4"};

// Two-line memo text; finding all of it on the clipboard shows a full selection was copied.
const QString kBilgi = QStringLiteral("Ön takoz, 2 adet.\nSağ ve sol aynı.");

// The one clipboard of the application, shared by every test here, which is why each test writes
// its own starting value before acting.
QClipboard* pano() {
    return QGuiApplication::clipboard();
}

}  // namespace

class UrunBilgiPaneliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every caption and field is a widget of its own name (layouts hide them
    // one by one), the frames hold their discounts, the fields are read-only.
    void adliKontroller() {
        TUrunBilgiPaneli p;
        QCOMPARE(p.objectName(), QStringLiteral("pnlIskonto"));
        QCOMPARE(p.title(), QStringLiteral("Ürün Bilgileri (F12)"));
        QCOMPARE(etiket(p, "lblListeFiyati"), QStringLiteral("Liste Fiyatı"));
        QCOMPARE(etiket(p, "lblNetMaliyet"), QStringLiteral("Net Maliyet"));
        QCOMPARE(etiket(p, "lblKdvliNetMaliyet"), QStringLiteral("Kdvli Net Maliyet"));
        const char* const alanlar[] = {"numListeFiyati", "numGenel1",         "numGenel2", "numGenel3",
                                       "numSatir1",      "numSatir2",         "numSatir3", "numSatir4",
                                       "numNetMaliyet",  "numKdvliNetMaliyet"};
        for (const char* ad : alanlar) {
            // findChildren must find exactly one, so a duplicated name fails here and the single
            // findChild lookups in alan and etiket stay unambiguous.
            const auto bulunan = p.findChildren<QLineEdit*>(QLatin1String(ad));
            QVERIFY2(bulunan.size() == 1, ad);
            QVERIFY2(bulunan.first()->isReadOnly(), ad);
        }
        for (const char* ad : kIskontoEtiketleri)
            QVERIFY2(p.findChildren<QLabel*>(QLatin1String(ad)).size() == 1, ad);
        // Each pair is a frame and a field that must sit inside it; two fields share pnlGenel1 and
        // two share pnlSatir1.
        const std::pair<const char*, const char*> cerceveler[] = {
            {"pnlGenel1", "numGenel1"}, {"pnlGenel1", "numGenel2"}, {"pnlGenel2", "numGenel3"},
            {"pnlSatir1", "numSatir1"}, {"pnlSatir1", "numSatir2"}, {"pnlSatir2", "numSatir3"}};
        for (const auto& [cerceve, ad] : cerceveler) {
            auto* f = p.findChild<QFrame*>(QLatin1String(cerceve));
            // The field is searched within the frame only, so a field of the right name placed
            // elsewhere in the panel fails.
            QVERIFY2(f && f->findChild<QLineEdit*>(QLatin1String(ad)), ad);
        }
        QVERIFY(p.bilgiAlani() && p.bilgiAlani()->objectName() == QStringLiteral("mmBilgi"));
        QVERIFY(p.bilgiAlani()->isReadOnly());
    }

    // A row's values with ",0.00;-,0.00" (fields read without regard to
    // case); NULL and a missing field give an empty field; no row empties all.
    void satirDegerleri() {
        // There are six ORAN columns for seven discount fields, so numSatir4 has no column and
        // shows empty; the lower-case "oran1" checks lookup without regard to case.
        db::ResultSet r(QStringList{"LISTE_FIAT", "oran1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6",
                                    "NETMALIYET", "KDVNETMALIYET"});
        // The QVariant() under ORAN2 is the NULL case, expected to show as an empty numGenel2.
        r.appendRow({1234.5, 10, QVariant(), 0.0, -7.5, 2.125, 1000000.0, 987.654, -1200000.125});
        const GridRow row(r, 0);
        TUrunBilgiPaneli p;
        p.satirGoster(&row);
        // Worked values: 1234.5 becomes "1.234,50" with a dot grouping thousands and a comma
        // before decimals; 2.125 rounds to "2,13" and -1200000.125 to "-1.200.000,13".
        const std::pair<const char*, const char*> beklenen[] = {{"numListeFiyati", "1.234,50"},
                                                                {"numGenel1", "10,00"},
                                                                {"numGenel2", ""},
                                                                {"numGenel3", "0,00"},
                                                                {"numSatir1", "-7,50"},
                                                                {"numSatir2", "2,13"},
                                                                {"numSatir3", "1.000.000,00"},
                                                                {"numSatir4", ""},
                                                                {"numNetMaliyet", "987,65"},
                                                                {"numKdvliNetMaliyet", "-1.200.000,13"}};
        for (const auto& [ad, yazi] : beklenen)
            QCOMPARE(alan(p, ad), QString::fromUtf8(yazi));
        // A null row must clear every field, including those the previous call filled.
        p.satirGoster(nullptr);
        for (const auto& [ad, yazi] : beklenen)
            QCOMPARE(alan(p, ad), QString());
    }

    // The discount captions take the names in ISK1NAME..ISK7NAME order; a
    // shorter list leaves the rest empty.
    void iskontoAdlari() {
        TUrunBilgiPaneli p;
        const QStringList adlar = {"Bayi", "Kampanya", "Ek", "Satır 1", "Satır 2", "Satır 3", "Özel"};
        p.setIskontoAdlari(adlar);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(etiket(p, kIskontoEtiketleri[i]), adlar[i]);
        // A one-name list after a full one: captions 2 to 7 must be emptied, not left with the
        // earlier names.
        p.setIskontoAdlari({QStringLiteral("Tek")});
        QCOMPARE(etiket(p, "lblGenel1"), QStringLiteral("Tek"));
        for (int i = 1; i < 7; ++i)
            QCOMPARE(etiket(p, kIskontoEtiketleri[i]), QString());
        // Captions outside the discount set are not touched by setIskontoAdlari.
        QCOMPARE(etiket(p, "lblListeFiyati"), QStringLiteral("Liste Fiyatı"));
    }

    // Ctrl+C in a plain read-only memo copies; in this one it leaves the
    // clipboard as it was, and releasing the key takes text off the clipboard.
    void bilgiKopyalanamaz() {
        // Control case: a plain read-only QPlainTextEdit does copy on Ctrl+C here, so the
        // unchanged clipboard later is the panel's own doing.
        QPlainTextEdit duz;
        duz.setReadOnly(true);
        duz.setPlainText(kBilgi);
        duz.selectAll();
        pano()->setText(QStringLiteral("önceki"));
        QTest::keyPress(&duz, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(pano()->text(), kBilgi);  // what the memo would do on its own

        TUrunBilgiPaneli p;
        p.setBilgi(kBilgi);
        QPlainTextEdit* mm = p.bilgiAlani();
        QCOMPARE(mm->toPlainText(), kBilgi);
        mm->selectAll();
        // A known value put in first, to tell "left as it was" apart from "overwritten".
        pano()->setText(QStringLiteral("önceki"));
        QTest::keyPress(mm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(pano()->text(), QStringLiteral("önceki"));
        QTest::keyRelease(mm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(pano()->text(), QString());

        // Text put there by another program is also cleared by the next key in the memo, not only
        // by the release of Ctrl+C.
        pano()->setText(QStringLiteral("başka yerden"));
        QTest::keyClick(mm, Qt::Key_Down);
        QCOMPARE(pano()->text(), QString());
    }

    // A picture on the clipboard is not text: it stays.
    void panodakiResimKalir() {
        TUrunBilgiPaneli p;
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        // Non-text clipboard content; the key press that follows would clear text but must leave
        // this.
        pano()->setImage(img);
        QTest::keyClick(p.bilgiAlani(), Qt::Key_A);
        QVERIFY(pano()->mimeData()->hasImage());
    }

    // The memo's context menu is an empty one (no "Copy", no "Select All").
    void sagTikMenusuBos() {
        TUrunBilgiPaneli p;
        p.setBilgi(kBilgi);
        p.resize(700, 200);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Should the memo's own menu open, it runs its own loop: note its
        // actions and close it.
        int acilanMenu = -1;
        // Polls every 50 ms for an active popup that has actions, since a memo menu opened by exec
        // would block this function until closed.
        QTimer bekci;
        bekci.setInterval(50);
        connect(&bekci, &QTimer::timeout, &bekci, [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (m && !m->actions().isEmpty()) {
                // Records how many actions the unwanted menu had, then closes it so the nested
                // loop returns.
                acilanMenu = int(m->actions().size());
                m->close();
            }
        });
        bekci.start();
        QWidget* vp = p.bilgiAlani()->viewport();
        // Sent synchronously to the viewport at local (10,10), with the matching global position,
        // as a right click would arrive.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), vp->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(vp, &e);
        // 120 ms lets the 50 ms timer fire at least twice before checking.
        QTest::qWait(120);
        bekci.stop();
        // Still -1 means no menu with actions ever appeared.
        QCOMPARE(acilanMenu, -1);
        auto* menu = p.findChild<QMenu*>(QStringLiteral("ppBilgi"));
        QVERIFY(menu);
        QVERIFY(menu->actions().isEmpty());
        QWidget* acik = QApplication::activePopupWidget();
        // The only popup allowed to be open is the panel's own empty ppBilgi.
        QVERIFY(!acik || acik == menu);
        // Closed here so it does not outlive the panel at the end of the test.
        menu->close();
    }
};

PS_TEST(UrunBilgiPaneliTest)

#include "urunbilgipaneli_test.moc"
