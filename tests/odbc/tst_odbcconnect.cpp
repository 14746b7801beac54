// Connecting through FreeTDS to loopback listeners: failures come quickly, say
// "connection lost" and never show the password; the credentials reach the
// server exactly as given.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstring>
#include <future>
#include <optional>

using namespace db;

namespace {

// A loopback listener that plays as much of a TDS server as a case needs.
class TdsListener : public QObject {
public:
    // AcceptAndClose hangs up at once, Silent accepts and never answers, and AnswerPrelogin reads
    // packets and replies as read shows.
    enum class Mode { AcceptAndClose, Silent, AnswerPrelogin };

    // The credentials read out of the login packet, kept for comparing with what was configured.
    struct Login {
        QString user, password, appName, database;
    };

    // Listens on a port picked by the system; port() tells the test where to point the connection
    // string.
    explicit TdsListener(Mode mode) : m_mode(mode) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &TdsListener::accept);
    }
    quint16 port() const { return m_server.serverPort(); }
    int accepted() const { return m_accepted; }
    const std::optional<Login>& login() const { return m_login; }

private:
    void accept() {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            // Counted in every mode, so a test can tell that the driver did reach the listener.
            ++m_accepted;
            if (m_mode == Mode::AcceptAndClose)
                s->close();
            else if (m_mode == Mode::AnswerPrelogin)
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        }
    }

    // Packets: type, status, big-endian length including the 8-byte header.
    void read(QTcpSocket* s) {
        // Bytes are kept per socket because TCP can split one packet across reads or join two in
        // one.
        QByteArray& buf = m_pending[s];
        buf += s->readAll();
        while (buf.size() >= 8) {
            // Bytes 2 and 3 form a big-endian length: 0x00 then 0x2F gives 47. A shorter buffer
            // returns and waits for the next readyRead.
            const int length = uchar(buf[2]) << 8 | uchar(buf[3]);
            if (buf.size() < length)
                return;
            const uchar type = uchar(buf[0]);
            const QByteArray payload = buf.mid(8, length - 8);
            // The packet is removed before it is handled, so the loop goes on with any bytes that
            // followed it.
            buf.remove(0, length);
            if (type == 0x12) { // PRELOGIN: answer "no encryption"
                s->write(preloginAnswer());
            } else if (type == 0x10) { // LOGIN7: note the credentials, then hang up
                m_login = Login{field(payload, 40), field(payload, 44, true), field(payload, 48),
                                field(payload, 68)};
                // Hanging up after the login makes the driver fail; any bytes still buffered are
                // left unread.
                s->close();
                return;
            }
        }
    }

    static QByteArray preloginAnswer() {
        const QByteArray options = QByteArray::fromHex("00000b0006"
                                                       "0100110001"
                                                       "ff"
                                                       "100000000000"
                                                       "02");
        // The header is two fixed bytes, then the length (options plus the 8 header bytes) high
        // byte first, then four more fixed bytes.
        QByteArray packet = QByteArray::fromHex("0401");
        packet.append(char((options.size() + 8) >> 8)).append(char((options.size() + 8) & 0xff));
        packet.append(QByteArray::fromHex("00000100")).append(options);
        return packet;
    }

    // A UTF-16 field of LOGIN7 by the position of its offset/length pair; the
    // password's bytes are nibble-swapped and XORed with 0xA5.
    static QString field(const QByteArray& p, int at, bool password = false) {
        // Reads a little-endian 16-bit value: `at` holds the field's byte offset and `at + 2` its
        // length in UTF-16 units, hence the doubling.
        const auto le16 = [&](int i) { return int(uchar(p[i])) | int(uchar(p[i + 1])) << 8; };
        QByteArray bytes = p.mid(le16(at), 2 * le16(at + 2));
        if (password)
            for (char& c : bytes) {
                // XOR first and then swap the nibbles; these are the same two steps in the
                // opposite order to the encoding the comment above names, which undoes it.
                const uchar b = uchar(c) ^ 0xA5;
                c = char(uchar(b >> 4 | b << 4));
            }
        QString text(bytes.size() / 2, Qt::Uninitialized);
        // The bytes are copied as UTF-16 units with no conversion.
        memcpy(text.data(), bytes.constData(), size_t(bytes.size()));
        return text;
    }

    Mode m_mode;
    QTcpServer m_server;
    int m_accepted = 0;
    QHash<QTcpSocket*, QByteArray> m_pending;
    std::optional<Login> m_login;
};

// What the worker saw: the error if open threw, how long open took, the masked description, and
// whether the engine still reports itself open.
struct Outcome {
    std::optional<DbError> error;
    qint64 elapsedMs = 0;
    QString describe;
    bool stillOpen = false;
};

