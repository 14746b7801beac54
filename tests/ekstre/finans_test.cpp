// The finance sheet as the user sees it: the statement's password question,
// "Cari Hesap Getir" with its totals, printing with and without rows, the
// double-click jumps, and the invoice detail window.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/common/tutaryazi.h"
#include "app/core/db/datamodule.h"
#include "app/core/grid/displayformat.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "finance/ui/ekstre/tutarkutusu.h"
#include "finance/ui/fatura/tfrmfaturadetay.h"
#include "finance/ui/finans/tfrmfinanssayfasi.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/ekstre/ekstrefixture.h"
#include "tests/support/fixture.h"
#include "tests/support/sayfapenceresi.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using namespace ekstrefixture;

namespace {

// One recorded request to open the invoice detail window.
struct Detay {
    QString no, cari;
    QDateTime tarih;
};

// The main window with the finance sheet over the fixture, logged in as a
// customer (T9001) or as sales rep P01 working for it. Browser, preview,
// invoice detail and password prompt are recorded.
struct FinansVerisi {
    TestOrderDb t;
    // Loads the fixture into the database before anything else is built on it.
    FinansVerisi() { yukle(t.db()); }
};

// FinansVerisi is listed first, so its database exists and holds the fixture before SayfaPenceresi
// is constructed with t.path().
struct FinansFrame : FinansVerisi, SayfaPenceresi<TfrmFinansSayfasi> {
    // The number of password questions asked, and the answer each one returns.
    int sifreSoruldu = 0;
    bool sifreDogru = true;
    // Recorded browser addresses, laid-out reports and detail requests, in the order they
    // happened.
    QList<QUrl> adresler;
    QList<report::Document> raporlar;
    QList<Detay> detaylar;

    // A sales rep gets user type 1, "E" and rep code P01; a customer gets type 0 and "H". Both
    // work for T9001, and sifreli switches the statement password setting.
    explicit FinansFrame(bool plasiyer = false, bool sifreli = true) : SayfaPenceresi(t.path()) {
        user.KullaniciTipi = plasiyer ? 1 : 0;
        user.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        user.PlasiyerKodu = plasiyer ? QStringLiteral("P01") : QString();
        user.CariKodu = kCari;
        user.Cariisim = QStringLiteral("ŞİŞLİ ÇAĞDAŞ OTO YEDEK PARÇA");
        props.IsHesapPassword = sifreli;
        // The finance sheet's hooks record what they are asked to do instead of opening a browser,
        // a preview or a window.
        sayfaTanimla(QStringLiteral("tabFinans"), [this](Baglam& b, TfrmListeMain&) {
            b.araclar.ayarlar.eBelgeSunucu = QStringLiteral("https://ebelge.example.com");
            b.araclar.tarayiciAc = [this](const QUrl& u) { adresler << u; };
            b.araclar.raporGoster = [this](const report::Report& r, const db::ResultSet& rows,
                                           const QString&) { raporlar << report::layout(r, rows); };
            // Each password question is counted and answered with sifreDogru.
            b.islemSorgu = [this] {
                ++sifreSoruldu;
                return sifreDogru;
            };
            b.faturaDetayAc = [this](const QString& no, const QString& cari, const QDateTime& tarih,
                                     const QString&) {
                detaylar << Detay{no, cari, tarih};
            };
        });
        ac();
    }

    // The object name of the sheet currently shown in the work area.
    QString gorunenSayfa() const { return main->workArea()->currentWidget()->objectName(); }
    CariHareketSayfasi* ekstre() const { return sayfa->cariHareket(); }
};

// The two-decimal format the detail window's total labels are compared against.
QString tutar(double v) {
    return DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(v);
}

} // namespace

class FinansTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whether the user is a rep, whether the password setting is on, the answer given, and then
    // the expected question count and the sheet shown afterwards.
    void passwordGate_data() {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("sifreli");
        QTest::addColumn<bool>("dogru");
        QTest::addColumn<int>("soru");
        QTest::addColumn<QString>("sayfa");
        QTest::newRow("customer, right password") << false << true << true << 1 << "tabFinans";
        // A wrong password leaves the search sheet in view.
        QTest::newRow("customer, wrong password") << false << true << false << 1 << "tabArama";
        QTest::newRow("representative never asked") << true << true << false << 0 << "tabFinans";
        QTest::newRow("setting off") << false << false << false << 0 << "tabFinans";
    }
    void passwordGate() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, sifreli);
        QFETCH(bool, dogru);
        FinansFrame f(plasiyer, sifreli);
        f.sifreDogru = dogru;
        // The test starts on the search sheet, so triggering btnFinans is a move onto the finance
        // sheet.
        f.main->showSheet(QStringLiteral("tabArama"));
        f.main->action(QStringLiteral("btnFinans"))->trigger();
        QTEST(f.sifreSoruldu, "soru");
        QTEST(f.gorunenSayfa(), "sayfa");
        if (f.gorunenSayfa() != QLatin1String("tabFinans"))
            return;
        // Moving between the sheet's pages does not ask again ...
        QTabWidget* pages = f.sayfa->subPageControl();
        pages->setCurrentWidget(pages->findChild<QWidget*>(QStringLiteral("tabEvrakListesi")));
        pages->setCurrentWidget(pages->findChild<QWidget*>(QStringLiteral("tabCariHareket")));
        QTEST(f.sifreSoruldu, "soru");
        // ... leaving the sheet does.
        const int once = f.sifreSoruldu;
        f.main->showSheet(QStringLiteral("tabArama"));
        f.main->action(QStringLiteral("btnFinans"))->trigger();
        // Returning asks a second time. For rows that are never asked, 0 * 2 stays 0.
        QCOMPARE(f.sifreSoruldu, once * 2);
    }

    void statementShowsTotalsAndBalanceSide() {
        FinansFrame f(true);
        f.w<QPushButton>("btnCariHesap")->click();
        // The same eight rows the query test checks, now in the grid.
        QCOMPARE(f.ekstre()->grid()->rowCount(), 8);
        QCOMPARE(kurus(f.w<TutarKutusu>("numBorcToplami")->value()), qint64(115070));
        QCOMPARE(kurus(f.w<TutarKutusu>("numAlacakToplami")->value()), qint64(95070));
        // The balance box shows 200,00, and the group title names the debit side as the query test
        // does.
        QCOMPARE(f.w<TutarKutusu>("numBakiye")->text(), QStringLiteral("200,00"));
        QCOMPARE(f.w<QGroupBox>("grpBakiye")->title(), QStringLiteral("Borç Bakiye"));
        // The monthly panel stays hidden here. The next test shows it once AylikBorcGoster is set.
        QVERIFY(!f.w<QWidget>("pnlAylikCari")->isVisibleTo(f.sayfa));
        // Another customer without movements empties grid and totals.
        f.user.CariKodu = kBosCari;
        f.w<QPushButton>("btnCariHesap")->click();
        QCOMPARE(f.ekstre()->grid()->rowCount(), 0);
        QCOMPARE(f.w<TutarKutusu>("numBorcToplami")->value(), 0.0);
        QCOMPARE(f.w<TutarKutusu>("numBakiye")->value(), 0.0);
        QVERIFY(f.msg.messages.isEmpty());
    }

    // With the setting on, the monthly grid holds the three months of the query test.
    void monthlyTableWhenTheSettingIsOn() {
        FinansFrame f(true);
        f.props.AylikBorcGoster = true;
        f.w<QPushButton>("btnCariHesap")->click();
        QVERIFY(f.w<QWidget>("pnlAylikCari")->isVisibleTo(f.sayfa));
        QCOMPARE(f.ekstre()->aylikGrid()->rowCount(), 3);
    }

    // Each print goes through raporGoster and is laid out into pages whose band lines join their
    // cells with '|'.
    void printingWithAndWithoutRows() {
        FinansFrame f(true);
        f.w<QPushButton>("btnCariPrint")->click();
        QCOMPARE(f.raporlar.size(), 1);
        const report::Page& p = f.raporlar[0].pages.last();
        // The last page's summary shows the totals 1.150,70, 950,70 and 200,00, and the first
        // page's header carries the customer name.
        QVERIFY(p.lines(report::Band::Summary).contains(QStringLiteral("Toplam|1.150,70|950,70|200,00")));
        QVERIFY(f.raporlar[0]
                    .pages[0]
                    .lines(report::Band::PageHeader)
                    .contains(QStringLiteral("Sayın     : ŞİŞLİ ÇAĞDAŞ OTO YEDEK PARÇA")));
        // The previous-year print totals 1.200,10 debit, 400,05 credit and 800,05 balance.
        f.w<QPushButton>("btnOncekiSene")->click();
        QCOMPARE(f.raporlar.size(), 2);
        QVERIFY(f.raporlar[1]
                    .pages.last()
                    .lines(report::Band::Summary)
                    .contains(QStringLiteral("Toplam|1.200,10|400,05|800,05")));

        // A print with an empty result shows nothing.
        f.user.CariKodu = kBosCari;
        f.w<QPushButton>("btnCariPrint")->click();
        QCOMPARE(f.raporlar.size(), 2);
        QVERIFY(f.msg.messages.isEmpty());
        f.w<QPushButton>("btnOncekiSene")->click();
        QCOMPARE(f.raporlar.size(), 2);
        QCOMPARE(f.msg.texts(), QStringList{QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır.")});
        QCOMPARE(f.msg.messages[0].kind, int(uyOlumlu));
    }

    // Statement row and clicked column. Row 0 is brought forward, 1 the e-invoice, 2 the return, 3
    // a collection and 4 the cheque.
    void doubleClickJumpsByColumn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sonuc"); // "ebelge", "kargo", "detay" or empty
        QTest::newRow("e-invoice") << 1 << "EBELGE"
                                   << "ebelge";
        QTest::newRow("cargo") << 1 << "KARGO"
                               << "kargo";
        QTest::newRow("invoice date") << 1 << "TARIH"
                                      << "detay";
        QTest::newRow("return balance") << 2 << "BAKIYE"
                                        << "detay";
        QTest::newRow("payment") << 3 << "BORC"
                                 << "";
        QTest::newRow("payment's e-invoice cell") << 3 << "EBELGE"
                                                  << "";
        QTest::newRow("unpaid cheque") << 4 << "ACIKLAMA"
                                       << "";
        QTest::newRow("brought forward") << 0 << "TARIH"
                                         << "";
    }
    void doubleClickJumpsByColumn() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, sonuc);
        FinansFrame f(true);
        f.w<QPushButton>("btnCariHesap")->click();
        // The handler decides by the row's movement and the clicked column. Only the e-invoice
        // row's EBELGE and KARGO cells open addresses, and invoice and return rows open the
        // detail.
        f.ekstre()->grdCarihareketViewCellDblClick(row, field);
        // At most one thing is opened, and nothing for the empty-result rows.
        QCOMPARE(f.adresler.size() + f.detaylar.size(), sonuc.isEmpty() ? 0 : 1);
        if (sonuc == QLatin1String("ebelge")) {
            const QUrl& u = f.adresler[0];
            QCOMPARE(u.host(), QStringLiteral("ebelge.example.com"));
            QCOMPARE(u.path(), QStringLiteral("/home/index"));
            QCOMPARE(QUrlQuery(u).queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), kUuid);
            // The customer id in the e-document address comes from props.MusteriID.
            QCOMPARE(QUrlQuery(u).queryItemValue(QStringLiteral("MusteriId"), QUrl::FullyDecoded),
                     f.props.MusteriID);
        } else if (sonuc == QLatin1String("kargo")) {
            QCOMPARE(f.adresler[0].host(), QStringLiteral("kargo.example.com"));
        } else if (sonuc == QLatin1String("detay")) {
            const db::ResultSet& r = *f.ekstre()->grid()->result();
            // The detail opens with the row's document number, the statement's customer and the
            // date of the row's first column.
            QCOMPARE(f.detaylar[0].no, r.at(row, r.columnIndex(QStringLiteral("BELGE_NO"))).toString());
            QCOMPARE(f.detaylar[0].cari, kCari);
            QCOMPARE(f.detaylar[0].tarih.date(), r.at(row, 0).toDateTime().date());
        }
    }

    void cargoAddressOfAnotherSchemeIsNotOpened() {
        FinansFrame f(true);
        // The cargo address in the settings gets a non-http scheme, so the built address fails
        // acilabilirAdres and nothing is opened.
        f.t.db().execute(QStringLiteral("UPDATE TB_AYARLAR SET KARGOTAKIP_ADRES = 'file:///etc'"));
        f.w<QPushButton>("btnCariHesap")->click();
        f.ekstre()->grdCarihareketViewCellDblClick(1, QStringLiteral("KARGO"));
        QVERIFY(f.adresler.isEmpty());
    }

    // The demo's invoices in the detail window: totals as the lines add up,
    // the e-invoice of a sales invoice, none for a return, the printed amount
    // in words.
    void invoiceDetail_data() {
        QTest::addColumn<QString>("ftirsip");
        QTest::newRow("sales invoice") << "1";
        QTest::newRow("return invoice") << "2";
    }
    // B1001's sales or return invoice with the most lines, the lowest number on a tie.
    void invoiceDetail() {
        QFETCH(QString, ftirsip);
        FinansFrame f(true);
        f.props.FCompanyBr = QStringLiteral("Mavrek");
        const db::ResultSet b = f.t.db().execute(
            QStringLiteral(
                "SELECT FATIRS_NO, TARIH, CARI_KODU FROM TBLFATUIRS WHERE FTIRSIP = :K AND CARI_KODU = "
                "'B1001' ORDER BY FATKALEM_ADEDI DESC, FATIRS_NO LIMIT 1"),
            {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, ftirsip}});
        QCOMPARE(b.rowCount(), 1);
        // The window is built outside the sheet, so its tools are set up here and record into f's
        // lists.
        FinansAraclari a;
        a.ayarlar.eBelgeSunucu = QStringLiteral("https://ebelge.example.com");
        a.ayarlar.kargoSunucu = QStringLiteral("https://kargo.example.com");
        a.tarayiciAc = [&f](const QUrl& u) { f.adresler << u; };
        a.raporGoster = [&f](const report::Report& r, const db::ResultSet& rows, const QString&) {
            f.raporlar << report::layout(r, rows);
        };
        TFrmFaturaDetay w(f.dm.dbSirket, f.props, a);
        w.FaturaNo = b.at(0, 0).toString();
        w.CariKodu = b.at(0, 2).toString();
        w.fTarih = b.at(0, 1).toDateTime();
        w.setCariIsim(QStringLiteral("ÖZ ANADOLU"));
        // FormShow loads the header and lines for FaturaNo, CariKodu and fTarih, so all three are
        // set first.
        w.FormShow();
        auto* grid = w.findChild<GridView*>(QStringLiteral("grdFaturaDetayView"));
        const db::ResultSet& l = *grid->result();
        double brut = 0;
        for (int r = 0; r < l.rowCount(); ++r)
            brut += l.at(r, l.columnIndex(QStringLiteral("BRUT_TUTAR"))).toDouble();
        QVERIFY(l.rowCount() > 0);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pnlTopMikDeger"))->text(),
                 QString::number(l.rowCount()));
        // The total label is the lines' gross amounts summed as doubles, in the two-decimal
        // format.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pnlToplamTutarDeger"))->text(), tutar(brut));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("edtBelgeNo"))->text(), w.FaturaNo);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("edtCariIsim"))->text(),
                 QStringLiteral("ÖZ ANADOLU"));

        auto* eBelge = w.findChild<QPushButton*>(QStringLiteral("btnEBelge"));
        // The e-document button shows for both kinds, but only the sales invoice opens an address.
        // The return opens none.
        QVERIFY(eBelge->isVisibleTo(&w));
        w.btnEBelgeClick();
        QCOMPARE(f.adresler.size(), ftirsip == QLatin1String("1") ? 1 : 0);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("btnKargoNerede"))->isVisibleTo(&w));
        // The cargo address carries the last six characters of the invoice number.
        w.btnKargoClick();
        QCOMPARE(QUrlQuery(f.adresler.last()).queryItemValue(QStringLiteral("txtSiparisNo")),
                 w.FaturaNo.right(6));

        // Printing lays out one report whose summary holds the grand total in words after "YALNIZ
        // : ".
        w.btnBasimClick();
        QCOMPARE(f.raporlar.size(), 1);
        const double genel =
            f.t.scalar(QStringLiteral("SELECT GENELTOPLAM FROM TBLFATUIRS WHERE FATIRS_NO = :N"),
                       {{QStringLiteral("N"), db::ParamType::String, db::ParamDir::Input, w.FaturaNo}})
                .toDouble();
        QVERIFY(f.raporlar[0]
                    .pages.last()
                    .lines(report::Band::Summary)
                    .contains(QStringLiteral("YALNIZ : ") + TutarYazi(0, genel)));
        // The grand-total label shows TBLFATUIRS's GENELTOPLAM in the same format.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pnlGenelToplamDeger"))->text(), tutar(genel));
    }

    // Another feature's page widget lands on its page, the statement page keeps its own.
    void otherFeaturesPagesArePlaced() {
        // The main window is built by hand with a sheet factory that gives the finance sheet a
        // builder for tabYaslandirma.
        TestOrderDb t;
        TDataListeModul dm{db::EngineFactory{}};
        TProgramUser user;
        SessionFlags flags;
        TProperties props;
        SheetFactory sheets;
        TfrmFinansSayfasi* finans = nullptr;
        sheets.set(QStringLiteral("tabFinans"), [&](TfrmListeMain& m) {
            TfrmFinansSayfasi::Baglam b;
            b.props = &props;
            b.sayfalar.insert(QStringLiteral("tabYaslandirma"), [](QWidget* parent) {
                auto* w = new QLabel(QStringLiteral("yaşlandırma"), parent);
                w->setObjectName(QStringLiteral("yaslandirmaSayfasi"));
                return w;
            });
            finans = new TfrmFinansSayfasi(m, std::move(b));
            return finans;
        });
        TfrmListeMain main(dm, user, flags, sheets);
        QTabWidget* pages = finans->subPageControl();
        QCOMPARE(pages->objectName(), QStringLiteral("pgcFinans"));
        // Six sub-pages, the aging page's widget among them.
        QCOMPARE(pages->count(), 6);
        QCOMPARE(
            pages->findChild<QLabel*>(QStringLiteral("yaslandirmaSayfasi"))->parentWidget()->objectName(),
            QStringLiteral("tabYaslandirma"));
        auto* banka = new QLabel(QStringLiteral("banka"));
        // sayfaYerlestir moves the widget onto the page of that name.
        finans->sayfaYerlestir(QStringLiteral("tabBankaHesaplari"), banka);
        QCOMPARE(banka->parentWidget()->objectName(), QStringLiteral("tabBankaHesaplari"));
        // A widget offered for tabCariHareket does not displace the statement page, which stays
        // there.
        finans->sayfaYerlestir(QStringLiteral("tabCariHareket"), new QLabel(QStringLiteral("yok"), finans));
        QCOMPARE(finans->cariHareket()->parentWidget()->objectName(), QStringLiteral("tabCariHareket"));
    }

    // For a document number with no record, the window shows an empty grid and hides the
    // e-document button.
    void unknownInvoiceShowsAnEmptyForm() {
        FinansFrame f(true);
        TFrmFaturaDetay w(f.dm.dbSirket, f.props, FinansAraclari{});
        w.FaturaNo = QStringLiteral("YOK");
        w.CariKodu = kCari;
        w.fTarih = QDateTime(QDate::currentDate(), QTime(0, 0));
        w.FormShow();
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("btnEBelge"))->isVisibleTo(&w));
        QCOMPARE(w.findChild<GridView*>(QStringLiteral("grdFaturaDetayView"))->rowCount(), 0);
    }
};

PS_TEST(FinansTest)
#include "finans_test.moc"
