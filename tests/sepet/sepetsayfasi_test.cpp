/*
 * Drives the basket sheet TfrmSepetSayfasi inside the main window over the catalogue fixture,
 * together with the customer transfer dialog and the order-line update dialog. SepetFrame logs in
 * as a chosen writer and registers the basket sheet with callbacks that record each hand-over to
 * another part of the program in cagrilar instead of performing it. It also offers helpers to find
 * rows by key and to read the ticked rows straight from the table. Tests insert rows with
 * satirEkle before showing the sheet, then act through widgets, actions or model calls. They check
 * the grid, the total fields, the messenger's questions and messages, and TB_SEPET. Several tests
 * show the window and send real mouse events, because when a tick is written depends on focus
 * changes and on the order of events.
 */
#include "app/core/grid/displayformat.h"
#include "app/core/settings/renk.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/widgets/tradiogroup.h"
#include "ordering/ui/sepet/tfrmsepetcaridegistirme.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/sepet/tfrmsepetstokguncel.h"
#include "tests/sepet/sepetfixture.h"
#include "tests/support/sayfapenceresi.h"
#include "tests/support/testregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace sepettest;
using namespace fixturestok;

namespace {

// The main window with the basket sheet over the catalogue fixture, logged
// in as `yazan` working for TB01.
struct SepetFrame : KatalogVerisi, SayfaPenceresi<TfrmSepetSayfasi> {
    QStringList cagrilar; // the hand-overs, in order
    // The constraints passed with the last lookup, so a test can check how the user's code was
    // handed over.
    QList<rehber::RehberKisit> sonKisitlar;
    // The customer code the recorded lookup answers with.
    QString rehberCevabi;

    // Base classes are built in the order they are listed, so KatalogVerisi comes before
    // SayfaPenceresi, which is given kf's database path.
    explicit SepetFrame(const Yazan& yazan = bayi1, const QString& cari = QStringLiteral("TB01"))
        : SayfaPenceresi(kf.t().path()) {
        // The session and the login flag are set before ac() opens the window.
        user = kullanici(yazan, cari);
        flags.girisYapildi = true;
        // Each callback records a line in cagrilar instead of opening another window. musteriYukle
        // also switches the session to the chosen customer and reports success; rehber keeps its
        // constraints and answers rehberCevabi; cariDegistirme records the target code and the
        // scope flag.
        sayfaTanimla(QStringLiteral("tabSepet"), [this](Baglam& b, TfrmListeMain&) {
            b.siparisEkle = [this](const QString& kod, const QString& kaynak) {
                cagrilar << u"ekle:" + kod + u'|' + kaynak;
            };
            b.musteriYukle = [this](const QString& kod) {
                cagrilar << u"musteri:" + kod;
                user.CariKodu = kod;
                return true;
            };
            b.rehber = [this](TRehberListType tur, const QList<rehber::RehberKisit>& k) {
                cagrilar << QStringLiteral("rehber:%1").arg(int(tur));
                sonKisitlar = k;
                return rehberCevabi;
            };
            b.cariDegistirme = [this](const QString& kod, const QString&, bool tum) {
                cagrilar << QStringLiteral("aktar:%1|%2").arg(kod).arg(tum);
            };
        });
        ac();
    }

    QAction* eylem(const char* name) const { return main->action(QLatin1String(name)); }
    GridView* grid() const { return w<GridView>("grdSepetView"); }
    void goster() { main->showSheet(QStringLiteral("tabSepet")); }
    // Clicks the scope radio button as a user would, so the sheet reacts to it: index 0 is the
    // user's basket and 1 the whole basket.
    void kapsamSec(int index) {
        w<TRadioGroup>("rdoSepet")->findChildren<QAbstractButton*>().at(index)->click();
    }
    // The row's index in the grid's result, found by INCKEYNO; -1 when there is no result or no
    // row with that key.
    int satir(qint64 key) const {
        const auto r = grid()->result();
        for (int i = 0; r && i < r->rowCount(); ++i)
            if (r->at(i, r->columnIndex(QStringLiteral("INCKEYNO"))).toLongLong() == key)
                return i;
        return -1;
    }
    // The key of the focused row, or -1 when no row has the focus.
    qint64 odaktakiAnahtar() const {
        const int row = grid()->focusedRow();
        const auto r = grid()->result();
        return row < 0 ? -1 : r->at(row, r->columnIndex(QStringLiteral("INCKEYNO"))).toLongLong();
    }
    // Reads the ticks from the table and not from the grid, so only ticks the sheet has actually
    // written count.
    QStringList secililer() {
        QStringList out;
        const db::ResultSet r =
            kf.db().execute(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE sp_onay = 1 AND cari_kodu "
                                           "IN ('TB01', 'TB02') ORDER BY stok_kodu"),
                            {});
        for (const QVariant& v : sutun(r, QStringLiteral("stok_kodu")))
            out << v.toString();
        return out;
    }
};

