// The SQL Server connection strings built from the settings, and their masked
// form for traces and messages.

#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace db;

class ConnectionStringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtFromParams_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("freeTds");
        QTest::addColumn<QString>("odbc18");
        QTest::newRow("plain") << "10.1.2.3" << 1433 << "Gizli123"
                               << "DRIVER={FreeTDS};Server=10.1.2.3;Port=1433;Database=SIPARIS;UID=b2b;"
                                  "PWD={Gizli123};TDS_Version=7.4;ClientCharset=UTF-8;APP=Parça Sipariş;"
                                  "Encryption=require;Timeout=30"
                               << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:10.1.2.3,1433;"
                                  "Database=SIPARIS;UID=b2b;PWD={Gizli123};Encrypt=yes;"
                                  "TrustServerCertificate=no;APP=Parça Sipariş;ConnectRetryCount=1";
        QTest::newRow("password with ; { }") << "sql.example.com" << 14330 << "a;b}c{d}"
                                             << "DRIVER={FreeTDS};Server=sql.example.com;Port=14330;"
                                                "Database=SIPARIS;UID=b2b;PWD={a;b}}c{d}}};TDS_Version=7.4;"
                                                "ClientCharset=UTF-8;APP=Parça Sipariş;Encryption=require;"
                                                "Timeout=30"
                                             << "DRIVER={ODBC Driver 18 for SQL Server};"
                                                "Server=tcp:sql.example.com,14330;Database=SIPARIS;UID=b2b;"
                                                "PWD={a;b}}c{d}}};Encrypt=yes;TrustServerCertificate=no;"
                                                "APP=Parça Sipariş;ConnectRetryCount=1";
        QTest::newRow("default port, empty password")
            << "SUNUCU\\SQL2019" << 0 << ""
            << "DRIVER={FreeTDS};Server=SUNUCU\\SQL2019;Database=SIPARIS;UID=b2b;PWD={};TDS_Version=7.4;"
               "ClientCharset=UTF-8;APP=Parça Sipariş;Encryption=require;Timeout=30"
            << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:SUNUCU\\SQL2019;Database=SIPARIS;UID=b2b;"
               "PWD={};Encrypt=yes;TrustServerCertificate=no;APP=Parça Sipariş;ConnectRetryCount=1";
    }
    void builtFromParams() {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, password);
        QFETCH(QString, freeTds);
        QFETCH(QString, odbc18);
        const ConnectionParams p{QStringLiteral("b2b"), QStringLiteral("SIPARIS"), host, port, password,
                                 QStringLiteral("Parça Sipariş")};
        QCOMPARE(freeTdsConnectionString(p), freeTds);
        QCOMPARE(msOdbc18ConnectionString(p), odbc18);
#ifdef _WIN32
        QCOMPARE(sqlServerConnectionString(p), odbc18);
#else
        QCOMPARE(sqlServerConnectionString(p), freeTds);
#endif
        // The description is the same string with only the password masked.
        for (const QString& s : {freeTds, odbc18}) {
            const QString shown = OdbcEngine(s).describe();
            QString expected = s;
            expected.replace(QLatin1String("PWD={") + QString(password).replace(QLatin1String("}"), QLatin1String("}}")) +
                                 QLatin1Char('}'),
                             QLatin1String("PWD=***"));
            QCOMPARE(shown, expected);
        }
    }
};

PS_TEST(ConnectionStringTest)
#include "tst_connectionstring.moc"
