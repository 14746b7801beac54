/*
 * Tests the orders sheet: the pending and approved order grids, memo cells, and putting a past
 * order back into the basket. It also tests the balance grid between two dates and at startup, and
 * the two balance windows. Pencere opens the main window with the sheet over the catalogue fixture
 * for customer TB01, optionally as representative P01, with the two hand-overs to other features
 * recorded. Tests seed rows with fixture helpers or SQL, switch sub-pages with sayfayaGec, and
 * compare grid cells, footers, recorded hand-overs and messages.
 */
#include "app/core/grid/displayformat.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "ordering/core/sepet/sepetsorgulari.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "ordering/ui/siparistakip/tfrmmusterisiparis.h"
#include "ordering/ui/siparistakip/tfrmsiparissayfasi.h"
#include "tests/siparistakip/siparistakipfixture.h"
#include "tests/support/sayfapenceresi.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace takiptest;
using namespace fixturestok;

namespace {

// Converts an amount to whole cents with rounding, so sums compare exactly instead of as doubles;
// for example, 7.5 gives 750.
qint64 kurus(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

// The main window with the orders sheet for TB01 (a customer user, or its
// representative P01) over the catalogue fixture.
struct Pencere : KatalogVerisi, SayfaPenceresi<TfrmSiparisSayfasi> {
    QStringList bakiyeler;  // what the balance-to-basket hand-over received
    QStringList muadiller;  // what the equivalents hand-over received

    // The user is set before ac() so the sheet opens for it. The representative variant changes
    // plasiyermi and the code written into the basket rows.
    explicit Pencere(bool plasiyer = false) : SayfaPenceresi(kf.t().path()) {
        user.CariKodu = QStringLiteral("TB01");
        user.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        user.PlasiyerKodu = plasiyer ? QStringLiteral("P01") : QString();
        user.TerninalNo = 1;
        flags.girisYapildi = true;
        sayfaTanimla(QStringLiteral("tabSiparis"), [this](TfrmSiparisSayfasi::Baglam& b, TfrmListeMain&) {
            b.bakiyeSepeteEkle = [this](const db::DataSet& q) {
                // Records FISNO|stok_kodu|KALANMIK, with the number written by QString::number, so
                // 8.0 becomes 8.
                bakiyeler << q.fieldByName(QStringLiteral("FISNO")).asString() + u'|' +
                                 q.fieldByName(QStringLiteral("stok_kodu")).asString() + u'|' +
                                 QString::number(q.fieldByName(QStringLiteral("KALANMIK")).asFloat());
            };
            b.muadilSiparis = [this](const QString& kod) { muadiller << kod; };
        });
        ac();
        main->resize(1200, 800);
        main->show();
    }

    void sayfayaGec(const char* ad) {
        auto* pgc = sayfa->subPageControl();
        // The sub-page is chosen before the sheet is shown. Events are then processed so the
        // page's show handlers can load their grids.
        pgc->setCurrentWidget(pgc->findChild<QWidget*>(QLatin1String(ad)));
        main->showSheet(QStringLiteral("tabSiparis"));
        QApplication::processEvents();
    }
    void tetikle(const char* eylem) { sayfa->findChild<QAction*>(QLatin1String(eylem))->trigger(); }
};

// The text a grid cell shows, by row and field.
QString hucre(GridView* g, int row, const QString& field) {
    // Uses the column's logical index, and row is a view row.
    return g->model()->index(row, g->columnByField(field)->logicalIndex()).data().toString();
}

} // namespace

class SiparisSayfasiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sentOrderAppearsOnThePendingPageWithTheBasketTotals() {
        Pencere p;
        // Three basket rows for TB01: A and C ticked (sp_onay 1), E unticked, with a 7.5 discount
        // on C. Only the ticked rows become order lines.
        p.kf.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                "terminal_no, kayit_id, sp_onay, cep_isk) VALUES ('TB01', :A, 2, 'H', '', 1, 'TB01', 1, 0), "
                                "('TB01', :C, 3, 'H', '', 1, 'TB01', 1, 7.5), ('TB01', :E, 1, 'H', '', 1, 'TB01', 0, 0)"),
                 {{QStringLiteral("A"), A}, {QStringLiteral("C"), C}, {QStringLiteral("E"), E}});
        p.sayfayaGec("tab_bekleyensiparistakibi");
        GridView* g = p.sayfa->bekleyenGrid();
        QCOMPARE(g->rowCount(), 0);

        // The expected totals come from the basket queries over the same rows, read before the
        // order is saved.
        sepet::SepetSorgulari sepet(p.dm.dbSirket);
        sepet.ac(sepet::SepetKapsami::kullanicidan(p.user, true));
        const sepet::SepetToplamlari toplam = sepet.toplamlar();
        QVERIFY(toplam.genelToplam() > 0);
        siparis::SiparisBasligi b;
        b.cariKodu = QStringLiteral("TB01");
        b.plasiyermi = QStringLiteral("H");
        b.terminalNo = 1;
        b.siparisNot = QStringLiteral("Kargo ile\nöğleden önce");
        b.gonderimAnahtari = QStringLiteral("takip-1");
        const qint64 no = siparis::SiparisKaydet(p.dm.dbSirket, b);

        // The page does not refresh by itself after the save, so its show handler is called again.
        p.sayfa->tab_bekleyensiparistakibiShow();
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(hucre(g, 0, QStringLiteral("siparis_no")), QString::number(no));
        QCOMPARE(hucre(g, 0, QStringLiteral("genel_toplam")),
                 DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(toplam.genelToplam()));
        // Compared in cents, so the grid value and the totals match without float noise.
        QCOMPARE(kurus(g->focusedValue(QStringLiteral("genel_toplam"))), kurus(toplam.genelToplam()));
        QCOMPARE(hucre(g, 0, QStringLiteral("siparis_not")), QStringLiteral("Kargo ile"));  // the memo's first line

        g->expandRow(0);
        GridView* satirlar = g->openDetail(0);
        QVERIFY(satirlar);
        // Two lines: the unticked E is not part of the order.
        QCOMPARE(satirlar->rowCount(), 2);  // the ticked rows only
        QStringList kodlar;
        qint64 net = 0, kdvli = 0;
        const db::ResultSet& r = *satirlar->result();
        for (int row : satirlar->rowsInViewOrder()) {
            kodlar << GridRow(r, row).value(QStringLiteral("stok_kodu")).toString();
            net += kurus(GridRow(r, row).value(QStringLiteral("nettutar")));
            kdvli += kurus(GridRow(r, row).value(QStringLiteral("kdvnettutar")));
        }
        QCOMPARE(kodlar, (QStringList{A, C}));
        // The line net amounts must add up to the subtotal, and the VAT-inclusive amounts to the
        // grand total, all in cents.
        QCOMPARE(net, kurus(toplam.araToplam()));
        QCOMPARE(kdvli, kurus(toplam.genelToplam()));
        QVERIFY(p.msg.messages.isEmpty());
    }

    void memoCellOpensTheWholeText() {
        Pencere p;
        const QString not_ = QStringLiteral("Fatura adresi değişti.\nYeni adrese kesiniz.");
        // Order 101 is approved (E) and has a two-line memo. The grid cell shows the memo, and a
        // double click opens the whole text read-only.
        siparisEkle(p.kf, {101, QStringLiteral("TB01"), QStringLiteral("E"), not_, QStringLiteral("SIP1"),
                           QStringLiteral("Aktarıldı, iyi günler.")});
        p.sayfayaGec("tab_onaylanmissiparistakibi");
        GridView* g = p.sayfa->onaylanmisGrid();
        QCOMPARE(g->rowCount(), 1);
        QTreeView* v = g->tableView();
        const QRect r = v->visualRect(g->model()->index(0, g->columnByField(QStringLiteral("siparis_not"))->logicalIndex()));
        // The first click makes the cell current; the double click then opens the memo.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
        auto* memo = g->findChild<QPlainTextEdit*>(QStringLiteral("mmMemo"));
        QVERIFY(memo);
        QCOMPARE(memo->toPlainText(), not_);
        QVERIFY(memo->isReadOnly());
    }

    void orderBackIntoTheBasket_data() {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<QStringList>("sepet");
        // Basket rows read code|quantity|plasiyermi|plasiyer code|last field. The existing 2 of A
        // becomes 5 by adding order 110's 3, and C is added with 2. Answering no leaves only the
        // original A row.
        const QString c = C + QStringLiteral("|2.0|");
        const QString a = A + QStringLiteral("|5.0|H||TB01");
        QTest::newRow("customer") << false << true << QStringList{c + QStringLiteral("H||TB01"), a};
        QTest::newRow("representative") << true << true << QStringList{c + QStringLiteral("E|P01|P01"), a};
        QTest::newRow("answered no") << false << false << QStringList{A + QStringLiteral("|2.0|H||TB01")};
    }
    void orderBackIntoTheBasket() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, evet);
        QFETCH(QStringList, sepet);
        Pencere p(plasiyer);
        siparisEkle(p.kf, {110, QStringLiteral("TB01"), QStringLiteral("E")});
        satirEkle(p.kf, 110, 1, A, 3, 10);
        satirEkle(p.kf, 110, 2, C, 2, 10);
        siparisEkle(p.kf, {111, QStringLiteral("TB01"), QStringLiteral("E")});
        satirEkle(p.kf, 111, 1, D, 1, 10);
        p.kf.sql(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                "terminal_no, kayit_id) VALUES ('TB01', :A, 2, 'H', '', 1, 'TB01')"),
                 {{QStringLiteral("A"), A}});
        p.sayfayaGec("tab_onaylanmissiparistakibi");
        GridView* g = p.sayfa->onaylanmisGrid();
        QCOMPARE(g->rowCount(), 2);
        // Row 1 holds order 110 because the newer 111 is listed first.
        g->setFocusedRow(1);  // 110, below the newer 111
        QCOMPARE(g->focusedValue(QStringLiteral("siparis_no")).toLongLong(), qint64(110));

        // The next question gets this answer.
        p.msg.answer(evet);
        p.tetikle("mmOncekiSiparis");
        QCOMPARE(p.msg.questions, QStringList{QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")});
        QCOMPARE(takiptest::sepet(p.kf, QStringLiteral("TB01")), sepet);
        if (evet) {
            QCOMPARE(p.msg.texts(), QStringList{QStringLiteral("Siparişin tüm kalemleri sepete eklendi")});
            QCOMPARE(p.msg.messages.at(0).kind, int(uyOlumlu));
        } else {
            QVERIFY(p.msg.messages.isEmpty());
        }
    }

    void balancesBetweenTwoDates() {
        Pencere p;
        const QString tb01 = QStringLiteral("TB01");
        const QDateTime saat(QDate(2026, 1, 15), QTime(10, 0));
        // Three ERP lines: SF1 with 10 ordered and 4 delivered, SF2 on the range's last day, and
        // SF3 on the day after.
        erpSatiriEkle(p.kf, {QStringLiteral("SF1"), 1, tb01, A, 10, 4, saat});
        erpSatiriEkle(p.kf, {QStringLiteral("SF2"), 1, tb01, B, 8, 0, QDateTime(QDate(2026, 3, 31), QTime(15, 30))});
        erpSatiriEkle(p.kf, {QStringLiteral("SF3"), 1, tb01, D, 3, 0, QDateTime(QDate(2026, 4, 1), QTime(0, 0))});
        const QDate bugun = QDate::currentDate();
        // By default the range runs from the first day of last year to the last day of this year.
        QCOMPARE(p.sayfa->dtSipBas()->date(), QDate(bugun.year() - 1, 1, 1));
        QCOMPARE(p.sayfa->dtSipBit()->date(), QDate(bugun.year(), 12, 31));

        p.sayfa->dtSipBas()->setDate(QDate(2026, 1, 1));
        p.sayfa->dtSipBit()->setDate(QDate(2026, 3, 31));
        p.sayfayaGec("tab_bekleyensiparistakibi");
        GridView* g = p.sayfa->bakiyeGrid();
        // The balance grid stays empty until its own page is shown.
        QCOMPARE(g->rowCount(), 0);
        // Showing the page brings the balances of its dates; "Getir" again after a change.
        p.sayfayaGec("tab_SiparisBakiye");
        // SF2's afternoon time still falls in the range, but SF3 does not, giving two rows. The
        // focused first row shows 10 - 4 = 6 remaining.
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(hucre(g, 0, QStringLiteral("FISNO")), QStringLiteral("SF1"));
        QCOMPARE(hucre(g, 1, QStringLiteral("FISNO")), QStringLiteral("SF2"));
        QCOMPARE(g->focusedValue(QStringLiteral("KALANMIK")).toDouble(), 6.0);
        p.sayfa->dtSipBit()->setDate(QDate(2026, 12, 31));
        // A changed end date needs Getir to reload; SF3 then appears as well.
        QTest::mouseClick(p.sayfa->findChild<QPushButton*>(QStringLiteral("btnSiparisGetir")), Qt::LeftButton);
        QCOMPARE(g->rowCount(), 3);

        // A double-click on the equivalents marker opens the product's group.
        QTreeView* v = g->tableView();
        const QPoint muadil =
            v->visualRect(g->model()->index(0, g->columnByField(QStringLiteral("muadil"))->logicalIndex())).center();
        // The first click makes the cell current so that the double click reaches the muadil
        // marker.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, muadil);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, muadil);
        QCOMPARE(p.muadiller, QStringList{QStringLiteral("MGTEST1")});

        // The basket's menu item takes the focused balance.
        g->setFocusedRow(1);
        p.tetikle("SepeteekleSipariptalKayddaoluturur1");
        // Row 1 is SF2: product B with 8 remaining.
        QCOMPARE(p.bakiyeler, QStringList{QStringLiteral("SF2|") + B + QStringLiteral("|8")});
    }

    // The balances should open at startup only when the setting is on and at least one balance
    // exists.
    void startupOpensTheBalances_data() {
        QTest::addColumn<bool>("ayar");
        QTest::addColumn<bool>("bakiyeVar");
        QTest::newRow("on with balances") << true << true;
        QTest::newRow("on without balances") << true << false;
        QTest::newRow("off") << false << true;
    }
    void startupOpensTheBalances() {
        QFETCH(bool, ayar);
        QFETCH(bool, bakiyeVar);
        Pencere p;
        p.props.SiparisBakiyeGorunsun = ayar;
        if (bakiyeVar)
            erpSatiriEkle(p.kf, {QStringLiteral("SF1"), 1, QStringLiteral("TB01"), A, 10, 4, QDateTime::currentDateTime()});
        p.main->showSheet(QStringLiteral("tabSepet"));
        // Run while another sheet is in front, so switching to the orders sheet shows whether it
        // opened.
        p.sayfa->SiparisBakiyeBaslangic();
        const bool acildi = ayar && bakiyeVar;
        QCOMPARE(p.main->workArea()->currentWidget() == p.sayfa, acildi);
        QAction* btn = p.main->action(QStringLiteral("btnSiparis"));
        QCOMPARE(btn->isChecked(), acildi);
        // The balance grid is loaded only when the page opened.
        QCOMPARE(p.sayfa->bakiyeGrid()->rowCount(), ayar && bakiyeVar ? 1 : 0);
        if (acildi) {
            QCOMPARE(p.sayfa->subPageControl()->currentWidget()->objectName(), QStringLiteral("tab_SiparisBakiye"));
            // Leaving the sheet unchecks its toolbar action again.
            p.main->showSheet(QStringLiteral("tabSepet"));
            QVERIFY(!btn->isChecked());
        }
    }

    void balanceWindowsSumTheQuantities() {
        Pencere p;
        erpSatiriEkle(p.kf, {QStringLiteral("SF1"), 1, QStringLiteral("TB01"), A, 10, 4, QDateTime(QDate(2026, 1, 15), QTime(10, 0))});
        erpSatiriEkle(p.kf, {QStringLiteral("SF1"), 2, QStringLiteral("TB01"), C, 2.5, 0, QDateTime(QDate(2026, 1, 15), QTime(10, 0))});
        // TB02's line counts in the per-product window: 10 + 9 = 19 ordered, 4 + 2 = 6 delivered
        // and 13 remaining.
        erpSatiriEkle(p.kf, {QStringLiteral("SF7"), 1, QStringLiteral("TB02"), A, 9, 2, QDateTime(QDate(1999, 2, 1), QTime(10, 0))});

        TfrmMusteriSiparis stok(p.dm.dbSirket, p.main.get());
        stok.fStokKodu = A;
        stok.show();
        QCOMPARE(stok.windowTitle(), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
        QCOMPARE(stok.grid()->rowCount(), 2);
        QCOMPARE(stok.grid()->footerText(QStringLiteral("STHAR_GCMIK")), QStringLiteral("19"));
        QCOMPARE(stok.grid()->footerText(QStringLiteral("TESLIMMIK")), QStringLiteral("6"));
        QCOMPARE(stok.grid()->footerText(QStringLiteral("KALANMIK")), QStringLiteral("13"));

        // The per-customer window lists TB01's two lines from any date. They remain 6 + 2.5 = 8.5,
        // shown with a decimal comma.
        TfrmMusteriSiparisCari cari(p.dm.dbSirket, p.user, p.main.get());
        cari.show();
        QCOMPARE(cari.windowTitle(), QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
        QCOMPARE(cari.grid()->rowCount(), 2);  // TB01's lines of every date
        QCOMPARE(cari.grid()->footerText(QStringLiteral("KALANMIK")), QStringLiteral("8,5"));
        // OK closes the window.
        QTest::mouseClick(cari.findChild<QPushButton*>(QStringLiteral("btnTamam")), Qt::LeftButton);
        QVERIFY(!cari.isVisible());
    }
};

PS_TEST(SiparisSayfasiTest)
#include "siparissayfasi_test.moc"
