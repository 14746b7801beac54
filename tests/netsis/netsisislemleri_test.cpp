/*
 * Tests NetsisIslemleri: how ReelCode strips a kit suffix, how KosulKontrol reads a branch's flag,
 * and how failures in creating the kernel, opening the company, printing and saving reach the user
 * through a ScriptedMessenger. Tests that need data build their own ErpFixture, so no state passes
 * between rows. The last test routes a real embedded kernel through LoggingKernel to check that
 * company close and kernel release happen in order even when the action fails.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/dberror.h"
#include "tests/netsis/erpfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

using netsis::DocumentKind;

class NetsisIslemleriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows show that the cut happens at the first upper-case "_K" and drops it and everything
    // after, so AB_K2_K3 gives AB and _K1 gives empty. A lower-case "_k" or an underscore without
    // K leaves the code as it is.
    void reelCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kit suffix") << "ABC_K1"
                                    << "ABC";
        QTest::newRow("starts with the suffix") << "_K1"
                                                << "";
        QTest::newRow("first occurrence decides") << "AB_K2_K3"
                                                  << "AB";
        QTest::newRow("no suffix") << "BOS-100001"
                                   << "BOS-100001";
        QTest::newRow("lower case is no suffix") << "ABC_k1"
                                                 << "ABC_k1";
        QTest::newRow("underscore alone") << "ABC_1"
                                          << "ABC_1";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reelCode() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(NetsisIslemleri::ReelCode(code), expected);
    }

    void kosulKontrol_data() {
        // A null string QVariant binds as NULL, while the invalid QVariant of the last row makes
        // the test delete the branch's row instead.
        QTest::addColumn<QVariant>("flag"); // the branch's C_YEDEK16; invalid: the branch has no row
        QTest::addColumn<bool>("expected");
        QTest::newRow("E") << QVariant(QStringLiteral("E")) << true;
        QTest::newRow("H") << QVariant(QStringLiteral("H")) << false;
        QTest::newRow("lower-case e") << QVariant(QStringLiteral("e")) << false;
        QTest::newRow("NULL") << QVariant(QMetaType::fromType<QString>()) << false;
        QTest::newRow("branch without parameters") << QVariant() << false;
    }
    void kosulKontrol() {
        QFETCH(QVariant, flag);
        QFETCH(bool, expected);
        ErpFixture f;
        // Only branch 2 is changed, and the same branch is opened and checked below.
        if (flag.isValid())
            f.db().execute(
                QStringLiteral("UPDATE TBLSFATUPRM SET C_YEDEK16 = :V WHERE SUBE_KODU = 2"),
                {db::Param{QStringLiteral("V"), db::ParamType::String, db::ParamDir::Input, flag}});
        else
            f.db().execute(QStringLiteral("DELETE FROM TBLSFATUPRM WHERE SUBE_KODU = 2"));
        NetsisSession s(f.islemler);
        s.open(2);
        // Only the exact upper-case "E" yields true; lower case, NULL and a missing row all yield
        // false.
        QCOMPARE(NetsisIslemleri::KosulKontrol(s.kernel(), s.sirket(), 2), expected);
    }

    // The factory throws, so KernelCreate must set runFailed, show one warning made of the
    // settings text plus the error, and rethrow with AbortText instead of the original message.
    void kernelFailureShowsTheSettingsMessageAndAborts() {
        ScriptedMessenger messenger;
        NetsisIslemleri islemler(
            []() -> std::unique_ptr<netsis::IKernel> {
                throw db::DbError(QStringLiteral("Sınıf kayıtlı değil"));
            },
            ErpFixture::demoSettings());
        bool runFailed = false;
        try {
            islemler.KernelCreate(runFailed);
            // Reached only if KernelCreate returns normally.
            QFAIL("KernelCreate should have aborted");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), NetsisIslemleri::AbortText);
        }
        QVERIFY(runFailed);
        QCOMPARE(messenger.messages.size(), 1);
        QCOMPARE(messenger.messages[0].text,
                 QStringLiteral("NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil"));
        QCOMPARE(messenger.messages[0].kind, int(uyDikkat));
    }

    // A company that cannot open is reported, and the action's next call fails.
    void companyFailureIsShownAndTheNextCallFails() {
        ScriptedMessenger messenger;
        ErpFixture f;
        NetsisConnectionSettings settings = ErpFixture::demoSettings();
        // A wrong Netsis password makes the company open fail while the session itself still
        // opens.
        settings.netsisPassword = QStringLiteral("yanlış");
        f.islemler.setSettings(settings);
        NetsisSession s(f.islemler);
        s.open(1);
        // The failed open leaves a null company and is reported through the messenger, not thrown.
        QVERIFY(!s.sirket());
        QCOMPARE(messenger.texts(),
                 QStringList{QStringLiteral("Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı.")});
        QCOMPARE(messenger.messages[0].kind, int(uyDikkat));
        try {
            // Called with the null company, GetFaturaNo throws its number prefix followed by the
            // company's not-opened message.
            NetsisIslemleri::GetFaturaNo(s.kernel(), s.sirket(), QStringLiteral("A"));
            QFAIL("GetFaturaNo should have failed");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Numara Alınamadı. Hata mesaji: Şirket açılmamış."));
        }
    }

    void printFailureIsShownAndSwallowed() {
        ScriptedMessenger messenger;
        ErpFixture f;
        NetsisSession s(f.islemler);
        s.open(1);
        // No seeded order has this number, so printing finds nothing; SiparisBas shows one warning
        // and returns without throwing.
        NetsisIslemleri::SiparisBas(s.kernel(), s.sirket(), QStringLiteral("A00000000000999"),
                                    QStringLiteral("TCARI"));
        QCOMPARE(messenger.messages.size(), 1);
        QVERIFY2(messenger.messages[0].text.startsWith(QStringLiteral("Hata: Basılacak belge bulunamadı")),
                 qPrintable(messenger.messages[0].text));
        QCOMPARE(messenger.messages[0].kind, int(uyDikkat));
    }

    // Every action opens its own kernel and company with the installation's
    // settings and closes both at its end, after a failure too.
    void sessionClosesCompanyAndKernelAfterAFailure_data() {
        QTest::addColumn<QString>("netsisPassword");
        QTest::addColumn<QStringList>("expected");
        // The expected open line for branch 1; passwords never appear in it.
        const QString open = QStringLiteral("OpenCompany 0 DEMOSIRKET UMABQPGQ NETSIS 1");
        QTest::newRow("save fails") << "netsis"
                                    << QStringList{open, QStringLiteral("NewDocument 7"),
                                                   QStringLiteral("CloseCompany"),
                                                   QStringLiteral("kernel released")};
        // When the company cannot open, NewDocument is still reached but no CloseCompany is
        // logged, and the kernel is still released.
        QTest::newRow("company cannot open")
            << "yanlış"
            << QStringList{open, QStringLiteral("NewDocument 7"), QStringLiteral("kernel released")};
    }
    void sessionClosesCompanyAndKernelAfterAFailure() {
        QFETCH(QString, netsisPassword);
        QFETCH(QStringList, expected);
        ScriptedMessenger messenger;
        ErpFixture f;
        QStringList log;
        NetsisConnectionSettings settings = ErpFixture::demoSettings();
        settings.netsisPassword = netsisPassword;
        // Each kernel the action creates is a fresh embedded one over the fixture's file, wrapped
        // so every call lands in log.
        NetsisIslemleri islemler(
            [&] { return std::make_unique<LoggingKernel>(netsis::createEmbeddedKernel(f.options()), log); },
            settings);
        try {
            // The session lives inside the try, so its destructor runs as the exception leaves the
            // block, and close and release are logged before the comparison.
            NetsisSession s(islemler);
            s.open(1);
            auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
            // An order with no customer and no lines makes Save throw DbError.
            doc->Save(); // no customer, no lines
            QFAIL("Save should have failed");
        } catch (const db::DbError&) {
        }
        QCOMPARE(log, expected);
        // The failed save leaves no order header row in the database.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), 0);
    }
};

PS_TEST(NetsisIslemleriTest)
#include "netsisislemleri_test.moc"
