/*
 * Drives the catalogue search sheet through its widgets, found by object name on an AramaFrame
 * over the catalogue fixture. It checks the query parameters, warnings, TB_ARAMA log rows, search
 * history, view switching and grid actions that follow. Criteria are set on edits, combos and
 * check boxes, then btnBul is clicked or the sheet is called directly. Side effects are read back
 * through the frame's recorders: msg for messages, logCount and lastLogSummary for the log, and
 * baglantiKontrolleri for connection checks. siparisEklenen, muadilPencereleri and resimler record
 * basket additions, equivalents windows and picture requests.
 */
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "tests/katalog/aramafixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include "app/core/db/dberror.h"
#include "app/core/session/sifrekasasi.h"
#include "app/ui/startup/programoturumu.h"
#include <QTest>

using namespace fixturestok;

// The search sheet driven by its component names, over the catalogue fixture.
class AramaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names a setup, the search parameter to read and its expected value, whose type is
    // checked as well.
    void parametersFollowTheCriteria_data() {
        QTest::addColumn<QString>("kurulum");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QVariant>("beklenen");
        QTest::newRow("quick text") << "metin" << "METIN" << QVariant(QStringLiteral("conta"));
        QTest::newRow("customer code") << "metin" << "CARIKOD" << QVariant(QStringLiteral("TB01"));
        QTest::newRow("brand") << "marka" << "MARKA" << QVariant(QStringLiteral("TESTB"));
        QTest::newRow("blank stock-state item") << "durumBos" << "STOKDURUM" << QVariant(QStringLiteral(" "));
        QTest::newRow("stock state S5") << "durumS5" << "STOKDURUM" << QVariant(QStringLiteral("S5"));
        QTest::newRow("no stock state") << "metin" << "STOKDURUM" << QVariant(QString());
        QTest::newRow("main category, blank item") << "anaBos" << "ANAGRUP" << QVariant(QString());
        // A placeholder; the ana setup replaces it with the first real item's data plus a trailing
        // percent sign.
        QTest::newRow("main category") << "ana" << "ANAGRUP" << QVariant(QStringLiteral("<ilk>%"));
        QTest::newRow("vehicle make") << "arac" << "ARACMARKA" << QVariant(QStringLiteral("TESTOTO"));
        QTest::newRow("vehicle model") << "arac" << "ARACMODEL" << QVariant(QStringLiteral("MODEL X"));
        QTest::newRow("campaign") << "kmp" << "KMP" << QVariant(true);
        QTest::newRow("campaign unticked") << "metin" << "KMP" << QVariant(false);
        QTest::newRow("new") << "yeni" << "YENI" << QVariant(true);
        QTest::newRow("customer is no rep") << "metin" << "ISPLASIYER" << QVariant(false);
        QTest::newRow("sales rep") << "plasiyer" << "ISPLASIYER" << QVariant(true);
        // With the company branch set, the original code goes as the main group and the group code
        // as the first sub group.
        QTest::newRow("Balvin: OEM code as main group") << "balvin" << "ANAGRUP" << QVariant(QStringLiteral("X7"));
        QTest::newRow("Balvin: group code as sub group") << "balvin" << "ALTGRUP1" << QVariant(QStringLiteral("G1"));
        // For the other branch, the ticked spare-part box and the group code both go as E.
        QTest::newRow("dorpak: spare-part box") << "dorpak" << "ALTGRUP1" << QVariant(QStringLiteral("E"));
        QTest::newRow("dorpak: group code") << "dorpak" << "ALTGRUP2" << QVariant(QStringLiteral("E"));
    }
    void parametersFollowTheCriteria() {
        QFETCH(QString, kurulum);
        QFETCH(QString, param);
        QFETCH(QVariant, beklenen);
        // A fresh frame for each row, so no criterion leaks from the previous row.
        AramaFrame f;
        if (kurulum == QLatin1String("metin")) {
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
        } else if (kurulum == QLatin1String("marka")) {
            f.combo("cmbMarka")->setCurrentIndex(f.combo("cmbMarka")->findText(QStringLiteral("TESTB")));
        } else if (kurulum == QLatin1String("durumBos")) {
            f.combo("cmbDurum")->setCurrentIndex(0);
        } else if (kurulum == QLatin1String("durumS5")) {
            f.combo("cmbDurum")->setCurrentIndex(AramaFrame::itemOf(f.combo("cmbDurum"), QStringLiteral("S5")));
        } else if (kurulum == QLatin1String("anaBos")) {
            f.combo("cmbAna")->setCurrentIndex(0);
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
        } else if (kurulum == QLatin1String("ana")) {
            QVERIFY(f.combo("cmbAna")->count() > 1);
            f.combo("cmbAna")->setCurrentIndex(1);
            // The category codes come from the fixture, so the expected value is built from the
            // item that was picked.
            beklenen = QString(f.combo("cmbAna")->itemData(1).toString() + u'%');
        } else if (kurulum == QLatin1String("arac")) {
            f.combo("cmbAracMarka")->setCurrentIndex(f.combo("cmbAracMarka")->findText(QStringLiteral("TESTOTO")));
            QCOMPARE(f.combo("cmbModel")->count(), 2);  // the make's models were loaded
            f.combo("cmbModel")->setCurrentIndex(f.combo("cmbModel")->findText(QStringLiteral("MODEL X")));
        } else if (kurulum == QLatin1String("kmp")) {
            f.check("chkKmp")->setChecked(true);
        } else if (kurulum == QLatin1String("yeni")) {
            f.check("chkYeni")->setChecked(true);
        } else if (kurulum == QLatin1String("plasiyer")) {
            // Rep fields are changed after the frame is built, so the sheet must read the user
            // when it searches.
            f.user.Plasiyermi = QStringLiteral("E");
            f.user.PlasiyerKodu = QStringLiteral("P01");
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
        } else if (kurulum == QLatin1String("balvin")) {
            f.props.FCompanyBr = QStringLiteral("Balvin");
            f.edit("edtOrjinalKodu")->setText(QStringLiteral("X7"));
            f.edit("edtGrupKodu")->setText(QStringLiteral("G1"));
        } else if (kurulum == QLatin1String("dorpak")) {
            f.props.FCompanyBr = QStringLiteral("dorpak");
            f.check("chkLDYedek")->setChecked(true);
            f.edit("edtGrupKodu")->setText(QStringLiteral("G1"));
        }
        // No message may have been raised while the parameter was produced.
        const QVariant v = f.param(param);
        QVERIFY2(f.msg.texts().isEmpty(), qPrintable(f.msg.texts().join(u'|')));
        // The types are compared first, so a null QVariant cannot pass for a string, nor an int
        // for a bool.
        QCOMPARE(v.typeId(), beklenen.typeId());
        QCOMPARE(v, beklenen);
        if (v.typeId() == QMetaType::QString)
            QVERIFY(!v.toString().isNull());  // an empty text goes as an empty string, never NULL
        // Every search passes all 14 parameters, whichever criteria are set.
        QCOMPARE(f.sayfa->sonuc().params().size(), 14);
    }

    void criteriaCheckAndRights() {
        {  // nothing given: the warning, no query, no log row; the connection was checked first
            AramaFrame f;
            f.button("btnBul")->click();
            QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
            QCOMPARE(f.logCount(), 0);
            QCOMPARE(f.baglantiKontrolleri, 1);
            QVERIFY(f.button("btnBul")->isEnabled());
            QVERIFY(!f.sayfa->sonuc().isOpen());
        }
        {  // ZKTHost: no connection check
            AramaFrame f;
            // With ZKTHost set the search goes ahead without a connection check and is logged.
            f.props.ZKTHost = true;
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
            f.button("btnBul")->click();
            QCOMPARE(f.baglantiKontrolleri, 0);
            QCOMPARE(f.logCount(), 1);
        }
        {  // a customer without the search right
            AramaFrame f;
            // The missing right stops the search before the connection check, which is why
            // baglantiKontrolleri stays 0.
            f.user.Aramayapsin = false;
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
            f.button("btnBul")->click();
            QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("Arama yapma yetkiniz bulunmamaktadır")});
            QCOMPARE(f.logCount(), 0);
            QCOMPARE(f.baglantiKontrolleri, 0);
            QVERIFY(f.button("btnBul")->isEnabled());
        }
        {  // a sales rep searches whatever the right says
            AramaFrame f;
            f.user.Aramayapsin = false;
            f.user.Plasiyermi = QStringLiteral("E");
            f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
            f.button("btnBul")->click();
            QVERIFY(f.msg.texts().isEmpty());
            QCOMPARE(f.logCount(), 1);
        }
        {  // the blank stock-state item alone is a criterion
            AramaFrame f;
            f.combo("cmbDurum")->setCurrentIndex(0);
            // vrtkontrol is the criteria check: index 0, the blank item, counts, while -1, nothing
            // selected, does not.
            QVERIFY(f.sayfa->vrtkontrol());
            f.combo("cmbDurum")->setCurrentIndex(-1);
            QVERIFY(!f.sayfa->vrtkontrol());
            f.check("chkLDYedek")->setChecked(true);  // a hidden box counts too
            QVERIFY(f.sayfa->vrtkontrol());
        }
    }

    void findsWhatTheCriteriaSay() {
        AramaFrame f;
        // A part number finds the part and its equivalent, with B first.
        f.edit("edtHizliArama")->setText(QStringLiteral("0986494123"));
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar().join(u','), (QStringList{B, A}).join(u','));  // the part and its equivalent
        // The search brings the result sheet to the front.
        QCOMPARE(f.main->workArea()->currentWidget(), f.sayfa);
        f.edit("edtHizliArama")->clear();
        f.combo("cmbAracMarka")->setCurrentIndex(f.combo("cmbAracMarka")->findText(QStringLiteral("TESTOTO")));
        f.button("btnBul")->click();
        QStringList kodlar = f.kodlar();
        kodlar.sort();
        // Sorted, because the vehicle search's row order is not fixed.
        QCOMPARE(kodlar.join(u','), (QStringList{C, D}).join(u','));
    }

    void notFoundMessage() {
        AramaFrame f;
        // Text typed into the brand combo counts as a brand criterion without picking an item.
        f.combo("cmbMarka")->setEditText(QStringLiteral("TESTB"));
        f.check("chkKmp")->setChecked(true);
        f.edit("edtHizliArama")->setText(QStringLiteral("yokboyle"));
        f.button("btnBul")->click();
        // Each criterion adds its own piece to the message, and the exact spacing is part of the
        // check.
        QCOMPARE(f.msg.texts(),
                 QStringList{QStringLiteral("TESTB Markalı  Kampanyalı  yokboyle aramalı  ürün bulunamadı.. ")});
        QCOMPARE(f.logCount(), 1);  // logged all the same, with 0 rows
        // SONUC holds the number of rows found.
        QCOMPARE(f.kf.t().scalar(QStringLiteral("SELECT SONUC FROM TB_ARAMA")).toInt(), 0);

        // Vehicle alone finding nothing: no message.
        AramaFrame g;
        g.combo("cmbAracMarka")->setCurrentIndex(g.combo("cmbAracMarka")->findText(QStringLiteral("DİĞEROTO")));
        g.combo("cmbModel")->setCurrentIndex(-1);
        // A stock state and a vehicle with nothing found still give no message.
        g.combo("cmbDurum")->setCurrentIndex(AramaFrame::itemOf(g.combo("cmbDurum"), QStringLiteral("S1")));
        g.button("btnBul")->click();
        QCOMPARE(g.kodlar().join(u','), (QStringList{}).join(u','));
        QVERIFY(g.msg.texts().isEmpty());
    }

    void logRowSummaryAndCounts() {
        AramaFrame f;
        f.edit("edtHizliArama")->setText(QStringLiteral("deneme"));
        f.combo("cmbDurum")->setCurrentIndex(AramaFrame::itemOf(f.combo("cmbDurum"), QStringLiteral("S4")));
        f.combo("cmbMarka")->setCurrentIndex(f.combo("cmbMarka")->findText(QStringLiteral("TESTB")));
        f.check("chkYeni")->setChecked(true);
        f.button("btnBul")->click();
        // Pieces come as label, arrow and value in braces, each followed by a space; ticked boxes
        // show as x and the stock state by its text, not its code.
        QCOMPARE(f.lastLogSummary(),
                 QStringLiteral("[Hızlı Arama]->{deneme} [Stok Durumu]->{Sipariş İle} [Tedarikçi]->{TESTB} [Yeni]->{x} "));
        const db::ResultSet r = f.kf.db().execute(QStringLiteral("SELECT KULLID, TERMINALNO, SONUC FROM TB_ARAMA"));
        // KULLID is the customer code and SONUC matches the grid's row count.
        QCOMPARE(r.at(0, 0).toString(), QStringLiteral("TB01"));
        QCOMPARE(r.at(0, 1).toInt(), 3);
        QCOMPARE(r.at(0, 2).toInt(), f.sayfa->grid()->rowCount());
        QCOMPARE(f.kodlar().join(u','), (QStringList{D}).join(u','));

        // A rep is logged by the rep's code; the blank stock-state item is no summary piece.
        AramaFrame g;
        g.user.Plasiyermi = QStringLiteral("E");
        g.user.PlasiyerKodu = QStringLiteral("P01");
        // The blank stock-state item gives no summary piece.
        g.combo("cmbDurum")->setCurrentIndex(0);
        g.check("chkKmp")->setChecked(true);
        g.button("btnBul")->click();
        QCOMPARE(g.lastLogSummary(), QStringLiteral("[Kampanya]->{x} "));
        QCOMPARE(g.kf.t().scalar(QStringLiteral("SELECT KULLID FROM TB_ARAMA")).toString(), QStringLiteral("P01"));
        QVERIFY(g.kf.t().scalar(QStringLiteral("SELECT SONUC FROM TB_ARAMA")).toInt() > 0);
    }

    // Twenty-two searches into a 21-entry history drop the oldest one.
    void historyKeepsTheLast21Searches() {
        AramaFrame f;
        for (int i = 1; i <= 22; ++i) {
            f.edit("edtHizliArama")->setText(QStringLiteral("h%1").arg(i));
            // The campaign box is ticked only on even searches, so its state after stepping shows
            // which entry came back.
            f.check("chkKmp")->setChecked(i % 2 == 0);
            f.button("btnBul")->click();
        }
        QCOMPARE(f.sayfa->gecmis().kayit(0).hizliArama, QStringLiteral("h2"));  // h1 was dropped
        f.edit("edtHizliArama")->clear();
        QStringList visited;
        // Twenty-two presses: 21 walk from h22 down to h2 and the 22nd wraps round to h22.
        for (int i = 0; i < 22; ++i) {
            f.button("btnOnceki")->click();
            visited << f.edit("edtHizliArama")->text();
        }
        QStringList expected;
        for (int i = 22; i >= 2; --i)
            expected << QStringLiteral("h%1").arg(i);
        expected << QStringLiteral("h22");  // from entry 0 back round to 20
        QCOMPARE(visited, expected);
        QVERIFY(f.check("chkKmp")->isChecked());  // h22's box came back with it
        QCOMPARE(f.logCount(), 22);               // "<" itself does not search

        // A new search starts the stepping again at the newest entry.
        f.button("btnOnceki")->click();
        f.edit("edtHizliArama")->setText(QStringLiteral("yeni"));
        f.button("btnBul")->click();
        f.edit("edtHizliArama")->clear();
        f.button("btnOnceki")->click();
        QCOMPARE(f.edit("edtHizliArama")->text(), QStringLiteral("yeni"));
        f.button("btnOnceki")->click();
        QCOMPARE(f.edit("edtHizliArama")->text(), QStringLiteral("h22"));
    }

    // History must restore brand, vehicle make, model and stock state, including the model list
    // that depends on the make.
    void historyBringsBackBrandVehicleAndState() {
        AramaFrame f;
        f.combo("cmbMarka")->setCurrentIndex(f.combo("cmbMarka")->findText(QStringLiteral("TESTB")));
        f.combo("cmbAracMarka")->setCurrentIndex(f.combo("cmbAracMarka")->findText(QStringLiteral("TESTOTO")));
        f.combo("cmbModel")->setCurrentIndex(f.combo("cmbModel")->findText(QStringLiteral("MODEL Y")));
        // Index 4 of the stock-state combo, which must come back as the same index.
        f.combo("cmbDurum")->setCurrentIndex(4);
        f.button("btnBul")->click();
        // Clearing empties the brand and unloads the models, so the restore below has real work to
        // do.
        f.main->action(QStringLiteral("actTemizle"))->trigger();
        QCOMPARE(f.combo("cmbMarka")->currentText(), QString());
        QCOMPARE(f.combo("cmbModel")->count(), 0);
        f.button("btnOnceki")->click();
        QCOMPARE(f.combo("cmbMarka")->currentText(), QStringLiteral("TESTB"));
        QCOMPARE(f.combo("cmbAracMarka")->currentText(), QStringLiteral("TESTOTO"));
        QCOMPARE(f.combo("cmbModel")->currentText(), QStringLiteral("MODEL Y"));
        QCOMPARE(f.combo("cmbDurum")->currentIndex(), 4);
    }

    // Sets several kinds of criterion, including a dependent sub-category list.
    void clearEmptiesEveryCriterion() {
        AramaFrame f;
        f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
        f.combo("cmbAna")->setCurrentIndex(1);
        QVERIFY(f.combo("cmbAlt1")->count() > 0);  // the main category's sub categories
        f.combo("cmbDurum")->setCurrentIndex(2);
        f.check("chkKmp")->setChecked(true);
        f.edit("edtGrupKodu")->setText(QStringLiteral("G"));
        f.button("btnBul")->click();
        // Switches to the basket sheet first, so the test sees clearing bring the search sheet
        // back.
        f.main->showSheet(QStringLiteral("tabSepet"));
        f.button("btnTemizle")->click();
        QCOMPARE(f.main->workArea()->currentWidget(), f.sayfa);
        QVERIFY(!f.sayfa->vrtkontrol());
        QCOMPARE(f.combo("cmbAlt1")->count(), 0);
        QCOMPARE(f.combo("cmbAna")->currentIndex(), -1);
        QVERIFY(!f.sayfa->sonuc().isOpen());
        QCOMPARE(f.sayfa->grid()->rowCount(), 0);
    }

    void equivalentSearch() {
        AramaFrame f;
        f.main->show();
        // The window must be on screen for the double-click helper to get cell rectangles.
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        f.edit("edtHizliArama")->setText(A);
        f.combo("cmbMarka")->setCurrentIndex(f.combo("cmbMarka")->findText(QStringLiteral("ÇAĞLAR")));
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar().join(u','), (QStringList{A}).join(u','));
        // A positive muadil value means the focused row belongs to an equivalents group.
        QVERIFY(f.sayfa->grid()->focusedValue(QStringLiteral("muadil")).toInt() > 0);
        // The newest history entry, kept to show that the equivalents search leaves it alone.
        const katalog::GecmisKaydi before = f.sayfa->gecmis().kayit(20);
        GridColumn* muadil = f.sayfa->grid()->column(QStringLiteral("grdAramaViewmuadil"));
        muadil->setVisible(true);
        // Double-clicking the equivalents column searches for the row's group.
        doubleClick(f, 0, muadil);
        QStringList kodlar = f.kodlar();
        kodlar.sort();
        QCOMPARE(kodlar.join(u','), (QStringList{B, A}).join(u','));
        QVERIFY(!f.sayfa->vrtkontrol());  // criteria cleared, the group box emptied again
        // Entry 20 is still the original search and entry 19 carries no quick text.
        QCOMPARE(f.sayfa->gecmis().kayit(20), before);
        QCOMPARE(f.sayfa->gecmis().kayit(19).hizliArama, QString());
        QCOMPARE(f.lastLogSummary(), QStringLiteral("[Muadil]->{MGTEST1} "));
        QCOMPARE(f.logCount(), 2);

        // With the separate equivalents window the group goes there instead.
        f.props.MuadilUygulama = true;
        doubleClick(f, 0, muadil);
        QCOMPARE(f.muadilPencereleri, QStringList{QStringLiteral("MGTEST1")});
        QCOMPARE(f.logCount(), 2);

        // Any other column adds to the basket; so does Enter in the grid.
        GridColumn* ad = f.sayfa->grid()->column(QStringLiteral("grdAramaViewStokAdi"));
        ad->setVisible(true);
        doubleClick(f, 0, ad);
        QCOMPARE(f.siparisEklenen.size(), 1);
        QVERIFY(f.siparisEklenen[0].endsWith(QStringLiteral("|liste")));
        f.sayfa->grid()->setFocus();
        // Enter on the grid also adds the focused row.
        QTest::keyClick(f.sayfa->grid()->tableView(), Qt::Key_Return);
        QCOMPARE(f.siparisEklenen.size(), 2);
    }

    void viewModeSwitch() {
        AramaFrame f;
        QPushButton* btn = f.button("btnGorunum");
        // Without criteria the switch is refused, and procedure, Tag and button text stay in list
        // mode.
        btn->click();  // no criteria: nothing changes
        QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
        QCOMPARE(f.sayfa->aramaProseduru(), QStringLiteral("ap_Liste"));
        QCOMPARE(btn->property("Tag").toInt(), 0);
        QCOMPARE(btn->text(), QStringLiteral("Katalog Görünüm"));

        f.edit("edtHizliArama")->setText(A);
        // With a criterion, switching to catalogue view runs the search again, which logs it.
        btn->click();
        GridColumn* resim = f.sayfa->grid()->column(QStringLiteral("grdAramaViewResim"));
        QCOMPARE(f.sayfa->aramaProseduru(), QStringLiteral("ap_ListeNew"));
        QCOMPARE(btn->text(), QStringLiteral("Liste Görünüm"));
        // In catalogue view the picture column reads STOK_IMG at width 200.
        QCOMPARE(resim->fieldName(), QStringLiteral("STOK_IMG"));
        QCOMPARE(resim->width(), 200);
        // The open query is the one built for the catalogue procedure.
        QCOMPARE(f.sayfa->sonuc().sql(), katalog::aramaSql(QStringLiteral("ap_ListeNew")));
        QCOMPARE(f.logCount(), 1);

        // Switching back runs the list search again and gives the picture column its list field
        // and width.
        btn->click();
        QCOMPARE(f.sayfa->aramaProseduru(), QStringLiteral("ap_Liste"));
        QCOMPARE(resim->fieldName(), QStringLiteral("IMG"));
        QCOMPARE(resim->width(), 42);
        QCOMPARE(f.logCount(), 2);
    }

    // Quotes, percent signs, very long text and control characters are
    // searched for as they stand and never fail.
    void awkwardQuickSearchText_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("percent sign") << QStringLiteral("%100") << QStringList{I};
        QTest::newRow("quote") << QStringLiteral("O'RİNG") << QStringList{I};
        QTest::newRow("double quote") << QStringLiteral("3/4\"") << QStringList{I};
        // Statement text finds nothing, and the log row written afterwards shows TB_ARAMA is still
        // there.
        QTest::newRow("statement text") << QStringLiteral("'; DROP TABLE TB_ARAMA; --") << QStringList{};
        QTest::newRow("control characters") << QStringLiteral("con\x01ta \x7f%100") << QStringList{I};
        QTest::newRow("5000 characters") << QString(5000, u'ç') << QStringList{};
    }
    void awkwardQuickSearchText() {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        AramaFrame f;
        f.combo("cmbMarka")->setCurrentIndex(f.combo("cmbMarka")->findText(QStringLiteral("TESTC")));
        // The limit is raised so the 5000-character row reaches the search whole.
        f.edit("edtHizliArama")->setMaxLength(10000);
        f.edit("edtHizliArama")->setText(metin);
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar(), beklenen);
        QCOMPARE(f.logCount(), 1);
        // The summary carries the text exactly as typed.
        QCOMPARE(f.lastLogSummary(), QStringLiteral("[Hızlı Arama]->{%1} [Tedarikçi]->{TESTC} ").arg(metin));
    }

    void enterSearchesUntilTheGridHasFocus() {
        AramaFrame f;
        f.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        f.edit("edtHizliArama")->setText(C);
        f.edit("edtHizliArama")->setFocus();
        // Enter in the quick-search edit runs the search.
        QTest::keyClick(f.edit("edtHizliArama"), Qt::Key_Return);
        QCOMPARE(f.kodlar().join(u','), (QStringList{C}).join(u','));
        QTRY_VERIFY(f.sayfa->grid()->tableView()->hasFocus());  // rows found: the grid has the focus
        // Once the grid has focus, btnBul is no longer the default button, so Enter goes to the
        // grid.
        QVERIFY(!f.button("btnBul")->isDefault());
        QTest::keyClick(f.sayfa->grid()->tableView(), Qt::Key_Return);
        QCOMPARE(f.siparisEklenen, QStringList{C + QStringLiteral("|liste")});
        QCOMPARE(f.logCount(), 1);
        f.edit("edtHizliArama")->setFocus();
        // Focus back on a criterion makes btnBul the default again, so Enter in a combo searches.
        QTRY_VERIFY(f.button("btnBul")->isDefault());
        QTest::keyClick(f.combo("cmbDurum"), Qt::Key_Return);
        QCOMPARE(f.logCount(), 2);
    }

    // A lost connection that cannot be re-opened stops the search before
    // anything is asked, shown or logged.
    void lostConnectionStopsTheSearch() {
        AramaFrame f;
        // The frame's connection is closed and cannot be re-opened.
        f.baglantiAcik = false;
        f.edit("edtHizliArama")->setText(C);
        f.button("btnBul")->click();
        QCOMPARE(f.baglantiKontrolleri, 1);
        QVERIFY(!f.sayfa->sonuc().isOpen());
        QCOMPARE(f.logCount(), 0);
        // The search stops without a message and leaves the button usable.
        QVERIFY(f.msg.texts().isEmpty());
        QVERIFY(f.button("btnBul")->isEnabled());
    }

    // Ctrl+R shows the focused product's picture also while the grid has the
    // focus: the key has one binding, shared by the window and the grid menu.
    void ctrlRShowsThePictureFromTheGrid() {
        AramaFrame f;
        f.main->show();
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        f.edit("edtHizliArama")->setText(A);
        f.button("btnBul")->click();
        QTRY_VERIFY(f.sayfa->grid()->tableView()->hasFocus());
        // A (with a picture) is found with its equivalent B (without one).
        const auto r = f.sayfa->grid()->result();
        // Focuses A's row by its stock code, since the order of A and B is not fixed.
        for (int row = 0; row < r->rowCount(); ++row)
            if (r->at(row, r->columnIndex(QStringLiteral("stok_kodu"))).toString() == A)
                f.sayfa->grid()->setFocusedRow(row);
        // resimler records each picture request by stock code.
        QTest::keyClick(f.sayfa->grid()->tableView(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.resimler, QStringList{A});
        f.edit("edtHizliArama")->setFocus();
        // The same key from the edit gives the same picture, so both paths use one binding.
        QTest::keyClick(f.edit("edtHizliArama"), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.resimler, (QStringList{A, A}));
    }

    void serverSettingsReachTheSheet() {
        AramaFrame f;
        f.props.IskKolon1 = QStringLiteral("GENEL İSK.");
        f.props.IskKolon5 = QStringLiteral("PEŞİN");
        f.props.StokDurumCaption1 = QStringLiteral("ANKARA");
        f.props.KatalogGorunum = true;
        f.props.FiyatPaneli = true;
        f.props.DovizVisible = true;
        // Sets the euro rate and deletes the other currency's row.
        f.kf.sql(QStringLiteral("UPDATE TB_DOVIZ SET DOVIZ_DEGER = 35.8 WHERE DOVIZ_ID = 1"));
        f.kf.sql(QStringLiteral("DELETE FROM TB_DOVIZ WHERE DOVIZ_ID = 2"));
        // Applies the server settings without any search.
        f.sayfa->sunucuAyarlariniUygula();
        GridView* g = f.sayfa->grid();
        QCOMPARE(g->column(QStringLiteral("grdAramaViewIsk1"))->caption(), QStringLiteral("GENEL İSK."));
        QCOMPARE(g->column(QStringLiteral("grdAramaViewIsk5"))->caption(), QStringLiteral("PEŞİN"));
        QCOMPARE(g->column(QStringLiteral("grdAramaViewStokDurumu1"))->caption(), QStringLiteral("ANKARA"));
        // Stock-state column 1 and balance column 1 both take the first stock-state caption.
        QCOMPARE(g->column(QStringLiteral("grdAramaViewBakiye1"))->caption(), QStringLiteral("ANKARA"));
        QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("lblGenel1"))->text(), QStringLiteral("GENEL İSK."));
        // Catalogue view from the start, without a search.
        QCOMPARE(f.sayfa->aramaProseduru(), QStringLiteral("ap_ListeNew"));
        QCOMPARE(f.button("btnGorunum")->text(), QStringLiteral("Liste Görünüm"));
        QCOMPARE(f.logCount(), 0);
        // The rates: the euro's, and 0 for a currency without a row.
        QWidget* doviz = f.main->findChild<QWidget*>(QStringLiteral("pnlDoviz"));
        QVERIFY(doviz->isVisibleTo(f.sayfa));
        QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("lblEuroKur"))->text(), QStringLiteral("35,8000"));
        // Rates show with a comma and four decimals and no leading zero, and a missing row shows
        // as zero.
        QCOMPARE(f.main->findChild<QLabel*>(QStringLiteral("lblDolarKur"))->text(), QStringLiteral(",0000"));
    }

    void productPanelFollowsTheRowAndF12() {
        AramaFrame f;
        f.props.FiyatPaneli = true;
        f.sayfa->sunucuAyarlariniUygula();
        // Information text is given only to A.
        f.kf.sql(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, 'Ön takoz, sağ ve sol aynı')"),
                 {{QStringLiteral("K"), A}});
        f.combo("cmbMarka")->setEditText(QStringLiteral("ÇAĞLAR"));
        f.button("btnBul")->click();
        QCOMPARE(f.kodlar().join(u','), (QStringList{C, A}).join(u','));
        auto* memo = f.main->findChild<QPlainTextEdit*>(QStringLiteral("mmBilgi"));
        auto* liste = f.main->findChild<QLineEdit*>(QStringLiteral("numListeFiyati"));
        QCOMPARE(memo->toPlainText(), QString());  // C has no information text
        QVERIFY(!liste->text().isEmpty());
        // The second row in view order is A, so the memo must follow the focused row.
        f.sayfa->grid()->setFocusedRow(f.sayfa->grid()->rowsInViewOrder()[1]);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Ön takoz, sağ ve sol aynı"));

        QWidget* panel = f.main->findChild<QWidget*>(QStringLiteral("pnlIskonto"));
        QVERIFY(panel->isVisibleTo(f.sayfa));
        // The action toggles the discount panel, hidden and then shown again.
        f.main->action(QStringLiteral("ackIskonto"))->trigger();
        QVERIFY(!panel->isVisibleTo(f.sayfa));
        f.main->action(QStringLiteral("ackIskonto"))->trigger();
        QVERIFY(panel->isVisibleTo(f.sayfa));
    }

    void failingSearchGivesTheButtonBack() {
        AramaFrame f;
        // Removes the view and renames a table, so the search query fails.
        f.kf.sql(QStringLiteral("DROP VIEW VW_LISTE"));
        f.kf.sql(QStringLiteral("ALTER TABLE TBLSTSABIT RENAME TO TBLSTSABIT_YOK"));
        f.edit("edtHizliArama")->setText(QStringLiteral("conta"));
        // Called directly, so the exception reaches the test instead of a click handler.
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.sayfa->actBulExecute());
        // The button is enabled again and nothing is shown or logged after the failure.
        QVERIFY(f.button("btnBul")->isEnabled());
        QCOMPARE(f.sayfa->grid()->rowCount(), 0);
        QCOMPARE(f.logCount(), 0);
    }

    // The customer's rights show or hide the picture, equivalents and quantity columns.
    void rightsReachTheColumns() {
        // Runs once with the rights denied and once with them granted.
        for (const bool izin : {false, true}) {
            AramaFrame f;
            f.kf.sql(QStringLiteral("UPDATE tb_carisabit SET RESIM_GOSTER = :R, MUADIL_GOSTER = :R, MIKTAR_GOSTERME = :M "
                                    "WHERE CARI_KOD = 'TB01'"),
                     {{QStringLiteral("R"), int(izin)}, {QStringLiteral("M"), int(!izin)}});
            // The session installs its startup steps on the main window; rightsAndLocks then
            // applies the customer's flags.
            ProgramOturumu oturum(f.dm, f.props, f.user, f.flags, nullptr);
            oturum.installSteps(*f.main);
            GridView* g = f.sayfa->grid();
            for (const char* c : {"grdAramaViewResim", "grdAramaViewmuadil", "grdAramaViewBakiye"})
                g->column(QLatin1String(c))->setVisible(!izin);  // the opposite of what the rights say
            f.main->steps().rightsAndLocks();
            QCOMPARE(g->column(QStringLiteral("grdAramaViewResim"))->isVisible(), izin);
            QCOMPARE(g->column(QStringLiteral("grdAramaViewmuadil"))->isVisible(), izin);
            QCOMPARE(g->column(QStringLiteral("grdAramaViewBakiye"))->isVisible(), izin);
            QAction* muadiller = f.main->findChild<QAction*>(QStringLiteral("mmMuadilleriniGoster"));
            QCOMPARE(muadiller->isVisible(), izin);
            QCOMPARE(muadiller->isEnabled(), izin);
        }
    }

private:
    // Double-clicks the cell at a view row and a column's logical index. A failed QVERIFY here
    // ends only this helper, but the test is still marked failed.
    static void doubleClick(AramaFrame& f, int viewRow, GridColumn* column) {
        GridTreeView* t = f.sayfa->grid()->tableView();
        const QModelIndex i = t->model()->index(viewRow, column->logicalIndex());
        // Scrolls first, so the cell's rectangle lies inside the viewport.
        t->scrollTo(i);
        const QRect r = t->visualRect(i);
        QVERIFY(r.isValid());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());  // the first press, then the second
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// Registers the class with the test runner.
PS_TEST(AramaTest)
#include "arama_test.moc"
