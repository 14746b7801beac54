/*
 * Checks the two stock movement windows against hand-computed expectations. initTestCase writes
 * kSatirlar into the fixture database once, with FISNO "F<index>". beklenen() filters the same
 * array by code, year, customer and sales representative to give the document numbers and the
 * incoming and outgoing totals. dogrula() compares those with the grid's rows and footers. init()
 * restores the user before each test function because several of them change it.
 */
#include "app/core/grid/displayformat.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridrow.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/ui/hareket/tfrmstokhareket.h"
#include "catalogue/ui/hareket/tfrmstokhareketdetay.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The movement lines of the fixture: two fiscal years (2023, 2024) of
// product C, one line a year early and one a year late, lines under C's
// previous code and a line of another product.
struct Satir {
    // Lines under ESKI-C appear only after the window switches to the previous code; the TSD-2
    // line never appears in a TSC-1 list.
    const char* kod;
    const char* tarih;
    const char* gc;
    double miktar;
    double nf;
    const char* cari;
    const char* plasiyer;  // "" for none
};
// For TSC-1 in 2024, indices 0 to 6 qualify; index 1 and index 6 sit on the first and last minute
// of that year. Indices 7, 8 and 9 fall in 2023, 2022 and 2025.
const Satir kSatirlar[] = {
    {"TSC-1", "2024-01-10 08:00:00.000", "G", 50, 10.00, "320-01-001", ""},
    {"TSC-1", "2024-01-01 00:00:00.000", "C", 1.5, 15.50, "TH1", "P01"},
    {"TSC-1", "2024-02-11 10:00:00.000", "C", 3, 15.50, "TH1", "P01"},
    {"TSC-1", "2024-03-12 10:00:00.000", "C", 2, 14.25, "TH2", "P01"},
    {"TSC-1", "2024-03-13 10:00:00.000", "C", 4, 16.00, "TH3", "P02"},
    {"TSC-1", "2024-06-20 11:00:00.000", "G", 20, 9.80, "320-01-002", ""},
    {"TSC-1", "2024-12-31 23:59:00.000", "C", 1, 15.50, "TH1", "P01"},
    {"TSC-1", "2023-06-01 10:00:00.000", "C", 7, 13.00, "TH1", "P01"},
    {"TSC-1", "2022-12-31 23:59:00.000", "C", 11, 13.00, "TH1", "P01"},
    {"TSC-1", "2025-01-01 00:00:00.000", "C", 9, 17.00, "TH1", "P01"},
    {"ESKI-C", "2024-05-05 10:00:00.000", "C", 6, 12.00, "TH1", "P01"},
    {"ESKI-C", "2024-05-06 10:00:00.000", "G", 30, 8.00, "320-01-001", ""},
    {"TSD-2", "2024-05-05 10:00:00.000", "C", 5, 12.00, "TH1", "P01"},
};

// The hand calculation: the lines a list should show, in date order.
struct Beklenen {
    QStringList fisler;
    double giris = 0, cikis = 0;
};
// For TSC-1, 2024 with no filters the result is F1, F0, F2, F3, F4, F5, F6, with giris 50+20=70
// and cikis 1.5+3+2+4+1=11.5.
Beklenen beklenen(const QString& kod, int yil, const QStringList& cariler, const QString& plasiyer) {
    Beklenen b;
    QList<std::pair<QString, QString>> satirlar;  // (date, document) in date order
    for (int i = 0; i < int(std::size(kSatirlar)); ++i) {
        const Satir& s = kSatirlar[i];
        // The year is read from the first four characters of the date string.
        if (QLatin1String(s.kod) != kod || QString::fromLatin1(s.tarih).left(4).toInt() != yil)
            continue;
        // An empty customer list keeps lines of every customer. With {TH1} the 2024 TSC-1 lines
        // are F1, F2 and F6, and cikis is 5.5.
        if (!cariler.isEmpty() && !cariler.contains(QLatin1String(s.cari)))
            continue;
        // A line with no representative passes any representative filter. With P02 the result is
        // F0, F4 and F5, with giris 70 and cikis 4.
        if (!plasiyer.isEmpty() && *s.plasiyer && plasiyer != QLatin1String(s.plasiyer))
            continue;
        // The document number matches the FIS value bound at insert time for the same index.
        satirlar.append({QString::fromLatin1(s.tarih), QStringLiteral("F%1").arg(i)});
        (QLatin1String(s.gc) == QLatin1String("G") ? b.giris : b.cikis) += s.miktar;
    }
    // Pairs sort by date string first, and the fixed-width dates sort chronologically.
    std::sort(satirlar.begin(), satirlar.end());
    for (const auto& s : satirlar)
        b.fisler << s.second;
    return b;
}

