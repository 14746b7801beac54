/*
 * Exercises the embedded ERP kernel against a fixture database. Sales orders and dispatch notes
 * are saved through the document, header and line interfaces, and the ERP tables are then read
 * back with db::Query to check stored fields, discounts, VAT, totals and printed PDFs. saveOrder
 * writes an order the way the transfer does, copying each line's kind code, price, payment days
 * and due date from the matching condition line. tableState reduces the tables a failed save must
 * not touch to one comparable string. Further tests cover total rounding, VAT-included prices,
 * rollback with the number handed back, saving inside a lent transaction, login checks, refused
 * calls and the raw query object.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "tests/netsis/erpfixture.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QTest>

using netsis::DocumentKind;

namespace {

// Every header date is set to kDay, so the due dates checked below are derived from it, for
// example kDay plus 45 payment days.
const QDate kDay(2025, 3, 14);

struct LineInput {
    QString stock;
    double quantity;
    double grossPrice;
    double discount1;
    double discount2;
};

// A sales order for TCARI on branch 1 written the way the transfer writes
// one, with condition pricing; answers its number.
QString saveOrder(NetsisSession& s, const QList<LineInput>& lines, const QString& note = {}) {
    // The number is fetched from series "A" before the document is built; the first order in a
    // fresh fixture gets A00000000000001.
    const QString number = NetsisIslemleri::GetFaturaNo(s.kernel(), s.sirket(), QStringLiteral("A"));
    auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
    doc->SetOptionA(0);
    netsis::IHeader* h = doc->Header();
    h->setDocumentNo(number);
    h->setCustomerCode(QStringLiteral("TCARI"));
    for (int d : {1, 3, 4, 5, 2})
        h->setDate(d, kDay);
    h->setVatIncluded(false);
    // UseConditions must come before ApplyConditions; refusesCallsTheDocumentDoesNotAllow expects
    // a throw otherwise. ConditionLineAt(i) is then read for line i right after it is added.
    doc->UseConditions();
    doc->ApplyConditions();
    h->setSalesRepCode(QStringLiteral("P01"));
    h->setDescription(QStringLiteral("4711"));
    h->setExtra(3, QStringLiteral("N"));
    h->setExtra(14, QStringLiteral("NAKLİYE YAZILACAK"));
    h->setFreightAmount(25);
    for (int i = 0; i < lines.size(); ++i) {
        // The transferred stock code goes through ReelCode; the first test sends TST-1_K2 and
        // expects TST-1 stored.
        netsis::IFatKalem* line = doc->AddLine(NetsisIslemleri::ReelCode(lines[i].stock));
        line->setQuantity(lines[i].quantity);
        netsis::IFatKalem* ref = doc->ConditionLineAt(i);
        line->setWarehouseCode(20);
        line->setKindCode(ref->KindCode());
        line->setKindCode2(ref->KindCode());
        // The list price is the condition's kind price raised by 10 %: 80 becomes 88 for TST-1
        // with TCARI.
        line->setKindPrice(ref->KindPrice() * 1.1);
        line->setDiscount(1, lines[i].discount1);
        line->setDiscount(2, lines[i].discount2);
        line->setGrossPrice(lines[i].grossPrice);
        line->setPaymentDays(ref->PaymentDays());
        line->setDueDate(ref->DueDate());
        line->setNote(note);
    }
    doc->Save();
    // The number is read back from the header after Save and returned to the caller.
    return h->DocumentNo();
}

// The rows a failed document must not touch.
QString tableState(ErpFixture& f) {
    // The string holds the row counts of the order, order line, dispatch, movement, extra and
    // number tables, the sum of FIRMA_DOVTUT on order lines, and each series' last number joined.
    // One comparison therefore catches a written row, a changed delivered amount or a consumed
    // number.
    QStringList out;
    for (const char* sql : {"SELECT COUNT(*) FROM TBLSIPAMAS", "SELECT COUNT(*) FROM TBLSIPATRA",
                            "SELECT COUNT(*) FROM TBLFATUIRS", "SELECT COUNT(*) FROM TBLSTHAR",
                            "SELECT COUNT(*) FROM TBLFATUEK", "SELECT COUNT(*) FROM TBLBELGENOAYIR",
                            "SELECT IFNULL(SUM(FIRMA_DOVTUT), 0) FROM TBLSIPATRA",
                            "SELECT IFNULL(GROUP_CONCAT(FTIRSIP || SERI || SON_NO), '') FROM TBLBELGESERI"})
        out << f.scalar(QString::fromLatin1(sql)).toString();
    return out.join(u' ');
}

} // namespace

class EmbeddedDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesASalesOrderInTheContractsCallOrder() {
        // The messenger is created first and its texts are checked empty, so any message raised
        // while saving or printing fails the test.
        ScriptedMessenger messenger;
        ErpFixture f;
        QString number;
        {
            NetsisSession s(f.islemler);
            s.open(1);
            // KosulKontrol must report condition pricing on branch 1.
            QVERIFY(NetsisIslemleri::KosulKontrol(s.kernel(), s.sirket(), 1));
            number = saveOrder(
                s, {{QStringLiteral("TST-1_K2"), 2, 100, 10, 5}, {QStringLiteral("TST-2"), 1, 50, 0, 0}},
                QStringLiteral("rafta"));
            // SiparisBas prints the order; the PDF is looked for below as
            // printFolder/6_<number>_TCARI.pdf.
            NetsisIslemleri::SiparisBas(s.kernel(), s.sirket(), number, QStringLiteral("TCARI"));
        }
        QCOMPARE(messenger.texts(), QStringList());
        QCOMPARE(number, QStringLiteral("A00000000000001"));

        db::Query h(f.db(), QStringLiteral("SELECT * FROM TBLSIPAMAS WHERE FATIRS_NO = :NO"));
        h.setParam(QStringLiteral("NO"), number);
        h.open();
        QCOMPARE(h.recordCount(), 1);
        // net1 is 2 × 100 after 10 % and then 5 %, which is 171; net2 is 50 with no discount. The
        // header expects gross 250, discount 29, VAT 171 × 0.20 + 50 × 0.10 = 39.2, and total
        // 260.2.
        const double net1 = 2 * 100 * 0.90 * 0.95, net2 = 1 * 50.0;
        // FTIRSIP "6" is the sales order kind here; the dispatch note test reads its rows with
        // "3".
        QCOMPARE(h.fieldByName(QStringLiteral("FTIRSIP")).asString(), QStringLiteral("6"));
        QCOMPARE(h.fieldByName(QStringLiteral("CARI_KODU")).asString(), QStringLiteral("TCARI"));
        QCOMPARE(h.fieldByName(QStringLiteral("SUBE_KODU")).asInteger(), 1);
        QCOMPARE(h.fieldByName(QStringLiteral("TARIH")).asDateTime(), kDay.startOfDay());
        QCOMPARE(h.fieldByName(QStringLiteral("BRUTTUTAR")).asFloat(), 2 * 100 + 1 * 50.0);
        QCOMPARE(h.fieldByName(QStringLiteral("SAT_ISKT")).asFloat(), 2 * 100 + 1 * 50.0 - net1 - net2);
        QCOMPARE(h.fieldByName(QStringLiteral("KDV")).asFloat(), net1 * 0.20 + net2 * 0.10);
        QCOMPARE(h.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat(), net1 * 1.20 + net2 * 1.10);
        QCOMPARE(h.fieldByName(QStringLiteral("FATKALEM_ADEDI")).asInteger(), 2);
        QCOMPARE(h.fieldByName(QStringLiteral("KDV_DAHILMI")).asString(), QStringLiteral("H"));
        QCOMPARE(h.fieldByName(QStringLiteral("PLA_KODU")).asString(), QStringLiteral("P01"));
        QCOMPARE(h.fieldByName(QStringLiteral("ACIKLAMA")).asString(), QStringLiteral("4711"));
        QCOMPARE(h.fieldByName(QStringLiteral("KOSULKODU")).asString(), QStringLiteral("TK"));
        QCOMPARE(h.fieldByName(QStringLiteral("NAKLIYE_TUTARI")).asFloat(), 25.0);
        QCOMPARE(h.fieldByName(QStringLiteral("KAYITYAPANKUL")).asString(), QStringLiteral("NETSIS"));

        // The first line discount is stored scaled down, so the query multiplies it by 100000 to
        // read 10 back; the second discount is compared as stored.
        db::Query l(f.db(), QStringLiteral(
                                "SELECT *, STHAR_SATISK * 100000 AS ISK1 FROM TBLSIPATRA WHERE FISNO = :NO "
                                "ORDER BY STRA_SIPKONT"));
        l.setParam(QStringLiteral("NO"), number);
        l.open();
        QCOMPARE(l.recordCount(), 2);
        // TST-1 (sent as TST-1_K2) has TCARI's condition; TST-2's condition has expired.
        QCOMPARE(l.fieldByName(QStringLiteral("STOK_KODU")).asString(), QStringLiteral("TST-1"));
        QCOMPARE(l.fieldByName(QStringLiteral("STRA_SIPKONT")).asInteger(), 1);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_GCMIK")).asFloat(), 2.0);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_BF")).asFloat(), 100.0);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_NF")).asFloat(), 100 * 0.90 * 0.95);
        QCOMPARE(l.fieldByName(QStringLiteral("ISK1")).asFloat(), 10.0);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_SATISK2")).asFloat(), 5.0);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_KDV")).asFloat(), 20.0);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_KOD1")).asInteger(), 2);
        // This is the condition's kind price of 80 raised by 10 % in saveOrder.
        QCOMPARE(l.fieldByName(QStringLiteral("LISTE_FIAT")).asFloat(), 80 * 1.1);
        // The 45 payment days and the due date kDay + 45 come from TCARI's condition line for
        // TST-1.
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_ODEGUN")).asInteger(), 45);
        QCOMPARE(l.fieldByName(QStringLiteral("VADE_TARIHI")).asDateTime(), kDay.addDays(45).startOfDay());
        QCOMPARE(l.fieldByName(QStringLiteral("KOSULKODU")).asString(), QStringLiteral("TK"));
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_ACIKLAMA")).asString(), QStringLiteral("TCARI"));
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_HTUR")).asString(), QStringLiteral("H"));
        QCOMPARE(l.fieldByName(QStringLiteral("DEPO_KODU")).asInteger(), 20);
        QCOMPARE(l.fieldByName(QStringLiteral("EKALAN1")).asString(), QStringLiteral("rafta"));
        // next() moves to the second line by STRA_SIPKONT. TST-2 keeps a list price of 50 × 1.1 =
        // 55, but zero payment days and no due date or condition code.
        l.next();
        QCOMPARE(l.fieldByName(QStringLiteral("STOK_KODU")).asString(), QStringLiteral("TST-2"));
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_KOD1")).asInteger(), 1);
        QCOMPARE(l.fieldByName(QStringLiteral("LISTE_FIAT")).asFloat(), 50 * 1.1);
        QCOMPARE(l.fieldByName(QStringLiteral("STHAR_ODEGUN")).asInteger(), 0);
        QVERIFY(l.fieldByName(QStringLiteral("VADE_TARIHI")).isNull());
        QVERIFY(l.fieldByName(QStringLiteral("KOSULKODU")).isNull());

        // Only extras 3 and 14 were set on the header, so ACIK8 must stay null.
        db::Query ek(f.db(),
                     QStringLiteral(
                         "SELECT ACIK3, ACIK8, ACIK14 FROM TBLFATUEK WHERE FATIRSNO = :NO AND CKOD = 'TCARI' "
                         "AND FKOD = '6'"));
        ek.setParam(QStringLiteral("NO"), number);
        ek.open();
        QCOMPARE(ek.fieldByName(QStringLiteral("ACIK3")).asString(), QStringLiteral("N"));
        QVERIFY(ek.fieldByName(QStringLiteral("ACIK8")).isNull());
        QCOMPARE(ek.fieldByName(QStringLiteral("ACIK14")).asString(), QStringLiteral("NAKLİYE YAZILACAK"));

        const QString pdf = f.printFolder() + QStringLiteral("/6_") + number + QStringLiteral("_TCARI.pdf");
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
        QVERIFY(file.read(5).startsWith("%PDF"));
        const QString text = pdfText(pdf);
        // The text checks run only when pdfText extracts something; the PDF signature check above
        // holds either way. The total is searched for in Turkish formatting with two decimals.
        if (!text.isEmpty()) {
            QVERIFY(text.contains(QStringLiteral("SATIŞ SİPARİŞİ")));
            QVERIFY(text.contains(number));
            QVERIFY(text.contains(QStringLiteral("TEST OTO PARÇA")));
            QVERIFY(text.contains(QLocale(QLocale::Turkish).toString(net1 * 1.20 + net2 * 1.10, 'f', 2)));
        }
    }

    void dispatchNoteDeliversOrderLines() {
        ScriptedMessenger messenger;
        ErpFixture f;
        NetsisSession s(f.islemler);
        s.open(1);
        const QString order =
            saveOrder(s, {{QStringLiteral("TST-1"), 3, 100, 10, 0}, {QStringLiteral("TST-2"), 1, 50, 0, 0}});

        // A throwaway dispatch-note document reads the next "A" number and is released before the
        // real one is built. Getting A00000000000001 although an order already used that series
        // shows that the counters are kept apart.
        auto fresh = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesDispatchNote);
        const QString number = fresh->NextNumber(QStringLiteral("A"));
        fresh.reset();
        QCOMPARE(number, QStringLiteral("A00000000000001")); // dispatch notes number apart from orders
        auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesDispatchNote);
        doc->SetOptionA(0);
        netsis::IHeader* h = doc->Header();
        h->setDocumentNo(number);
        h->setCustomerCode(QStringLiteral("TCARI"));
        for (int d = 1; d <= 6; ++d)
            h->setDate(d, kDay);
        h->setVatIncluded(false);
        h->setExtra(4, QStringLiteral("ACİL"));
        doc->SetOptionB(true);
        h->setSalesRepCode(QStringLiteral("P01"));
        struct Delivery {
            int orderLine;
            QString stock;
            double quantity, gross, discount1;
        };
        // Delivery 1 is 2 of the 3 ordered TST-1 at 100 less 10 %; delivery 2 is the whole TST-2
        // line.
        const QList<Delivery> deliveries = {{1, QStringLiteral("TST-1"), 2, 100, 10},
                                            {2, QStringLiteral("TST-2"), 1, 50, 0}};
        for (const Delivery& d : deliveries) {
            netsis::IFatKalem* line = doc->AddLine(d.stock);
            line->setQuantity(d.quantity);
            line->setGrossPrice(d.gross);
            line->setOrderNo(order);
            line->setOrderLineNo(d.orderLine);
            line->setDiscount(1, d.discount1);
            // The net price is set explicitly: 100 × (1 − 10/100) = 90.
            line->setNetPrice(d.gross * (1 - d.discount1 / 100));
            line->setWarehouseCode(20);
        }
        doc->Save();
        QCOMPARE(h->DocumentNo(), number);
        s.kernel()
            ->NewPrinter(s.sirket())
            ->Print(DocumentKind::SalesDispatchNote, number, QStringLiteral("TCARI"));
        QVERIFY(
            QFile::exists(f.printFolder() + QStringLiteral("/3_") + number + QStringLiteral("_TCARI.pdf")));

        // The net is 2 × 90 + 50 = 230 and the VAT is 36 + 5 = 41, so the expected total is 271.
        const double net = 2 * 90.0 + 1 * 50.0, vat = 2 * 90 * 0.20 + 1 * 50 * 0.10;
        db::Query hq(f.db(),
                     QStringLiteral("SELECT * FROM TBLFATUIRS WHERE FATIRS_NO = :NO AND FTIRSIP = '3'"));
        hq.setParam(QStringLiteral("NO"), number);
        hq.open();
        QCOMPARE(hq.recordCount(), 1);
        QCOMPARE(hq.fieldByName(QStringLiteral("BRUTTUTAR")).asFloat(), 2 * 100 + 1 * 50.0);
        QCOMPARE(hq.fieldByName(QStringLiteral("KDV")).asFloat(), vat);
        QCOMPARE(hq.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat(), net + vat);
        QVERIFY(hq.fieldByName(QStringLiteral("KOSULKODU")).isNull());

        db::Query lq(f.db(), QStringLiteral("SELECT * FROM TBLSTHAR WHERE FISNO = :NO ORDER BY SIRA"));
        lq.setParam(QStringLiteral("NO"), number);
        lq.open();
        QCOMPARE(lq.recordCount(), 2);
        // Lines are read in SIRA order and must match the deliveries in the order they were added.
        for (const Delivery& d : deliveries) {
            QCOMPARE(lq.fieldByName(QStringLiteral("STOK_KODU")).asString(), d.stock);
            QCOMPARE(lq.fieldByName(QStringLiteral("STHAR_FTIRSIP")).asString(), QStringLiteral("3"));
            QCOMPARE(lq.fieldByName(QStringLiteral("STHAR_BGTIP")).asString(), QStringLiteral("I"));
            QCOMPARE(lq.fieldByName(QStringLiteral("STHAR_GCKOD")).asString(), QStringLiteral("C"));
            QCOMPARE(lq.fieldByName(QStringLiteral("STHAR_SIPNUM")).asString(), order);
            QCOMPARE(lq.fieldByName(QStringLiteral("STRA_SIPKONT")).asInteger(), d.orderLine);
            QCOMPARE(lq.fieldByName(QStringLiteral("STHAR_GCMIK")).asFloat(), d.quantity);
            lq.next();
        }
        QCOMPARE(f.scalar(QStringLiteral("SELECT ACIK4 FROM TBLFATUEK WHERE FKOD = '3'")).toString(),
                 QStringLiteral("ACİL"));
        // One of the three pieces of the first order line is still open; the second line is delivered.
        QCOMPARE(f.scalar(QStringLiteral("SELECT GROUP_CONCAT(STHAR_GCMIK - FIRMA_DOVTUT) FROM "
                                         "(SELECT * FROM TBLSIPATRA ORDER BY STRA_SIPKONT)"))
                     .toString(),
                 QStringLiteral("1.0,0.0"));
        QCOMPARE(messenger.texts(), QStringList());
    }

    // Prices that include VAT are split into the VAT-free amount and the VAT.
    void totalsFollowTheVatMode_data() {
        QTest::addColumn<bool>("vatIncluded");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("total");
        // 3 x TST-1 at 120 with 25 % off (VAT 20): net price 90.
        QTest::newRow("prices without VAT") << false << 3 * 120.0 << 3 * 90 * 0.20 << 3 * 90 * 1.20;
        // With VAT included, the gross 360 becomes 360 / 1.20 = 300, the net 270 already holds VAT
        // 270 − 225 = 45, and the total stays 270. Without VAT the figures are gross 360, VAT 54
        // and total 324.
        QTest::newRow("prices with VAT") << true << 3 * 120 / 1.20 << 3 * 90 - 3 * 90 / 1.20 << 3 * 90.0;
    }
    void totalsFollowTheVatMode() {
        QFETCH(bool, vatIncluded);
        QFETCH(double, gross);
        QFETCH(double, vat);
        QFETCH(double, total);
        ErpFixture f;
        NetsisSession s(f.islemler);
        // Branch 2 is used, so SUBE_KODU must come out as 2.
        s.open(2);
        auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
        doc->Header()->setCustomerCode(QStringLiteral("DCARI"));
        doc->Header()->setVatIncluded(vatIncluded);
        doc->SetOptionB(true);
        netsis::IFatKalem* line = doc->AddLine(QStringLiteral("TST-1"));
        line->setQuantity(3);
        line->setGrossPrice(120);
        line->setDiscount(1, 25);
        doc->Save(); // without a number: the default series gives one
        QCOMPARE(doc->Header()->DocumentNo(), QStringLiteral("A00000000000001"));
        db::Query h(f.db(), QStringLiteral("SELECT BRUTTUTAR, KDV, GENELTOPLAM, SUBE_KODU FROM TBLSIPAMAS"));
        h.open();
        QCOMPARE(h.fieldByName(QStringLiteral("BRUTTUTAR")).asFloat(), gross);
        QCOMPARE(h.fieldByName(QStringLiteral("KDV")).asFloat(), vat);
        QCOMPARE(h.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat(), total);
        QCOMPARE(h.fieldByName(QStringLiteral("SUBE_KODU")).asInteger(), 2);
    }

    // Every line is rounded to the kuruş on its decimal amounts, half away
    // from zero, and the header carries the sums of the rounded lines.
    void headerTotalsAreTheSumOfRoundedLines_data() {
        QTest::addColumn<bool>("vatIncluded");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices"); // TST-2, VAT 10 %
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("total");
        // VAT 1.015 + 0.285 -> 1.02 + 0.29
        QTest::newRow("half-kuruş VAT") << false << QList<double>{1, 1} << QList<double>{10.15, 2.85} << 13.00
                                        << 1.31 << 14.31;
        // 3 x 0.335 = 1.005 -> 1.01 and 1 x 1.005 -> 1.01 (VAT 0.101 -> 0.10 each)
        QTest::newRow("half-kuruş line amounts") << false << QList<double>{3, 1} << QList<double>{0.335, 1.005}
                                                 << 2.02 << 0.20 << 2.22;
        // 11.165 / 1.10 = 10.15, line total 11.17, VAT 1.02; 3.135 / 1.10 = 2.85, total 3.14, VAT 0.29
        QTest::newRow("prices with VAT") << true << QList<double>{1, 1} << QList<double>{11.165, 3.135} << 13.00
                                         << 1.31 << 14.31;
    }
    void headerTotalsAreTheSumOfRoundedLines() {
        QFETCH(bool, vatIncluded);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(double, gross);
        QFETCH(double, vat);
        QFETCH(double, total);
        ErpFixture f;
        NetsisSession s(f.islemler);
        s.open(2);
        auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
        doc->Header()->setCustomerCode(QStringLiteral("DCARI"));
        doc->Header()->setVatIncluded(vatIncluded);
        doc->SetOptionB(true);
        // Every line is TST-2 with no discount, so SAT_ISKT must stay 0 while the VAT rounding is
        // tested.
        for (int i = 0; i < prices.size(); ++i) {
            netsis::IFatKalem* line = doc->AddLine(QStringLiteral("TST-2"));
            line->setQuantity(quantities[i]);
            line->setGrossPrice(prices[i]);
        }
        doc->Save();
        db::Query h(f.db(), QStringLiteral("SELECT BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM FROM TBLSIPAMAS"));
        h.open();
        QCOMPARE(h.fieldByName(QStringLiteral("BRUTTUTAR")).asFloat(), gross);
        QCOMPARE(h.fieldByName(QStringLiteral("SAT_ISKT")).asFloat(), 0.0);
        QCOMPARE(h.fieldByName(QStringLiteral("KDV")).asFloat(), vat);
        QCOMPARE(h.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat(), total);
    }

    // Whatever breaks inside Save, the ERP tables stay as they were, the
    // number the document was given is handed out again, and the company
    // closes.
    void failureInsideSaveLeavesNoTrace_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("failure");
        QTest::newRow("database refuses the second line")
            << int(DocumentKind::SalesOrder) << "ikinci kalem reddedildi";
        QTest::newRow("second line delivers a missing order line")
            << int(DocumentKind::SalesDispatchNote) << "siparişinin 7. kalemi";
        QTest::newRow("number already saved") << int(DocumentKind::SalesOrder) << "zaten kayıtlı";
    }
    void failureInsideSaveLeavesNoTrace() {
        QFETCH(int, kind);
        QFETCH(QString, failure);
        ScriptedMessenger messenger;
        ErpFixture f;
        // The trigger rejects any order line numbered 2 on a document whose number starts with X.
        // The earlier "A" order passes it, and the failing document below uses series X.
        f.native(QStringLiteral(
            "CREATE TRIGGER TEST_RED BEFORE INSERT ON TBLSIPATRA WHEN NEW.STRA_SIPKONT = 2 "
            "AND NEW.FISNO LIKE 'X%' BEGIN SELECT RAISE(ABORT, 'ikinci kalem reddedildi'); END"));
        QString order;
        {
            NetsisSession s(f.islemler);
            s.open(1);
            // The reference order is saved in its own session, and tableState is taken afterwards,
            // so only the failing document's traces are compared.
            order = saveOrder(s, {{QStringLiteral("TST-1"), 1, 100, 0, 0}});
        }
        const QString before = tableState(f);
        const DocumentKind documentKind = DocumentKind(kind);
        QString handedOut;
        {
            NetsisSession s(f.islemler);
            s.open(1);
            auto fresh = s.kernel()->NewDocument(s.sirket(), documentKind);
            // The next X number is reserved on a throwaway document. The end of the test expects
            // the same number again, which shows the failed save gave it back.
            handedOut = fresh->NextNumber(QStringLiteral("X"));
            fresh.reset();
            auto doc = s.kernel()->NewDocument(s.sirket(), documentKind);
            // The "kayıtlı" row reuses the saved order's number, so the save fails as a duplicate.
            doc->Header()->setDocumentNo(failure.contains(QStringLiteral("kayıtlı")) ? order : handedOut);
            doc->Header()->setCustomerCode(QStringLiteral("TCARI"));
            doc->Header()->setExtra(1, QStringLiteral("iz bırakmamalı"));
            for (int orderLine : {1, 7}) {
                netsis::IFatKalem* line = doc->AddLine(QStringLiteral("TST-1"));
                line->setQuantity(1);
                line->setOrderNo(order);
                line->setOrderLineNo(orderLine);
            }
            // If Save succeeds, QFAIL ends the test; a db::DbError must carry the row's expected
            // text.
            try {
                doc->Save();
                QFAIL("Save should have failed");
            } catch (const db::DbError& e) {
                QVERIFY2(e.message().contains(failure), qPrintable(e.message()));
            }
        }
        QCOMPARE(tableState(f), before);
        NetsisSession s(f.islemler);
        s.open(1);
        // The company opens again and hands out the same X number.
        QCOMPARE(s.kernel()->NewDocument(s.sirket(), documentKind)->NextNumber(QStringLiteral("X")),
                 handedOut);
        QCOMPARE(messenger.texts(), QStringList());
    }

    // An action that holds a transaction on the order database lends its
    // connection: the document is saved inside that transaction (no wait for
    // a lock the action itself holds) and goes with its rollback.
    void savesInsideTheTransactionOfALentConnection_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("rolled back") << false;
        QTest::newRow("committed") << true;
    }
    void savesInsideTheTransactionOfALentConnection() {
        QFETCH(bool, commit);
        ErpFixture f;
        // The copied options drop the connector and point the kernel at the fixture's own
        // connection, so the save shares the open transaction.
        netsis::EmbeddedOptions lent = f.options();
        lent.connector = nullptr;
        lent.connection = &f.db();
        NetsisIslemleri islemler(netsis::embeddedKernelFactory(lent), ErpFixture::demoSettings());
        {
            db::Transaction tx(f.db());
            // The UPDATE gives the transaction pending writes before the session opens, so the
            // save must run inside it.
            f.db().execute(
                QStringLiteral("UPDATE TBLSTSABIT SET STOK_ADI = 'DEĞİŞTİ' WHERE STOK_KODU = 'TST-2'"));
            NetsisSession s(islemler);
            s.open(1);
            QCOMPARE(saveOrder(s, {{QStringLiteral("TST-1"), 1, 100, 0, 0}}),
                     QStringLiteral("A00000000000001"));
            // Leaving the scope without commit is expected to undo both the order line and the
            // consumed number.
            if (commit)
                tx.commit();
        }
        QVERIFY(f.db().isOpen());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA")).toInt(), commit ? 1 : 0);
        // TBLBELGENOAYIR must be empty in both cases.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLBELGENOAYIR")).toInt(), 0);
        NetsisSession s(f.islemler);
        s.open(1);
        // The next number shows whether the consumed number survived: A00000000000002 after
        // commit, A00000000000001 again after rollback.
        QCOMPARE(NetsisIslemleri::GetFaturaNo(s.kernel(), s.sirket(), QStringLiteral("A")),
                 commit ? QStringLiteral("A00000000000002") : QStringLiteral("A00000000000001"));
    }

    void opensACompanyOnlyForKnownLogins_data() {
        QTest::addColumn<int>("databaseKind");
        QTest::addColumn<QString>("databaseUser");
        QTest::addColumn<QString>("databasePassword");
        QTest::addColumn<QString>("netsisUser");
        QTest::addColumn<QString>("netsisPassword");
        QTest::addColumn<QString>("failure");
        // user names compare with the server's Turkish case rules: "netsis" is not "NETSIS" there
        QTest::newRow("demo logins") << 0 << "UMABQPGQ"
                                     << ""
                                     << "NETSIS"
                                     << "netsis"
                                     << "";
        QTest::newRow("database password") << 0 << "UMABQPGQ"
                                           << "x"
                                           << "NETSIS"
                                           << "netsis"
                                           << "oturum açılamadı";
        QTest::newRow("database user") << 0 << "sa"
                                       << ""
                                       << "NETSIS"
                                       << "netsis"
                                       << "oturum açılamadı";
        QTest::newRow("ERP password") << 0 << "UMABQPGQ"
                                      << ""
                                      << "NETSIS"
                                      << "NETSIS"
                                      << "şifresi hatalı";
        QTest::newRow("ERP user") << 0 << "UMABQPGQ"
                                  << ""
                                  << "YOK"
                                  << "netsis"
                                  << "şifresi hatalı";
        QTest::newRow("ERP user switched off") << 0 << "UMABQPGQ"
                                               << ""
                                               << "PASIF"
                                               << "netsis"
                                               << "kullanıma kapalı";
        QTest::newRow("database kind") << 1 << "UMABQPGQ"
                                       << ""
                                       << "NETSIS"
                                       << "netsis"
                                       << "veritabanı tipi";
    }
    void opensACompanyOnlyForKnownLogins() {
        QFETCH(int, databaseKind);
        QFETCH(QString, databaseUser);
        QFETCH(QString, databasePassword);
        QFETCH(QString, netsisUser);
        QFETCH(QString, netsisPassword);
        QFETCH(QString, failure);
        ErpFixture f;
        // PASIF gets NETSIS's password hash but AKTIF 'H', so only the inactive flag can refuse
        // it.
        f.db().execute(
            QStringLiteral("INSERT INTO TBLNETKULLANICI (KULLANICI_ADI, SIFRE_OZETI, AKTIF) SELECT 'PASIF', "
                           "SIFRE_OZETI, 'H' FROM TBLNETKULLANICI WHERE KULLANICI_ADI = 'NETSIS'"));
        auto kernel = netsis::createEmbeddedKernel(f.options());
        try {
            auto company = kernel->OpenCompany(databaseKind, QStringLiteral("DEMOSIRKET"), databaseUser,
                                               databasePassword, netsisUser, netsisPassword, 1);
            // Opening may succeed only for the row without failure text, and the opened company
            // must give a usable query.
            QVERIFY2(failure.isEmpty(), "the company should not have opened");
            QVERIFY(kernel->NewQuery(company.get()));
        } catch (const db::DbError& e) {
            // Any DbError must come from a row that expects failure and contain that text.
            QVERIFY2(!failure.isEmpty() && e.message().contains(failure), qPrintable(e.message()));
        }
    }

    void refusesCallsTheDocumentDoesNotAllow() {
        ErpFixture f;
        NetsisSession s(f.islemler);
        // The existing comment notes that condition pricing is off here, so ApplyConditions is
        // refused even after UseConditions.
        s.open(2); // condition pricing is off on branch 2
        auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
        doc->Header()->setCustomerCode(QStringLiteral("TCARI"));
        doc->AddLine(QStringLiteral("TST-1"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->ApplyConditions()); // before UseConditions
        doc->UseConditions();
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->ApplyConditions()); // branch without condition pricing
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->ConditionLineAt(0));
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->LineAt(1));
        // An unknown stock code is refused when the line is added.
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->AddLine(QStringLiteral("YOK-1")));
        // A 16-character number and a 101-character extra text are both refused when set.
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->Header()->setDocumentNo(QString(16, u'A')));
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->Header()->setExtra(8, QString(101, u'x')));
        QVERIFY_THROWS_EXCEPTION(db::DbError, doc->Save()); // the line has no quantity
        // Document kind 1 is not one the kernel builds.
        QVERIFY_THROWS_EXCEPTION(db::DbError, s.kernel()->NewDocument(s.sirket(), DocumentKind(1)));
    }

    // The query object runs the ERP's own statements, including the ones that
    // close order lines through the unprefixed line tables.
    void queryObjectRunsStatementsOnTheErpTables() {
        ErpFixture f;
        NetsisSession s(f.islemler);
        s.open(1);
        const QString order =
            saveOrder(s, {{QStringLiteral("TST-1"), 1, 100, 0, 0}, {QStringLiteral("TST-2"), 1, 50, 0, 0}});
        auto q = s.kernel()->NewQuery(s.sirket());
        // FieldByName is refused before any Open.
        QVERIFY_THROWS_EXCEPTION(db::DbError, q->FieldByName(QStringLiteral("C_YEDEK16")));
        q->Open(QStringLiteral("SELECT GENELTOPLAM, TARIH, FATIRS_NO FROM TBLSIPAMAS WHERE FATIRS_NO = '") +
                order + QStringLiteral("'"));
        QCOMPARE(q->FieldByName(QStringLiteral("FATIRS_NO")).AsText(), order);
        // AsText renders a date-time as day.month.year hour:minute:second.
        QCOMPARE(q->FieldByName(QStringLiteral("TARIH")).AsText(), QStringLiteral("14.03.2025 00:00:00"));
        // The statement names the unprefixed SIPATRA table, uses GETDATE() and compares
        // STRA_SIPKONT with a quoted value. The test expects it to close only the second line of
        // TBLSIPATRA.
        q->Execute(
            QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = '%1' AND "
                           "STOK_KODU = 'TST-2' AND STRA_SIPKONT = '2'AND STHAR_ACIKLAMA = 'TCARI' AND "
                           "STHAR_GCKOD = 'C'")
                .arg(order));
        // H0,K1 means the first line is untouched and the second is closed with YEDEK17 filled.
        QCOMPARE(f.scalar(QStringLiteral("SELECT GROUP_CONCAT(STHAR_HTUR || (YEDEK17 IS NOT NULL), ',') FROM "
                                         "(SELECT * FROM TBLSIPATRA ORDER BY STRA_SIPKONT)"))
                     .toString(),
                 QStringLiteral("H0,K1"));
        // After CloseCompany, the query object made from it refuses any further Open.
        s.sirket()->CloseCompany();
        QVERIFY_THROWS_EXCEPTION(db::DbError, q->Open(QStringLiteral("SELECT 1 AS A")));
    }
};

// The class is registered with the test runner; the moc include supplies the meta-object code for
// this file's Q_OBJECT class.
PS_TEST(EmbeddedDocumentTest)
#include "document_test.moc"
