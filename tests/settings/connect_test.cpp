/*
 * Tests the connection settings. It covers the cipher that guards values in Ayarlar.ini, and how
 * TProperties reads host, port, credentials and the CA file from that ini. It also covers how a
 * retired server address moves forward and how the client alias is then written to the registry.
 * Each test uses a fresh SettingsSandbox, usually installs the sample Installation, and may
 * rewrite Connect keys through IniYaz before or after building TProperties. Most tests end by
 * checking that the sandbox collected no user messages. connectValue and setConnect produce and
 * store Connect-purpose values.
 */
#include "app/core/common/kod6.h"
#include "app/core/settings/addressmigration.h"
#include "app/core/settings/inifile.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/registry.h"
#include "app/core/settings/settingscipher.h"
#include "app/core/settings/settingserror.h"
#include "app/core/settings/tproperties.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace settings;

namespace {

const QString kDosya = QStringLiteral("Ayarlar.ini");
// Registry path of the SQL Server client aliases; the tests prefix it with SOFTWARE and list it
// under LocalMachine.
const QString kAlias = QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo");

// Enciphers for the Connect purpose under the sample installation's program key unless another key
// is given. A value made under another key cannot be read back by this installation.
QString connectValue(const QString& plain, const QString& key = SettingsSandbox::sample().programKey) {
    return encipher(CipherPurpose::Connect, key, plain);
}

// QVERIFY inside a void helper returns only from the helper on failure; the calling test still
// reports the failure.
void setConnect(const QString& key, const QString& stored) {
    QVERIFY(IniYaz(kDosya, QStringLiteral("Connect"), key, stored));
}

} // namespace

class ConnectSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows cover an empty text, a comma-separated address, a password with quotes, semicolon and
    // braces, 700 non-ASCII letters, and texts made of or starting with byte-order marks, which
    // must all survive the round trip.
    void cipherRoundTripsAndRefusesForeignValues_data() {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("address and port") << QStringLiteral("10.0.0.5,1433");
        QTest::newRow("Turkish password") << QStringLiteral("Şifre-ĞÜİ-ç;}=\"'");
        QTest::newRow("long") << QString(700, u'ş');
        QTest::newRow("starts with a byte-order mark") << QString(QChar(0xFEFF)) + QStringLiteral("gizli");
        QTest::newRow("only byte-order marks") << QString(2, QChar(0xFEFF));
    }
    void cipherRoundTripsAndRefusesForeignValues() {
        QFETCH(QString, plain);
        const QString key = SettingsSandbox::sample().programKey;
        // Every check runs for both purposes; `other` is the opposite one, so each purpose must
        // refuse the other's values.
        for (const auto purpose : {CipherPurpose::Connect, CipherPurpose::Credentials}) {
            const auto other =
                purpose == CipherPurpose::Connect ? CipherPurpose::Credentials : CipherPurpose::Connect;
            const QString stored = encipher(purpose, key, plain);
            QCOMPARE(decipher(purpose, key, stored), std::optional<QString>(plain));
            // Enciphering the same text twice gives different stored text. For that reason the
            // tests compare deciphered values, never stored ones.
            QVERIFY(encipher(purpose, key, plain) != stored);
            // A refusal is an empty optional, not an exception. A changed key, the wrong purpose,
            // an empty key, a changed character or an unenciphered text all refuse.
            QVERIFY(!decipher(purpose, key + u'x', stored));
            QVERIFY(!decipher(other, key, stored));
            QVERIFY(!decipher(purpose, QString(), stored));
            QString changed = stored;
            // Flips the character at index 20 between A and B. Even for empty plain text the
            // stored form is therefore at least 21 characters long, and any such change must be
            // detected.
            changed[20] = changed[20] == u'A' ? u'B' : u'A';
            QVERIFY(!decipher(purpose, key, changed));
            // An empty stored value reads as empty text (see the port rows below), so for the
            // empty row a non-empty plain phrase is tried instead.
            QVERIFY(!decipher(purpose, key, plain.isEmpty() ? QStringLiteral("düz metin") : plain));
        }
        // Unlike decipher, encipher with an empty key throws SettingsError.
        QVERIFY_THROWS_EXCEPTION(SettingsError, encipher(CipherPurpose::Connect, QString(), plain));
    }

    // The installation's values are in the ini only enciphered, and read back
    // unchanged through the settings object.
    void installationKeepsNoSecretInClear() {
        SettingsSandbox box;
        const Installation v = SettingsSandbox::sample();
        box.install(v);
        const QString file = QString::fromLatin1(box.read(kDosya));
        // The ini is read as Latin-1 and searched without case for each secret. The list includes
        // the port as digits and the Kodla6 form of the mail password, so the mail password must
        // be stored in yet another form.
        for (const QString& secret : {v.host, v.hostLocal, QString::number(v.port), v.userName, v.password,
                                      v.database, v.mailPassword, v.programKey, Kodla6(v.mailPassword)})
            QVERIFY2(!file.contains(secret, Qt::CaseInsensitive), qPrintable(secret));

        TProperties props;
        // The program key is exposed in clear both as FProgramKey and through the POSKEY property.
        QCOMPARE(props.FProgramKey, v.programKey);
        QCOMPARE(props.property("POSKEY").toString(), v.programKey);
        QCOMPARE(props.HostName(), v.host);
        QCOMPARE(props.ServisHost(), v.host);
        QCOMPARE(props.Port(), v.port);
        // User name, password and database stay enciphered in their fields and are deciphered on
        // each use through decipherCredential. The mail password is reversed with Coz6.
        QVERIFY(props.FUserName != v.userName && props.FPassword != v.password &&
                props.FDatabase != v.database);
        QCOMPARE(props.decipherCredential(props.FUserName), v.userName);
        QCOMPARE(props.decipherCredential(props.FPassword), v.password);
        QCOMPARE(props.decipherCredential(props.FDatabase), v.database);
        QCOMPARE(Coz6(props.FEmailPass), v.mailPassword);
        // A Connect-purpose value passed to decipherCredential throws rather than returning empty.
        QVERIFY_THROWS_EXCEPTION(SettingsError, props.decipherCredential(props.encipherConnect(v.password)));
        QVERIFY(box.messages.messages.isEmpty());
    }

    // The TProperties object exists before the ini is changed, yet it sees the new host and port,
    // so nothing is cached.
    void hostAndPortAreReadAtEveryCall() {
        SettingsSandbox box;
        box.install();
        TProperties props;
        setConnect(QStringLiteral("Host"), connectValue(QStringLiteral("yeni.sunucu.test")));
        setConnect(QStringLiteral("Port"), connectValue(QStringLiteral("1500")));
        QCOMPARE(props.HostName(), QStringLiteral("yeni.sunucu.test"));
        QCOMPARE(props.Port(), 1500);
        // With a local connection, HostName and ServisHost follow Host_Local instead of Host.
        // Clearing Host_Local therefore empties ServisHost.
        props.setLocalConnection(true);
        QCOMPARE(props.property("HostName").toString(), SettingsSandbox::sample().hostLocal);
        setConnect(QStringLiteral("Host_Local"), QString());
        QCOMPARE(props.ServisHost(), QString());
        props.setLocalConnection(false);
        // An empty stored value reads as an empty host, not as an error.
        setConnect(QStringLiteral("Host"), QString());
        QCOMPARE(props.HostName(), QString());
    }

    // The CAs for the server's certificate: the installation names a file
    // (relative to the program folder or absolute); none means the system's store.
    void certificateAuthoritiesFile_data() {
        QTest::addColumn<QString>("written");
        // Where %1 appears, the program folder is put in its place before the comparison.
        QTest::addColumn<QString>("expected"); // %1: the program folder
        QTest::newRow("none: the system's store") << "" << "";
        QTest::newRow("beside the program") << "sertifika/kok.pem" << "%1/sertifika/kok.pem";
        QTest::newRow("absolute") << "/etc/ssl/certs/dagitici.pem" << "/etc/ssl/certs/dagitici.pem";
    }
    void certificateAuthoritiesFile() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        SettingsSandbox box;
        Installation v = SettingsSandbox::sample();
        v.caFile = written;
        box.install(v);
        TProperties props;
        // For example, sertifika/kok.pem becomes <program folder>/sertifika/kok.pem, while an
        // absolute path or an empty value is compared unchanged.
        QCOMPARE(props.CAFile(), expected.contains(u'%') ? expected.arg(programFolder()) : expected);
        QVERIFY(box.messages.messages.isEmpty());
    }

    // Without any install there is no ini: Port falls back to 1433 and the host is empty, and no
    // message is shown.
    void portWithoutKeyIsSqlServersPort() {
        SettingsSandbox box;
        TProperties props;
        QCOMPARE(props.Port(), 1433);
        QCOMPARE(props.HostName(), QString());
        QVERIFY(box.messages.messages.isEmpty());
    }

    // The first three rows decipher and then fail integer conversion; an empty stored value
    // deciphers to empty text. The last row fails to decipher because plain 1433 was never
    // enciphered.
    void portThatIsNotANumberRaisesTheConversionError_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << connectValue(QStringLiteral("abc")) << "'abc' geçerli bir tamsayı değil";
        QTest::newRow("inner blank") << connectValue(QStringLiteral("14 33"))
                                     << "'14 33' geçerli bir tamsayı değil";
        QTest::newRow("empty value") << QString() << "'' geçerli bir tamsayı değil";
        QTest::newRow("not enciphered")
            << QStringLiteral("1433") << "Port değeri bu kurulumun anahtarıyla çözülemedi";
    }
    void portThatIsNotANumberRaisesTheConversionError() {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        SettingsSandbox box;
        box.install();
        setConnect(QStringLiteral("Port"), stored);
        TProperties props;
        // try/catch is used instead of QVERIFY_THROWS_EXCEPTION so the message can be checked.
        // QFAIL is reached only if Port returns.
        try {
            props.Port();
            QFAIL("no error");
        } catch (const SettingsError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        // The error is thrown to the caller, not shown as a message.
        QVERIFY(box.messages.messages.isEmpty());
    }

    void hostUnderAnotherKeyIsReported() {
        SettingsSandbox box;
        box.install();
        setConnect(QStringLiteral("Host"),
                   connectValue(QStringLiteral("a.test"), QStringLiteral("baska-anahtar")));
        TProperties props;
        QVERIFY_THROWS_EXCEPTION(SettingsError, props.HostName());
    }

    // One message at start; later reads each give it again with an empty
    // host and the conversion error for the port.
    void malformedIniGivesTheMessageAndACleanState() {
        SettingsSandbox box;
        box.install();
        // Appends an unclosed section header, which makes the whole file malformed for the reader.
        box.write(kDosya, box.read(kDosya) + "[bozuk bölüm\r\n");
        TProperties props;
        // A malformed ini leaves the credential fields empty and writes no client alias.
        QCOMPARE(box.messages.texts(), QStringList{QStringLiteral("Ini dosyadan okunamadı")});
        QVERIFY(props.FUserName.isEmpty() && props.FPassword.isEmpty() && props.FDatabase.isEmpty());
        QVERIFY(Registry::valueNames(Hive::LocalMachine, QStringLiteral("SOFTWARE") + kAlias).isEmpty());
        box.messages.clear();
        QCOMPARE(props.HostName(), QString());
        QVERIFY_THROWS_EXCEPTION(SettingsError, props.Port());
        // After the clear, the HostName read and the Port read each show the message again, so two
        // texts are collected.
        QCOMPARE(box.messages.texts().size(), 2);
    }

    void addressMigration_data() {
        // Rows starting with # are enciphered under the key baska, so the installation's key
        // cannot decipher them.
        QTest::addColumn<QString>("stored");   // plain address; "#" enciphered under another key
        QTest::addColumn<QString>("expected"); // empty: nothing moves
        QTest::newRow("retired address") << "eski.sunucu.test"
                                         << "son.sunucu.test";
        QTest::newRow("other case and blanks") << " ESKI.Sunucu.TEST "
                                               << "son.sunucu.test";
        QTest::newRow("an intermediate address") << "ara.sunucu.test"
                                                 << "son.sunucu.test";
        QTest::newRow("current address") << "son.sunucu.test"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("undecipherable") << "#eski.sunucu.test"
                                        << "";
    }
    void addressMigration() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString key = SettingsSandbox::sample().programKey;
        // A chain of moves: eski leads to ara, and ara leads to son.
        const QList<AddressMove> moves = {
            {QStringLiteral("eski.sunucu.test"), QStringLiteral("ara.sunucu.test")},
            {QStringLiteral("ara.sunucu.test"), QStringLiteral("son.sunucu.test")}};
        const QString value = stored.isEmpty()          ? QString()
                              : stored.startsWith(u'#') ? connectValue(stored.mid(1), QStringLiteral("baska"))
                                                        : connectValue(stored);
        // migratedHost follows the chain to its end, so eski yields son. It compares without
        // regard to case and outer blanks, as the second row shows. It returns no value for the
        // current address, an empty value or an undecipherable one.
        const auto moved = migratedHost(value, key, moves);
        QCOMPARE(moved.has_value(), !expected.isEmpty());
        if (moved)
            QCOMPARE(decipher(CipherPurpose::Connect, key, *moved), std::optional<QString>(expected));
    }

    // At start the retired address in the file moves, the rest of the file
    // stays, and the client alias names the current server.
    void constructorMovesTheRetiredServerAndWritesTheAlias() {
        SettingsSandbox box;
        Installation v = SettingsSandbox::sample();
        // Installs with the first retired address of the built-in list and expects the last
        // current address.
        v.host = builtInAddressMoves().first().retired;
        box.install(v);
        const QByteArray before = box.read(kDosya);
        TProperties props;
        const QString current = builtInAddressMoves().last().current;
        QCOMPARE(props.HostName(), current);
        const QByteArray after = box.read(kDosya);
        // The line count and everything from Host_Local= onward are unchanged, so only the Host
        // line was rewritten.
        QCOMPARE(after.count('\n'), before.count('\n'));
        QCOMPARE(after.mid(after.indexOf("Host_Local=")), before.mid(before.indexOf("Host_Local=")));
        // The alias value is named after the current host followed by ,14330, and its data is
        // DBMSSOCN, followed by the same text.
        const QString target = current + QStringLiteral(",14330");
        QCOMPARE(RegOku(kAlias, target), QStringLiteral("DBMSSOCN,") + target);
        // Exactly one alias value must exist under the alias key.
        QCOMPARE(Registry::valueNames(Hive::LocalMachine, QStringLiteral("SOFTWARE") + kAlias).size(), 1);
        QVERIFY(box.messages.messages.isEmpty());
    }

    // Neither an empty host nor a named instance (a name with a backslash) produces an alias.
    void noAliasWithoutAPlainServerName_data() {
        QTest::addColumn<QString>("host");
        QTest::newRow("embedded database") << QString();
        QTest::newRow("named instance") << QStringLiteral("SUNUCU\\SQLEXPRESS");
    }
    void noAliasWithoutAPlainServerName() {
        QFETCH(QString, host);
        SettingsSandbox box;
        Installation v = SettingsSandbox::sample();
        v.host = host;
        box.install(v);
        TProperties props;
        QVERIFY(Registry::valueNames(Hive::LocalMachine, QStringLiteral("SOFTWARE") + kAlias).isEmpty());
    }
};

PS_TEST(ConnectSettingsTest)
#include "connect_test.moc"
