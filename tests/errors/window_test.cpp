/*
 * Qt tests cover the error report and the error window. The HTML report is compared byte for byte
 * with a reference file in the source tree. Other cases check the window's fields, buttons and
 * save dialog, and that a saved report shows the customer current at save time. A last case has
 * the error catcher open the window modally over a started main window, to check that Continue
 * keeps the program while Exit ends it without a question. A zero-delay timer acts on the modal
 * window from inside its own event loop.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/errors/hataraporu.h"
#include "app/core/settings/tpropertiesfields.h"
#include "app/ui/errors/hatapenceresi.h"
#include "app/ui/errors/tfrmhata.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray beklenen(const char* ad) {
    // PS_SOURCE_DIR is a string literal joined to the path at compile time; a missing file gives
    // an empty array, so the comparison fails instead of crashing.
    QFile f(QStringLiteral(PS_SOURCE_DIR "/tests/errors/") + QLatin1String(ad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray oku(const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Its message is the one expected in memHATA in windowShowsTheError.
HataBilgisi ornekHata() {
    HataBilgisi h;
    h.sinifAdi = QStringLiteral("db::DbError");
    h.gonderenSinif = QStringLiteral("QPushButton");
    h.mesaj = QStringLiteral("Invalid column name 'FIYAT'.");
    return h;
}

void tikla(QWidget& w, const char* ad) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(ad));
    // A failed QVERIFY2 returns only from this helper; the failure is recorded but the calling
    // test keeps running.
    QVERIFY2(b, ad);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Runs `islem` on the modal window that the code under test opens next; a
// timer that never fires (no window) dies with the scope.
struct ModalSurucu {
    QTimer zamanlayici;
    // The timer fires once control reaches an event loop, which is the modal window's own exec, so
    // activeModalWidget() then returns that window.
    explicit ModalSurucu(std::function<void(QWidget*)> islem) {
        zamanlayici.setSingleShot(true);
        // islem is copied into the lambda; with no modal window it receives a null pointer.
        QObject::connect(&zamanlayici, &QTimer::timeout, [islem] { islem(QApplication::activeModalWidget()); });
        zamanlayici.start(0);
    }
};

} // namespace

class ErrorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportFollowsTheFixedLayout() {
        HataRaporBilgisi b;
        b.company = QStringLiteral("VELMORA");
        b.cariKodu = QStringLiteral("B1001");
        b.cariIsim = QStringLiteral("Öz Oto & Yedek Parça");
        b.versiyon = QStringLiteral("3.1.0.15");
        b.zaman = QStringLiteral("05.03.2024 14:07");
        b.baslik = QStringLiteral("VELMORA Parça Sipariş");
        b.sinifAdi = QStringLiteral("db::DbError");
        b.gonderen = QStringLiteral("QPushButton");
        b.aciklama = hataAciklamasi(QStringLiteral("Conversion failed: '<NULL>' is not a date."));
        const QStringList rapor = hataRaporu(b);
        // The report layout has exactly 39 lines.
        QCOMPARE(rapor.size(), 39);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("rapor.html"));
        QVERIFY(hataRaporuYaz(dosya, rapor));
        // Byte comparison, so encoding and line endings must match the reference exactly.
        QCOMPARE(oku(dosya), beklenen("hata_raporu.html"));
    }

    void windowShowsTheError() {
        TfrmHata::Baglam baglam;
        baglam.baslik = QStringLiteral("VELMORA Parça Sipariş");
        baglam.versiyon = QStringLiteral("3.1.0.15");
        TfrmHata w(ornekHata(), baglam);
        QCOMPARE(w.windowTitle(), QStringLiteral("Hata"));
        QCOMPARE(w.size(), QSize(432, 448));
        // Dereferences findChild directly, so each named field must exist or the test crashes.
        const auto alan = [&](const char* ad) { return w.findChild<QLineEdit*>(QLatin1String(ad))->text(); };
        QCOMPARE(alan("edtBASLIK"), QStringLiteral("VELMORA Parça Sipariş"));
        QCOMPARE(alan("edtSINIF"), QStringLiteral("db::DbError"));
        QCOMPARE(alan("edtGONDEREN"), QStringLiteral("QPushButton"));
        QCOMPARE(alan("edtVersiyon"), QStringLiteral("3.1.0.15"));
        QVERIFY(!alan("edtZAMAN").isEmpty());
        QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("memHATA"))->toPlainText(),
                 QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nInvalid column name 'FIYAT'."));
        for (const char* ad : {"btnPOSTA", "btnKAYDET", "btnDEVAM", "btnExit"})
            QVERIFY2(w.findChild<QPushButton*>(QLatin1String(ad)), ad);
        QCOMPARE(w.findChild<QFileDialog*>(QStringLiteral("SaveDlg"))->nameFilters(), QStringList{QStringLiteral("*.html")});
    }

    void savedReportShowsTheCurrentCustomer_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<bool>("sec");
        QTest::addColumn<QString>("satir");
        QTest::newRow("customer loaded") << "B1001" << "Öz Oto & Yedek" << true
                                         << "<TD Style=\"Color: Navy;\"><b>B1001 - Öz Oto &amp; Yedek<b>";
        // Empty code and name still leave the " - " separator.
        QTest::newRow("no customer yet") << "" << "" << true << "<TD Style=\"Color: Navy;\"><b> - <b>";
        // Cancelled: no line is expected because no file is written.
        QTest::newRow("dialog cancelled") << "B1001" << "Öz Oto" << false << "";
    }
    void savedReportShowsTheCurrentCustomer() {
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        QFETCH(bool, sec);
        QFETCH(QString, satir);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("hata.html"));
        TPropertiesFields ayarlar;
        ayarlar.Company = QStringLiteral("VELMORA");
        TProgramUser user;
        TfrmHata::Baglam baglam;
        baglam.ayarlar = &ayarlar;
        baglam.user = &user;
        // Replaces the file dialog: it returns the temporary path, or an empty string to act as a
        // cancelled dialog.
        baglam.dosyaSec = [&](TfrmHata*) { return sec ? dosya : QString(); };
        TfrmHata w(ornekHata(), baglam);
        w.show();
        // Set after the window is built but before the click, so the test shows the customer is
        // read at save time.
        user.CariKodu = kod;  // the customer being served when the report is made
        user.Cariisim = isim;
        tikla(w, "btnKAYDET");
        // A completed save closes the window; a cancelled one leaves it open.
        QCOMPARE(w.isVisible(), !sec);
        QCOMPARE(QFile::exists(dosya), sec);
        if (sec) {
            const QStringList satirlar = QString::fromUtf8(oku(dosya)).split(QLatin1Char('\n'));
            // On failure, the whole saved file is printed.
            QVERIFY2(satirlar.contains(satir), qPrintable(satirlar.join(QLatin1Char('\n'))));
            // The line built from ayarlar.Company appears in every saved case.
            QVERIFY(satirlar.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b>VELMORA Orvanta Müşteri<b>")));
        }
    }

    void continueKeepsTheProgramAndExitEndsItWithoutTheQuestion_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<bool>("programSurer");
        QTest::newRow("Devam") << "btnDEVAM" << true;
        QTest::newRow("Çıkış") << "btnExit" << false;
    }
    void continueKeepsTheProgramAndExitEndsItWithoutTheQuestion() {
        QFETCH(QString, dugme);
        QFETCH(bool, programSurer);
        ScriptedMessenger mesajlar;
        TDataListeModul dm{db::EngineFactory{}};
        TProgramUser user;
        SessionFlags flags;
        SheetFactory sheets;
        TfrmListeMain main(dm, user, flags, sheets);
        main.setWindowTitle(QStringLiteral("VELMORA Parça Sipariş"));
        // The login step just sets the flag and succeeds, so start-up completes without a real
        // login.
        main.steps().login = [&] { return flags.girisYapildi = true; };
        main.show();
        // Spins the event loop until start-up has set the flag, or the default timeout passes.
        QTRY_VERIFY(flags.girisYapildi);  // the start-up sequence has run
        QTemporaryDir klasor;
        HataYakalayici::Baglam baglam = hataYakalayiciBaglami(&main, flags, TfrmHata::Baglam{}, {});
        // The error log goes into the temporary folder.
        baglam.kayitDosyasi = klasor.filePath(QStringLiteral("hata.log"));
        HataYakalayici yakalayici(baglam);

        QString baslik;
        // Must be set up before Yakala, which blocks in the modal window; the timer fires inside
        // that window's loop.
        ModalSurucu surucu([&](QWidget* w) {
            QVERIFY(qobject_cast<TfrmHata*>(w));
            baslik = w->findChild<QLineEdit*>(QStringLiteral("edtBASLIK"))->text();
            tikla(*w, qPrintable(dugme));
        });
        yakalayici.Yakala(ornekHata());

        // The window's title field shows the main window's title.
        QCOMPARE(baslik, QStringLiteral("VELMORA Parça Sipariş"));
        // Exit hides the main window and clears the login flag; Continue leaves both as they were.
        QCOMPARE(main.isVisible(), programSurer);
        QCOMPARE(flags.girisYapildi, programSurer);
        // Neither button caused the messenger to record a question.
        QVERIFY(mesajlar.questions.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

PS_TEST(ErrorWindowTest)
#include "window_test.moc"