// Reads FISNO in the order the grid currently displays its rows, so it checks the sorting as well
// as the filtering.
QStringList fisler(GridView* g) {
    QStringList out;
    const auto r = g->result();
    for (int row : g->rowsInViewOrder())
        out << GridRow(*r, row).value(QStringLiteral("FISNO")).toString();
    return out;
}

// Formats a total with the same display pattern the footer text is compared against.
QString toplam(double v) { return DisplayFormat(QStringLiteral(",0.##;-,0.##")).format(v); }

// A missing child widget ends the whole test run through qFatal.
template <typename W>
W* bul(QWidget& d, const char* ad) {
    W* w = d.findChild<W*>(QLatin1String(ad));
    if (!w)
        qFatal("no %s", ad);
    return w;
}

void yilSec(QWidget& d, const QString& yil) {
    auto* c = bul<QComboBox>(d, "cmbYil");
    const int i = c->findText(yil);
    QVERIFY(i >= 0);
    c->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make the
    // window reload as it would after a user's choice.
    Q_EMIT c->activated(i);
}

} // namespace

class StokHareketTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;
    TProgramUser user;
    TProperties props;

    // Compares the document order and both footer totals against one hand calculation.
    void dogrula(StokHareketListesi& d, const Beklenen& b) {
        QCOMPARE(fisler(d.grid()), b.fisler);
        QCOMPARE(d.grid()->footerText(QStringLiteral("CLC_GIRIS_MIK")), toplam(b.giris));
        QCOMPARE(d.grid()->footerText(QStringLiteral("CLC_CIKIS_MIK")), toplam(b.cikis));
    }

