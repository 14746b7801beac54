// The account statement and the invoice on the embedded order database: the
// statement's rows, running balance and totals against a hand-made fixture,
// the previous year and the monthly table, the printed statement and invoice
// read back from PDF, and the demo's invoices against their lines.
#include "app/core/common/tutaryazi.h"
#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"
#include "app/core/report/render.h"
#include "finance/core/ekstre/ekstresorgulari.h"
#include "finance/core/fatura/adresler.h"
#include "finance/core/fatura/faturasorgulari.h"
#include "tests/ekstre/ekstrefixture.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace ekstrefixture;

namespace {

// One expected statement row: movement type code and debit, credit and running balance in whole
// kuruş.
struct Beklenen {
    const char* tur;
    qint64 borc, alacak, bakiye; // kuruş
};

// Converts a whole column to kuruş with kurus, so comparisons are exact integers instead of
// doubles.
QList<qint64> sutun(const db::ResultSet& r, const char* ad) {
    QList<qint64> out;
    const int c = r.columnIndex(QString::fromLatin1(ad));
    for (int i = 0; i < r.rowCount(); ++i)
        out << kurus(r.at(i, c));
    return out;
}

// The cell at row and named column, as text.
QString metin(const db::ResultSet& r, int row, const char* ad) {
    return r.at(row, r.columnIndex(QString::fromLatin1(ad))).toString();
}

} // namespace

class EkstreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // T9001's statement has a brought-forward row for the earlier years and then this year's seven
    // movements from the fixture.
    void statementRowsRunningBalanceAndTotals() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        s.cariHareketAc(kCari);
        const db::ResultSet& r = *s.spCariHareket().result();
        // Worked out on paper from the fixture (see ekstrefixture.h).
        const Beklenen satirlar[] = {{"A", 80005, 0, 80005}, {"B", 25035, 0, 105040}, {"C", 0, 5000, 100040},
                                     {"D", 0, 90040, 10000}, {"J", 10000, 0, 20000},  {"B", 10, 0, 20010},
                                     {"B", 20, 0, 20030},    {"D", 0, 30, 20000}};
        // Eight rows: brought-forward 800,05 (200,00 + 600,05), invoice 250,35, return 50,00,
        // collection 900,40, cheque 100,00, invoices 0,10 and 0,20, and collection 0,30. Each
        // balance follows the previous one, e.g. 80005 + 25035 = 105040.
        QCOMPARE(r.rowCount(), int(std::size(satirlar)));
        for (int i = 0; i < r.rowCount(); ++i) {
            QCOMPARE(metin(r, i, "HAREKET_TURU"), QString::fromLatin1(satirlar[i].tur));
            QCOMPARE(sutun(r, "BORC")[i], satirlar[i].borc);
            QCOMPARE(sutun(r, "ALACAK")[i], satirlar[i].alacak);
            QCOMPARE(sutun(r, "BAKIYE")[i], satirlar[i].bakiye);
        }
        // The brought-forward row is dated January 1 of the current year.
        QCOMPARE(r.at(0, r.columnIndex(QStringLiteral("TARIH"))).toDateTime().date(), gun(0, 1, 1));
        // The output parameters hold the totals. Debit is 800,05 + 250,35 + 100,00 + 0,10 + 0,20 =
        // 1.150,70. Credit is 50,00 + 900,40 + 0,30 = 950,70.
        QCOMPARE(kurus(s.spCariHareket().param(QStringLiteral("@TBORC")).asFloat()), qint64(115070));
        QCOMPARE(kurus(s.spCariHareket().param(QStringLiteral("@TALACAK")).asFloat()), qint64(95070));
        // The statement's balance is the one every other view shows.
        QCOMPARE(kurus(t.scalar(QStringLiteral("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE cari_kod = 'T9001'"))),
                 qint64(20000));
        // 1.150,70 − 950,70 = 200,00. It is on the debit side, so the heading reads "Borç Bakiye".
        const ekstre::Bakiye b = ekstre::bakiyeHesapla(1150.70, 950.70);
        QCOMPARE(kurus(b.tutar), qint64(20000));
        QCOMPARE(b.baslik, QStringLiteral("Borç Bakiye"));
    }

    // Row 1 is the invoice EFA000000000001, which the fixture links to an e-document (TB_EBELGE)
    // and a cargo record (TBLFATUEK).
    void electronicDocumentAndCargoColumns() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        s.cariHareketAc(kCari);
        const db::ResultSet& r = *s.spCariHareket().result();
        QCOMPARE(metin(r, 1, "EBELGE"), QStringLiteral("Getir"));
        QCOMPARE(metin(r, 1, "UUID"), kUuid);
        QCOMPARE(metin(r, 1, "TIP"), QStringLiteral("EFATURA"));
        QCOMPARE(metin(r, 1, "KARGO"), QStringLiteral("Getir"));
        // Parsing in strict mode makes a badly encoded KARGOHTML address fail the check below.
        const QUrl kargo(metin(r, 1, "KARGOHTML"), QUrl::StrictMode);
        QVERIFY(fatura::acilabilirAdres(kargo));
        QCOMPARE(kargo.path(), QStringLiteral("/iactive/mngkargo_gonderitakip.asp"));
        const QUrlQuery q(kargo);
        // txtSiparisNo is the last six characters of EFA000000000001. musterino decodes back to
        // TB_AYARLAR's value with its space.
        QCOMPARE(q.queryItemValue(QStringLiteral("txtSiparisNo"), QUrl::FullyDecoded),
                 QStringLiteral("000001"));
        QCOMPARE(q.queryItemValue(QStringLiteral("musterino"), QUrl::FullyDecoded), QStringLiteral("12 34"));
        // Rows from 2 on are not invoices with an e-document, so both columns stay empty. The
        // brought-forward row 0 is not checked.
        for (int i = 2; i < r.rowCount(); ++i) {
            QCOMPARE(metin(r, i, "EBELGE"), QString());
            QCOMPARE(metin(r, i, "KARGO"), QString());
        }
    }

    // T9002 exists in tb_carisabit but has no movements. The statement is empty, both totals are
    // zero, and the previous year has no rows.
    void customerWithoutMovementsHasNoRowsAndZeroTotals() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        s.cariHareketAc(kBosCari);
        QCOMPARE(s.spCariHareket().recordCount(), 0);
        QCOMPARE(s.spCariHareket().param(QStringLiteral("@TBORC")).asFloat(), 0.0);
        QCOMPARE(s.spCariHareket().param(QStringLiteral("@TALACAK")).asFloat(), 0.0);
        s.oncekiSeneAc(kBosCari);
        QCOMPARE(s.qryOncekiSeneHareket().recordCount(), 0);
    }

    // Debit and credit in lira; the expected amount in kuruş and the heading.
    void balanceSide_data() {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<qint64>("tutar");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("debit") << 100.0 << 40.0 << qint64(6000) << "Borç Bakiye";
        QTest::newRow("credit") << 40.0 << 100.0 << qint64(6000) << "Alacak Bakiye";
        // Equal sides give a zero balance under the credit heading, so a tie goes to "Alacak
        // Bakiye".
        QTest::newRow("equal is a zero credit balance") << 950.40 << 950.40 << qint64(0) << "Alacak Bakiye";
        // 0.1 + 0.2 as doubles is not 0.3; the decimal amounts are equal.
        QTest::newRow("binary sums") << (0.1 + 0.2) << 0.3 << qint64(0) << "Alacak Bakiye";
        // A single kuruş of difference is enough to decide the side.
        QTest::newRow("a kuruş") << 1000.01 << 1000.00 << qint64(1) << "Borç Bakiye";
    }
    // The amount is compared after kurus rounding, so bakiyeHesapla only needs to be right to the
    // kuruş. QTEST fetches the "baslik" column itself.
    void balanceSide() {
        QFETCH(double, borc);
        QFETCH(double, alacak);
        QFETCH(qint64, tutar);
        const ekstre::Bakiye b = ekstre::bakiyeHesapla(borc, alacak);
        QCOMPARE(kurus(b.tutar), tutar);
        QTEST(b.baslik, "baslik");
    }

    // The previous year opens with the 200,00 carried from two years ago. Its balances then run
    // 200,00 + 1.000,10 = 1.200,10 and 1.200,10 − 400,05 = 800,05.
    void previousYearStatementAndTotals() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        s.oncekiSeneAc(kCari);
        const db::ResultSet& r = *s.qryOncekiSeneHareket().result();
        QCOMPARE(r.rowCount(), 3);
        QCOMPARE(metin(r, 0, "ACIKLAMA"), QStringLiteral("Devir"));
        QCOMPARE(sutun(r, "BAKIYE"), (QList<qint64>{20000, 120010, 80005}));
        // Starting at -1 makes a call that leaves the outputs untouched fail the checks.
        double borc = -1, alacak = -1;
        s.oncekiSeneToplam(kCari, &borc, &alacak);
        // The debit total includes the brought-forward amount: 200,00 + 1.000,10 = 1.200,10,
        // against last year's single collection of 400,05.
        QCOMPARE(kurus(borc), qint64(120010));
        QCOMPARE(kurus(alacak), qint64(40005));
    }

    // The monthly table spreads the current balance over the latest debits by due date.
    void monthlyDebtLiesOnTheLatestDebits() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        s.aylikBorcAc(kCari);
        const db::ResultSet& r = *s.qryAylikBorc().result();
        // Balance 200,00 over debits by due date, latest first: 0,20 (May),
        // 0,10 (April), 100,00 (January 20), then 99,70 of 250,35 (January 3).
        const int y = QDate::currentDate().year();
        // Three months, January, April and May, in ascending order. The year comes from today's
        // date because the fixture's dates are relative to it.
        QCOMPARE(r.rowCount(), 3);
        QCOMPARE(metin(r, 0, "SURE"), QStringLiteral("01.01.%1 - 31.01.%1").arg(y));
        QCOMPARE(metin(r, 1, "SURE"), QStringLiteral("01.04.%1 - 30.04.%1").arg(y));
        // January holds 100,00 + 99,70 = 199,70 (19970 kuruş), April 0,10 and May 0,20. Together
        // they make the 200,00 balance.
        QCOMPARE(sutun(r, "BORCT"), (QList<qint64>{19970, 10, 20}));
    }

    // The printed statement is written to a PDF and its extracted text is matched with patterns.
    // \s+ allows for any spacing the layout leaves between cells.
    void printedStatementReadsBackFromPdf() {
        TestOrderDb t;
        yukle(t.db());
        ekstre::EkstreSorgulari s(t.db());
        ekstre::EkstreBasligi b;
        // Opening the print fills the header's name and district from tb_carisabit. The company
        // title is set by hand before layout.
        s.cariHareketDokumuAc(kCari, &b);
        QCOMPARE(b.cariIsim, QStringLiteral("ŞİŞLİ ÇAĞDAŞ OTO YEDEK PARÇA"));
        QCOMPARE(b.cariIlce, QStringLiteral("ŞİŞLİ"));
        b.firmaUnvan = QStringLiteral("VELMORA OTOMOTİV SANAYİ TİCARET LTD.ŞTİ.");
        const report::Document doc =
            report::layout(ekstre::ekstreRaporu(b), *s.spCariHareketDokumu().result());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
        QVERIFY(report::writePdf(doc, pdf, QStringLiteral("Cari Hesap Ekstresi")));
        const QString text = pdfMetni(pdf);
        // "800,05 800,05" is the brought-forward row's debit and balance. "250,35 1.050,40" is the
        // first invoice and the running balance 800,05 + 250,35. "Sayfa 1 / 1" shows the statement
        // fits on one page.
        for (const QString& beklenen :
             {QStringLiteral("VELMORA OTOMOTİV"),
              QStringLiteral(R"(Sayın\s+:\s+ŞİŞLİ ÇAĞDAŞ OTO YEDEK PARÇA)"),
              QStringLiteral("ŞİŞLİ / İSTANBUL"), QStringLiteral(R"(Tel\s+:\s+0212 555 1234)"),
              QStringLiteral(R"(Devir\s+\S+\s+800,05\s+800,05)"), QStringLiteral(R"(250,35\s+1\.050,40)"),
              QStringLiteral(R"(Sayfa 1 / 1)")})
            QVERIFY2(text.contains(QRegularExpression(beklenen)),
                     qPrintable(beklenen + QStringLiteral(" in\n") + text));
        // The totals line under the amount columns: debit, credit, balance.
        const QRegularExpression toplam(QStringLiteral(R"(Toplam\s+1\.150,70\s+950,70\s+200,00)"));
        QVERIFY2(text.contains(toplam), qPrintable(text));
    }

    // Server bases, and whether the address built on each may be opened.
    void addressesEncodeTheDocumentsValues_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << "https://ebelge.example.com" << true;
        QTest::newRow("http with a path") << "http://ebelge.example.com/portal/" << true;
        // Only http and https with a host and no query of their own pass acilabilirAdres.
        QTest::newRow("another scheme") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("query smuggled in") << "https://ebelge.example.com/?x=1" << false;
    }
    void addressesEncodeTheDocumentsValues() {
        QFETCH(QString, sunucu);
        QFETCH(bool, acilir);
        // The customer id and uuid hold &, =, a space, # and ş. The address must carry them
        // encoded so they decode back unchanged.
        const QUrl e =
            fatura::eBelgeAdresi(sunucu, QStringLiteral("5&x=1"), kUuid, QStringLiteral("E FATURA"));
        QCOMPARE(fatura::acilabilirAdres(e), acilir);
        if (!acilir)
            return;
        QVERIFY(e.path().endsWith(QStringLiteral("/home/index")));
        const QUrlQuery q(e);
        // Exactly three items show that the & inside "5&x=1" did not split off an extra parameter.
        QCOMPARE(q.queryItems().size(), 3);
        QCOMPARE(q.queryItemValue(QStringLiteral("MusteriId"), QUrl::FullyDecoded), QStringLiteral("5&x=1"));
        QCOMPARE(q.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), kUuid);
        QCOMPARE(q.queryItemValue(QStringLiteral("Tip"), QUrl::FullyDecoded), QStringLiteral("E FATURA"));
        // A document number shorter than six characters goes whole.
        const QUrlQuery k(fatura::kargoTakipAdresi(sunucu, QStringLiteral("9"), QStringLiteral("A#1")));
        QCOMPARE(k.queryItemValue(QStringLiteral("txtSiparisNo"), QUrl::FullyDecoded), QStringLiteral("A#1"));
        // A fifteen-character number sends only its last six characters.
        const QUrlQuery u(
            fatura::kargoTakipAdresi(sunucu, QStringLiteral("9"), QStringLiteral("EFA202600001234")));
        QCOMPARE(u.queryItemValue(QStringLiteral("txtSiparisNo"), QUrl::FullyDecoded),
                 QStringLiteral("001234"));
    }

    // Every demo invoice: its header equals its lines to the kuruş, its
    // movement carries its total, and its printed total in words is TutarYazi's.
    void demoInvoicesEqualTheirLines() {
        // Every sales (FTIRSIP '1') and return ('2') document of the two demo customers, in
        // document number order.
        TestOrderDb t;
        const db::ResultSet belgeler = t.db().execute(QStringLiteral(
            "SELECT FATIRS_NO, CARI_KODU, TARIH FROM TBLFATUIRS WHERE FTIRSIP IN ('1', '2') AND CARI_KODU IN "
            "('B1001', 'B1002') ORDER BY FATIRS_NO"));
        // More than forty documents, so the loop cannot pass by having nothing to check.
        QVERIFY(belgeler.rowCount() > 40);
        fatura::FaturaSorgulari s(t.db());
        int iade = 0;
        for (int i = 0; i < belgeler.rowCount(); ++i) {
            const QString no = belgeler.at(i, 0).toString();
            QVERIFY2(s.faturaAc(no, belgeler.at(i, 1).toString(), belgeler.at(i, 2).toDateTime()),
                     qPrintable(no));
            s.satirlarAc(no, belgeler.at(i, 1).toString());
            const db::ResultSet& l = *s.satirlar();
            // Each line is rounded to kuruş before adding, so the header must equal the lines to
            // the kuruş.
            qint64 brut = 0, net = 0;
            for (int r = 0; r < l.rowCount(); ++r) {
                brut += kurus(l.at(r, l.columnIndex(QStringLiteral("BRUT_TUTAR"))));
                net += kurus(l.at(r, l.columnIndex(QStringLiteral("NETTUTAR"))));
            }
            const db::Query& f = s.qryFatura();
            QCOMPARE(l.rowCount(), f.fieldByName(QStringLiteral("FATKALEM_ADEDI")).asInteger());
            QCOMPARE(kurus(f.fieldByName(QStringLiteral("BRUTTUTAR")).asFloat()), brut);
            // The sales discount is the gap between gross and net: header SAT_ISKT = Σ brut − Σ
            // net.
            QCOMPARE(kurus(f.fieldByName(QStringLiteral("SAT_ISKT")).asFloat()), brut - net);
            QCOMPARE(kurus(f.fieldByName(QStringLiteral("ARATOPLAM")).asFloat()), net);
            const double genel = f.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat();
            const bool satis = f.fieldByName(QStringLiteral("FTIRSIP")).asString() == QLatin1String("1");
            iade += satis ? 0 : 1;
            // BORC + ALACAK reads the movement's amount whichever side it is on. It must equal the
            // document's grand total.
            QCOMPARE(kurus(t.scalar(QStringLiteral("SELECT BORC + ALACAK FROM TBLCAHAR WHERE BELGE_NO = :B"),
                                    {{QStringLiteral("B"), db::ParamType::String, db::ParamDir::Input, no}})),
                     kurus(genel));
            // The first line of a return must carry a positive STHAR_GCMIK.
            if (!satis)
                QCOMPARE(l.at(0, l.columnIndex(QStringLiteral("STHAR_GCMIK"))).toDouble() > 0, true);
        }
        // The demo set holds exactly one return document.
        QCOMPARE(iade, 1);
    }

    void printedInvoiceCarriesItsTotalInWords() {
        TestOrderDb t;
        // The same choice as the preview grab: B1001's sales invoice with the most lines, the
        // lowest number on a tie.
        const db::ResultSet b = t.db().execute(QStringLiteral(
            "SELECT FATIRS_NO, TARIH FROM TBLFATUIRS WHERE FTIRSIP = '1' AND CARI_KODU = 'B1001' ORDER BY "
            "FATKALEM_ADEDI DESC, FATIRS_NO LIMIT 1"));
        fatura::FaturaSorgulari s(t.db());
        const QString no = b.at(0, 0).toString();
        QVERIFY(s.faturaAc(no, QStringLiteral("B1001"), b.at(0, 1).toDateTime()));
        s.satirlarAc(no, QStringLiteral("B1001"));
        const double genel = s.qryFatura().fieldByName(QStringLiteral("GENELTOPLAM")).asFloat();
        const report::Document doc = report::layout(
            fatura::faturaRaporu(s.qryFatura(), QStringLiteral("VELMORA OTOMOTİV"), fatura::yaziIle(genel)),
            *s.satirlar());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fatura.pdf"));
        QVERIFY(report::writePdf(doc, pdf, QStringLiteral("Fatura")));
        const QString text = pdfMetni(pdf);
        // trimmed drops the trailing space of TutarYazi's result before it is searched in the PDF
        // text.
        const QString kelime = TutarYazi(0, genel).trimmed();
        // A null result would make the contains check trivially true, so it is ruled out first.
        QVERIFY(!kelime.isEmpty());
        QVERIFY2(text.contains(QStringLiteral("YALNIZ : ") + kelime),
                 qPrintable(kelime + QStringLiteral(" in\n") + text));
        QVERIFY2(text.contains(QStringLiteral("Belge No : ") + no), qPrintable(text));
        // The grand total is formatted as on the print and escaped, because its '.' and ',' must
        // match literally.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("GENEL TOPLAM :\\s+") +
                                                  QRegularExpression::escape(DisplayFormatText(genel)))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("P09-FROI")));
        // Every line of the document is printed.
        const db::ResultSet& l = *s.satirlar();
        // Each line's first column must appear somewhere in the PDF text.
        for (int r = 0; r < l.rowCount(); ++r)
            QVERIFY2(text.contains(l.at(r, 0).toString()),
                     qPrintable(l.at(r, 0).toString() + QStringLiteral(" in\n") + text));
    }

    // The statement's balance is VW_CARIBAKIYE's for every demo customer;
    // B1001 has nothing overdue, a third of B1002's balance is more than half a
    // year overdue.
    void demoBalancesAgreeAndOverdueCases() {
        TestOrderDb t;
        ekstre::EkstreSorgulari s(t.db());
        const db::ResultSet c = t.db().execute(QStringLiteral("SELECT cari_kod, BAKIYE FROM VW_CARIBAKIYE"));
        // At least five customers in the view, so the comparison covers several accounts.
        QVERIFY(c.rowCount() >= 5);
        for (int i = 0; i < c.rowCount(); ++i) {
            s.cariHareketAc(c.at(i, 0).toString());
            db::StoredProc& sp = s.spCariHareket();
            // The statement total as debit minus credit, both rounded to kuruş first.
            const qint64 toplam = kurus(sp.param(QStringLiteral("@TBORC")).asFloat()) -
                                  kurus(sp.param(QStringLiteral("@TALACAK")).asFloat());
            QCOMPARE(toplam, kurus(c.at(i, 1)));
            // When the statement has rows, its last running balance must equal that total. A
            // customer without movements skips this.
            if (!sp.isEmpty()) {
                sp.last();
                QCOMPARE(kurus(sp.fieldByName(QStringLiteral("BAKIYE")).asFloat()), toplam);
            }
        }
        // gecikmis returns, in kuruş, af_YaslandirmaToplami for the customer's view balance with
        // the given day count.
        const auto gecikmis = [&t](const char* kod, int gun) {
            return kurus(
                t.scalar(QStringLiteral("SELECT af_YaslandirmaToplami(cari_kod, BAKIYE, %1, 100000) FROM "
                                        "VW_CARIBAKIYE WHERE cari_kod = '%2'")
                             .arg(gun)
                             .arg(QLatin1String(kod))));
        };
        const qint64 b1002 =
            kurus(t.scalar(QStringLiteral("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE cari_kod = 'B1002'")));
        QVERIFY(kurus(t.scalar(QStringLiteral("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE cari_kod = 'B1001'"))) >
                0);
        QCOMPARE(gecikmis("B1001", 0), qint64(0));
        // More than a third of B1002's balance, by integer division, must lie past 180 days.
        QVERIFY(gecikmis("B1002", 180) > b1002 / 3);
    }

private:
    // Two decimals with a thousands separator and a section for negatives, as matched against the
    // printed GENEL TOPLAM.
    static QString DisplayFormatText(double v) {
        return DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(v);
    }
};

PS_TEST(EkstreTest)
#include "ekstre_test.moc"
