// The SQL Server connection strings built from the settings, and their masked
// form for traces and messages.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace db;

namespace {

// Fills ConnectionParams in order: user b2b, database SIPARIS, the given host, port and password,
// application name "Parça Sipariş", and an empty last field. freeTdsConfigurationIsPrivate sets
// caFile afterwards.
ConnectionParams params(const QString& host, int port, const QString& password) {
    return ConnectionParams{QStringLiteral("b2b"),          QStringLiteral("SIPARIS"), host, port, password,
                            QStringLiteral("Parça Sipariş"), QString()};
}

// The Servername of a FreeTDS connection string.
QString sectionName(const QString& connectionString) {
    // Section names are "ps_" followed by 16 lowercase hex digits, and the match needs the
    // trailing ';'. With no match the result is an empty string, which then makes the comparisons
    // below fail.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Servername=(ps_[0-9a-f]{16});")).match(connectionString);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The lines of one section of the process's freetds.conf, trimmed.
QStringList configSection(const QString& name) {
    // The builder writes its sections to this file. If the file cannot be opened, a one-line
    // marker is returned, so the comparison fails with a readable list instead of an empty one.
    QFile file(freeTdsConfigPath());
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no freetds.conf")};
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Each header line decides afresh whether the lines after it belong to `name`, so only the
        // wanted section is collected; blank lines inside it are dropped.
        if (line.startsWith(u'['))
            inside = line == u'[' + name + u']';
        else if (inside && !line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

} // namespace

class ConnectionStringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtFromParams_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("freeTds"); // %1: the name of the server's freetds.conf section
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("odbc18");
        // For plain values, FreeTDS takes the password braced as given, while the ODBC 18 string
        // joins host and port into one Server=tcp:host,port value.
        QTest::newRow("plain") << "10.1.2.3" << 1433 << "Gizli123"
                               << "DRIVER={FreeTDS};Servername=%1;Database=SIPARIS;UID=b2b;"
                                  "PWD={Gizli123};TDS_Version=7.4;ClientCharset=UTF-8;APP=Parça Sipariş;"
                                  "Encryption=require;Timeout=30"
                               << "host = 10.1.2.3|port = 1433"
                               << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:10.1.2.3,1433;"
                                  "Database=SIPARIS;UID=b2b;PWD={Gizli123};Encrypt=yes;"
                                  "TrustServerCertificate=no;APP=Parça Sipariş;ConnectRetryCount=1";
        // For a password with ';' and braces, FreeTDS writes it unchanged inside the braces. ODBC
        // 18 doubles every '}', so a;b}c{d} becomes a;b}}c{d}}, and '{' is left alone in both.
        QTest::newRow("password with ; { }") << "sql.example.com" << 14330 << "a;b}c{d}"
                                             << "DRIVER={FreeTDS};Servername=%1;"
                                                "Database=SIPARIS;UID=b2b;PWD={a;b}c{d}};TDS_Version=7.4;"
                                                "ClientCharset=UTF-8;APP=Parça Sipariş;Encryption=require;"
                                                "Timeout=30"
                                             << "host = sql.example.com|port = 14330"
                                             << "DRIVER={ODBC Driver 18 for SQL Server};"
                                                "Server=tcp:sql.example.com,14330;Database=SIPARIS;UID=b2b;"
                                                "PWD={a;b}}c{d}}};Encrypt=yes;TrustServerCertificate=no;"
                                                "APP=Parça Sipariş;ConnectRetryCount=1";
        // A '}' that is not followed by ';' is still written raw for FreeTDS, while ODBC 18 gets
        // x}}y;z.
        QTest::newRow("password closing a brace early")
            << "h" << 1 << "x}y;z"
            << "DRIVER={FreeTDS};Servername=%1;Database=SIPARIS;UID=b2b;"
               "PWD={x}y;z};TDS_Version=7.4;ClientCharset=UTF-8;"
               "APP=Parça Sipariş;Encryption=require;Timeout=30"
            << "host = h|port = 1"
            << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:h,1;"
               "Database=SIPARIS;UID=b2b;PWD={x}}y;z};Encrypt=yes;"
               "TrustServerCertificate=no;APP=Parça Sipariş;"
               "ConnectRetryCount=1";
        // Port 0 with a host\instance name: the section names the instance instead of a port, and
        // the ODBC 18 Server value carries no port. An empty password is still written as PWD={}.
        QTest::newRow("default port, empty password")
            << "SUNUCU\\SQL2019" << 0 << ""
            << "DRIVER={FreeTDS};Servername=%1;Database=SIPARIS;UID=b2b;PWD={};TDS_Version=7.4;"
               "ClientCharset=UTF-8;APP=Parça Sipariş;Encryption=require;Timeout=30"
            << "host = SUNUCU|instance = SQL2019"
            << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:SUNUCU\\SQL2019;Database=SIPARIS;UID=b2b;"
               "PWD={};Encrypt=yes;TrustServerCertificate=no;APP=Parça Sipariş;ConnectRetryCount=1";
    }
    void builtFromParams() {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, password);
        QFETCH(QString, freeTds);
        QFETCH(QString, section);
        QFETCH(QString, odbc18);
        const ConnectionParams p = params(host, port, password);
        // The section name is only known after the string is built, so it is read from the result
        // and put in for %1 before comparing.
        const QString built = freeTdsConnectionString(p);
        const QString name = sectionName(built);
        freeTds = freeTds.arg(name);
        QCOMPARE(built, freeTds);
        // The section holds the address; the certificate is checked against
        // the system's store and the host name.
        QCOMPARE(configSection(name), QStringList(section.split(u'|'))
                                          << QStringLiteral("tds version = 7.4") << QStringLiteral("ca file = system")
                                          << QStringLiteral("check certificate hostname = yes"));
        // The ODBC 18 form is checked on every platform, not only where it is used.
        QCOMPARE(msOdbc18ConnectionString(p), odbc18);
#ifdef _WIN32
        // sqlServerConnectionString is expected to give the ODBC Driver 18 string on Windows and
        // the FreeTDS one elsewhere.
        QCOMPARE(sqlServerConnectionString(p), odbc18);
#else
        QCOMPARE(sqlServerConnectionString(p), freeTds);
#endif
        // The description is the same string with only the password masked.
        QString doubled = password;
        doubled.replace(QLatin1String("}"), QLatin1String("}}"));
        const QList<QPair<QString, QString>> written{{freeTds, password}, {odbc18, doubled}};
        for (const auto& [string, pwd] : written) {
            QString expected = string;
            expected.replace(QLatin1String("PWD={") + pwd + QLatin1Char('}'), QLatin1String("PWD=***"));
            // describe must mask the whole braced value and leave every other keyword as built.
            QCOMPARE(OdbcEngine(string).describe(), expected);
        }
    }

