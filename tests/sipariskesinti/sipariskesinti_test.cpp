// A client sending orders is killed (SIGKILL) at random moments, over and
// over, on a shared embedded database; after every kill each basket
// selection is wholly one order or wholly still in the basket, and no order
// lacks lines or appears twice. The next start retries the send it may have
// lost the answer of, with the same send token.
#include "app/core/db/database.h"
#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace fixturestok;

namespace {

const QString kCari = QStringLiteral("TB01");

// Selection k of the sending client: its products and their count.
QStringList secim(qint64 k) {
    static const QStringList urunler{A, B, C, D, E, F, G, I};
    const int n = 1 + int((k * 5) % 8);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << urunler.at(int((k + i) % urunler.size()));
    return out;
}

QString etiket(qint64 k) {
    return QStringLiteral("secim-%1").arg(k);
}

QString anahtar(qint64 k) {
    return QStringLiteral("gonderim-%1").arg(k);
}

db::Param p(const char* ad, const QVariant& v) {
    return {QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
}

qint64 siparisGonder(db::Database& d, qint64 k) {
    siparis::SiparisBasligi b;
    b.cariKodu = kCari;
    b.plasiyermi = QStringLiteral("H");
    b.terminalNo = 1;
    b.tumu = true;
    b.siparisNot = etiket(k);
    b.gonderenId = kCari;
    b.gonderimAnahtari = anahtar(k);
    return siparis::SiparisKaydet(d, b);
}

// The sending client: on start it sends again the selection it was sending
// (its answer may be lost) and any selection it had put in the basket but
// not sent yet, says "hazir", then puts selections in the basket (each in
// one transaction), notes it in its journal and sends it, in a loop.
// `bitir`: stop after the start.
int gonderen(const QStringList& args) {
    const QString yol = args.value(0);
    QFile gunluk(args.value(1));
    const bool bitir = args.value(2) == QLatin1String("bitir");
    try {
        db::Database d(QStringLiteral("dbSirket"));
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(yol));
        d.open();
        qint64 son = 0;
        if (gunluk.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> satirlar = gunluk.readAll().split('\n');
            for (const QByteArray& s : satirlar)
                if (!s.isEmpty())
                    son = s.toLongLong();
            gunluk.close();
        }
        if (!gunluk.open(QIODevice::Append))
            return 2;
        const auto yaz = [&](qint64 k) {
            gunluk.write(QByteArray::number(k) + '\n');
            gunluk.flush();
        };
        // Counts for the report: a resend that made its order (the kill came
        // before the commit), and a selection found in the basket unsent.
        int yapilan = 0, bulunan = 0;
        if (son > 0) {
            const bool vardi =
                d.execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE gonderim_id = :T"), {p("T", anahtar(son))})
                    .at(0, 0)
                    .toInt() > 0;
            siparisGonder(d, son);
            yapilan += vardi ? 0 : 1;
        }
        const db::ResultSet kalan = d.execute(
            QStringLiteral("SELECT DISTINCT sp_not FROM tb_sepet WHERE cari_kodu = :C AND sp_onay = 1"), {p("C", kCari)});
        for (int i = 0; i < kalan.rowCount(); ++i) {
            const qint64 k = kalan.at(i, 0).toString().section(u'-', 1).toLongLong();
            yaz(k);
            siparisGonder(d, k);
            son = qMax(son, k);
            ++bulunan;
        }
        std::printf("hazir %d %d\n", yapilan, bulunan);
        std::fflush(stdout);
        if (bitir)
            return 0;
        for (qint64 k = son + 1;; ++k) {
            {
                db::Transaction tx(d);
                for (const QString& stok : secim(k))
                    d.execute(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, "
                                             "plasiyer_kodu, terminal_no, kayit_id, sp_not, sp_onay) VALUES (:C, :S, "
                                             "1, 'H', '', 1, :C, :N, 1)"),
                              {p("C", kCari), p("S", stok), p("N", etiket(k))});
                tx.commit();
            }
            yaz(k);
            siparisGonder(d, k);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace

PS_TEST_CHILD(siparisGonderen, gonderen)

class SiparisKesintiTest : public QObject {
    Q_OBJECT

    // Every selection whole in one place; every order whole and once.
    static void butunluk(KatalogFixture& kf, bool hepsiSiparis) {
        db::Database& d = kf.db();
        QCOMPARE(d.execute(QStringLiteral("PRAGMA integrity_check")).at(0, 0).toString(), QStringLiteral("ok"));
        const db::ResultSet sepet = d.execute(
            QStringLiteral("SELECT sp_not, COUNT(*) FROM tb_sepet WHERE cari_kodu = :C GROUP BY sp_not"), {p("C", kCari)});
        QHash<QString, int> sepette;
        for (int i = 0; i < sepet.rowCount(); ++i)
            sepette.insert(sepet.at(i, 0).toString(), sepet.at(i, 1).toInt());
        const db::ResultSet siparisler = d.execute(
            QStringLiteral("SELECT s.siparis_no, s.siparis_not, s.gonderim_id, "
                           "(SELECT COUNT(*) FROM tb_siparisdetay x WHERE x.siparis_no = s.siparis_no), "
                           "(SELECT COUNT(DISTINCT x.sp_not) FROM tb_siparisdetay x WHERE x.siparis_no = s.siparis_no), "
                           "(SELECT MIN(x.sp_not) FROM tb_siparisdetay x WHERE x.siparis_no = s.siparis_no), "
                           "ROUND(s.genel_toplam * 100) - (SELECT ROUND(SUM(ROUND(x.kdvli_tutar * 100))) "
                           "FROM tb_siparisdetay x WHERE x.siparis_no = s.siparis_no) "
                           "FROM tb_siparis s WHERE s.cari_kodu = :C"),
            {p("C", kCari)});
        QSet<QString> siparisli;
        for (int i = 0; i < siparisler.rowCount(); ++i) {
            const QString no = siparisler.at(i, 0).toString();
            const QString et = siparisler.at(i, 1).toString();
            const qint64 k = et.section(u'-', 1).toLongLong();
            QVERIFY2(siparisler.at(i, 3).toInt() > 0, qPrintable(QStringLiteral("order without lines: ") + no));
            QCOMPARE(siparisler.at(i, 4).toInt(), 1);           // one selection per order
            QCOMPARE(siparisler.at(i, 5).toString(), et);       // the lines of its own selection
            QCOMPARE(siparisler.at(i, 3).toInt(), int(secim(k).size())); // all of them
            QCOMPARE(siparisler.at(i, 2).toString(), anahtar(k));
            QCOMPARE(siparisler.at(i, 6).toLongLong(), 0LL);    // header equals its lines
            QVERIFY2(!siparisli.contains(et), qPrintable(QStringLiteral("ordered twice: ") + et));
            siparisli.insert(et);
            QVERIFY2(!sepette.contains(et), qPrintable(QStringLiteral("ordered and still in the basket: ") + et));
        }
        for (auto it = sepette.cbegin(); it != sepette.cend(); ++it) {
            QCOMPARE(it.value(), int(secim(it.key().section(u'-', 1).toLongLong()).size()));
            QVERIFY2(!hepsiSiparis, qPrintable(QStringLiteral("left in the basket: ") + it.key()));
        }
        // No line outside an order.
        QCOMPARE(d.execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay x WHERE x.cari_kodu = :C AND NOT EXISTS "
                                          "(SELECT 1 FROM tb_siparis s WHERE s.siparis_no = x.siparis_no)"),
                           {p("C", kCari)})
                     .at(0, 0)
                     .toInt(),
                 0);
    }

private Q_SLOTS:
    void killedSenderLosesAndDoublesNothing() {
        KatalogFixture kf;
        kf.sql(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = 'TB01'"));
        kf.sql(QStringLiteral("DELETE FROM tb_siparisdetay WHERE cari_kodu = 'TB01'"));
        kf.sql(QStringLiteral("DELETE FROM tb_siparis WHERE cari_kodu = 'TB01'"));
        const QString gunluk = kf.t().dir() + QStringLiteral("/gonderen.gunluk");
        const quint32 tohum = QRandomGenerator::global()->generate();
        qInfo("kill moments from seed %u", tohum);
        QRandomGenerator rastgele(tohum);
        int yapilan = 0, bulunan = 0;
        const auto calistir = [&](const QStringList& ek, int oldurmeUs) {
            QProcess c;
            c.start(QCoreApplication::applicationFilePath(),
                    testreg::childArguments(QStringLiteral("siparisGonderen"), QStringList{kf.t().path(), gunluk} + ek));
            QVERIFY(c.waitForStarted());
            const QDeadlineTimer sinir(60000);
            while (!c.canReadLine() && c.state() == QProcess::Running && !sinir.hasExpired())
                c.waitForReadyRead(1000);
            const QByteArray hazir = c.readLine();
            QVERIFY2(hazir.startsWith("hazir"), c.readAllStandardError().constData());
            const QList<QByteArray> sayilar = hazir.trimmed().split(' ');
            yapilan += sayilar.value(1).toInt();
            bulunan += sayilar.value(2).toInt();
            if (oldurmeUs < 0) {
                QVERIFY(c.waitForFinished(30000));
                QCOMPARE(c.exitCode(), 0);
                return;
            }
            QThread::usleep(oldurmeUs);
            QVERIFY2(c.state() == QProcess::Running, c.readAllStandardError().constData());
            c.kill();
            QVERIFY(c.waitForFinished(10000));
        };
        for (int i = 0; i < 100; ++i) {
            calistir({}, int(rastgele.bounded(40000))); // up to 40 ms of sending
            if (QTest::currentTestFailed())
                return;
            butunluk(kf, false);
            if (QTest::currentTestFailed())
                return;
        }
        // A last start without a kill finishes what was left.
        calistir({QStringLiteral("bitir")}, -1);
        butunluk(kf, true);
        const int siparis = kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt();
        qInfo("%d orders from 100 killed senders; %d sends cut before their commit were made by the retry, "
              "%d selections left unsent in the basket were sent on the next start",
              siparis, yapilan, bulunan);
        QVERIFY(siparis >= 100);
    }
};

PS_TEST(SiparisKesintiTest)
#include "sipariskesinti_test.moc"
