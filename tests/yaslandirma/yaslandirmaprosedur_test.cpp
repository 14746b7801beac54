// The aging procedures of the embedded order database against hand
// calculations, and their agreement with the balances the rest of the
// program reads (VW_CARIBAKIYE, af_YaslandirmaToplami).
#include "app/core/db/query.h"
#include "finance/core/yaslandirma/yaslandirma.h"
#include "orderdb/yaslandirma.h"
#include "tests/support/testregistry.h"
#include "tests/yaslandirma/yaslandirmafixture.h"

#include <QTest>

namespace {

QString satir(const db::DataSet& ds, const QStringList& alanlar) {
    QStringList out;
    for (const QString& a : alanlar) {
        const QVariant v = ds.fieldByName(a).value();
        out << (v.typeId() == QMetaType::QDateTime ? v.toDateTime().date().toString(Qt::ISODate)
                : v.typeId() == QMetaType::Double  ? QString::number(v.toDouble(), 'f', 2)
                                                   : v.toString());
    }
    return out.join(QLatin1Char('|'));
}

QStringList satirlar(db::DataSet& ds, const QStringList& alanlar) {
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << satir(ds, alanlar);
    return out;
}

} // namespace

class YaslandirmaProsedurTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Credits close debits by due date (first in, first out); what is left
    // of each is a row in document-date order, with its days, interest days
    // (ADAT) and the running total.
    void acikFaturalarElHesabinaEsit() {
        YaslandirmaFixture f;
        const auto g = [&f](int gun) { return f.bugun.addDays(gun).toString(Qt::ISODate); };
        db::StoredProc sp(f.odb.db());
        yaslandirma::yaslandirmaAc(sp, QStringLiteral("Y001"));
        // F1 (1000, due -70) closed by the advance 400 and 600 of the 1500
        // paid on day -50; F2 (2000, due -20) keeps 2000 - 900 = 1100.
        QCOMPARE(satirlar(sp, {"FISNO", "VADE", "TUTAR", "GUN", "ADAT", "TOPLAM", "TARIH"}),
                 (QStringList{"F2|" + g(-20) + "|1100.00|20.00|22000.00|1100.00|" + g(-80),
                              "F3|" + g(0) + "|750.25|0.00|0.00|1850.25|" + g(-30),
                              "F4|" + g(365) + "|4000.00|-365.00|-1460000.00|5850.25|" + g(-10)}));
        // Average days (22000 - 1460000) / 5850.25 = -245.80: not due on
        // average, no delay; the average due date is today + 246, plus the
        // acceptable 15 days.
        QCOMPARE(sp.param(QStringLiteral("@GECIKMEGUN")).asInteger(), 0);
        QCOMPARE(sp.param(QStringLiteral("@ODEMEVADE")).asDateTime().date(), f.bugun.addDays(261));
        QCOMPARE(sp.param(QStringLiteral("@CARIISIM")).asString(),
                 QStringLiteral("YAŞLANDIRMA OTOMOTİV LTD."));
        QCOMPARE(sp.param(QStringLiteral("@CARIL")).asString(), QStringLiteral("ÇANKIRI"));
        QCOMPARE(sp.param(QStringLiteral("@CARIKOSULKOD")).asString(), QStringLiteral("K7"));

        // (300 × 150 + 100 × 40) / 400 = 122.5 days: ties go to the even 122.
        yaslandirma::yaslandirmaAc(sp, QStringLiteral("Y003"));
        QCOMPARE(sp.recordCount(), 2);
        QCOMPARE(sp.param(QStringLiteral("@GECIKMEGUN")).asInteger(), 122);
        QCOMPARE(sp.param(QStringLiteral("@ODEMEVADE")).asDateTime().date(), f.bugun.addDays(-122 + 15));

        // Paid in advance more than owed: nothing open.
        yaslandirma::yaslandirmaAc(sp, QStringLiteral("Y002"));
        QCOMPARE(sp.recordCount(), 0);
    }

    // The on-screen set: red from the due date on, the running average days
    // and the overdue days.
    void ekranSatirlariKirmiziVeOrtalama() {
        YaslandirmaFixture f;
        db::StoredProc sp(f.odb.db());
        yaslandirma::yaslandirmaRnkAc(sp, QStringLiteral("Y001"));
        // 22000 / 1850.25 = 11.89; -1438000 / 5850.25 = -245.80.
        QCOMPARE(satirlar(sp, {"FISNO", "KirmiziMi", "ORTALAMA", "telafi", "TOPLAM"}),
                 (QStringList{"F2|true|20.00|20.00|1100.00", "F3|true|11.89|0.00|1850.25",
                              "F4|false|-245.80|0.00|5850.25"}));
        QCOMPARE(sp.param(QStringLiteral("@KULL2S")).asString(), QStringLiteral("OPS-1"));
        QCOMPARE(sp.param(QStringLiteral("@KULL4S")).asString(), QStringLiteral("Not: çek ile öder"));
        QCOMPARE(sp.param(QStringLiteral("@KULL8N")).asFloat(), 15.0);
        yaslandirma::yaslandirmaRnkAc(sp, QStringLiteral("Y004"));
        QCOMPARE(satirlar(sp, {"FISNO", "KirmiziMi"}), (QStringList{"H1|false", "H2|true"}));
    }

    // The regional list spreads each customer's open debt over the buckets
    // by days since the due date; the balance is debits less credits.
    void bolgeListesiDilimleri() {
        YaslandirmaFixture f;
        db::Query q(f.odb.db());
        yaslandirma::bolgeListesiAc(q, QStringLiteral("PX"));
        QCOMPARE(satirlar(q, {"CARI_KOD", "VADE", "BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"}),
                 (QStringList{// due today 750.25 in [-60..0], 20 days 1100 in [16..30], a year ahead in none
                              "Y001|-246.00|5850.25|750.25|0.00|1100.00|0.00|0.00|0.00",
                              "Y002|0.00|-300.00|0.00|0.00|0.00|0.00|0.00|0.00",
                              // 40 days in [31..45], 150 days in [91..360]
                              "Y003|122.00|400.00|0.00|0.00|0.00|100.00|0.00|300.00",
                              // -30 days in [-60..0], 5 days in [1..15]; (-3000 + 250) / 150 = -18.3
                              "Y004|-18.00|150.00|100.00|50.00|0.00|0.00|0.00|0.00"}));
        q.first();
        QCOMPARE(q.fieldByName(QStringLiteral("KOD_ACIKLAMA")).asString(), QStringLiteral("İÇ ANADOLU"));
        // Without a sales rep: every region, the fixture's customers among them.
        yaslandirma::bolgeListesiAc(q, QString());
        QVERIFY(q.recordCount() > 4);
    }

    void dilimSinirlari_data() {
        QTest::addColumn<int>("gun");
        QTest::addColumn<int>("dilim");
        for (const auto& [gun, dilim] : std::initializer_list<std::pair<int, int>>{{-61, -1},
                                                                                   {-60, 0},
                                                                                   {0, 0},
                                                                                   {1, 1},
                                                                                   {15, 1},
                                                                                   {16, 2},
                                                                                   {30, 2},
                                                                                   {31, 3},
                                                                                   {45, 3},
                                                                                   {46, 4},
                                                                                   {90, 4},
                                                                                   {91, 5},
                                                                                   {360, 5},
                                                                                   {361, -1}})
            QTest::addRow("%d", gun) << gun << dilim;
    }
    void dilimSinirlari() {
        QFETCH(int, gun);
        QFETCH(int, dilim);
        QCOMPARE(orderdb::yasDilimi(gun), dilim);
    }

    // Over the demo customers' random movements: the aging's open debt is the
    // balance of VW_CARIBAKIYE, and af_YaslandirmaToplami's overdue part is
    // the open debt more than VADE days past due (within its 720-day horizon).
    void bakiyelerHerYerdeAyni() {
        YaslandirmaFixture f;
        for (int vade : {0, 30}) {
            db::Query q(f.odb.db());
            q.setSql(QStringLiteral(
                "SELECT CARI_KOD,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as "
                "GECIKME from VW_CARIBAKIYE WHERE 1=1"));
            q.setParam(QStringLiteral("VADE"), vade);
            q.open();
            QVERIFY(q.recordCount() > 4);
            int borclu = 0;
            for (q.first(); !q.eof(); q.next()) {
                const QString kod = q.fieldByName(QStringLiteral("CARI_KOD")).asString();
                const qint64 bakiye = qRound64(q.fieldByName(QStringLiteral("BAKIYE")).asFloat() * 100);
                db::StoredProc sp(f.odb.db());
                yaslandirma::yaslandirmaRnkAc(sp, kod);
                qint64 toplam = 0, gecikmis = 0;
                for (sp.first(); !sp.eof(); sp.next()) {
                    const qint64 tutar = qRound64(sp.fieldByName(QStringLiteral("TUTAR")).asFloat() * 100);
                    const int gun = sp.fieldByName(QStringLiteral("GUN")).asInteger();
                    toplam += tutar;
                    if (gun > vade && gun <= 720)
                        gecikmis += tutar;
                }
                if (bakiye > 0) {
                    ++borclu;
                    QCOMPARE(toplam, bakiye);
                } else {
                    QCOMPARE(toplam, 0);
                }
                QCOMPARE(qRound64(q.fieldByName(QStringLiteral("GECIKME")).asFloat() * 100), gecikmis);
            }
            QVERIFY(borclu > 2);
        }
    }
};

PS_TEST(YaslandirmaProsedurTest)

#include "yaslandirmaprosedur_test.moc"
