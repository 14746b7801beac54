// The SQL Server connection strings built from the settings, and their masked
// form for traces and messages.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace db;

namespace {

ConnectionParams params(const QString& host, int port, const QString& password) {
    return ConnectionParams{QStringLiteral("b2b"),          QStringLiteral("SIPARIS"), host, port, password,
                            QStringLiteral("Parça Sipariş")};
}

} // namespace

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
                                                "Database=SIPARIS;UID=b2b;PWD={a;b}c{d}};TDS_Version=7.4;"
                                                "ClientCharset=UTF-8;APP=Parça Sipariş;Encryption=require;"
                                                "Timeout=30"
                                             << "DRIVER={ODBC Driver 18 for SQL Server};"
                                                "Server=tcp:sql.example.com,14330;Database=SIPARIS;UID=b2b;"
                                                "PWD={a;b}}c{d}}};Encrypt=yes;TrustServerCertificate=no;"
                                                "APP=Parça Sipariş;ConnectRetryCount=1";
        QTest::newRow("password closing a brace early")
            << "h" << 1 << "x}y;z"
            << "DRIVER={FreeTDS};Server=h;Port=1;Database=SIPARIS;UID=b2b;"
               "PWD={x}y;z};TDS_Version=7.4;ClientCharset=UTF-8;"
               "APP=Parça Sipariş;Encryption=require;Timeout=30"
            << "DRIVER={ODBC Driver 18 for SQL Server};Server=tcp:h,1;"
               "Database=SIPARIS;UID=b2b;PWD={x}}y;z};Encrypt=yes;"
               "TrustServerCertificate=no;APP=Parça Sipariş;"
               "ConnectRetryCount=1";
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
        const ConnectionParams p = params(host, port, password);
        QCOMPARE(freeTdsConnectionString(p), freeTds);
        QCOMPARE(msOdbc18ConnectionString(p), odbc18);
#ifdef _WIN32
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
            QCOMPARE(OdbcEngine(string).describe(), expected);
        }
    }

    // FreeTDS ends a braced value at "};": such a password would cut the string
    // and let its tail act as further keywords.
    void passwordHoldingBraceSemicolon() {
        const QString password = QStringLiteral("x};Port=1");
        try {
            freeTdsConnectionString(params(QStringLiteral("h"), 1433, password));
            QFAIL("a password with \"};\" was written into the FreeTDS string");
        } catch (const DbError& e) {
            QVERIFY(!e.message().contains(password));
        }
        // ODBC Driver 18 reads the doubled '}', so there it is written, and masked whole.
        const QString odbc18 = msOdbc18ConnectionString(params(QStringLiteral("h"), 1433, password));
        QVERIFY(odbc18.contains(QLatin1String("PWD={x}};Port=1};")));
        QVERIFY(OdbcEngine(odbc18).describe().contains(QLatin1String("PWD=***;Encrypt=yes")));
    }
};

PS_TEST(ConnectionStringTest)
#include "tst_connectionstring.moc"