private Q_SLOTS:
    void initTestCase() {
        f = std::make_unique<KatalogFixture>();
        // Clearing the table leaves exactly the two years inserted next, which tumHareketYillar
        // counts.
        f->sql(QStringLiteral("DELETE FROM TB_STOKTABLO"));
        f->sql(QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES ('SRK2023', 2023), ('SRK2024', 2024)"));
        // TSC-1 gets ESKI-C as its previous code; TSD-2 has none, which oncekiKodIleVeGeri relies
        // on.
        f->sql(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, ONCEKI_KOD) VALUES ('TSC-1', 'ESKI-C'), ('TSD-2', '')"));
        // TH1 and TH2 share the linked account THBAG; TH3 has none. cariBazda depends on this
        // split.
        f->sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, AYNI_CARI) VALUES "
                              "('TH1', 'HAREKET BAYİ', 'THBAG'), ('TH2', 'HAREKET ŞUBE', 'THBAG'), "
                              "('TH3', 'TEK BAYİ', NULL)"));
        for (int i = 0; i < int(std::size(kSatirlar)); ++i) {
            const Satir& s = kSatirlar[i];
            // NULLIF stores an empty representative as NULL. The constant 12.5 in STHAR_SATISK is
            // what detay expects to see in the detail.
            f->sql(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, "
                                  "STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_CARIKOD, PLASIYER_KODU, STHAR_FTIRSIP, "
                                  "STHAR_BGTIP, STHAR_SATISK, IRSALIYE_NO) VALUES (:KOD, :FIS, 1, :MIK, :GC, :TARIH, "
                                  ":NF, 20, 20, :CARI, NULLIF(:PLAS, ''), '1', 'F', 12.5, :IRS)"),
                   {{QStringLiteral("KOD"), QLatin1String(s.kod)},
                    {QStringLiteral("FIS"), QStringLiteral("F%1").arg(i)},
                    {QStringLiteral("MIK"), s.miktar},
                    {QStringLiteral("GC"), QLatin1String(s.gc)},
                    {QStringLiteral("TARIH"), QLatin1String(s.tarih)},
                    {QStringLiteral("NF"), s.nf},
                    {QStringLiteral("CARI"), QLatin1String(s.cari)},
                    {QStringLiteral("PLAS"), QLatin1String(s.plasiyer)},
                    {QStringLiteral("IRS"), QStringLiteral("IRS%1").arg(i)}});
        }
    }
    void cleanupTestCase() { f.reset(); }
    void init() {
        // A fresh user for each test function undoes changes made by plasiyerKodu, cariBazda and
        // detay.
        user = TProgramUser();
        user.CariKodu = QStringLiteral("TH1");
        user.Cariisim = QStringLiteral("HAREKET BAYİ");
        user.AyniCari = QStringLiteral("THBAG");
        // Resets the firm to "deneme", which kordinSutunlari changes.
        props.FCompanyBr = QStringLiteral("deneme");
    }

    // All movements of the year: newest year chosen first, the year's lines
    // only (its first and last minute included), quantities summed as by hand,
    // incoming lines on red and the others on green; another year on choice.
    void tumHareketYillar() {
        TfrmTumStokHareket d(f->db(), user, QStringLiteral("TSC-1"), QStringLiteral("ÜRÜN C"));
        d.show();
        auto* yil = bul<QComboBox>(d, "cmbYil");
        QCOMPARE(yil->count(), 2);
        QCOMPARE(yil->currentText(), QStringLiteral("2024"));
        QCOMPARE(yil->currentData().toString(), QStringLiteral("SRK2024"));
        QCOMPARE(bul<QLineEdit>(d, "edtStokKodu")->text(), QStringLiteral("TSC-1"));
        QCOMPARE(bul<QLineEdit>(d, "edtOnceki")->text(), QStringLiteral("ESKI-C"));
        dogrula(d, beklenen(QStringLiteral("TSC-1"), 2024, {}, {}));

        GridModel* m = d.grid()->model();
        const auto r = d.grid()->result();
        for (int i = 0; i < m->rowCount(); ++i) {
            // resultRow maps the displayed model row to its result row, so the colour check still
            // holds after sorting.
            const bool giris = GridRow(*r, m->resultRow(i)).value(QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G");
            QCOMPARE(m->data(m->index(i, 0), Qt::BackgroundRole).value<QColor>(),
                     giris ? QColor(255, 191, 191) : QColor(193, 255, 193));
        }
        // Selecting 2023 must leave only F7, with cikis 7.
        yilSec(d, QStringLiteral("2023"));
        dogrula(d, beklenen(QStringLiteral("TSC-1"), 2023, {}, {}));
    }

    // The current customer's sales representative narrows the lines to his
    // own and those without one.
    void plasiyerKodu() {
        user.CariPlasiyerKodu = QStringLiteral("P02");
        TfrmTumStokHareket d(f->db(), user, QStringLiteral("TSC-1"), QString());
        d.show();
        const Beklenen b = beklenen(QStringLiteral("TSC-1"), 2024, {}, QStringLiteral("P02"));
        // Makes sure the filter really removes lines: 3 against 7.
        QVERIFY(b.fisler.size() < beklenen(QStringLiteral("TSC-1"), 2024, {}, {}).fisler.size());
        dogrula(d, b);
    }

    // The previous code and back; the shadow follows the code in use. A
    // product without a previous code ignores the button.
    void oncekiKodIleVeGeri() {
        TfrmTumStokHareket d(f->db(), user, QStringLiteral("TSC-1"), QString());
        d.show();
        auto* stok = bul<QLineEdit>(d, "edtStokKodu");
        auto* onceki = bul<QLineEdit>(d, "edtOnceki");
        bul<QPushButton>(d, "btnOnceki")->click();
        // After the first click the window shows ESKI-C's lines, F10 and F11, with giris 30 and
        // cikis 6.
        QVERIFY(!d.fGercekKod);
        QVERIFY(onceki->property("golge").toBool());
        QVERIFY(!stok->property("golge").toBool());
        dogrula(d, beklenen(QStringLiteral("ESKI-C"), 2024, {}, {}));
        bul<QPushButton>(d, "btnOnceki")->click();
        QVERIFY(d.fGercekKod);
        QVERIFY(stok->property("golge").toBool());
        QVERIFY(!onceki->property("golge").toBool());
        dogrula(d, beklenen(QStringLiteral("TSC-1"), 2024, {}, {}));

        // TSD-2 has no previous code, so clicking must leave the code flag set and the lines
        // unchanged.
        TfrmTumStokHareket bos(f->db(), user, QStringLiteral("TSD-2"), QString());
        bos.show();
        QVERIFY(bul<QLineEdit>(bos, "edtOnceki")->text().isEmpty());
        const QStringList once = fisler(bos.grid());
        QCOMPARE(once, beklenen(QStringLiteral("TSD-2"), 2024, {}, {}).fisler);
        bul<QPushButton>(bos, "btnOnceki")->click();
        QVERIFY(bos.fGercekKod);
        QCOMPARE(fisler(bos.grid()), once);
    }

    // By customer: a customer with linked accounts chooses among them, one
    // without sees only its own code; each choice runs the query again.
    void cariBazda_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("ayniCari");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("bağlı hesaplar") << "TH1" << "THBAG" << QStringList{"TH1", "TH2"};
        // An empty linked account leaves the customer with only its own code.
        QTest::newRow("tek hesap") << "TH3" << "" << QStringList{"TH3"};
    }
    void cariBazda() {
        QFETCH(QString, cari);
        QFETCH(QString, ayniCari);
        QFETCH(QStringList, liste);
        user.CariKodu = cari;
        user.AyniCari = ayniCari;
        TfrmStokHareket d(f->db(), user, props, QStringLiteral("TSC-1"), QString());
        d.show();
        auto* c = bul<QComboBox>(d, "cmbCariKod");
        QStringList secenekler;
        for (int i = 0; i < c->count(); ++i)
            secenekler << c->itemText(i);
        secenekler.sort();
        QCOMPARE(secenekler, liste);
        QCOMPARE(c->currentText(), cari);
        // The name field is compared with user.Cariisim, which init sets and this test does not
        // change, even for TH3.
        QCOMPARE(bul<QLineEdit>(d, "edtCariAdi")->text(), user.Cariisim);
        dogrula(d, beklenen(QStringLiteral("TSC-1"), 2024, {cari}, {}));
        // Choosing each account in turn must re-query the grid for that customer's lines alone.
        for (const QString& diger : liste) {
            const int i = c->findText(diger);
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
            dogrula(d, beklenen(QStringLiteral("TSC-1"), 2024, {diger}, {}));
        }
    }

    // One distributor hides the VAT and currency columns of the customer list.
    void kordinSutunlari() {
        // Kordin is checked first, then deneme, which leaves props on deneme.
        for (const QString& firma : {QStringLiteral("Kordin"), QStringLiteral("deneme")}) {
            props.FCompanyBr = firma;
            TfrmStokHareket d(f->db(), user, props, QStringLiteral("TSC-1"), QString());
            d.show();
            for (const char* ad : {"grdStokHareketViewKdvli", "grdStokHareketViewDovizTipi", "grdStokHareketViewDovizFiyat"})
                QCOMPARE(d.grid()->column(QLatin1String(ad))->isVisible(), firma != QLatin1String("Kordin"));
        }
    }

    // The detail of a movement opens only for a sales representative, bound
    // to the double-clicked line.
    void detay_data() {
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("plasiyer") << "E" << true;
        QTest::newRow("bayi") << "H" << false;
    }
    void detay() {
        QFETCH(QString, plasiyermi);
        QFETCH(bool, acilir);
        user.Plasiyermi = plasiyermi;
        TfrmTumStokHareket d(f->db(), user, QStringLiteral("TSC-1"), QString());
        QStringList acilan;
        // The hook receives the detail window in place of showing it, so the test can read its
        // fields; it is set before show.
        d.detayGoster = [&acilan](TFrmStokHareketDetay& det) {
            acilan << det.findChild<QLineEdit*>(QStringLiteral("edtFISNO"))->text() + u'|' +
                          det.findChild<QLineEdit*>(QStringLiteral("edtSTHAR_NF"))->text() + u'|' +
                          det.findChild<QLineEdit*>(QStringLiteral("edtSTHAR_SATISK1"))->text() + u'|' +
                          det.findChild<QLineEdit*>(QStringLiteral("edtIRSALIYE_NO"))->text();
        };
        d.show();
        const auto r = d.grid()->result();
        QVERIFY(r && r->rowCount() > 1);
        // The second row in view order is used so the detail must follow the clicked line, not the
        // first one.
        const int satir = d.grid()->rowsInViewOrder()[1];
        d.gridDblClick(satir);
        if (!acilir) {
            QVERIFY(acilan.isEmpty());
            return;
        }
        const GridRow g(*r, satir);
        const QString fis = g.value(QStringLiteral("FISNO")).toString();
        // "F3".mid(1) gives 3, which is the index into kSatirlar for the expected price and
        // delivery note number.
        const int i = fis.mid(1).toInt();
        QCOMPARE(acilan, QStringList{fis + u'|' + DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(kSatirlar[i].nf) +
                                     u'|' + DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(12.5) + u'|' +
                                     QStringLiteral("IRS%1").arg(i)});
    }

    // A product without movements leaves the grid empty.
    void hareketsizUrun() {
        user.Plasiyermi = QStringLiteral("E");
        // TSI-7 has no movement lines, so the grid is empty and a double click on row 0 must not
        // open the detail.
        TfrmTumStokHareket d(f->db(), user, QStringLiteral("TSI-7"), QString());
        int acilan = 0;
        d.detayGoster = [&acilan](TFrmStokHareketDetay&) { ++acilan; };
        d.show();
        QCOMPARE(d.grid()->rowCount(), 0);
        d.gridDblClick(0);
        QCOMPARE(acilan, 0);
    }
};

// Registers the class with the shared main.
PS_TEST(StokHareketTest)
#include "hareket_test.moc"