// Formats a value with the same pattern as the total fields, so a comparison matches their text
// exactly.
QString tutar(double v) {
    return DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(v);
}

// A sorted copy, to compare with secililer, which orders by stock code.
QStringList sirali(QStringList l) {
    l.sort();
    return l;
}

} // namespace

class SepetSayfasiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyBasketActionsDoNothing() {
        // The representative works for TB02, while the only row belongs to TB01, so the sheet
        // opens empty with that row ticked.
        SepetFrame f(plasiyer, QStringLiteral("TB02"));
        satirEkle(f.kf, QStringLiteral("TB01"), A, 2, plasiyer, 1);
        const QStringList once = sepetTablosu(f.kf);
        f.goster();
        QCOMPARE(f.grid()->rowCount(), 0);
        // Each total field shows zero.
        for (const char* alan : {"numBrutTutar", "numIskonto", "numAraToplam", "numKDV", "numGenelToplam"})
            QCOMPARE(f.w<QLineEdit>(alan)->text(), tutar(0));
        // Each action on an empty basket must neither ask, nor report, nor hand over, nor change
        // the table.
        f.eylem("SattrSil1")->trigger();
        f.w<QPushButton>("btnSepetSil")->click();
        f.w<QCheckBox>("chkSepetOnay")->click();
        f.eylem("mmSeciliurunleriFarkliCariyeaktar")->trigger();
        QVERIFY(f.msg.questions.isEmpty());
        QVERIFY(f.msg.messages.isEmpty());
        QVERIFY(f.cagrilar.isEmpty());
        // The click leaves the box checked, but the caption still offers "Tümünü Seç" because
        // there was nothing to select.
        QVERIFY(f.w<QCheckBox>("chkSepetOnay")->isChecked());
        QCOMPARE(f.w<QCheckBox>("chkSepetOnay")->text(), QStringLiteral("Tümünü Seç"));
        QCOMPARE(sepetTablosu(f.kf), once);
    }

    // Every shown caption fits its column, whatever width the column was
    // declared with ("Fabrika Stok" was cut at 60), also after a column is shown later.
    void noHeaderCaptionIsCut() {
        SepetFrame f;
        f.goster();
        // A column that starts hidden is shown first, so the check also covers columns shown after
        // the sheet was laid out.
        f.grid()->column(QStringLiteral("Grdv_Spt_Bakiye"))->setVisible(true);
        QHeaderView* h = f.grid()->header();
        QVERIFY(!h->isSectionHidden(f.grid()->column(QStringLiteral("grdSepetViewFabrikaStok"))->logicalIndex()));
        QStringList kesik;
        // A visible section narrower than its size hint has its caption cut.
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(i) && h->sectionSize(i) < h->sectionSizeHint(i))
                kesik << h->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(kesik, QStringList());
    }

    // A large total is shown whole in a narrow window (at 125 % on a 1366
    // screen the fields lost their first digits and read as other amounts).
    void largeTotalsAreShownWhole() {
        SepetFrame f;
        // 90000 units of A push the totals into tens of millions.
        satirEkle(f.kf, QStringLiteral("TB01"), A, 90000, bayi1, 1);
        // The delivery-place group is made visible so that it takes space from the total fields in
        // the narrow window.
        f.w<TRadioGroup>("rdoSevkiyatYeri")->setVisible(true);
        f.main->resize(900, 700);
        f.main->show();
        f.goster();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        QStringList kesik;
        for (const char* alan : {"numBrutTutar", "numIskonto", "numAraToplam", "numKDV", "numGenelToplam"}) {
            auto* e = f.w<QLineEdit>(alan);
            QVERIFY2(e->text().size() >= 12, qPrintable(e->text()));  // tens of millions
            // The text is cut when its width exceeds the field's content width minus a 4 px
            // margin.
            if (e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width() - 4)
                kesik << QLatin1String(alan);
        }
        QCOMPARE(kesik, QStringList());
    }

    // The fields show the outputs; the general total is the sum of the rows.
    void totalsAndFootersFollowTheRows() {
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 3, bayi1, 1);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 7, plasiyer, 1, 2.5);
        satirEkle(f.kf, QStringLiteral("TB01"), C, 2, bayi2, 0, 0, 555.55);  // not ticked: not in the totals
        f.goster();
        const auto r = f.grid()->result();
        QCOMPARE(r->rowCount(), 3);
        qint64 brut = 0, net = 0, kdvli = 0;
        // Only ticked rows are summed, in kuruş, as the fields are expected to do.
        for (int i = 0; i < r->rowCount(); ++i) {
            if (r->at(i, r->columnIndex(QStringLiteral("sp_onay"))).toInt() != 1)
                continue;
            brut += kurus(r->at(i, r->columnIndex(QStringLiteral("BRUTTOPLAM"))));
            net += kurus(r->at(i, r->columnIndex(QStringLiteral("NETTOPLAM"))));
            kdvli += kurus(r->at(i, r->columnIndex(QStringLiteral("KDVLINETTOPLAM"))));
        }
        QCOMPARE(f.w<QLineEdit>("numBrutTutar")->text(), tutar(brut / 100.0));
        QCOMPARE(f.w<QLineEdit>("numIskonto")->text(), tutar((brut - net) / 100.0));
        QCOMPARE(f.w<QLineEdit>("numAraToplam")->text(), tutar(net / 100.0));
        QCOMPARE(f.w<QLineEdit>("numKDV")->text(), tutar((kdvli - net) / 100.0));
        QCOMPARE(f.w<QLineEdit>("numGenelToplam")->text(), tutar(kdvli / 100.0));
        // The row-discount total field stays hidden in this sheet.
        QVERIFY(!f.w<QLineEdit>("numSatirIskTutar")->isVisibleTo(f.sayfa));
        // The stock code footer counts all three rows, unticked ones included.
        QCOMPARE(f.grid()->footerText(QStringLiteral("stok_kodu")), QStringLiteral("3"));
        // The quantity footer holds 3 + 7 + 2 = 12.
        QVERIFY(f.grid()->footerText(QStringLiteral("miktar")).contains(QStringLiteral("12")));
    }

    // A campaign row is white; a colour row takes the distributor's colour,
    // also when it is a campaign row as well; other rows keep the grid's.
    void rowColoursOfCampaignAndColourRows() {
        SepetFrame f;
        // Colour 2 is set before the sheet opens, so the grid paints with it.
        f.props.Renk2 = settings::windowsRenk(10, 200, 30);
        for (const QString& k : {A, B, E})
            satirEkle(f.kf, QStringLiteral("TB01"), k, 1, bayi1);
        f.goster();
        // Finds the product's row in the result, maps it to its view row and reads the background
        // of column 1; it returns an invalid colour when the product is missing or the row has no
        // background of its own.
        const auto arka = [&f](const QString& kod) {
            const auto r = f.grid()->result();
            for (int i = 0; i < r->rowCount(); ++i)
                if (r->at(i, r->columnIndex(QStringLiteral("stok_kodu"))).toString() == kod)
                    return f.grid()
                        ->model()
                        ->data(f.grid()->model()->index(f.grid()->model()->viewRow(i), 1), Qt::BackgroundRole)
                        .value<QColor>();
            return QColor();
        };
        QCOMPARE(arka(A), QColor(Qt::white));   // percentage campaign
        QCOMPARE(arka(E), QColor(10, 200, 30)); // net-price campaign with colour 2
        // B is neither kind of row, so it takes no background of its own.
        QVERIFY(!arka(B).isValid());
    }

    // The stock-state hint: a customer reads the state's text, a
    // representative the product's open purchase and customer orders.
    void stockStateHintByUserKind() {
        // The same row is looked at once as the dealer and once as the representative.
        for (const bool plasiyerMi : {false, true}) {
            SepetFrame f(plasiyerMi ? plasiyer : bayi1);
            satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1);  // an incoming order line is open for B
            f.goster();
            QCOMPARE(f.grid()->rowCount(), 1);
            const GridColumn* c = f.grid()->column(QStringLiteral("grdv_Spt_stokdurum"));
            const QString h =
                f.grid()->model()->data(f.grid()->model()->index(0, c->logicalIndex()), Qt::ToolTipRole).toString();
            if (plasiyerMi)
                QVERIFY2(h.startsWith(QStringLiteral("Siparis Tarihi:")) && h.contains(QStringLiteral(" 30 Adet\r")),
                         qPrintable(h));
            else
                QCOMPARE(h, QStringLiteral("Stok Tedarik Sürecinde"));
        }
    }

    // "Tümünü Seç" in each scope: only the user's rows on this terminal, or
    // the whole basket; the caption tells what the next click does.
    void selectAllFollowsTheScope_data() {
        QTest::addColumn<int>("kapsam");
        QTest::addColumn<QStringList>("kalanSecili");
        // In the user scope only the dealer's terminal-1 rows A and D change, so B and C keep
        // their ticks.
        QTest::newRow("Kullanıcı Sepeti") << 0 << sirali({B, C});
        QTest::newRow("Tüm Sepet") << 1 << QStringList();
    }
    void selectAllFollowsTheScope() {
        QFETCH(int, kapsam);
        SepetFrame f;
        // Every row starts ticked.
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1, 1);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi2, 1);
        satirEkle(f.kf, QStringLiteral("TB01"), C, 1, plasiyer, 1);
        satirEkle(f.kf, QStringLiteral("TB01"), D, 1, bayi1, 1);
        f.goster();
        // The sheet opens in the whole-basket scope, so only the user-scope row switches scope.
        if (kapsam == 0)
            f.kapsamSec(0);
        QCheckBox* chk = f.w<QCheckBox>("chkSepetOnay");
        // The first click clears the ticks in the scope; the second ticks every row again,
        // including those outside the user scope.
        chk->click();
        QCOMPARE(chk->text(), QStringLiteral("Tümünü Boşalt"));
        QTEST(f.secililer(), "kalanSecili");
        chk->click();
        QCOMPARE(chk->text(), QStringLiteral("Tümünü Seç"));
        QCOMPARE(f.secililer(), sirali({A, B, C, D}));
        QVERIFY(f.msg.questions.isEmpty());
    }

    void tickIsWrittenWhenTheFocusMovesOnOrTheSheetIsLeft_data() {
        QTest::addColumn<bool>("sayfadanCik");
        QTest::newRow("focus moves to another row") << false;
        QTest::newRow("another sheet shown") << true;
    }
    void tickIsWrittenWhenTheFocusMovesOnOrTheSheetIsLeft() {
        QFETCH(bool, sayfadanCik);
        SepetFrame f;
        const qint64 a = satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1, 0);
        const qint64 b = satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1, 0);
        // The window is shown only in the case that leaves the sheet, where switching sheets needs
        // a live window.
        if (sayfadanCik)
            f.main->show();
        f.goster();
        GridModel* m = f.grid()->model();
        const int onay = f.grid()->column(QStringLiteral("grdv_spt_onay"))->logicalIndex();
        f.grid()->setFocusedRow(f.satir(a));
        // The tick is set through the model's check-state role, as a click on the box would set
        // it.
        QVERIFY(m->setData(m->index(f.satir(a), onay), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(f.secililer(), QStringList()); // not yet posted
        if (sayfadanCik) {
            // Showing another sheet writes the pending tick at once.
            f.main->showSheet(QStringLiteral("tabArama"));
            QCOMPARE(f.secililer(), QStringList{A});
            return;
        }
        // Moving the focus writes the tick; QTRY_COMPARE waits while the write and the reopen
        // finish in the event loop.
        f.grid()->setFocusedRow(f.satir(b));
        QTRY_COMPARE(f.secililer(), QStringList{A});
        // After the reopen the focus is still on the row it was moved to.
        QCOMPARE(f.odaktakiAnahtar(), b);
        // The reopened result shows the written tick on A.
        QCOMPARE(f.grid()
                     ->result()
                     ->at(f.satir(a), f.grid()->result()->columnIndex(QStringLiteral("sp_onay")))
                     .toInt(),
                 1);
    }

    // Ticking one row after another with the mouse: the press on the second
    // row moves the focus (which writes the first tick and reopens the rows)
    // before its release ticks it; both ticks must arrive.
    void tickingRowsOneAfterAnotherWithTheMouse() {
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1, 0);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1, 0);
        f.main->show();
        f.goster();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        GridTreeView* v = f.grid()->tableView();
        const int onay = f.grid()->column(QStringLiteral("grdv_spt_onay"))->logicalIndex();
        // The centre of the tick box in a given view row.
        const auto hucre = [&](int viewRow) {
            return v->visualRect(f.grid()->model()->index(viewRow, onay)).center();
        };
        for (int row : {0, 1}) {
            // Press and release are sent separately, with the event loop run after each, so that
            // the focus change caused by the press is handled before the release ticks.
            QTest::mousePress(v->viewport(), Qt::LeftButton, {}, hucre(row));
            QCoreApplication::processEvents(); // the events of a real click arrive one by one
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, hucre(row));
            QCoreApplication::processEvents();
        }
        f.main->showSheet(QStringLiteral("tabArama")); // leaving the sheet writes what is left
        // Both rows must be ticked in the table, so neither tick was lost to the reopen between
        // them.
        QTRY_COMPARE(f.secililer(), sirali({A, B}));
    }

    // A double-click on another row right after a tick opens the add dialog
    // for that row, and the tick is written.
    void doubleClickRightAfterATick() {
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1, 0);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1, 0);
        f.main->show();
        f.goster();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
        GridTreeView* v = f.grid()->tableView();
        const auto hucre = [&](int viewRow, const char* kolon) {
            const int c = f.grid()->column(QLatin1String(kolon))->logicalIndex();
            return v->visualRect(f.grid()->model()->index(viewRow, c)).center();
        };
        // The tick box of the first row and the stock code cell of the second.
        const QPoint kutu = hucre(0, "grdv_spt_onay"), kod = hucre(1, "grdv_Spt_StokKodu");
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, kutu);
        QCoreApplication::processEvents();
        // A real double-click delivers a press and a release before the double-click event, so
        // they are sent first.
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, kod);
        QCoreApplication::processEvents();
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, kod);
        QCoreApplication::processEvents();
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, kod);
        QCoreApplication::processEvents();
        // Exactly one hand-over, for B and from the basket; the tick on A must not trigger
        // another.
        QTRY_COMPARE(f.cagrilar, QStringList{u"ekle:" + B + u"|sepet"});
        QCOMPARE(f.secililer(), QStringList{A});
    }

    // After a change the focused row is found again by its key, also when
    // rows before it are gone.
    void focusStaysOnTheSameRow_data() {
        QTest::addColumn<int>("degisiklik");
        QTest::newRow("select all") << 0;
        QTest::newRow("a row before it deleted") << 1;
        QTest::newRow("scope changed to the user's rows") << 2;
    }
    void focusStaysOnTheSameRow() {
        QFETCH(int, degisiklik);
        SepetFrame f;
        // A is the representative's row, so it drops out of the user scope and the row before C
        // changes.
        const qint64 a = satirEkle(f.kf, QStringLiteral("TB01"), A, 1, plasiyer);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1);
        const qint64 c = satirEkle(f.kf, QStringLiteral("TB01"), C, 1, bayi1);
        satirEkle(f.kf, QStringLiteral("TB01"), D, 1, bayi1);
        f.goster();
        f.grid()->setFocusedRow(f.satir(c));
        // C is the third row: A, B, C, D.
        QCOMPARE(f.satir(c), 2);
        switch (degisiklik) {
        case 0:
            f.w<QCheckBox>("chkSepetOnay")->click();
            break;
        case 1:
            // A is deleted through the sheet with the question answered yes, which moves C up to
            // index 1.
            f.grid()->setFocusedRow(f.satir(a));
            f.msg.answer(true);
            f.eylem("SattrSil1")->trigger();
            f.grid()->setFocusedRow(f.satir(c));
            QCOMPARE(f.satir(c), 1);
            // B is deleted behind the sheet's back and the sheet reopened, so C moves up again;
            // the focus must follow its key, not its old index.
            f.kf.sql(QStringLiteral("DELETE FROM tb_sepet WHERE stok_kodu = :K"), {{QStringLiteral("K"), B}});
            f.sayfa->actSepetOpenExecute();
            break;
        case 2:
            // The user scope hides A, which comes before C.
            f.kapsamSec(0);
            break;
        }
        QVERIFY(f.satir(c) >= 0);
        QCOMPARE(f.odaktakiAnahtar(), c);
    }

    void rowDeletionAsksFirst() {
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1);
        const qint64 b = satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi1);
        f.goster();
        f.grid()->setFocusedRow(f.satir(b));
        // When the answer is no, the row stays in the grid and in the table.
        f.msg.answer(false);
        f.eylem("SattrSil1")->trigger();
        QCOMPARE(f.msg.questions, QStringList{QStringLiteral("Satır silinecek eminmisiniz...")});
        QCOMPARE(f.grid()->rowCount(), 2);
        f.msg.answer(true);
        f.eylem("SattrSil1")->trigger();
        QCOMPARE(f.grid()->rowCount(), 1);
        QCOMPARE(sepetTablosu(f.kf), QStringList{QStringLiteral("TB01|%1|1|0").arg(A)});
    }

    void basketDeletionFollowsTheScope_data() {
        QTest::addColumn<int>("kapsam");
        QTest::addColumn<QStringList>("kalan");
        // In the user scope only A, written by the dealer on terminal 1, is deleted; B from
        // terminal 2 and the representative's C remain.
        QTest::newRow("Kullanıcı Sepeti") << 0 << sirali({B, C});
        QTest::newRow("Tüm Sepet") << 1 << QStringList();
    }
    void basketDeletionFollowsTheScope() {
        QFETCH(int, kapsam);
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1);
        satirEkle(f.kf, QStringLiteral("TB01"), B, 1, bayi2);
        satirEkle(f.kf, QStringLiteral("TB01"), C, 1, plasiyer);
        f.goster();
        f.kapsamSec(kapsam);
        f.msg.answer(true);
        f.w<QPushButton>("btnSepetSil")->click();
        QCOMPARE(f.msg.questions, QStringList{QStringLiteral("Sepet silinecektir,Eminmisiniz?")});
        QStringList kalan;
        for (const QVariant& v :
             sutun(f.kf.db().execute(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE "
                                                    "cari_kodu = 'TB01' ORDER BY stok_kodu"),
                                     {}),
                   QStringLiteral("stok_kodu")))
            kalan << v.toString();
        QTEST(kalan, "kalan");
        // In both scopes the grid is empty afterwards, because it showed only the rows in the
        // scope.
        QCOMPARE(f.grid()->rowCount(), 0); // what the scope showed is gone
    }

    // A double-click opens the add dialog for the row, except on an
    // equivalents count or a picture, whose windows are not wired here.
    void doubleClickHandsOverTheRow_data() {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QStringList>("cagrilar");
        // Double-clicking ordinary cells hands the row to the add dialog with "sepet" as the
        // source.
        QTest::newRow("stock code") << "grdv_Spt_StokKodu" << QStringList{u"ekle:" + A + u"|sepet"};
        QTest::newRow("quantity") << "Grdv_Spt_Miktar" << QStringList{u"ekle:" + A + u"|sepet"};
        // No hand-over from these columns, although A has equivalents and a picture, as checked
        // before the double-click.
        QTest::newRow("equivalents count") << "grdv_spt_Muadil" << QStringList();
        QTest::newRow("picture") << "grdSepetViewResim" << QStringList();
    }
    void doubleClickHandsOverTheRow() {
        QFETCH(QString, kolon);
        SepetFrame f;
        const qint64 a = satirEkle(f.kf, QStringLiteral("TB01"), A, 1, bayi1);
        f.goster();
        // A must have equivalents and a picture; otherwise the two empty cases would pass for the
        // wrong reason.
        QVERIFY(f.grid()
                    ->result()
                    ->at(f.satir(a), f.grid()->result()->columnIndex(QStringLiteral("muadil")))
                    .toInt() > 0);
        QCOMPARE(f.grid()
                     ->result()
                     ->at(f.satir(a), f.grid()->result()->columnIndex(QStringLiteral("IMG")))
                     .toString(),
                 QStringLiteral("1"));
        // The grid's signal is emitted directly with the row index from the result and the named
        // column.
        Q_EMIT f.grid()->cellDoubleClicked(f.satir(a), f.grid()->column(kolon));
        QTEST(f.cagrilar, "cagrilar");
    }

    void transferOpensOnlyForABasketWithRows() {
        SepetFrame f(plasiyer);
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, plasiyer, 1);
        f.goster();
        // The transfer action is visible to a representative.
        QVERIFY(f.eylem("mmSeciliurunleriFarkliCariyeaktar")->isVisible());
        f.kapsamSec(0);
        f.eylem("mmSeciliurunleriFarkliCariyeaktar")->trigger();
        // The user scope arrives as 0 in the recorded transfer.
        QCOMPARE(f.cagrilar, QStringList{QStringLiteral("aktar:TB01|0")});
    }

    void transferDialogRefusesTheSameCustomerAndMergesRows() {
        KatalogFixture kf;
        satirEkle(kf, QStringLiteral("TB02"), A, 2, bayi1);
        satirEkle(kf, QStringLiteral("TB01"), A, 3, plasiyer, 1);
        satirEkle(kf, QStringLiteral("TB01"), C, 1, plasiyer, 0);
        ScriptedMessenger msg;
        sepet::SepetSorgulari s(kf.db());
        const TProgramUser u = kullanici(plasiyer);
        // The dialog is built with the basket queries, the session and the current customer's code
        // and name.
        TfrmSepetCariDegistirme dlg(s, u, QStringLiteral("TB01"), QStringLiteral("TEST BAYİ"), true);
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("txtCariKod"))->text(), QStringLiteral("TB01"));
        auto* kod = dlg.findChild<QLineEdit*>(QStringLiteral("txtyeniCariKod"));
        auto* evet = dlg.findChild<QPushButton*>(QStringLiteral("btnEvet"));
        const QStringList once = sepetTablosu(kf);
        // The same code, an empty code, and the same code in lower case with spaces around it are
        // each refused with the same message and without a question.
        for (const char* ayni : {"TB01", "", " tb01 "}) {
            kod->setText(QLatin1String(ayni));
            evet->click();
        }
        QCOMPARE(msg.texts(), QStringList(3, QStringLiteral("Yeni cari Kod girmelisiniz.")));
        QVERIFY(msg.questions.isEmpty());
        QCOMPARE(sepetTablosu(kf), once);

        kod->setText(QStringLiteral("TB02"));
        // Leaving the code field looks up the new customer's name.
        dlg.txtyeniCariKodExit();
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("txtyeniCariisim"))->text(),
                 QStringLiteral("DÜZ BAYİ"));
        msg.answer(true);
        evet->click();
        QCOMPARE(msg.questions,
                 QStringList{QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")});
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // A's ticked 3 merges into TB02's 2 to make 5 with the target's tick, and the unticked C
        // stays with TB01.
        QCOMPARE(sepetTablosu(kf),
                 (QStringList{QStringLiteral("TB01|%1|1|0").arg(C), QStringLiteral("TB02|%1|5|0").arg(A)}));
    }

    void transferDialogLeavesAnUnknownCodeUnnamed() {
        KatalogFixture kf;
        ScriptedMessenger msg;
        sepet::SepetSorgulari s(kf.db());
        const TProgramUser u = kullanici(plasiyer);
        TfrmSepetCariDegistirme dlg(s, u, QStringLiteral("TB01"), QString(), true);
        auto* isim = dlg.findChild<QLineEdit*>(QStringLiteral("txtyeniCariisim"));
        // A name is left in the field beforehand, so the test can see that the lookup of an
        // unknown code clears it.
        isim->setText(QStringLiteral("eski"));
        dlg.findChild<QLineEdit*>(QStringLiteral("txtyeniCariKod"))->setText(QStringLiteral("YOK-1"));
        dlg.txtyeniCariKodExit();
        QVERIFY(isim->text().isEmpty());
        // An unknown code is not reported; the name is only cleared.
        QVERIFY(msg.messages.isEmpty());
    }

    void basketCheckForTheCloseQuestionLooksAtTheWholeBasket() {
        SepetFrame f;
        satirEkle(f.kf, QStringLiteral("TB01"), A, 1, plasiyer);
        f.goster();
        f.kapsamSec(0);
        // The user scope shows nothing, because the only row is the representative's.
        QCOMPARE(f.grid()->rowCount(), 0); // none of the dealer's own
        // The close check looks at the whole basket, and switches the sheet to the whole-basket
        // scope, which then shows the row.
        QVERIFY(f.sayfa->SepetDoluMu());
        QCOMPARE(f.w<TRadioGroup>("rdoSepet")->itemIndex(), 1);
        QCOMPARE(f.grid()->rowCount(), 1);
        f.kf.sql(QStringLiteral("DELETE FROM tb_sepet"));
        QVERIFY(!f.sayfa->SepetDoluMu());
    }

    // The jumps to another open basket: the lookup of the user's kind, then
    // the chosen customer loaded and the basket shown.
    void jumpToAnotherOpenBasket_data() {
        // tip is the user type: 0 for a customer, 1 for a representative, 2 for staff, as the row
        // names give them.
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QStringList>("cagrilar");
        const QStringList pls{QStringLiteral("rehber:%1").arg(int(rbPlsAcikSepet)),
                              QStringLiteral("musteri:TB02")};
        QTest::newRow("representative, own open baskets") << 1 << "ackSepetSecim" << pls;
        QTest::newRow("representative, customers' open baskets")
            << 1 << "ackMusteriSepetSecim"
            << QStringList{QStringLiteral("rehber:%1").arg(int(rbMusteriAcikSepet)),
                           QStringLiteral("musteri:TB02")};
        QTest::newRow("staff, every open basket")
            << 2 << "ackTumSepetSecim"
            << QStringList{QStringLiteral("rehber:%1").arg(int(rbTumAcikSepet)),
                           QStringLiteral("musteri:TB02")};
        QTest::newRow("customer may not") << 0 << "ackSepetSecim" << QStringList();
        QTest::newRow("staff may not use the representative's") << 2 << "ackSepetSecim" << QStringList();
    }
    void jumpToAnotherOpenBasket() {
        QFETCH(int, tip);
        QFETCH(QString, eylem);
        SepetFrame f(tip == 0 ? bayi1 : plasiyer);
        // The user type and the representative's customer restriction are set after the frame
        // opens; the actions must read them when triggered.
        f.user.KullaniciTipi = tip;
        f.user.PlasiyerCariKisit = {QStringLiteral(" AND PLASIYER_KODU='P01'")};
        satirEkle(f.kf, QStringLiteral("TB02"), B, 1, plasiyer);
        f.rehberCevabi = QStringLiteral("TB02");
        // The basket sheet is not shown beforehand; the jump itself must show it.
        f.main->action(eylem)->trigger();
        QTEST(f.cagrilar, "cagrilar");
        // Refused jumps make no hand-over and stop here.
        if (f.cagrilar.isEmpty())
            return;
        QCOMPARE(f.main->workArea()->currentWidget(), static_cast<QWidget*>(f.sayfa));
        QCOMPARE(f.grid()->rowCount(), 1); // TB02's basket
        if (eylem == QLatin1String("ackSepetSecim")) {
            // The user's code travels as a parameter, not pasted into the text.
            QCOMPARE(f.sonKisitlar.size(), 1);
            QCOMPARE(f.sonKisitlar[0].sql, QStringLiteral("and plasiyer_kodu="));
            QCOMPARE(f.sonKisitlar[0].parametre.value_or(QVariant()).toString(), QStringLiteral("P01"));
        }
    }

    void pasteFromTheClipboardHandsOverAndReopens() {
        SepetFrame f;
        QAction* a = f.eylem("mnPanodanSepeteEkle");
        // The action's caption and shortcut are checked before the sheet is shown.
        QCOMPARE(a->text(), QStringLiteral("Panodan Sepete Ekle"));
        QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
        f.goster();
        int cagri = 0;
        // The paste callback is replaced after the sheet opens; it counts its calls and inserts a
        // row for D.
        f.sayfa->baglam().panodanSepeteEkle = [&] {
            ++cagri;
            satirEkle(f.kf, QStringLiteral("TB01"), D, 4, bayi1);
        };
        a->trigger();
        // A single trigger calls the callback once and reopens the grid, which then shows the new
        // row.
        QCOMPARE(cagri, 1);
        QCOMPARE(f.grid()->rowCount(), 1);
    }

    void orderLineUpdateWritesOrReportsFailure_data() {
        QTest::addColumn<bool>("varOlan");
        QTest::newRow("existing line") << true;
        QTest::newRow("line gone meanwhile") << false;
    }
    void orderLineUpdateWritesOrReportsFailure() {
        QFETCH(bool, varOlan);
        KatalogFixture kf;
        // An order line with quantity 3 and first discount 10, found by its key below.
        kf.sql(QStringLiteral(
                   "INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, brutfiyat, ISK1) "
                   "VALUES (100001, 'TB01', :K, 3, 500, 10)"),
               {{QStringLiteral("K"), A}});
        const qint64 key =
            kf.t().scalar(QStringLiteral("SELECT MAX(inckeyno) FROM tb_siparisdetay")).toLongLong();
        ScriptedMessenger msg;
        TfrmSepetStokGuncel dlg(kf.db());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Stok Güncelleme"));
        // key + 100 is a key with no order line, which stands for a line deleted in the meantime.
        dlg.fIncKeyNo = varOlan ? key : key + 100;
        dlg.setUrun(A, QStringLiteral("ŞANZIMAN TAKOZU"), 500, 50, 12);
        dlg.setMiktar(3);
        dlg.setIskonto(1, 10);
        // The user changes the quantity to 8 and the second discount to 5 before pressing update.
        dlg.findChild<QSpinBox*>(QStringLiteral("numMiktar"))->setValue(8);
        dlg.findChild<QSpinBox*>(QStringLiteral("numISK2"))->setValue(5);
        dlg.findChild<QPushButton*>(QStringLiteral("btnGuncelle"))->click();
        // In both cases the line with the real key is read back, to see whether it changed.
        const db::ResultSet r = kf.db().execute(
            QStringLiteral("SELECT miktar, ISK1, ISK2 FROM tb_siparisdetay WHERE inckeyno = :K"),
            {{QStringLiteral("K"), db::ParamType::Integer, db::ParamDir::Input, key}});
        if (varOlan) {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(msg.messages.isEmpty());
            QCOMPARE(r.at(0, 0).toDouble(), 8.0);
            // The first discount keeps the 10 it was loaded with.
            QCOMPARE(r.at(0, 1).toDouble(), 10.0);
            QCOMPARE(r.at(0, 2).toDouble(), 5.0);
        } else {
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(msg.texts(), QStringList{QStringLiteral("İşlem Tamamlanamadı..")});
            // When the update fails, the message is shown, the dialog is rejected and the real
            // line still has quantity 3.
            QCOMPARE(r.at(0, 0).toDouble(), 3.0);
        }
    }
};

PS_TEST(SepetSayfasiTest)
#include "sepetsayfasi_test.moc"