    // The driver reads this process's own freetds.conf, in a folder only this
    // user can change; each server (and CA file) has its own section.
    void freeTdsConfigurationIsPrivate() {
        // The same server with and without a CA file must land in different sections, since each
        // section carries its own ca file line.
        ConnectionParams p = params(QStringLiteral("sql.example.com"), 1433, QStringLiteral("x"));
        const QString systemStore = sectionName(freeTdsConnectionString(p));
        p.caFile = QStringLiteral("/etc/parcasiparis/kok.pem");
        const QString named = sectionName(freeTdsConnectionString(p));
        QVERIFY(!systemStore.isEmpty());
        QVERIFY(named != systemStore);
        QVERIFY(configSection(named).contains(QStringLiteral("ca file = /etc/parcasiparis/kok.pem")));
        // Building again from equal params gives the same section name, so repeated connects reuse
        // one section.
        QCOMPARE(sectionName(freeTdsConnectionString(p)), named); // the same server, the same section
        // The driver finds the file through FREETDSCONF, which must name this process's path.
        QCOMPARE(QString::fromLocal8Bit(qgetenv("FREETDSCONF")), freeTdsConfigPath());
        const QFileInfo folder(QFileInfo(freeTdsConfigPath()).path());
        // The folder holding the file must have no read or write bit for group or others.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    // A value that a freetds.conf line would cut or comment out is refused.
    void unwritableConfigValues_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("caFile");
        QTest::newRow("host with ;") << "sql;port=1" << "";
        QTest::newRow("host with #") << "sql#1" << "";
        QTest::newRow("host with a line break") << "sql\nca file = /tmp/x" << "";
        QTest::newRow("empty host") << "" << "";
        // A line break would start a line of its own in the section; this row would otherwise add
        // a line turning hostname checks off.
        QTest::newRow("CA file with a line break") << "sql" << "/tmp/a.pem\ncheck certificate hostname = no";
    }
    void unwritableConfigValues() {
        QFETCH(QString, host);
        QFETCH(QString, caFile);
        ConnectionParams p = params(host, 1433, QStringLiteral("x"));
        p.caFile = caFile;
        // Each row must make the builder throw DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, freeTdsConnectionString(p));
    }

    // FreeTDS ends a braced value at "};": such a password would cut the string
    // and let its tail act as further keywords.
    void passwordHoldingBraceSemicolon() {
        // The tail Port=1 is a valid keyword, so a cut string would quietly change the port.
        const QString password = QStringLiteral("x};Port=1");
        try {
            freeTdsConnectionString(params(QStringLiteral("h"), 1433, password));
            QFAIL("a password with \"};\" was written into the FreeTDS string");
        } catch (const DbError& e) {
            // The refusal must not echo the password in its message.
            QVERIFY(!e.message().contains(password));
        }
        // ODBC Driver 18 reads the doubled '}', so there it is written, and masked whole.
        const QString odbc18 = msOdbc18ConnectionString(params(QStringLiteral("h"), 1433, password));
        // Doubled, the password reads x}};Port=1 inside the braces, and only the final '}'
        // followed by ';' ends the value.
        QVERIFY(odbc18.contains(QLatin1String("PWD={x}};Port=1};")));
        // The mask must reach the real closing brace, so Port=1 does not survive into the
        // description.
        QVERIFY(OdbcEngine(odbc18).describe().contains(QLatin1String("PWD=***;Encrypt=yes")));
    }
};

PS_TEST(ConnectionStringTest)
#include "tst_connectionstring.moc"
