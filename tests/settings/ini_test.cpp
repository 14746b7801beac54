/*
 * Tests the ini reader and writer behind IniOku and IniYaz on files such as installers and editors
 * leave. It covers reading rules, and writing that rewrites only the affected line while adding
 * new keys and sections. It checks that refused writes leave the file byte for byte, and that
 * unreadable or malformed files show a message. Other tests cover UTF-16 files and two processes
 * writing at once without losing keys. For the last case, child processes started from the same
 * test binary run writeKeysInChild, and the parent then reads the result with loadIniFile.
 */
#include "app/core/common/cp1254.h"
#include "app/core/settings/inifile.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

const QString kDosya = QStringLiteral("Ayarlar.ini");

// Turns a UTF-8 literal into the Windows-1254 bytes the file holds on disk.
QByteArray cp(const char* utf8) {
    return toWindows1254(QString::fromUtf8(utf8));
}

// As an installer or Notepad leaves it: CRLF, the ANSI code page, comments,
// blanks around '=', names in other cases, a quoted value, a repeated key.
QByteArray otherProgramsFile() {
    // The first key comes before any section, the Giris section repeats Firma, and the Connect
    // header has blanks inside its brackets.
    return cp("; Kurulum tarafından yazıldı\r\n"
              "sahipsiz=yok\r\n"
              "\r\n"
              "[Giris]\r\n"
              "bayi_kodu = B1001 \r\n"
              "Firma=ÖZ ANADOLU OTO YEDEK PARÇA ŞTİ.\r\n"
              "Not=\"  boşluklu  \"\r\n"
              "Bos=\r\n"
              "Firma=ikinci\r\n"
              "# başka bir yorum\r\n"
              "[ Connect ]\r\n"
              "HOST=abc\r\n");
}

// A second program writing the same file: waits until the file `go` exists,
// then writes <prefix>1..<prefix>N = 1..N into one section, one call each.
int writeKeysInChild(const QStringList& args) {
    // Arguments: 0 is the start file, 1 the ini path, 2 the section, 3 the key prefix and 4 the
    // count. With prefix k and count 100, the child writes k1=1 up to k100=100. It polls for the
    // start file for up to 60 seconds so both children write at the same time. If the file never
    // appears, it writes anyway once the wait expires.
    const QDeadlineTimer wait(60000);
    while (!QFile::exists(args.value(0)) && !wait.hasExpired())
        QThread::msleep(1);
    const int count = args.value(4).toInt();
    // The child stops at the first write that reports failure and exits with 1, which the parent
    // checks.
    for (int i = 1; i <= count; ++i)
        if (!settings::writeIniValue(args.value(1), args.value(2), args.value(3) + QString::number(i),
                                     QString::number(i)))
            return 1;
    return 0;
}
// Registered under the name writeIniKeys, which the parent passes to testreg::childArguments.
PS_TEST_CHILD(writeIniKeys, writeKeysInChild)

} // namespace

class IniFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatAnotherProgramWrote_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Surrounding blanks are trimmed, quotes are dropped while the blanks inside them are
        // kept, and an empty value is returned as empty. A repeated key reads its first
        // occurrence, and section names match without regard to case or blanks inside the
        // brackets. A key before any section is not found even with an empty section name.
        QTest::newRow("blanks around name and value") << "Giris"
                                                      << "bayi_kodu"
                                                      << "B1001";
        QTest::newRow("Turkish text in Windows-1254")
            << "Giris"
            << "Firma" << QStringLiteral("ÖZ ANADOLU OTO YEDEK PARÇA ŞTİ.");
        QTest::newRow("quotes keep the blanks") << "Giris"
                                                << "Not" << QStringLiteral("  boşluklu  ");
        QTest::newRow("empty value is not the default") << "Giris"
                                                        << "Bos"
                                                        << "";
        QTest::newRow("names without regard to case") << "connect"
                                                      << "Host"
                                                      << "abc";
        QTest::newRow("key outside any section") << ""
                                                 << "sahipsiz"
                                                 << "varsayılan";
        QTest::newRow("missing key") << "Giris"
                                     << "Terminal"
                                     << "varsayılan";
        QTest::newRow("missing section") << "Yok"
                                         << "bayi_kodu"
                                         << "varsayılan";
    }
    void readsWhatAnotherProgramWrote() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        SettingsSandbox box;
        box.write(kDosya, otherProgramsFile());
        // varsayılan is the default, returned for each row where nothing is found.
        QCOMPARE(IniOku(kDosya, section, key, QStringLiteral("varsayılan")), expected);
        QVERIFY(box.messages.messages.isEmpty());
    }

    // Matching ignores case, and the rewritten line keeps the file's spelling of the name while
    // dropping the blanks around =. A new key is inserted after the section's last key line,
    // before the comment that precedes the next section. A new section goes at the end, written in
    // Windows-1254.
    void writingChangesOneLineAndKeepsTheRest() {
        SettingsSandbox box;
        box.write(kDosya, otherProgramsFile());
        QVERIFY(
            IniYaz(kDosya, QStringLiteral("GIRIS"), QStringLiteral("Bayi_Kodu"), QStringLiteral("B2002")));
        QVERIFY(IniYaz(kDosya, QStringLiteral("Giris"), QStringLiteral("Terminal"), QStringLiteral("3")));
        QVERIFY(IniYaz(kDosya, QStringLiteral("Yeni"), QStringLiteral("Şube"), QStringLiteral("İZMİR")));
        QCOMPARE(box.read(kDosya), cp("; Kurulum tarafından yazıldı\r\n"
                                      "sahipsiz=yok\r\n"
                                      "\r\n"
                                      "[Giris]\r\n"
                                      "bayi_kodu=B2002\r\n"
                                      "Firma=ÖZ ANADOLU OTO YEDEK PARÇA ŞTİ.\r\n"
                                      "Not=\"  boşluklu  \"\r\n"
                                      "Bos=\r\n"
                                      "Firma=ikinci\r\n"
                                      "Terminal=3\r\n"
                                      "# başka bir yorum\r\n"
                                      "[ Connect ]\r\n"
                                      "HOST=abc\r\n"
                                      "[Yeni]\r\n"
                                      "Şube=İZMİR\r\n"));
    }

    void roundTripsTexts_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("Turkish letters") << QStringLiteral("ŞİŞLİ ığüşöç ĞÜŞİÖÇ");
        QTest::newRow("upper half of the code page") << QStringLiteral("€ ‰ “tırnak” — ©");
        QTest::newRow("blanks around") << QStringLiteral("  iki yanı boş  ");
        QTest::newRow("quoted") << QStringLiteral("\"tırnaklı\"");
        QTest::newRow("equals signs and brackets") << QStringLiteral("a=b [c]; d");
        QTest::newRow("empty") << QString();
    }
    // Each value must read back exactly as written, including outer blanks, quotes, equals signs
    // and brackets.
    void roundTripsTexts() {
        QFETCH(QString, value);
        SettingsSandbox box;
        QVERIFY(IniYaz(kDosya, QStringLiteral("Giris"), QStringLiteral("deger"), value));
        QCOMPARE(IniOku(kDosya, QStringLiteral("Giris"), QStringLiteral("deger"), QStringLiteral("x")),
                 value);
        const QByteArray bytes = box.read(kDosya);
        // Every line feed is preceded by a carriage return.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // A new file starts directly with the section header, with no byte-order mark.
        QVERIFY(bytes.startsWith("[Giris]\r\n"));
    }

    // Nothing that would break the file or lose characters is written.
    void refusesWhatItCannotWriteBack_data() {
        // Each row would either inject lines or sections, break key or section syntax, leave an
        // empty key after trimming, or hold letters that Windows-1254 cannot encode.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break in value") << "Giris"
                                             << "bayi_kodu"
                                             << "B1\r\n[Connect]\r\nHost=x";
        QTest::newRow("equals sign in key") << "Giris"
                                            << "a=b"
                                            << "1";
        QTest::newRow("bracket in section") << "Gi]ris"
                                            << "a"
                                            << "1";
        QTest::newRow("empty key") << "Giris"
                                   << " "
                                   << "1";
        QTest::newRow("outside the code page") << "Giris"
                                               << "ad" << QStringLiteral("Жук");
    }
    void refusesWhatItCannotWriteBack() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        SettingsSandbox box;
        box.write(kDosya, otherProgramsFile());
        QVERIFY(!IniYaz(kDosya, section, key, value));
        // A refused write returns false and leaves every byte of the file as it was.
        QCOMPARE(box.read(kDosya), otherProgramsFile());
    }

    void unreadableOrMalformedFileShowsTheMessage_data() {
        // An empty content means a folder is created under the file's name instead of a file.
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        QTest::newRow("folder in its place") << QByteArray();
        QTest::newRow("unclosed section") << QByteArray("[Connect\r\nHost=abc\r\n");
        QTest::newRow("binary") << QByteArray("[Connect]\r\nHost=a").append('\0').append("b\r\n");
    }
    void unreadableOrMalformedFileShowsTheMessage() {
        QFETCH(QByteArray, content);
        SettingsSandbox box;
        if (content.isEmpty())
            QVERIFY(QDir(box.folder()).mkdir(kDosya));
        else
            box.write(kDosya, content);
        // An unreadable file reads as empty text, not the default x, and shows one message of kind
        // 2.
        QCOMPARE(IniOku(kDosya, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")),
                 QString());
        QCOMPARE(box.messages.texts(), QStringList{QStringLiteral("Ini dosyadan okunamadı")});
        QCOMPARE(box.messages.messages.first().kind, 2);
        // Writing is refused as well, and the file content stays as it was.
        QVERIFY(!IniYaz(kDosya, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("y")));
        if (!content.isEmpty())
            QCOMPARE(box.read(kDosya), content);
    }

    // A stray line does not make the file unreadable: it is passed over and
    // written back untouched.
    void linesNamingNoKeyArePassedOverAndKept_data() {
        // Lines without a usable key are skipped on reading instead of making the file malformed.
        QTest::addColumn<QByteArray>("stray");
        QTest::newRow("no equals sign") << QByteArray("Host abc");
        QTest::newRow("empty key") << QByteArray("=abc");
        QTest::newRow("blanks before the equals sign") << QByteArray("  = abc");
    }
    void linesNamingNoKeyArePassedOverAndKept() {
        QFETCH(QByteArray, stray);
        SettingsSandbox box;
        box.write(kDosya, "[Connect]\r\n" + stray + "\r\nPort=1433\r\n");
        // Port is still found past the stray line, and Host is not taken from it, so the default
        // is returned.
        QCOMPARE(IniOku(kDosya, QStringLiteral("Connect"), QStringLiteral("Port"), QString()), QStringLiteral("1433"));
        QCOMPARE(IniOku(kDosya, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("yok")),
                 QStringLiteral("yok"));
        QVERIFY(box.messages.messages.isEmpty());
        QVERIFY(IniYaz(kDosya, QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("1500")));
        // Rewriting Port leaves the stray line byte for byte.
        QCOMPARE(box.read(kDosya), "[Connect]\r\n" + stray + "\r\nPort=1500\r\n");
    }

    // Two programs write the same file at the same time: every value each of
    // them was told was written is in the file.
    void writersInTwoProcessesLoseNothing() {
        // Two children each write 100 keys into a different section of the same file, and both are
        // released together by creating the start file. The parent then checks that all keys are
        // present and that the existing bayi_kodu is intact.
        SettingsSandbox box;
        box.write(kDosya, otherProgramsFile());
        const QString go = box.path(QStringLiteral("basla"));
        constexpr int count = 100;
        const QStringList sections{QStringLiteral("Connect"), QStringLiteral("Giris")};
        // QProcess is a QObject and cannot be copied or moved, so each one is held through
        // unique_ptr.
        std::vector<std::unique_ptr<QProcess>> writers;
        for (const QString& section : sections) {
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(),
                     testreg::childArguments(QStringLiteral("writeIniKeys"),
                                             {go, box.path(kDosya), section, QStringLiteral("k"), QString::number(count)}));
            QVERIFY(p->waitForStarted());
            writers.push_back(std::move(p));
        }
        // Creating the empty start file releases both waiting children.
        QFile start(go);
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.close();
        for (auto& p : writers) {
            // Each child may take up to 120 seconds, longer than its own 60-second wait for the
            // start file.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        const auto doc = settings::loadIniFile(box.path(kDosya)).document;
        QVERIFY(doc.has_value());
        for (const QString& section : sections) {
            int found = 0;
            for (int i = 1; i <= count; ++i)
                found += doc->value(section, QStringLiteral("k%1").arg(i)) == QString::number(i);
            QCOMPARE(found, count);
        }
        QCOMPARE(doc->value(QStringLiteral("Giris"), QStringLiteral("bayi_kodu")), QStringLiteral("B1001"));
        // Once both writers are done, the lock file beside the ini must be gone.
        QVERIFY(!QFile::exists(settings::iniLockPath(box.path(kDosya))));
    }

    // A missing file returns the default without a message. The first write creates the file with
    // CRLF lines, and a write into a folder that does not exist fails.
    void missingFileReadsTheDefaultAndIsCreatedOnWrite() {
        SettingsSandbox box;
        QCOMPARE(IniOku(kDosya, QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("False")),
                 QStringLiteral("False"));
        QVERIFY(box.messages.messages.isEmpty());
        QVERIFY(IniYaz(kDosya, QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1")));
        QCOMPARE(box.read(kDosya), QByteArray("[Giris]\r\nPassChk=-1\r\n"));
        QVERIFY(!IniYaz(QStringLiteral("yok/Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("a"),
                        QStringLiteral("1")));
    }

    // Windows writes a file that starts with a UTF-16 mark in UTF-16; so do we.
    void unicodeFileStaysInItsEncoding() {
        SettingsSandbox box;
        const QString text = QStringLiteral("[Giris]\r\nbayi_kodu=Жук-Ş\r\n");
        // Copies the text's UTF-16 code units as raw bytes behind the FF FE mark, the
        // little-endian UTF-16 mark.
        box.write(kDosya, QByteArray("\xFF\xFE") +
                              QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        QCOMPARE(IniOku(kDosya, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QString()),
                 QStringLiteral("Жук-Ş"));
        QVERIFY(IniYaz(kDosya, QStringLiteral("Giris"), QStringLiteral("Terminal"), QStringLiteral("Ω2")));
        // After the write the file still starts with the mark followed by [, so it stays UTF-16.
        // This is what lets it hold Cyrillic and Ω, which Windows-1254 cannot encode.
        QVERIFY(box.read(kDosya).startsWith("\xFF\xFE["));
        QCOMPARE(IniOku(kDosya, QStringLiteral("Giris"), QStringLiteral("Terminal"), QString()),
                 QStringLiteral("Ω2"));
    }
};

PS_TEST(IniFileTest)
#include "ini_test.moc"
