/*
 * Drives the equivalents and complementary-product windows of the catalogue over the catalogue
 * fixture, both through the search sheet and directly. Cerceve opens the main window with the
 * search sheet. It replaces each hand-over's modal run with a callback that counts the window,
 * shows it and lets the test act on it. A test therefore sets muadilPenceresi before the
 * double-click that opens the window, and reads captured values afterwards. The free helpers read
 * codes and rows out of the search grid, the window's table and the maintenance grids, and select
 * grid rows by code. ScriptedMessenger answers the maintenance forms' questions in advance.
 */
#include "app/core/db/query.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/tamamlayici/tamamlayicisorgulari.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "catalogue/ui/muadil/tfrmmuadilsiparis.h"
#include "catalogue/ui/muadil/tfrmstokmuadil.h"
#include "catalogue/ui/tamamlayici/tfrmtamamlayici.h"
#include "catalogue/ui/tamamlayici/tfrmtamamlayiciurun.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/sayfapenceresi.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace fixturestok;

namespace {

// The main window with the search sheet over the catalogue fixture, its
// equivalents and complementary hand-overs wired to this feature's windows
// as the program wires them; logged in as customer TB01.
struct Cerceve : KatalogVerisi, SayfaPenceresi<TfrmAramaSayfasi> {
    // What a test does with the equivalents window while it is shown.
    std::function<void(TfrmMuadilSiparis&)> muadilPenceresi;
    // Counts the windows shown through the equivalents hand-over. A test compares it against zero
    // to tell the window path from the rerun-search path.
    int muadilPencereSayisi = 0;

    // Bases are built in the order listed, so KatalogVerisi is complete before SayfaPenceresi's
    // constructor receives kf's database path.
    Cerceve() : SayfaPenceresi(kf.t().path()) {
        user.CariKodu = QStringLiteral("TB01");
        user.Plasiyermi = QStringLiteral("H");
        user.Aramayapsin = true;
        user.TerninalNo = 3;
        // The hand-overs are attached to the page context before ac() opens the window, so the
        // sheet sees them from its first action.
        sayfaTanimla(QStringLiteral("tabArama"), [this](Baglam& b, TfrmListeMain& m) {
            b.baglantiKontrol = [] { return true; };
            b.muadilSiparis = [this, &m](const QString& kod) {
                TfrmMuadilSiparis::Baglam mb;
                mb.db = &dm.dbSirket;
                mb.user = &user;
                // The search grid's columns are passed so the window can copy their visibility and
                // captions. Instead of a modal run, the callback counts the window, shows it and
                // runs the test's hook. It returns the form's result as it stands once the hook
                // has finished.
                MuadilSiparisAc(&m, mb, kod, aramaGridiKolonlari(sayfa->grid()), [this](TfrmMuadilSiparis& frm) {
                    ++muadilPencereSayisi;
                    frm.show();
                    if (muadilPenceresi)
                        muadilPenceresi(frm);
                    return frm.result();
                });
            };
            // Whatever group the complementary window hands back is fed into the sheet's search
            // with tamamlayiciIleAra.
            b.tamamlayiciUrunler = [this, &m](const QString& stokKodu) {
                TamamlayiciUrunAc(&m, dm.dbSirket, stokKodu, [this](const QString& l) { sayfa->tamamlayiciIleAra(l); },
                                  [](TfrmTamamlayiciUrun& frm) {
                                      frm.show();
                                      // Double-clicking row 0 picks the first listed group, which
                                      // the test then expects to see searched for.
                                      frm.grdTamamlayiciDblClick(0);
                                      return frm.result();
                                  });
            };
        });
        ac();
        sayfa->listeleriYukle();
    }

