/*
 * Tests UrlErisilebilir and PortAcik against StubServer, a loopback HTTP server that answers each
 * request with one fixed status and records it. Tests check both the verdict and exactly what the
 * probe sent. Only 200 and 302 count as reachable, no redirect is followed, and a missing or
 * upper-case scheme still works. closedPort supplies a port that was free a moment ago, for the
 * unreachable cases.
 */
#include "app/core/common/network.h"
#include "tests/support/testregistry.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A minimal web server on the loopback address: answers every request with
// one status and no body, and remembers the requests it saw.
class StubServer : public QObject {
public:
    // listen is given no port, so the system picks a free one, which port() and hostPort() then
    // report.
    explicit StubServer(int status) : m_status(status) {
        connect(&m_server, &QTcpServer::newConnection, this, &StubServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    QList<QByteArray> requests;

private:
    void accept() {
        // Each socket deletes itself once the peer disconnects, and is answered as its data
        // arrives.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    }

    // Bytes collect per socket until the blank line that ends the headers, since a request may
    // arrive in pieces. The complete request is then taken out of m_buffers and recorded.
    void answer(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        requests << m_buffers.take(socket);
        // The reply sets Content-Length: 0 and Connection: close and then disconnects, so the
        // client reads no body and cannot reuse the connection.
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Stub\r\n";
        if (m_status / 100 == 3) // following this would show up as a second request
            reply += "Location: http://" + hostPort().toLatin1() + "/elsewhere\r\n";
        reply += "Content-Length: 0\r\nConnection: close\r\n\r\n";
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Binds a free loopback port and releases it at once, so a connection there is expected to be
// refused.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class NetworkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void urlReachableByStatus_data();
    void urlReachableByStatus();
    void urlSendsAgentAndNoCache();
    void urlOnClosedPortIsUnreachable();
    void portOpenOrClosed();
};

void NetworkTest::initTestCase() {
    // The probe honours the system proxy; keep the loopback stub direct.
    qputenv("no_proxy", "127.0.0.1,localhost");
    qputenv("NO_PROXY", "127.0.0.1,localhost");
}

void NetworkTest::urlReachableByStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("address"); // %1 is host:port
    QTest::addColumn<bool>("reachable");
    // Each row gives the stub's status, the address pattern and the verdict: 200 and 302 are
    // reachable; 301, 404 and 500 are not.
    QTest::newRow("200") << 200 << QStringLiteral("http://%1/") << true;
    QTest::newRow("302 is not followed") << 302 << QStringLiteral("http://%1/") << true;
    QTest::newRow("301") << 301 << QStringLiteral("http://%1/") << false;
    QTest::newRow("404") << 404 << QStringLiteral("http://%1/yok") << false;
    QTest::newRow("500") << 500 << QStringLiteral("http://%1/") << false;
    QTest::newRow("no scheme") << 200 << QStringLiteral("%1/yol") << true;
    QTest::newRow("scheme in upper case") << 200 << QStringLiteral("HTTP://%1/") << true;
}

void NetworkTest::urlReachableByStatus() {
    QFETCH(int, status);
    QFETCH(QString, address);
    QFETCH(bool, reachable);
    StubServer server(status);
    QCOMPARE(UrlErisilebilir(address.arg(server.hostPort())), reachable);
    // Exactly one recorded request shows that a 3xx Location was not followed and that the probe
    // made no retry.
    QCOMPARE(server.requests.size(), 1);
}

void NetworkTest::urlSendsAgentAndNoCache() {
    StubServer server(200);
    QVERIFY(UrlErisilebilir(server.hostPort() + QStringLiteral("/yol")));
    QCOMPARE(server.requests.size(), 1);
    // Lower-casing makes header names and values compare without regard to case; the path /yol
    // must reach the server unchanged.
    const QByteArray request = server.requests.first().toLower();
    QVERIFY2(request.startsWith("get /yol http/1.1\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nuser-agent: ineturl:/1.0\r\n"), request.constData());
    QVERIFY2(request.contains("\r\ncache-control: no-cache\r\n"), request.constData());
}

void NetworkTest::urlOnClosedPortIsUnreachable() {
    QVERIFY(!UrlErisilebilir(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())));
    // An empty address counts as unreachable.
    QVERIFY(!UrlErisilebilir(QString()));
}

// PortAcik must accept "localhost" as well as the numeric address; a closed port or an empty host
// gives false.
void NetworkTest::portOpenOrClosed() {
    StubServer server(200);
    QVERIFY(PortAcik(QStringLiteral("127.0.0.1"), server.port()));
    QVERIFY(PortAcik(QStringLiteral("localhost"), server.port()));
    QVERIFY(!PortAcik(QStringLiteral("127.0.0.1"), closedPort()));
    QVERIFY(!PortAcik(QString(), server.port()));
}

PS_TEST(NetworkTest)
#include "tst_network.moc"
