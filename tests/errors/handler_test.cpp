/*
 * Tests the error handler with every outside tie replaced by a recording hook. HandlerFixture
 * builds a HataYakalayici whose context counts reconnects and close-waits, records each shown
 * window with its thread, and fixes the clock. It also makes a temporary directory the program
 * folder, so the error log lands there. Each test feeds HataBilgisi values made from thrown
 * exceptions into Yakala or koru, then checks together the reconnect count, the windows shown, the
 * lines appended to the log and the messages sent through ScriptedMessenger. A data-driven test
 * pins which texts, SQL states and native codes HataKontrol counts as a lost connection.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/dberror.h"
#include "app/core/errors/hatakaydi.h"
#include "app/core/errors/hatakontrol.h"
#include "app/core/errors/hatayakalayici.h"
#include "app/core/settings/programfolder.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <stdexcept>

namespace {

// The handler with every tie to the program recorded.
struct HandlerFixture {
    // Made the program folder in the constructor, so hataKayitDosyasi() resolves inside it and the
    // log goes away with the fixture.
    QTemporaryDir klasor;
    // Receives whatever the handler tells the user, such as the notice that the log could not be
    // written.
    ScriptedMessenger mesajlar;
    int baglantiKontrolSayisi = 0;
    int bekleKapatSayisi = 0;
    // Each window the handler asked for, in order; pencereIsParcaciklari holds at the same index
    // the thread that asked.
    QList<HataBilgisi> pencereler;
    QList<QThread*> pencereIsParcaciklari;
    // Optional hook run inside pencereGoster while the window counts as open, letting a test raise
    // a second error from there.
    std::function<void()> pencereAcikken;
    // Fixed clock, so whole log lines can be compared through tarih().
    const QDateTime saat{QDate(2024, 3, 5), QTime(14, 7, 9)};
    // Declared after every field the hooks touch; the hooks capture this and read those fields
    // only when the handler calls them.
    HataYakalayici yakalayici{baglam()};

    // Runs after yakalayici is built; errorsAreAppendedInOrderAndShown confirms the log still
    // lands in this folder.
    HandlerFixture() { settings::setProgramFolder(klasor.path()); }
    // Clears the setting so no later test writes into the folder QTemporaryDir is about to remove.
    ~HandlerFixture() { settings::setProgramFolder(QString()); }

    HataYakalayici::Baglam baglam() {
        HataYakalayici::Baglam b;
        b.bekleKapat = [this] { ++bekleKapatSayisi; };
        b.aktifPencere = [] { return QStringLiteral("TfrmListeMain"); };
        b.baglantiKontrol = [this] { ++baglantiKontrolSayisi; };
        b.pencereGoster = [this](const HataBilgisi& h) {
            pencereler << h;
            pencereIsParcaciklari << QThread::currentThread();
            if (pencereAcikken)
                pencereAcikken();
        };
        b.saat = [this] { return saat; };
        return b;
    }

    // Log lines read back as UTF-8 with empty lines dropped; a missing or unreadable file gives an
    // empty list.
    QStringList kayit() const {
        QFile f(hataKayitDosyasi());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Formats the fixed clock the way the expected log lines begin, in the system locale's short
    // form.
    QString tarih() const { return QLocale::system().toString(saat, QLocale::ShortFormat); }
};

// Wraps a db::DbError in an exception_ptr, so hataBilgisi sees a thrown database error carrying
// its SQL state and native code.
HataBilgisi dbHatasi(const QString& mesaj, const QString& state = {}, int native = 0) {
    return hataBilgisi(std::make_exception_ptr(db::DbError(mesaj, state, native)));
}

HataBilgisi calismaHatasi(const QString& mesaj) {
    return hataBilgisi(std::make_exception_ptr(std::runtime_error(mesaj.toStdString())));
}

} // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runtime errors are judged on their text alone, matched case-sensitively. Database errors are
    // judged on SQL state or native code: 08S01, 08001 and HYT01 count as lost, while HYT00,
    // HY000, 23000 and 42S22 do not. Native 10054 or 20003 count even with an empty state.
    void lostConnectionIsRecognised_data() {
        QTest::addColumn<bool>("veritabani");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("native");
        QTest::addColumn<bool>("kopuk");
        QTest::newRow("closed dataset") << false << "Operation cannot perform this operation on a closed dataset" << "" << 0 << true;
        QTest::newRow("parameter object") << false << "Parametre nesnesi hatalı tanımlanmış." << "" << 0 << true;
        QTest::newRow("DBNETLIB") << false << "[DBNETLIB][ConnectionWrite (send()).]General network error." << "" << 0 << true;
        QTest::newRow("connection failed") << false << "Bağlantı başarısız oldu" << "" << 0 << true;
        QTest::newRow("socket 10053") << false << "Read error. Socket Error # 10053 Software caused abort." << "" << 0 << true;
        QTest::newRow("socket 10054") << false << "Socket Error # 10054\nConnection reset by peer." << "" << 0 << true;
        QTest::newRow("texts are case-sensitive") << false << "socket error # 10054" << "" << 0 << false;
        QTest::newRow("other text") << false << "Division by zero" << "" << 0 << false;
        QTest::newRow("communication link") << true << "Communication link failure" << "08S01" << 0 << true;
        QTest::newRow("any connection state") << true << "Client unable to establish connection" << "08001" << 0 << true;
        QTest::newRow("connection time-out") << true << "Connection timeout expired" << "HYT01" << 0 << true;
        QTest::newRow("socket code only") << true << "Unknown error" << "" << 10054 << true;
        QTest::newRow("FreeTDS server gone") << true << "Adaptive Server connection failed" << "" << 20003 << true;
        // A statement that failed is reported, even when it only waited too long.
        QTest::newRow("statement time-out") << true << "Query timeout expired" << "HYT00" << 0 << false;
        QTest::newRow("SQLite busy") << true << "database is locked" << "HYT00" << 5 << false;
        QTest::newRow("SQLite I/O") << true << "disk I/O error" << "HY000" << 10 << false;
        QTest::newRow("SQLite file gone") << true << "unable to open database file" << "HY000" << 14 << false;
        QTest::newRow("SQLite damaged") << true << "database disk image is malformed" << "HY000" << 11 << false;
        QTest::newRow("constraint") << true << "UNIQUE constraint failed: TB_SEPET.ID" << "23000" << 2627 << false;
        QTest::newRow("general error") << true << "Invalid column name 'FIYAT'." << "42S22" << 207 << false;
    }
    void lostConnectionIsRecognised() {
        QFETCH(bool, veritabani);
        QFETCH(QString, mesaj);
        QFETCH(QString, state);
        QFETCH(int, native);
        QFETCH(bool, kopuk);
        // veritabani picks which helper builds the error, so each row tests one kind.
        QCOMPARE(HataKontrol(veritabani ? dbHatasi(mesaj, state, native) : calismaHatasi(mesaj)), kopuk);
    }

    // A lost connection of either kind calls baglantiKontrol and bekleKapat once each, and leaves
    // no window, no log file and no message.
    void lostConnectionReconnectsWithoutLogOrWindow() {
        HandlerFixture f;
        f.yakalayici.Yakala(calismaHatasi(QStringLiteral("Socket Error # 10054")));
        f.yakalayici.Yakala(dbHatasi(QStringLiteral("Communication link failure"), QStringLiteral("08S01")));
        QCOMPARE(f.baglantiKontrolSayisi, 2);
        QCOMPARE(f.bekleKapatSayisi, 2);
        QVERIFY(f.pencereler.isEmpty());
        QVERIFY(!QFile::exists(hataKayitDosyasi()));
        QVERIFY(f.mesajlar.messages.isEmpty());
    }

    // A write that waited too long for a busy database, or met a damaged
    // file, did not happen: the user is told and the log keeps it.
    void failedStatementsAreLoggedAndShownNotReconnected() {
        HandlerFixture f;
        f.yakalayici.Yakala(dbHatasi(QStringLiteral("database is locked"), QStringLiteral("HYT00"), 5));
        f.yakalayici.Yakala(dbHatasi(QStringLiteral("database disk image is malformed"), QStringLiteral("HY000"), 11));
        // A locked or damaged database is not taken for a lost connection, so nothing reconnects.
        QCOMPARE(f.baglantiKontrolSayisi, 0);
        QCOMPARE(f.pencereler.size(), 2);
        const QStringList kayit = f.kayit();
        QCOMPARE(kayit.size(), 2);
        // Each log line ends with ' : ' and the message, so only the tail is checked here.
        QVERIFY(kayit.at(0).endsWith(QStringLiteral(" : database is locked")));
        QVERIFY(kayit.at(1).endsWith(QStringLiteral(" : database disk image is malformed")));
    }

    void errorsAreAppendedInOrderAndShown() {
        HandlerFixture f;
        // The log is tst_errors.log directly inside the program folder.
        QCOMPARE(QFileInfo(hataKayitDosyasi()).absoluteFilePath(), QDir(f.klasor.path()).filePath(QStringLiteral("tst_errors.log")));
        // A line from a previous run proves the handler appends instead of truncating.
        QFile onceki(hataKayitDosyasi());
        QVERIFY(onceki.open(QIODevice::WriteOnly | QIODevice::Text));
        onceki.write("önceki çalışma\n");
        onceki.close();

        f.yakalayici.Yakala(dbHatasi(QStringLiteral("Invalid column name 'FIYAT'."), QStringLiteral("42S22")));
        f.yakalayici.Yakala(calismaHatasi(QStringLiteral("Sıfıra bölme\nsatır 2")));

        // Each line is the date, the active window, an empty field, the class name and the
        // message, joined by ' : '. The message's newline becomes a space, so 'Sıfıra bölme\nsatır
        // 2' is logged as one line while the window's copy keeps the newline.
        QCOMPARE(f.kayit(), (QStringList{
                                QStringLiteral("önceki çalışma"),
                                f.tarih() + QStringLiteral(" : TfrmListeMain :  : db::DbError : Invalid column name 'FIYAT'."),
                                f.tarih() + QStringLiteral(" : TfrmListeMain :  : std::runtime_error : Sıfıra bölme satır 2"),
                            }));
        QCOMPARE(f.pencereler.size(), 2);
        QCOMPARE(f.pencereler.at(0).sinifAdi, QStringLiteral("db::DbError"));
        QCOMPARE(f.pencereler.at(1).mesaj, QStringLiteral("Sıfıra bölme\nsatır 2"));
        QCOMPARE(f.baglantiKontrolSayisi, 0);
        QVERIFY(f.mesajlar.messages.isEmpty());
    }

    void unwritableLogIsToldAndTheWindowStillShows() {
        HandlerFixture f;
        QVERIFY(QDir(f.klasor.path()).mkdir(QStringLiteral("tst_errors.log")));  // a folder where the file should be
        f.yakalayici.Yakala(calismaHatasi(QStringLiteral("Beklenmeyen durum")));
        // A log that cannot be written is reported once through the messenger as uyDikkat, and the
        // error window is shown anyway.
        QCOMPARE(f.mesajlar.messages.size(), 1);
        QVERIFY(f.mesajlar.messages.at(0).text.startsWith(QStringLiteral("Hata kayıt dosyasına yazılamadı")));
        QCOMPARE(f.mesajlar.messages.at(0).kind, int(uyDikkat));
        QCOMPARE(f.pencereler.size(), 1);
    }

    void errorWhileTheWindowIsOpenIsLoggedButOpensNoSecondWindow() {
        HandlerFixture f;
        // The nested error is reported with qWarning, as class and message, instead of in a second
        // window.
        QTest::ignoreMessage(QtWarningMsg, "Hata penceresi açıkken yeni hata: std::runtime_error Boyama hatası");
        // Raises the nested error only from the first window, so the hook cannot recurse.
        f.pencereAcikken = [&] {
            if (f.pencereler.size() == 1)
                f.yakalayici.Yakala(calismaHatasi(QStringLiteral("Boyama hatası")));
        };
        f.yakalayici.Yakala(calismaHatasi(QStringLiteral("İlk hata")));
        QCOMPARE(f.pencereler.size(), 1);
        // Both the first error and the nested one reach the log.
        QCOMPARE(f.kayit().size(), 2);
        f.pencereAcikken = nullptr;
        f.yakalayici.Yakala(calismaHatasi(QStringLiteral("Sonraki hata")));  // the guard is released
        QCOMPARE(f.pencereler.size(), 2);
    }

    // tur selects what the guarded handler throws: 0 a db::DbError, 1 std::out_of_range, 2 a bare
    // int, which is reported with a fallback class name and message.
    void guardCatchesWhateverAHandlerThrows_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("database") << 0 << "db::DbError" << "Invalid object name 'TB_YOK'.";
        QTest::newRow("standard") << 1 << "std::out_of_range" << "liste sınırı aşıldı";
        QTest::newRow("not an exception class") << 2 << "Bilinmeyen" << "Bilinmeyen hata";
    }
    void guardCatchesWhateverAHandlerThrows() {
        QFETCH(int, tur);
        QFETCH(QString, sinif);
        QFETCH(QString, mesaj);
        HandlerFixture f;
        QPushButton alici;
        // koru runs the handler and returns false when it throws; the receiver's class name
        // reaches the window as gonderenSinif.
        const bool sonuc = HataYakalayici::koru(&f.yakalayici, alici.metaObject()->className(), [&]() -> bool {
            if (tur == 0)
                throw db::DbError(mesaj);
            if (tur == 1)
                throw std::out_of_range(mesaj.toStdString());
            throw 42;
        });
        QVERIFY(!sonuc);
        QCOMPARE(f.pencereler.size(), 1);
        QCOMPARE(f.pencereler.at(0).sinifAdi, sinif);
        QCOMPARE(f.pencereler.at(0).mesaj, mesaj);
        QCOMPARE(f.pencereler.at(0).gonderenSinif, QStringLiteral("QPushButton"));
    }

    void deliveryWithoutErrorKeepsItsResult() {
        HandlerFixture f;
        // Without an exception, koru returns the handler's own result.
        QVERIFY(HataYakalayici::koru(&f.yakalayici, "QObject", [] { return true; }));
        QTest::ignoreMessage(QtCriticalMsg, "Yakalanmayan hata: QObject std::runtime_error x");
        // With no handler object, koru writes a critical message instead of opening a window and
        // still returns false.
        QVERIFY(!HataYakalayici::koru(nullptr, "QObject", []() -> bool { throw std::runtime_error("x"); }));
        QVERIFY(f.pencereler.isEmpty());
    }

    void errorOnAWorkerThreadIsHandledOnTheUserInterfaceThread() {
        HandlerFixture f;
        // The error is raised on a worker thread, yet the window hook must run on the test's
        // thread.
        std::unique_ptr<QThread> isci(QThread::create([&] {
            HataYakalayici::koru(&f.yakalayici, "BannerThread", []() -> bool { throw std::runtime_error("resim yok"); });
        }));
        isci->start();
        QVERIFY(isci->wait(5000));
        // QTRY_COMPARE keeps the event loop running until the window arrives, since the worker's
        // error reaches this thread only through that loop.
        QTRY_COMPARE(f.pencereler.size(), 1);
        QCOMPARE(f.pencereIsParcaciklari.at(0), QThread::currentThread());
        QCOMPARE(f.pencereler.at(0).gonderenSinif, QStringLiteral("BannerThread"));
    }
};

PS_TEST(ErrorHandlerTest)
#include "handler_test.moc"