    // Types into the quick-search box and runs the find action, as a user pressing Find would.
    void ara(const QString& metin) {
        main->findChild<QLineEdit*>(QStringLiteral("edtHizliArama"))->setText(metin);
        sayfa->actBulExecute();
    }
    // Codes are collected in view order and then sorted, so a comparison checks the set of rows,
    // not the sheet's sort.
    QStringList kodlar() const {
        QStringList out;
        const auto r = sayfa->grid()->result();
        for (int row : sayfa->grid()->rowsInViewOrder())
            out << r->at(row, r->columnIndex(QStringLiteral("stok_kodu"))).toString();
        out.sort();
        return out;
    }
    // Returns the result-set row, not the view row, or -1 when the code is absent.
    int satir(const QString& kod) const {
        const auto r = sayfa->grid()->result();
        for (int row = 0; row < r->rowCount(); ++row)
            if (r->at(row, r->columnIndex(QStringLiteral("stok_kodu"))).toString() == kod)
                return row;
        return -1;
    }
    void ciftTikla(int row, const char* kolon) {
        // Emits the grid's double-click signal directly, with the column looked up by name, rather
        // than simulating a mouse click at a screen position.
        Q_EMIT sayfa->grid()->cellDoubleClicked(row, sayfa->grid()->column(QLatin1String(kolon)));
    }
};

// The products of a group a customer sees, by code (the hand calculation).
QStringList grupUyeleri(KatalogFixture& kf, const QString& grup) {
    // The hand calculation keeps only products with MUSTERIYE_KAPALI = 0, in code order. A window
    // that lists a closed product, or lists them in another order, fails the comparison.
    QStringList out;
    const db::ResultSet r = kf.db().execute(
        QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE MUADIL_GRUP = :G AND MUSTERIYE_KAPALI = 0 ORDER BY STOK_KODU"),
        {{QStringLiteral("G"), db::ParamType::String, db::ParamDir::Input, grup}});
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, 0).toString();
    return out;
}

QStringList pencereKodlari(TfrmMuadilSiparis& frm) {
    // Reads the window's table top to bottom, so the order of the list is part of what a test
    // compares.
    QStringList out;
    for (int r = 0; r < frm.grid()->rowCount(); ++r)
        out << frm.grid()->item(r, TfrmMuadilSiparis::itStokKodu)->text();
    return out;
}

int pencereSatiri(TfrmMuadilSiparis& frm, const QString& kod) {
    // Returns the table row holding the code in the stock-code column, or -1.
    for (int r = 0; r < frm.grid()->rowCount(); ++r)
        if (frm.grid()->item(r, TfrmMuadilSiparis::itStokKodu)->text() == kod)
            return r;
    return -1;
}

