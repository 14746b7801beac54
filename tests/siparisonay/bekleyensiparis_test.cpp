/*
 * Tests the order approval queue against a KuyrukDb fixture. Each case inserts orders with chosen
 * state, lock and customer fields, opens the queue through SiparisKontrolAc on a db::Query, and
 * checks which orders come back, in what order and with which display columns. Other cases check
 * the alert that BildirimKarari decides from the open queue and the window flags, and the lock
 * password digest and its check. They also check the lock and unlock writes of KilitIslemi, read
 * back with k.alan. Both helpers walk the query from first to eof, so each one moves the cursor.
 */
#include "app/core/db/query.h"
#include "backoffice/core/siparisonay/sipariskilit.h"
#include "backoffice/core/siparisonay/sipariskontrol.h"
#include "tests/siparisonay/kuyrukfixture.h"
#include "tests/support/testregistry.h"

#include <QSet>
#include <QTest>

namespace {

// Collects the siparis_no of every row. It rewinds with first() and ends at eof, so any cursor
// position set before the call is lost.
QSet<int> siparisler(db::DataSet& q) {
    QSet<int> s;
    for (q.first(); !q.eof(); q.next())
        s.insert(q.fieldByName(QStringLiteral("siparis_no")).asInteger());
    return s;
}

// Leaves the cursor on the first row whose siparis_no equals no, so later fieldByName calls read
// that row. Returns false with the cursor at eof when no row matches.
bool satiraGit(db::DataSet& q, int no) {
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("siparis_no")).asInteger() == no)
            return true;
    return false;
}

} // namespace

class BekleyenSiparisTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Waiting and failed orders are the queue; transferred and deleted ones
    // never are; "Kilitliler Gelmesin" leaves the locked ones out, and
    // without it the procedure gets an empty KILIT (bound) and returns all.
    void kuyrukVeKilitParametresi() {
        KuyrukDb k;
        KuyrukDb::Siparis s;
        // A default record is the free order. s keeps its fields after each insert, so the locked
        // order below differs only in kilitli and kilitSebep.
        const int serbest = k.ekle(s);
        s.kilitli = QStringLiteral("E");
        s.kilitSebep = QStringLiteral("Risk limiti");
        const int kilitli = k.ekle(s);
        // Resets s so the remaining orders are unlocked and differ only in durum. The X order must
        // be listed; the E and S orders must be absent from every listing below.
        s = {};
        s.durum = QStringLiteral("X");
        const int hatali = k.ekle(s);
        s.durum = QStringLiteral("E");
        k.ekle(s);
        s.durum = QStringLiteral("S");
        k.ekle(s);

        db::Query q(k.t.db());
        // Passing true leaves locked orders out; the procedure then receives KILIT bound to "H".
        siparisonay::SiparisKontrolAc(q, true);
        QCOMPARE(siparisler(q), (QSet<int>{serbest, hatali}));
        QCOMPARE(q.param(QStringLiteral("KILIT")).asString(), QStringLiteral("H"));

        siparisonay::SiparisKontrolAc(q, false);
        QCOMPARE(siparisler(q), (QSet<int>{serbest, kilitli, hatali}));
        // Passing false still binds KILIT, as a non-null empty string rather than null.
        QVERIFY(!q.param(QStringLiteral("KILIT")).isNull());
        QCOMPARE(q.param(QStringLiteral("KILIT")).asString(), QString());

        // The server's answer for a KILIT sent as NULL is the same as for empty.
        q.close();
        // Rebinds KILIT on the same query as a null QVariant of string type and reopens it, to
        // compare the server's answer with the empty-string case.
        q.setParam(QStringLiteral("KILIT"), db::ParamType::String, QVariant());
        q.open();
        QCOMPARE(siparisler(q), (QSet<int>{serbest, kilitli, hatali}));
        // Oldest first: the last row is the newest order.
        q.last();
        QCOMPARE(q.fieldByName(QStringLiteral("siparis_no")).asInteger(),
                 qMax(serbest, qMax(kilitli, hatali)));
    }

    // The columns the queue shows, read from the order, its lines, the
    // customer and the branch.
    void satirAlanlari() {
        KuyrukDb k;
        KuyrukDb::Siparis s;
        s.cari = QStringLiteral("B1002");
        s.plasiyer = QStringLiteral("P01");
        s.kalem = 3;
        s.tutar = 1234.56;
        // Order entered by representative P01, with 3 lines and a total of 1234.56.
        const int plasiyerin = k.ekle(s);
        s = {};
        s.durum = QStringLiteral("X");
        s.hata = QStringLiteral("Stok kartı bulunamadı");
        s.kilitli = QStringLiteral("E");
        s.kilitSebep = QStringLiteral("Muhasebe onayı bekleniyor");
        const int hatali = k.ekle(s);

        db::Query q(k.t.db());
        siparisonay::SiparisKontrolAc(q, false);
        // Reads a field of the row the cursor is on, so it is only meaningful after satiraGit has
        // returned true.
        const auto f = [&q](const char* ad) { return q.fieldByName(QLatin1String(ad)).asString(); };
        QVERIFY(satiraGit(q, plasiyerin));
        QCOMPARE(q.fieldByName(QStringLiteral("KALEMADEDI")).asInteger(), 3);
        QCOMPARE(f("PLASIYER_KODU"), QStringLiteral("P01"));
        // With a representative set, YETKILI shows the representative; for the order without one
        // it shows B1001, as checked further down.
        QCOMPARE(f("YETKILI"), QStringLiteral("P01"));
        QCOMPARE(f("cari_isim"),
                 k.t.scalar(QStringLiteral("SELECT CARI_ISIM FROM tb_carisabit WHERE CARI_KOD = 'B1002'"))
                     .toString());
        QCOMPARE(f("SUBEADI"),
                 k.t.scalar(QStringLiteral(
                                "SELECT SUBE_ADI FROM TB_SUBELER WHERE SUBE_KODU = 1 AND DEPO_KODU = 20"))
                     .toString());
        // Compares in cents to avoid float equality: 1234.56 * 100 rounds to 123456.
        QCOMPARE(qRound64(q.fieldByName(QStringLiteral("genel_toplam")).asFloat() * 100), 123456);
        QCOMPARE(f("ONAYLANMIS"), QStringLiteral("H"));
        // An order that has not failed shows an empty error text.
        QCOMPARE(f("HATAACK"), QString());

        QVERIFY(satiraGit(q, hatali));
        QCOMPARE(f("ONAYLANMIS"), QStringLiteral("X"));
        QCOMPARE(f("HATAACK"), s.hata);
        QCOMPARE(f("KILIT_SEBEP"), s.kilitSebep);
        // KILIT_SEBEP and KILIT_ACIKLAMA both return the stored lock reason.
        QCOMPARE(f("KILIT_ACIKLAMA"), s.kilitSebep);
        QCOMPARE(f("kilitli"), QStringLiteral("E"));
        QCOMPARE(f("YETKILI"), QStringLiteral("B1001"));
    }

    // The columns are: satir is the number of queued orders, onayOnde means the approval sheet is
    // in front, aktif means the program is active, ses and mesaj are the sound and message
    // settings. The last two columns hold the expected outcome. For example, with the sheet in
    // front and the program active nothing fires, and with sound off only the message appears.
    void bildirimKarari_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("onayOnde");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("ses");
        QTest::addColumn<bool>("mesaj");
        QTest::addColumn<bool>("sesCalar");
        QTest::addColumn<bool>("mesajCikar");
        QTest::newRow("onay sayfası önde, program etkin")
            << 2 << true << true << true << true << false << false;
        QTest::newRow("onay sayfası önde, program arkada")
            << 2 << true << false << true << true << true << true;
        QTest::newRow("başka sayfa, program etkin") << 2 << false << true << true << true << true << true;
        QTest::newRow("kuyruk boş") << 0 << false << false << true << true << false << false;
        QTest::newRow("ses kapalı") << 1 << false << true << false << true << false << true;
        QTest::newRow("mesaj kapalı") << 1 << false << true << true << false << true << false;
    }
    // The alert tells about the last (newest) order and the number of orders.
    void bildirimKarari() {
        QFETCH(int, satir);
        QFETCH(bool, onayOnde);
        QFETCH(bool, aktif);
        QFETCH(bool, ses);
        QFETCH(bool, mesaj);
        KuyrukDb k;
        KuyrukDb::Siparis s;
        // The first order is for B1001 and the rest are for B1003. After the loop, s holds the
        // customer of the last, newest order.
        for (int i = 0; i < satir; ++i) {
            s.cari = i == 0 ? QStringLiteral("B1001") : QStringLiteral("B1003");
            k.ekle(s);
        }
        db::Query q(k.t.db());
        siparisonay::SiparisKontrolAc(q, true);
        const siparisonay::Bildirim b = siparisonay::BildirimKarari(q, onayOnde, aktif, ses, mesaj);
        QTEST(b.sesCal, "sesCalar");
        QTEST(b.mesajGoster, "mesajCikar");
        if (b.mesajGoster) {
            // With satir = 2, cari is B1003, so the expected message is "B1003 " followed by its
            // name from tb_carisabit, with adet "2".
            const QString cari = s.cari;
            QCOMPARE(b.mesaj,
                     cari + u' ' +
                         k.t.scalar(QStringLiteral("SELECT CARI_ISIM FROM tb_carisabit WHERE CARI_KOD = :K"),
                                    {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, cari}})
                             .toString());
            QCOMPARE(b.adet, QString::number(satir));
            // BildirimKarari leaves the cursor on the last row, the one its message describes.
            QCOMPARE(q.recNo(), satir - 1);
        }
    }

    void kilitSifresi_data() {
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<bool>("acar");
        // The digest is made once and reused, because each call gives a different string.
        const QString ozet = siparisonay::KilitSifresiOzeti(QStringLiteral("Gizli1"));
        QTest::newRow("özet, aynı şifre") << ozet << QStringLiteral("Gizli1") << true;
        QTest::newRow("özet, harf büyüklüğü farklı") << ozet << QStringLiteral("gizli1") << false;
        QTest::newRow("özet, boş") << ozet << QString() << false;
        QTest::newRow("özet, Türkçe harfli")
            << siparisonay::KilitSifresiOzeti(QStringLiteral("şİfre")) << QStringLiteral("şİfre") << true;
        // A stored value without the digest form counts as an older clear password and is compared
        // as it is.
        QTest::newRow("eski açık şifre") << QStringLiteral("1234") << QStringLiteral("1234") << true;
        QTest::newRow("eski açık şifre, yanlış")
            << QStringLiteral("1234") << QStringLiteral("12345") << false;
        // A value with the digest prefix but a malformed body never opens, even when the input
        // equals that body.
        QTest::newRow("bozuk özet") << QStringLiteral("$K1$abc") << QStringLiteral("abc") << false;
    }
    void kilitSifresi() {
        QFETCH(QString, kayitli);
        QFETCH(QString, girilen);
        QTEST(siparisonay::KilitSifresiDogru(girilen, kayitli), "acar");
    }

    // The stored form never holds the password and differs per lock.
    void kilitSifresiTuzlu() {
        // Two digests of the same password must differ, which shows they are salted.
        const QString a = siparisonay::KilitSifresiOzeti(QStringLiteral("1234"));
        const QString b = siparisonay::KilitSifresiOzeti(QStringLiteral("1234"));
        QVERIFY(a.startsWith(QLatin1String("$K1$")));
        QVERIFY(a != b);
        QVERIFY(!a.contains(QLatin1String("1234")));
    }

    // Lock, a wrong unlock that changes nothing, the right unlock; an empty
    // password does nothing; a lock stored in clear still unlocks.
    void kilitIslemi() {
        KuyrukDb k;
        // A default record, stored unlocked.
        const int no = k.ekle({});
        const QString kullanici = QStringLiteral("D01");
        using siparisonay::KilitSonucu;
        // Locking from state H with an empty password returns SifreBos and leaves the row
        // unlocked.
        QCOMPARE(siparisonay::KilitIslemi(k.t.db(), no, QStringLiteral("H"), QString(), QString(),
                                          QStringLiteral("x"), kullanici),
                 KilitSonucu::SifreBos);
        QCOMPARE(k.alan(no, QStringLiteral("kilitli")), QStringLiteral("H"));

        QCOMPARE(siparisonay::KilitIslemi(k.t.db(), no, QStringLiteral("H"), QString(), QStringLiteral("Aa9"),
                                          QStringLiteral("Fiyat kontrolü"), kullanici),
                 KilitSonucu::Kilitlendi);
        QCOMPARE(k.alan(no, QStringLiteral("kilitli")), QStringLiteral("E"));
        QCOMPARE(k.alan(no, QStringLiteral("kilit_aciklama")), QStringLiteral("Fiyat kontrolü"));
        QCOMPARE(k.alan(no, QStringLiteral("kilit_kullanici")), kullanici);
        const QString kayitli = k.alan(no, QStringLiteral("kilit_sifre"));
        QVERIFY(kayitli.startsWith(QLatin1String("$K1$")));

        // A password that differs only in letter case returns SifreHatali and changes neither the
        // lock flag nor the stored digest.
        QCOMPARE(siparisonay::KilitIslemi(k.t.db(), no, QStringLiteral("E"), kayitli, QStringLiteral("aa9"),
                                          {}, kullanici),
                 KilitSonucu::SifreHatali);
        QCOMPARE(k.alan(no, QStringLiteral("kilitli")), QStringLiteral("E"));
        QCOMPARE(k.alan(no, QStringLiteral("kilit_sifre")), kayitli);

        // The right password unlocks the order and clears kilit_sifre.
        QCOMPARE(siparisonay::KilitIslemi(k.t.db(), no, QStringLiteral("E"), kayitli, QStringLiteral("Aa9"),
                                          {}, kullanici),
                 KilitSonucu::KilidiAcildi);
        QCOMPARE(k.alan(no, QStringLiteral("kilitli")), QStringLiteral("H"));
        QCOMPARE(k.alan(no, QStringLiteral("kilit_sifre")), QString());

        // A lock whose password is stored in clear, the older form.
        KuyrukDb::Siparis eski;
        eski.kilitli = QStringLiteral("E");
        eski.kilitSifre = QStringLiteral("eski12");
        const int eskiNo = k.ekle(eski);
        QCOMPARE(siparisonay::KilitIslemi(k.t.db(), eskiNo, QStringLiteral("E"), eski.kilitSifre,
                                          QStringLiteral("eski12"), {}, kullanici),
                 KilitSonucu::KilidiAcildi);
        QCOMPARE(k.alan(eskiNo, QStringLiteral("kilitli")), QStringLiteral("H"));
    }

    // The demo's locked order is stored in the queue's own digest form and
    // opens with its password; its failed order carries the ERP's text.
    void demoKuyrugu() {
        // Uses the demo data of TestOrderDb, not KuyrukDb. At least one locked order must open
        // with "1234", and at least one failed order must carry error text.
        TestOrderDb t;
        db::Query q(t.db());
        siparisonay::SiparisKontrolAc(q, false);
        int kilitli = 0, hatali = 0;
        for (q.first(); !q.eof(); q.next()) {
            if (q.fieldByName(QStringLiteral("kilitli")).asString() == u"E") {
                ++kilitli;
                QVERIFY(siparisonay::KilitSifresiDogru(
                    QStringLiteral("1234"), q.fieldByName(QStringLiteral("kilit_sifre")).asString()));
                QVERIFY(!q.fieldByName(QStringLiteral("KILIT_SEBEP")).asString().isEmpty());
            }
            if (q.fieldByName(QStringLiteral("ONAYLANMIS")).asString() == u"X") {
                ++hatali;
                QVERIFY(!q.fieldByName(QStringLiteral("HATAACK")).asString().isEmpty());
            }
        }
        QVERIFY(kilitli >= 1);
        QVERIFY(hatali >= 1);
    }
};

PS_TEST(BekleyenSiparisTest)
#include "bekleyensiparis_test.moc"
