/*
 * Checks the status panel grpGonderimDurumu on the basket sheet against what the send then does,
 * using the Gonderim fixture. Each case sets user, customer or property fields and adds basket
 * lines. It then calls actSepetOpenExecute to refresh the panel and reads which labels are visible
 * and what they say. Many cases then send and compare the recorded messages or questions. Amounts
 * are built in kuruş through tl, so the expected texts are exact.
 */
#include "app/core/grid/displayformat.h"
#include "tests/siparis/gonderimfixture.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QTest>

using namespace fixturestok;
using namespace gonderimtest;

namespace {

// The names of the panel's lines the user sees, in order.
QStringList gorunenler(Gonderim& f) {
    // isHidden reads each label's own hidden flag, not whether an ancestor is visible, so this
    // works without the window on screen; the order is findChildren's order.
    QWidget* panel = f.sayfa->findChild<QWidget*>(QStringLiteral("grpGonderimDurumu"));
    QStringList out;
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (!l->isHidden())
            out << l->objectName();
    return out;
}

QString metin(Gonderim& f, const char* ad) {
    return f.sayfa->findChild<QLabel*>(QLatin1String(ad))->text();
}

QString tl(qint64 kurus) {
    // Takes kuruş so that callers pass exact integers: 123456 becomes 1234.56 in the panel's
    // number format, followed by " TL".
    return DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(double(kurus) / 100.0) + QStringLiteral(" TL");
}

} // namespace

class GonderimDurumuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The panel names what the send will refuse or ask, before the press,
    // and the send then refuses with the panel's words.
    void panelForetellsTheSend_data() {
        // plasiyer picks the salesperson user, yetki the right to send, durum the customer status,
        // kilitAyari both lock settings at once and isaretli whether the single line is ticked.
        // satirlar lists the visible lines in order, and gonderimMesaji is the one message the
        // send must show.
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("kilitAyari");
        QTest::addColumn<bool>("isaretli");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("gonderimMesaji");
        const QStringList hazir{QStringLiteral("lblDurumHazir")};
        QTest::newRow("ready") << true << true << "" << true << true << hazir << kBasari;
        QTest::newRow("no right") << true << false << "" << false << true << QStringList{"lblDurumYetki"} << kYetki;
        QTest::newRow("B with FaturaKilit") << true << true << "B" << true << true << QStringList{"lblDurumKilit"} << kFatura;
        QTest::newRow("B without FaturaKilit") << true << true << "B" << false << true << hazir << kBasari;
        QTest::newRow("C with TumKilit") << false << true << "C" << true << true << QStringList{"lblDurumKilit"} << kTum;
        QTest::newRow("nothing ticked") << false << true << "" << false << false << QStringList{"lblDurumSecim"} << kSifir;
        // With a lock and nothing ticked, both lines show with the lock first, and the send
        // refuses with the lock's text.
        QTest::newRow("locked, nothing ticked")
            << false << true << "C" << true << false << QStringList{"lblDurumKilit", "lblDurumSecim"} << kTum;
    }
    void panelForetellsTheSend() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, yetki);
        QFETCH(QString, durum);
        QFETCH(bool, kilitAyari);
        QFETCH(bool, isaretli);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, gonderimMesaji);
        Gonderim f(plasiyer);
        f.cari(durum);
        // The status goes both to the customer row and to the user object, so the panel and the
        // send see the same value.
        f.user.Durumu = durum;
        f.user.SiparisGecebilme = yetki;
        f.props.FaturaKilit = kilitAyari;
        // Both locks follow one column; the status B or C decides which of them applies, as the
        // rows show.
        f.props.TumKilit = kilitAyari;
        f.satirEkle(A, 2, isaretli ? 1 : 0);
        f.sayfa->actSepetOpenExecute();
        QCOMPARE(gorunenler(f), satirlar);
        // The text of the first visible line must equal the send's message, except on success,
        // whose panel text is not compared.
        const QString ilk = f.sayfa->findChild<QLabel*>(satirlar.first())->text();
        if (gonderimMesaji != kBasari)
            QCOMPARE(ilk, gonderimMesaji);
        f.gonder();
        // The send shows exactly this one message.
        QCOMPARE(f.msg.texts(), QStringList{gonderimMesaji});
    }

    // The minimum order counts for customer users only; the gap is what is
    // missing to the limit, to the kuruş.
    void minimumOrderGap() {
        for (bool plasiyer : {false, true}) {
            Gonderim f(plasiyer);
            f.satirEkle(A, 2, 1);
            f.sayfa->actSepetOpenExecute();
            const double toplam = f.g->secilenToplam();
            QVERIFY(toplam > 0);
            f.props.SiparisLimitAktif = true;
            // A limit 1234.56 above the selected total leaves a gap of 123456 kuruş.
            f.props.SiparisLimitTutar = toplam + 1234.56;
            // The panel is refreshed again so that it shows the changed properties.
            f.sayfa->actSepetOpenExecute();
            // For a salesperson user the limit does not apply, and the basket stays ready.
            if (plasiyer) {
                QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumHazir")});
                continue;
            }
            QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumAsgari")});
            QCOMPARE(metin(f, "lblDurumAsgari"),
                     kLimit + QStringLiteral("\nAsgari sipariş tutarına kalan: ") + tl(123456));
            // Ticking enough lifts the line.
            f.props.SiparisLimitTutar = toplam;
            f.sayfa->actSepetOpenExecute();
            QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumHazir")});
        }
    }

    // On a cargo-limit customer the gap to free freight shows beside "ready":
    // it does not stop the send, which still asks its question.
    void freeFreightGap() {
        Gonderim f;
        f.cari(QString(), true);
        f.user.KargoLimitAktif = true;
        f.satirEkle(A, 1, 1);
        f.sayfa->actSepetOpenExecute();
        // The total is taken in kuruş so the limit can be set exactly 5000 kuruş (50.00 TL) above
        // it.
        const qint64 toplam = kurus(f.g->secilenToplam());
        f.props.KargoLimitTutar = double(toplam + 5000) / 100.0;
        f.sayfa->actSepetOpenExecute();
        QCOMPARE(gorunenler(f), (QStringList{QStringLiteral("lblDurumKargo"), QStringLiteral("lblDurumHazir")}));
        QCOMPARE(metin(f, "lblDurumKargo"), QStringLiteral("Ücretsiz kargoya kalan: ") + tl(5000));
        // The send still asks the cargo question; answering yes lets exactly one order be saved.
        f.msg.answer(true);
        f.gonder();
        QCOMPARE(f.msg.questions, QStringList{kKargo});
        QCOMPARE(f.siparisSayisi(), 1);
        // Past the limit no line.
        f.props.KargoLimitTutar = double(toplam) / 100.0;
        f.satirEkle(A, 1, 1);
        f.sayfa->actSepetOpenExecute();
        QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumHazir")});
    }

    // The overdue debt in VadeKontrol's words, from the same source, and
    // only with the warning on.
    void overdueDebt() {
        for (bool uyari : {true, false}) {
            Gonderim f;
            f.props.Vade_UyariSistemi = uyari;
            f.props.Vade_GecmisGun = 30;
            f.props.Vade_AltLimit = 100;
            f.props.Vade_Mesaj = QStringLiteral(" Lütfen ödeyiniz.");
            // One debt row of 2500.5 fell due 60 days ago. That is past Vade_GecmisGun of 30 days
            // and above Vade_AltLimit of 100, so the warning applies when it is on.
            f.kf.sql(QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES "
                                    "('TB01', date('now', '-200 days'), date('now', '-60 days'), 2500.5, 0)"));
            f.satirEkle(A, 1, 1);
            f.sayfa->actSepetOpenExecute();
            if (!uyari) {
                QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumHazir")});
                continue;
            }
            QCOMPARE(gorunenler(f), (QStringList{QStringLiteral("lblDurumVade"), QStringLiteral("lblDurumHazir")}));
            // VadeKontrol called on its own yields one message, and the panel line must match it
            // word for word.
            f.g->VadeKontrol();
            QCOMPARE(f.msg.texts().size(), 1);
            QCOMPARE(metin(f, "lblDurumVade"), f.msg.texts().first());
        }
    }

    // Refreshed with the basket: a tick written shows at once, as does an
    // emptied basket.
    void refreshedWithTheBasket() {
        Gonderim f;
        const qint64 key = f.satirEkle(A, 1, 0);
        f.sayfa->actSepetOpenExecute();
        QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumSecim")});
        // The tick is written straight to the database, not through the grid, and the next refresh
        // must show it.
        f.sayfa->sorgular().onayYaz(key, 1);
        f.sayfa->actSepetOpenExecute();
        QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumHazir")});
        f.gonder();
        QCOMPARE(f.msg.texts(), QStringList{kBasari});
        // After the send, the panel shows the selection line again without the test refreshing it.
        QCOMPARE(gorunenler(f), QStringList{QStringLiteral("lblDurumSecim")});
    }
};

PS_TEST(GonderimDurumuTest)
#include "gonderimdurumu_test.moc"