void satirlariSec(GridView* g, const QStringList& kodlar) {
    const auto r = g->result();
    // Clears first, so only the given codes end up selected.
    g->tableView()->clearSelection();
    for (int row = 0; row < r->rowCount(); ++row)
        if (kodlar.contains(r->at(row, r->columnIndex(QStringLiteral("STOK_KODU"))).toString())) {
            // fetchAll runs before viewRow so the row mapping covers every result row, not just
            // those fetched so far. Each match selects its whole row.
            g->model()->fetchAll();
            g->tableView()->selectionModel()->select(g->model()->index(g->model()->viewRow(row), 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
}

QStringList gridKodlari(GridView* g, const char* alan = "STOK_KODU") {
    QStringList out;
    const auto r = g->result();
    // A grid with no result yet gives an empty list instead of dereferencing null. The list is
    // sorted for order-free comparison.
    for (int row = 0; r && row < r->rowCount(); ++row)
        out << r->at(row, r->columnIndex(QLatin1String(alan))).toString();
    out.sort();
    return out;
}

// Looks the action up by object name among the menu's children; gives null if no such action
// exists.
QAction* menuOgesi(QMenu* m, const char* ad) { return m->findChild<QAction*>(QLatin1String(ad)); }

} // namespace

class MuadilUiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // MUADIL_AYRIEKRAN: false reruns the search for the group, true opens the
    // window; the window lists the group with the search grid's stock
    // columns and balance captions.
    void settingChoosesWindowOrSearch() {
        // With MuadilUygulama not yet set, the double-click reruns the search for the group and
        // opens no window.
        Cerceve f;
        f.ara(A);
        f.ciftTikla(f.satir(A), "grdAramaViewmuadil");
        QCOMPARE(f.muadilPencereSayisi, 0);
        QCOMPARE(f.kodlar(), (QStringList{B, A}));
        QVERIFY(!f.sayfa->vrtkontrol());

        GridView* g = f.sayfa->grid();
        // These settings on the search grid's stock and balance columns are what the window has to
        // mirror: visibility, and the captions MERKEZ and ANKARA.
        g->column(QStringLiteral("grdAramaViewBakiye"))->setVisible(true);
        g->column(QStringLiteral("grdAramaViewBakiye"))->setCaption(QStringLiteral("MERKEZ"));
        g->column(QStringLiteral("grdAramaViewBakiye1"))->setVisible(false);
        g->column(QStringLiteral("grdAramaViewBakiye2"))->setVisible(true);
        g->column(QStringLiteral("grdAramaViewBakiye2"))->setCaption(QStringLiteral("ANKARA"));
        g->column(QStringLiteral("grdAramaViewStokDurumu"))->setVisible(true);
        g->column(QStringLiteral("grdAramaViewStokDurumu1"))->setVisible(false);
        g->column(QStringLiteral("grdAramaViewStokDurumu2"))->setVisible(true);
        g->column(QStringLiteral("grdAramaViewKoliAdet"))->setVisible(false);
        f.props.MuadilUygulama = true;
        f.ara(A);
        QStringList gosterilen;
        // The hook checks the table while the window is still shown, then rejects the window so
        // the hand-over returns.
        f.muadilPenceresi = [&](TfrmMuadilSiparis& frm) {
            gosterilen = pencereKodlari(frm);
            QTableWidget* t = frm.grid();
            QCOMPARE(frm.windowTitle(), QStringLiteral("Muadil"));
            QCOMPARE(t->objectName(), QStringLiteral("grdMuadilView"));
            QCOMPARE(t->horizontalHeaderItem(TfrmMuadilSiparis::itBakiye)->text(), QStringLiteral("MERKEZ"));
            QCOMPARE(t->horizontalHeaderItem(TfrmMuadilSiparis::itBakiye2)->text(), QStringLiteral("ANKARA"));
            QVERIFY(!t->isColumnHidden(TfrmMuadilSiparis::itBakiye));
            QVERIFY(t->isColumnHidden(TfrmMuadilSiparis::itBakiye1));
            QVERIFY(!t->isColumnHidden(TfrmMuadilSiparis::itBakiye2));
            QVERIFY(!t->isColumnHidden(TfrmMuadilSiparis::itStokDurum));
            QVERIFY(t->isColumnHidden(TfrmMuadilSiparis::itDurum1));
            QVERIFY(!t->isColumnHidden(TfrmMuadilSiparis::itDurum2));
            QVERIFY(t->isColumnHidden(TfrmMuadilSiparis::itKoliAdet));
            // A's balance in the first store shows with the in-stock colour.
            const int a = pencereSatiri(frm, A);
            QCOMPARE(t->item(a, TfrmMuadilSiparis::itBakiye)->background().color(), QColor(121, 255, 121));
            frm.reject();
        };
        f.ciftTikla(f.satir(A), "grdAramaViewmuadil");
        QCOMPARE(f.muadilPencereSayisi, 1);
        // The window's list must equal the group's customer-visible members in code order.
        QCOMPARE(gosterilen, grupUyeleri(f.kf, QStringLiteral("MGTEST1")));
        // "Muadillerini Göster" takes the same way for the focused row.
        f.sayfa->grid()->setFocusedRow(f.satir(A));
        f.main->findChild<QAction*>(QStringLiteral("mmMuadilleriniGoster"))->trigger();
        QCOMPARE(f.muadilPencereSayisi, 2);
    }

    // Ordering from the window: the multiple check with its message, zero
    // refused silently, then the row reaches the basket and the window closes.
    void orderingReachesBasket() {
        Cerceve f;
        // Sets BR1_PAYDA to 4 for one product, so below 6 is refused as not a multiple and 8 is
        // accepted.
        f.kf.sql(QStringLiteral("UPDATE TBLSTSABIT SET BR1_PAYDA = 4 WHERE STOK_KODU = 'TSB-XQ7788'"));
        f.props.MuadilUygulama = true;
        f.ara(A);
        // Reads the basket quantity directly from the database. An invalid QVariant means no
        // basket row exists.
        const auto sepet = [&] {
            return f.kf.t().scalar(QStringLiteral("SELECT miktar FROM TB_SEPET WHERE cari_kodu = 'TB01' AND stok_kodu = :K"),
                                   {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, B}});
        };
        int sonuc = -1;
        f.muadilPenceresi = [&](TfrmMuadilSiparis& frm) {
            const int b = pencereSatiri(frm, B);
            QTableWidget* t = frm.grid();
            const auto ekle = [&] {
                // Scrolls the add cell into view first, so its visual rect is inside the viewport
                // before the click lands at its centre.
                t->scrollToItem(t->item(b, TfrmMuadilSiparis::itEkle));
                const QRect r = t->visualItemRect(t->item(b, TfrmMuadilSiparis::itEkle));
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
            };
            frm.setMiktar(b, 6);
            ekle();
            QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")});
            QVERIFY(!sepet().isValid());
            frm.setMiktar(b, 0);
            ekle();
            // Zero adds no second message; the count stays at the one left by the refused 6.
            QCOMPARE(f.msg.texts().size(), 1);
            QVERIFY(!sepet().isValid());
            QVERIFY(frm.isVisible());
            frm.setMiktar(b, 8);
            ekle();
            // The result is read inside the hook, since the window has accepted itself once the
            // basket row is written.
            sonuc = frm.result();
        };
        f.ciftTikla(f.satir(A), "grdAramaViewmuadil");
        QCOMPARE(sonuc, int(QDialog::Accepted));
        QCOMPARE(sepet().toDouble(), 8.0);
        QCOMPARE(f.kf.t().scalar(QStringLiteral("SELECT kayit_id FROM TB_SEPET WHERE stok_kodu = :K"),
                                 {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, B}})
                     .toString(),
                 QStringLiteral("TB01"));
    }

    // The window's own hand-overs: "Stok Hareket" shown as the opener shows
    // it, the movements of the focused row, the picture of a row that has one.
    void windowHandOvers_data() {
        QTest::addColumn<bool>("stokHareketGorunur");
        QTest::newRow("opener shows Stok Hareket") << true;
        QTest::newRow("opener hides it") << false;
    }
    void windowHandOvers() {
        // Runs once with the opener showing the Stok Hareket action and once with it hidden; the
        // customer-movement action shows in both runs.
        QFETCH(bool, stokHareketGorunur);
        KatalogFixture kf;
        TProgramUser user;
        user.CariKodu = QStringLiteral("TB01");
        QStringList acilan;
        TfrmMuadilSiparis::Baglam b;
        b.db = &kf.db();
        b.user = &user;
        b.stokHareketGorunur = stokHareketGorunur;
        // Each hand-over appends a tagged entry, so the final list shows which ones fired, in what
        // order and with which arguments.
        b.stokHareket = [&](const QString& kod, const QString&) { acilan << u"hareket|" + kod; };
        b.cariStokHareket = [&](const QString& kod, const QString&) { acilan << u"cari|" + kod; };
        b.resimGoster = [&](const QString& kod, const QString& ad) { acilan << u"resim|" + kod + u'|' + ad; };
        TfrmMuadilSiparis frm(b);
        frm.fMuadilID = QStringLiteral("MGTEST1");
        frm.show();
        QCOMPARE(menuOgesi(frm.menu(), "mmStokHareket")->isVisible(), stokHareketGorunur);
        QVERIFY(menuOgesi(frm.menu(), "mmCariStokHareket")->isVisible());
        const int a = pencereSatiri(frm, A), bb = pencereSatiri(frm, B);
        // These two double-clicks must open nothing: a row without a picture, and a column other
        // than the picture column.
        frm.grdMuadilViewCellDblClick(bb, TfrmMuadilSiparis::itResim);  // B has no picture
        frm.grdMuadilViewCellDblClick(a, TfrmMuadilSiparis::itStokAdi);  // not the picture column
        QVERIFY(acilan.isEmpty());
        frm.grdMuadilViewCellDblClick(a, TfrmMuadilSiparis::itResim);
        // The movements action works on the current row, so B's row is made current first.
        frm.grid()->setCurrentCell(bb, TfrmMuadilSiparis::itStokKodu);
        menuOgesi(frm.menu(), "mmCariStokHareket")->trigger();
        QCOMPARE(acilan, (QStringList{u"resim|" + A + u'|' + frm.grid()->item(a, TfrmMuadilSiparis::itStokAdi)->text(),
                                      u"cari|" + B}));
    }

    // The maintenance: a new group from selected rows, a product that was in
    // another group moving to it, taking the last product out; "no" changes
    // nothing. The search sees each change at once.
    void maintenance() {
        KatalogFixture kf;
        ScriptedMessenger msg;
        // The maintenance form works directly on the fixture database, with no main window around
        // it.
        TfrmStokMuadil frm(kf.db());
        frm.show();
        GridView* g = frm.grid();
        QCOMPARE(g->objectName(), QStringLiteral("grdMuadilView"));
        QCOMPARE(g->columns().size(), 22);
        // With no criteria, the grid lists only products that already belong to a group, so C is
        // absent at first.
        QVERIFY(gridKodlari(g).contains(A));  // without criteria: the grouped products
        QVERIFY(!gridKodlari(g).contains(C));

        frm.findChild<QComboBox*>(QStringLiteral("cmbMarka"))->setCurrentText(QStringLiteral("ÇAĞLAR"));
        frm.btnBulClick();
        QCOMPARE(gridKodlari(g), (QStringList{C, A}));
        satirlariSec(g, {A, C});
        // Answering no must leave the database untouched: one question asked, no message shown,
        // and MGTEST1 still has its two rows.
        msg.answer(false);
        menuOgesi(frm.menu(), "mnMuadilYap")->trigger();
        QCOMPARE(msg.questions, QStringList{QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")});
        QVERIFY(msg.messages.isEmpty());
        QCOMPARE(kf.liste({{QStringLiteral("MUADIL"), QStringLiteral("MGTEST1")}}).rowCount(), 2);

        satirlariSec(g, {A, C});
        msg.answer(true);
        menuOgesi(frm.menu(), "mnMuadilYap")->trigger();
        QCOMPARE(msg.texts(), QStringList{QStringLiteral("Seçilen stoklar muadil yapıldı..")});
        QCOMPARE(msg.messages.first().kind, int(uyOlumlu));
        // Both selected rows must carry one and the same new group number. That number is then
        // used to look the new group up.
        const QStringList numaralar = gridKodlari(g, "MUADIL_KOD");
        QCOMPARE(numaralar.size(), 2);
        QCOMPARE(numaralar.first(), numaralar.last());
        const QString yeni = numaralar.first();
        QCOMPARE(KatalogFixture::kodlar(kf.liste({{QStringLiteral("MUADIL"), yeni}})), (QStringList{C, A}));
        QCOMPARE(KatalogFixture::kodlar(kf.liste({{QStringLiteral("MUADIL"), QStringLiteral("MGTEST1")}})), QStringList{B});

        // B is now the only product of its group; taking it out empties the group.
        frm.findChild<QComboBox*>(QStringLiteral("cmbMarka"))->setCurrentIndex(0);
        frm.findChild<QLineEdit*>(QStringLiteral("edtMuadil"))->setText(QStringLiteral("MGTEST1"));
        frm.btnBulClick();
        QCOMPARE(gridKodlari(g), QStringList{B});
        satirlariSec(g, {B});
        // Messages are cleared so the check below sees only the removal's message.
        msg.clear();
        msg.answer(true);
        menuOgesi(frm.menu(), "mnMuadildenCikar")->trigger();
        QCOMPARE(msg.texts(), QStringList{QStringLiteral("Seçilen stoklar muadillikten çıkarıldı..")});
        QCOMPARE(g->rowCount(), 0);
        QCOMPARE(kf.liste({{QStringLiteral("MUADIL"), QStringLiteral("MGTEST1")}}).rowCount(), 0);
        // B's muadil_kod is empty after removal, so the product belongs to no group.
        QCOMPARE(KatalogFixture::satir(kf.liste({{QStringLiteral("METIN"), B}}), B).value(QStringLiteral("muadil_kod")).toString(),
                 QString());
    }

    // A failing row (the second of the selection): "Hata : " with the
    // server's text, and the group as it was.
    void maintenanceFailureShown() {
        KatalogFixture kf;
        // The trigger aborts any update of MUADILID for one stock code, so the removal fails on
        // that row with the trigger's text.
        kf.sql(QStringLiteral("CREATE TRIGGER TEST_RED BEFORE UPDATE OF MUADILID ON TB_STOKSABIT "
                              "WHEN NEW.STOK_KODU = 'TST-0 986 494.123' BEGIN SELECT RAISE(ABORT, 'test: refused'); END"));
        ScriptedMessenger msg;
        TfrmStokMuadil frm(kf.db());
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("edtMuadil"))->setText(QStringLiteral("MGTEST1"));
        frm.btnBulClick();
        satirlariSec(frm.grid(), {A, B});
        msg.answer(true);
        menuOgesi(frm.menu(), "mnMuadildenCikar")->trigger();
        // Exactly one message, carrying the server's error text, and no success message.
        QCOMPARE(msg.messages.size(), 1);
        QVERIFY(msg.messages.first().text.startsWith(QStringLiteral("Hata : ")));
        QVERIFY(msg.messages.first().text.contains(QStringLiteral("test: refused")));
        // The grid still lists both selected products, so neither shows as removed.
        QCOMPARE(gridKodlari(frm.grid()), (QStringList{B, A}));
    }

    // The product's complementary groups: choosing one runs the search for
    // its members and leaves the criteria empty.
    void complementaryGroupSearch() {
        Cerceve f;
        f.ara(A);
        // The complementary hand-over's hook picks the first group, and the search lists that
        // group's members.
        f.ciftTikla(f.satir(A), "grdAramaViewtamamlayici");
        QCOMPARE(f.kodlar(), (QStringList{C, A}));
        QVERIFY(!f.sayfa->vrtkontrol());
        // The complementary criterion box is left empty after the search.
        QCOMPARE(f.main->findChild<QLineEdit*>(QStringLiteral("edtTamamlayici"))->text(), QString());
    }

    // The groups' maintenance: posting rules, member names, deleting with a
    // question, a member without a group.
    void complementaryMaintenance() {
        KatalogFixture kf;
        ScriptedMessenger msg;
        QStringList rehberler;
        // The lookup callback records each requested type and returns C only for the stock lookup.
        TfrmTamamlayici frm(kf.db(), nullptr, [&](TRehberListType tur) {
            rehberler << QString::number(tur);
            return tur == rbStok ? C : QString();
        });
        frm.show();
        QCOMPARE(frm.windowTitle(), QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
        const int once = frm.grupGrid()->rowCount();
        frm.grupEkle();
        // Saving without a name returns false and adds no row.
        QVERIFY(!frm.grupKaydet());  // no name: refused without a message
        QCOMPARE(frm.grupGrid()->rowCount(), once);
        frm.grupAlani()->setText(QStringLiteral("AAA YENİ SET"));
        QVERIFY(frm.grupKaydet());
        QCOMPARE(frm.grupGrid()->rowCount(), once + 1);
        QCOMPARE(frm.grupGrid()->focusedValue(QStringLiteral("aciklama")).toString(), QStringLiteral("AAA YENİ SET"));
        QCOMPARE(frm.detayGrid()->rowCount(), 0);

        frm.uyeEkle();
        frm.stokAlani()->setText(QStringLiteral("YOK-BOYLE-KOD"));
        // An unknown stock code is refused; the row stays in edit, so the typed code is still in
        // the field.
        QVERIFY(!frm.uyeKaydet());
        QCOMPARE(frm.stokAlani()->text(), QStringLiteral("YOK-BOYLE-KOD"));  // the row stays in edit
        frm.stokRehber();
        QCOMPARE(rehberler, QStringList{QString::number(rbStok)});
        // After the lookup has filled in C, saving succeeds, and the member row shows C's name
        // from the stock table.
        QVERIFY(frm.uyeKaydet());
        QCOMPARE(gridKodlari(frm.detayGrid(), "stok_kodu"), QStringList{C});
        QCOMPARE(gridKodlari(frm.detayGrid(), "stok_adi"), QStringList{QStringLiteral("İĞNE YATAKLI RULMAN")});
        frm.detayGrid()->setFocusedRow(0);
        QVERIFY(msg.messages.isEmpty());

        // Answering no to the delete question keeps the member; answering yes removes it.
        msg.answer(false);
        frm.uyeSil();
        QCOMPARE(msg.questions, QStringList{QStringLiteral("Kayıt silinecek eminmisiniz....")});
        QCOMPARE(frm.detayGrid()->rowCount(), 1);
        msg.answer(true);
        frm.uyeSil();
        QCOMPARE(frm.detayGrid()->rowCount(), 0);

        // Every group deleted: a new member has no group to go to.
        while (frm.seciliGrup() >= 0) {
            msg.answer(true);
            frm.grupSil();
        }
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urun")).toInt(), 0);
        QCOMPARE(kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urundetay")).toInt(), 0);
        msg.clear();
        frm.uyeEkle();
        QCOMPARE(msg.texts(), QStringList{QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...")});
        // With no group to attach it to, adding a member shows the message and the member grid
        // stays in browse state.
        QCOMPARE(frm.uyeDurumu(), TfrmTamamlayici::Durum::Gozat);
    }
};

// Registers the test class with the suite's runner.
PS_TEST(MuadilUiTest)

#include "muadilui_test.moc"
