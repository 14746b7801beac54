// Connection failures through FreeTDS against loopback listeners: the error
// must come quickly, say "connection lost" and never show the password.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <future>
#include <optional>

using namespace db;

namespace {

enum class Listener { None, AcceptAndClose, Silent };

struct Outcome {
    std::optional<DbError> error;
    qint64 elapsedMs = 0;
    QString describe;
    bool stillOpen = false;
};

} // namespace

class OdbcConnectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failingServerGivesConnectionError_data() {
        QTest::addColumn<int>("listener");
        QTest::addColumn<QString>("password");
        QTest::newRow("nothing listening") << int(Listener::None) << QStringLiteral("Gizli;Şifre1");
        // A password that, split at the wrong brace, would redirect to port 1 and
        // never reach the listener.
        QTest::newRow("accepts and closes") << int(Listener::AcceptAndClose) << QStringLiteral("p};Port=1;x}");
        QTest::newRow("accepts and stays silent") << int(Listener::Silent) << QStringLiteral("{sır}");
    }
    void failingServerGivesConnectionError() {
        QFETCH(int, listener);
        QFETCH(QString, password);
        constexpr int loginTimeout = 2;

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        int accepted = 0;
        QList<QTcpSocket*> silent;
        if (Listener(listener) == Listener::None) {
            server.close();  // the port is free again: connections are refused
        } else {
            connect(&server, &QTcpServer::newConnection, this, [&] {
                while (QTcpSocket* s = server.nextPendingConnection()) {
                    ++accepted;
                    if (Listener(listener) == Listener::AcceptAndClose)
                        s->close();
                    else
                        silent << s;  // read nothing, answer nothing; the server owns it
                }
            });
        }

        ConnectionParams p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = port;
        p.user = QStringLiteral("b2b");
        p.database = QStringLiteral("SIPARIS");
        p.password = password;
        p.appName = QStringLiteral("ParcaSiparisTest");
        const QString connectionString = freeTdsConnectionString(p);

        // The driver blocks its thread; the listener needs this thread's event loop.
        auto future = std::async(std::launch::async, [connectionString] {
            Outcome o;
            OdbcEngine engine(connectionString);
            engine.setLoginTimeout(loginTimeout);
            o.describe = engine.describe();
            QElapsedTimer timer;
            timer.start();
            try {
                engine.open();
            } catch (const DbError& e) {
                o.error = e;
            }
            o.elapsedMs = timer.elapsed();
            o.stillOpen = engine.isOpen();
            return o;
        });
        QVERIFY(QTest::qWaitFor([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                30000));
        const Outcome o = future.get();

        QVERIFY2(o.error.has_value(), "open() succeeded against a server that is not one");
        const DbError& e = *o.error;
        qInfo("SQLSTATE %s, native %d, %lld ms: %s", qPrintable(e.sqlState()), e.nativeCode(), o.elapsedMs,
              qPrintable(e.message()));
        QVERIFY2(e.isConnectionLost(), qPrintable(e.sqlState() + QLatin1Char(' ') + e.message()));
        QVERIFY(!e.message().isEmpty());
        QVERIFY(!o.stillOpen);
        QVERIFY2(o.elapsedMs < (loginTimeout + 3) * 1000, qPrintable(QString::number(o.elapsedMs)));
        if (Listener(listener) != Listener::None)
            QVERIFY(accepted > 0);
        for (const QString& text : {e.message(), QString::fromUtf8(e.what()), o.describe})
            QVERIFY2(!text.contains(password), qPrintable(text));
    }
};

PS_TEST(OdbcConnectTest)
#include "tst_odbcconnect.moc"
