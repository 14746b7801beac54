// The aging views as the user sees them: the calculation page, the printed
// report (laid out, written as PDF and read back) and the regional list.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/report/render.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"
#include "finance/ui/yaslandirma/bolgeyaslandirmasayfasi.h"
#include "finance/ui/yaslandirma/yaslandirmasayfasi.h"
#include "tests/support/testregistry.h"
#include "tests/yaslandirma/yaslandirmafixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Ortam {
    YaslandirmaFixture f;
    TProgramUser user;
    TProperties props;
    SessionFlags flags;
    YaslandirmaBaglam b;
    QList<report::Document> onizlenen;

    explicit Ortam(bool plasiyer) {
        user.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        user.KullaniciTipi = plasiyer ? 1 : 0;
        user.CariPlasiyerKodu = QStringLiteral("PX");
        props.FirmaUnvan = QStringLiteral("DENEME OTOMOTİV SANAYİ A.Ş.");
        flags.girisYapildi = true;
        b.dbSirket = &f.odb.db();
        b.user = &user;
        b.props = &props;
        b.flags = &flags;
        b.onizle = [this](const report::Document& d, const QString&, QWidget*) { onizlenen << d; };
    }
};

QString edit(QWidget* w, const char* ad) {
    return w->findChild<QLineEdit*>(QLatin1String(ad))->text();
}

QColor satirRengi(GridView* g, int row) {
    return g->model()->data(g->model()->index(row, 1), Qt::BackgroundRole).value<QColor>();
}

} // namespace

class YaslandirmaSayfasiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Due rows are light red, the header panel shows the customer and the
    // delay figures, and the answer is the first row's colour.
    void ilkSatirKirmiziysaSayfaAcilir() {
        Ortam o(true);
        QWidget sayfaKutusu;
        YaslandirmaSayfasi* sayfa = yaslandirmaSayfasiOlustur(&sayfaKutusu, o.b);
        QVERIFY(sayfa->YaslandirmaRaporu2(QStringLiteral("Y001")));
        GridView* g = sayfa->findChild<GridView*>(QStringLiteral("grdYaslandirmaHesapView"));
        QCOMPARE(g->rowCount(), 3);
        const QColor kirmizi(0xFF, 0x77, 0x77);
        QCOMPARE(satirRengi(g, 0), kirmizi);  // overdue 20 days
        QCOMPARE(satirRengi(g, 1), kirmizi);  // due today
        QVERIFY(satirRengi(g, 2) != kirmizi); // due in a year
        QCOMPARE(g->footerText(QStringLiteral("tutar")), QStringLiteral("Tutar 5.850,25"));
        QCOMPARE(g->footerText(QStringLiteral("gun")), QStringLiteral("Gün 20"));
        QCOMPARE(edit(sayfa, "edtYCariKod"), QStringLiteral("Y001"));
        QCOMPARE(edit(sayfa, "edtYCariisim"), QStringLiteral("YAŞLANDIRMA OTOMOTİV LTD."));
        QCOMPARE(edit(sayfa, "edtYIL"), QStringLiteral("ÇANKIRI"));
        QCOMPARE(edit(sayfa, "edtYKull6s"), QStringLiteral("MKÖ-A"));
        QCOMPARE(edit(sayfa, "edtYGun"), QStringLiteral("0"));
        QCOMPARE(edit(sayfa, "edtYOdemeGun"), o.f.bugun.addDays(261).toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(edit(sayfa, "edtYKull8N"), QStringLiteral("15,00"));

        // A first row not yet due keeps the user where he is, even with a
        // later row overdue; a customer with nothing open leaves the page as it was.
        QVERIFY(!sayfa->YaslandirmaRaporu2(QStringLiteral("Y004")));
        QCOMPARE(edit(sayfa, "edtYCariKod"), QStringLiteral("Y004"));
        QVERIFY(!sayfa->YaslandirmaRaporu2(QStringLiteral("Y002")));
        QCOMPARE(edit(sayfa, "edtYCariKod"), QStringLiteral("Y004"));
        QCOMPARE(g->rowCount(), 2);
    }

    void yazdirilanRaporKosul_data() {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("plasiyer") << true << QStringLiteral("Koşul : K7");
        QTest::newRow("musteri") << false << QStringLiteral("Koşul :");
    }
    // The printed report read back from its PDF: header with the firm and
    // customer, the rows, the debt under the amounts, the delay figures and
    // the page numbers; a customer user sees no condition code.
    void yazdirilanRaporKosul() {
        QFETCH(bool, plasiyer);
        QFETCH(QString, kosul);
        Ortam o(plasiyer);
        ScriptedMessenger mesajlar;
        YaslandirmaRaporu(nullptr, o.b, QStringLiteral("Y001"));
        QCOMPARE(mesajlar.messages.size(), 0);
        QCOMPARE(o.onizlenen.size(), 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("yaslandirma.pdf"));
        QString hata;
        QVERIFY2(report::writePdf(o.onizlenen.first(), pdf, QStringLiteral("Yaşlandırma Raporu"), &hata),
                 qPrintable(hata));
        const QString metin = pdfMetni(pdf);
        QStringList satirlar;
        for (const QString& s : metin.split(QLatin1Char('\n')))
            satirlar << s.simplified();
        const auto var = [&satirlar](const QString& s) { return satirlar.contains(s); };
        const auto icinde = [&metin](const QString& s) { return metin.simplified().contains(s); };
        QVERIFY2(var(QStringLiteral("DENEME OTOMOTİV SANAYİ A.Ş.")), qPrintable(metin));
        QVERIFY2(var(QStringLiteral("Kod : Y001 Tel : 0376 111 2233")), qPrintable(metin));
        QVERIFY2(var(QStringLiteral("Sayın : YAŞLANDIRMA OTOMOTİV LTD. ") + kosul), qPrintable(metin));
        QVERIFY(icinde(QStringLiteral("MERKEZ / ÇANKIRI")));
        const QString d = QStringLiteral("dd.MM.yyyy");
        const auto g = [&](int gun) { return o.f.bugun.addDays(gun).toString(d); };
        QVERIFY2(var(g(-80) + " F2 Satış Faturası " + g(-20) + " 1.100,00 20 1.100,00"), qPrintable(metin));
        QVERIFY2(var(g(-30) + " F3 Satış Faturası " + g(0) + " 750,25 0 1.850,25"), qPrintable(metin));
        QVERIFY2(var(g(-10) + " F4 Satış Faturası " + g(365) + " 4.000,00 -365 5.850,25"), qPrintable(metin));
        QVERIFY2(var(QStringLiteral("Toplam 5.850,25 0")), qPrintable(metin));
        // pdftotext may join the colon to the value: compared without spaces.
        const auto bosluksuz = [&satirlar](QString s) {
            s.remove(QLatin1Char(' '));
            for (QString x : satirlar)
                if (x.remove(QLatin1Char(' ')) == s)
                    return true;
            return false;
        };
        QVERIFY2(bosluksuz(QStringLiteral("Toplam Gecikme Günü : 0")), qPrintable(metin));
        QVERIFY2(bosluksuz(QStringLiteral("Kabul Edilebilir Ödeme Tarihi : ") + g(261)), qPrintable(metin));
        QVERIFY2(var(QStringLiteral("Sayfa 1 / 1")), qPrintable(metin));
    }

    // Nothing owed: the message, and no report.
    void borcYoksaRaporYok() {
        Ortam o(true);
        ScriptedMessenger mesajlar;
        YaslandirmaRaporu(nullptr, o.b, QStringLiteral("Y002"));
        QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Müşterinin borcu bulunmamaktadır.")});
        QCOMPARE(mesajlar.messages.first().kind, 0);
        QVERIFY(o.onizlenen.isEmpty());
    }

    // A firm's own description in the program folder replaces the built-in
    // one; a broken one is refused with its reason, and nothing is shown.
    void bozukRaporTanimi() {
        Ortam o(true);
        QTemporaryDir dir;
        settings::setProgramFolder(dir.path());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Raporlar")));
        QFile f(dir.filePath(QStringLiteral("Raporlar/YaslandirmaReport.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"columns\": [{\"field\": \"TUTAR\", \"align\": \"sag\"}]}");
        f.close();
        ScriptedMessenger mesajlar;
        YaslandirmaRaporu(nullptr, o.b, QStringLiteral("Y001"));
        settings::setProgramFolder(QString());
        QCOMPARE(mesajlar.messages.size(), 1);
        QVERIFY2(mesajlar.messages.first().text.startsWith(
                     QStringLiteral("Rapor tanımı okunamadı: YaslandirmaReport.json\n1. sütun: \"align\"")),
                 qPrintable(mesajlar.messages.first().text));
        QVERIFY(o.onizlenen.isEmpty());
    }

    // "Yenile" lists the rep's customers with footer sums; before a login it
    // does nothing. "Yaşlandırma Göster" prints the focused customer's report.
    void bolgeListesi() {
        Ortam o(true);
        QWidget kutu;
        BolgeYaslandirmaSayfasi* sayfa = bolgeYaslandirmaSayfasiOlustur(&kutu, o.b);
        auto* yenile = sayfa->findChild<QPushButton*>(QStringLiteral("btnYaslandirmaYenile"));
        o.flags.girisYapildi = false;
        yenile->click();
        QCOMPARE(sayfa->grid()->rowCount(), 0);
        o.flags.girisYapildi = true;
        yenile->click();
        GridView* g = sayfa->findChild<GridView*>(QStringLiteral("grdYaslandirmaView"));
        QCOMPARE(g->rowCount(), 4);
        // 5850.25 - 300 + 400 + 150; the buckets' sums by hand.
        QCOMPARE(g->footerText(QStringLiteral("BAKIYE")), QStringLiteral("6.100,25"));
        QCOMPARE(g->footerText(QStringLiteral("S1")), QStringLiteral("850,25"));
        QCOMPARE(g->footerText(QStringLiteral("S6")), QStringLiteral("300,00"));
        g->setFocusedRow(2);
        sayfa->menu()->findChild<QAction*>(QStringLiteral("mmYalandrmaGster"))->trigger();
        QCOMPARE(o.onizlenen.size(), 1);
        QVERIFY(o.onizlenen.first()
                    .pages.first()
                    .lines(report::Band::PageHeader)
                    .join(u'\n')
                    .contains(QStringLiteral("GECİKEN PARÇA A.Ş.")));
    }
};

PS_TEST(YaslandirmaSayfasiTest)

#include "yaslandirmasayfasi_test.moc"
