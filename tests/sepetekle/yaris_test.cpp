// A dealer and its representative add the same product for the same
// customer at the same moment, from two processes on one database file.
#include "app/core/common/scriptedmessenger.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/sepetekle/sepetkaydi.h"
#include "tests/sepetekle/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

constexpr int kTur = 50;
constexpr int kAralikMs = 40;

QString urun(int i) {
    return QStringLiteral("QY-%1").arg(i, 2, 10, QLatin1Char('0'));
}
double miktarOf(bool bayi, int i) {
    return (bayi ? 1000 : 2000) + i;
}

// One client: for each round it looks the product up (as the dialog does
// when it opens: a new product for both), waits for the round's moment and
// writes its own quantity.
int yarisIscisi(const QStringList& a) {
    if (a.size() < 3)
        return 3;
    ScriptedMessenger msg;
    db::Database d(QStringLiteral("dbSirket"));
    d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(a[0]));
    d.open();
    const bool bayi = a[1] == QLatin1String("bayi");
    const TProgramUser u = bayi ? SepetFixture::bayi() : SepetFixture::plasiyer();
    TStokBilgi s(d, u);
    const qint64 t0 = a[2].toLongLong();
    for (int i = 0; i < kTur; ++i) {
        s.StokKodu = urun(i);
        s.GonderimYeri = QStringLiteral("liste");
        s.SepetKotrol();
        const qint64 bekle = t0 + qint64(i) * kAralikMs - QDateTime::currentMSecsSinceEpoch();
        if (bekle > 0)
            QThread::msleep(ulong(bekle));
        sepet::SepetYazimi y;
        y.stokKodu = urun(i);
        y.miktar = miktarOf(bayi, i);
        sepet::sepeteYaz(d, u, y);
    }
    d.close();
    return 0;
}

} // namespace

PS_TEST_CHILD(sepetYarisi, yarisIscisi)

class SepetYarisiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ayniAndaEkleyenIkiKullaniciTekSatirBirakir() {
        SepetFixture f;
        // Every write is logged inside its own transaction, so the log's order is the commit order.
        f.sql(QStringLiteral(
            "CREATE TABLE ps_gunluk (sira INTEGER PRIMARY KEY AUTOINCREMENT, stok_kodu, miktar, kayit_id)"));
        f.sql(QStringLiteral(
            "CREATE TRIGGER ps_gunluk_ekle AFTER INSERT ON TB_SEPET BEGIN INSERT INTO ps_gunluk "
            "(stok_kodu, miktar, kayit_id) VALUES (NEW.stok_kodu, NEW.miktar, NEW.kayit_id); END"));
        f.sql(QStringLiteral(
            "CREATE TRIGGER ps_gunluk_guncelle AFTER UPDATE ON TB_SEPET BEGIN INSERT INTO ps_gunluk "
            "(stok_kodu, miktar, kayit_id) VALUES (NEW.stok_kodu, NEW.miktar, NEW.kayit_id); END"));
        const QString t0 = QString::number(QDateTime::currentMSecsSinceEpoch() + 2500);
        QProcess bayi, plasiyer;
        for (QProcess* p : {&bayi, &plasiyer}) {
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     testreg::childArguments(QStringLiteral("sepetYarisi"),
                                             {f.t().path(), p == &bayi ? QStringLiteral("bayi")
                                                                       : QStringLiteral("plasiyer"),
                                              t0}));
        }
        for (QProcess* p : {&bayi, &plasiyer}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        // Nothing lost: both clients' 50 writes happened.
        QCOMPARE(f.deger(QStringLiteral("SELECT COUNT(*) FROM ps_gunluk")).toInt(), 2 * kTur);
        int bayiSon = 0;
        for (int i = 0; i < kTur; ++i) {
            QCOMPARE(f.satirSayisi(urun(i)), 1);
            const db::ResultSet son = f.db().execute(
                QStringLiteral(
                    "SELECT miktar, kayit_id FROM ps_gunluk WHERE stok_kodu = :S ORDER BY sira DESC LIMIT 1"),
                {{QStringLiteral("S"), db::ParamType::String, db::ParamDir::Input, urun(i)}});
            const db::ResultSet satir = f.db().execute(
                QStringLiteral("SELECT miktar, kayit_id, plasiyermi FROM TB_SEPET WHERE stok_kodu = :S"),
                {{QStringLiteral("S"), db::ParamType::String, db::ParamDir::Input, urun(i)}});
            // The row holds what the last writer set, all of it from that writer.
            QCOMPARE(satir.at(0, 0).toDouble(), son.at(0, 0).toDouble());
            QCOMPARE(satir.at(0, 1).toString(), son.at(0, 1).toString());
            const bool bayiYazdi = satir.at(0, 1).toString() == QLatin1String("SPT01");
            QCOMPARE(satir.at(0, 0).toDouble(), miktarOf(bayiYazdi, i));
            QCOMPARE(satir.at(0, 2).toString(), bayiYazdi ? QStringLiteral("H") : QStringLiteral("E"));
            bayiSon += bayiYazdi;
        }
        qInfo("last writer: dealer %d times, representative %d times", bayiSon, kTur - bayiSon);
    }
};

PS_TEST(SepetYarisiTest)
#include "yaris_test.moc"