// The driver blocks its thread while the listener needs this one's event loop.
Outcome openInWorker(const QString& connectionString, int loginTimeout) {
    // Captures the string by value, as the lambda runs on another thread.
    auto future = std::async(std::launch::async, [=] {
        Outcome o;
        OdbcEngine engine(connectionString);
        engine.setLoginTimeout(loginTimeout);
        // Taken before open, so the description is checked even when open fails.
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
    const auto done = [&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    // qWaitFor runs this thread's event loop, where the listener's sockets are served, for up to a
    // second at a time until the worker is done.
    while (!QTest::qWaitFor(done, 1000)) {
    } // the login time-out ends every attempt
    // get hands back the Outcome; an exception other than DbError from the worker is rethrown
    // here.
    return future.get();
}

// The database name has non-ASCII letters, so credentialsReachTheServerIntact also checks that
// such text passes through unchanged.
ConnectionParams loopback(quint16 port, const QString& password) {
    return ConnectionParams{QStringLiteral("b2b"),
                            QStringLiteral("SİPARİŞ"),
                            QStringLiteral("127.0.0.1"),
                            port,
                            password,
                            QStringLiteral("Parça Sipariş"),
                            QString()};
}

} // namespace

class OdbcConnectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failingServerGivesConnectionError_data() {
        QTest::addColumn<int>("mode"); // -1: nothing listening
        QTest::newRow("nothing listening") << -1;
        QTest::newRow("accepts and closes") << int(TdsListener::Mode::AcceptAndClose);
        QTest::newRow("accepts and stays silent") << int(TdsListener::Mode::Silent);
        QTest::newRow("hangs up after the login") << int(TdsListener::Mode::AnswerPrelogin);
    }
    void failingServerGivesConnectionError() {
        QFETCH(int, mode);
        constexpr int loginTimeout = 2;
        const QString password = QStringLiteral("Gizli;Şifre}1");
        std::optional<TdsListener> listener;
        quint16 port = 0;
        if (mode < 0) {
            // The probe is destroyed at the end of this block, freeing the port so that the
            // driver's connect is refused.
            QTcpServer probe; // a port that was free a moment ago: connections are refused
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        } else {
            listener.emplace(TdsListener::Mode(mode));
            port = listener->port();
        }
        QString connectionString = freeTdsConnectionString(loopback(port, password));
        // The listener only ever answers "no encryption", so the string is switched to
        // Encryption=off for the driver to go on to the login.
        if (mode == int(TdsListener::Mode::AnswerPrelogin))
            connectionString.replace(QLatin1String("Encryption=require"), QLatin1String("Encryption=off"));

        const Outcome o = openInWorker(connectionString, loginTimeout);

        QVERIFY2(o.error.has_value(), "open() succeeded against a server that is not one");
        const DbError& e = *o.error;
        qInfo("SQLSTATE %s, native %d, %lld ms: %s", qPrintable(e.sqlState()), e.nativeCode(), o.elapsedMs,
              qPrintable(QString(e.message()).replace(QLatin1Char('\n'), QLatin1String(" | "))));
        QVERIFY2(e.isConnectionLost(), qPrintable(e.sqlState()));
        QVERIFY(!e.message().isEmpty());
        QVERIFY(!o.stillOpen);
        // With a 2-second login timeout, open must give up within (2 + 2) × 1000 = 4000 ms.
        QVERIFY2(o.elapsedMs < (loginTimeout + 2) * 1000, qPrintable(QString::number(o.elapsedMs)));
        // Every listening mode must have seen at least one connection.
        if (listener)
            QVERIFY(listener->accepted() > 0);
        // The password holds ';' and '}', and it must appear in none of the message, what() or the
        // masked description.
        for (const QString& text : {e.message(), QString::fromUtf8(e.what()), o.describe})
            QVERIFY2(!text.contains(password), qPrintable(text));
    }

    void credentialsReachTheServerIntact_data() {
        QTest::addColumn<QString>("password");
        // Covers plain text, non-ASCII letters, '=' and ';', braces at the start, at the end and
        // doubled, and the empty password.
        for (const char* pw : {"Gizli123", "şifreĞİı", "a;b=c", "x}y", "sonda}", "{süslü}", "}}", ""})
            QTest::newRow(pw) << QString::fromUtf8(pw);
    }
    void credentialsReachTheServerIntact() {
        QFETCH(QString, password);
        TdsListener listener(TdsListener::Mode::AnswerPrelogin);
        const ConnectionParams p = loopback(listener.port(), password);
        QString connectionString = freeTdsConnectionString(p);
        connectionString.replace(QLatin1String("Encryption=require"), QLatin1String("Encryption=off"));

        // open is expected to fail once the listener hangs up; only what the listener captured is
        // checked.
        openInWorker(connectionString, 2);

        QVERIFY(listener.login().has_value());
        const TdsListener::Login& login = *listener.login();
        // Each field must arrive exactly as configured, so no escaping from the connection string
        // may show on the wire.
        QCOMPARE(login.password, password);
        QCOMPARE(login.user, p.user);
        QCOMPARE(login.database, p.database);
        QCOMPARE(login.appName, p.appName);
    }
};

PS_TEST(OdbcConnectTest)
#include "tst_odbcconnect.moc"
