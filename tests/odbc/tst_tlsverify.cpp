// FreeTDS with Encryption=require must check the server's certificate: a
// loopback server with a certificate nobody vouches for, or one made out for
// another host, never receives the login; the same server named by the
// installation's CA file does.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

using namespace db;

namespace {

// Lets unique_ptr free OpenSSL objects with their own free function, given as a template argument,
// so KeyPtr and CertPtr carry no function pointer.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

// A self-signed certificate for the names in `subjectAltName`, written with
// its key as PEM files.
struct SelfSigned {
    KeyPtr key;
    CertPtr cert;
    QString certFile;

    // Makes a P-256 key and a version-3 certificate, valid from an hour ago for a day, whose
    // issuer is its own subject; marked CA with keyCertSign, it can serve as its own trust anchor
    // when named as the CA file.
    SelfSigned(const QString& folder, const char* name, const char* subjectAltName) {
        key.reset(EVP_EC_gen("P-256"));
        cert.reset(X509_new());
        X509* x = cert.get();
        X509_set_version(x, 2);
        // The serial comes from the name's hash, masked to 31 bits so it stays non-negative and
        // certificates of different names likely differ.
        ASN1_INTEGER_set(X509_get_serialNumber(x), long(qHash(QByteArray(name))) & 0x7fffffff);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, key.get());
        X509_NAME* subject = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1,
                                   -1, 0);
        X509_set_issuer_name(x, subject);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // Issuer and subject are the same certificate, so extension values that refer to the
        // issuer resolve to itself.
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, key.get(), EVP_sha256());
        // Only the certificate is written out; the key stays in memory for the listener.
        certFile = folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".pem");
        FILE* f = fopen(QFile::encodeName(certFile).constData(), "w");
        PEM_write_X509(f, x);
        fclose(f);
    }
};

// A loopback listener that answers PRELOGIN with "encrypt", runs the TLS
// handshake inside TDS packets as SQL Server does, and notes the login that
// arrives over TLS.
class TlsTdsListener : public QObject {
public:
    // Each accepted socket feeds read, but m_buffer, m_ssl and m_plain are members shared by all
    // sockets, so the listener serves one client.
    explicit TlsTdsListener(const SelfSigned& identity) : m_ctx(SSL_CTX_new(TLS_server_method())) {
        SSL_CTX_use_certificate(m_ctx, identity.cert.get());
        SSL_CTX_use_PrivateKey(m_ctx, identity.key.get());
        // TLS 1.2, as SQL Server speaks it inside TDS 7.x (FreeTDS 1.3 loses
        // its Finished message of a TLS 1.3 handshake inside TDS packets).
        SSL_CTX_set_max_proto_version(m_ctx, TLS1_2_VERSION);
        SSL_CTX_set_options(m_ctx, SSL_OP_NO_TICKET);
        // No port is given, so the system picks a free loopback port, read back by port().
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    ~TlsTdsListener() override {
        if (m_ssl)
            SSL_free(m_ssl);
        SSL_CTX_free(m_ctx);
    }
    quint16 port() const { return m_server.serverPort(); }
    bool handshakeDone() const { return m_handshakeDone; }
    const QString& loginUser() const { return m_loginUser; }

private:
    // Puts payload behind an 8-byte TDS header: type, status 1, big-endian total length including
    // the header, then four fixed bytes; a 100-byte payload gets length 108, written as 0x00 0x6c.
    static QByteArray packet(uchar type, const QByteArray& payload) {
        QByteArray p;
        p.append(char(type)).append(char(1));
        p.append(char((payload.size() + 8) >> 8)).append(char((payload.size() + 8) & 0xff));
        p.append(QByteArray::fromHex("00000100")).append(payload);
        return p;
    }

    void read(QTcpSocket* s) {
        // Data is appended first because a packet may arrive over several readyRead signals; each
        // branch returns early until a whole packet is buffered.
        m_buffer += s->readAll();
        if (!m_ssl) { // PRELOGIN, answered with ENCRYPT_ON
            // Bytes 2 and 3 hold the big-endian packet length; until that many bytes are in, the
            // PRELOGIN is incomplete.
            if (m_buffer.size() < 8 || m_buffer.size() < (uchar(m_buffer[2]) << 8 | uchar(m_buffer[3])))
                return;
            m_buffer.clear();
            // The fixed PRELOGIN reply goes out as packet type 0x04 before any TLS state exists.
            s->write(packet(0x04, QByteArray::fromHex("00000b0006" "0100110001" "ff" "100000000000" "01")));
            // Memory BIOs cut OpenSSL off from the socket: read pushes incoming records into the
            // read BIO and flush drains the write BIO, so records can be wrapped in TDS packets by
            // hand.
            m_ssl = SSL_new(m_ctx);
            BIO* in = BIO_new(BIO_s_mem());
            BIO* out = BIO_new(BIO_s_mem());
            SSL_set_bio(m_ssl, in, out);
            SSL_set_accept_state(m_ssl);
            return;
        }
        // During its handshake the client wraps TLS records in PRELOGIN packets;
        // afterwards records come bare.
        while (!m_buffer.isEmpty()) {
            // Type 0x12 is a wrapped record: the 8-byte header is stripped and length - 8 bytes go
            // to TLS; anything else is taken as bare TLS bytes and passed whole.
            if (uchar(m_buffer[0]) == 0x12) {
                if (m_buffer.size() < 8)
                    return;
                const int length = uchar(m_buffer[2]) << 8 | uchar(m_buffer[3]);
                if (m_buffer.size() < length)
                    return;
                BIO_write(SSL_get_rbio(m_ssl), m_buffer.constData() + 8, length - 8);
                m_buffer.remove(0, length);
            } else {
                BIO_write(SSL_get_rbio(m_ssl), m_buffer.constData(), int(m_buffer.size()));
                m_buffer.clear();
            }
        }
        if (!m_handshakeDone) {
            // Each call advances the handshake as far as the buffered records allow; WANT_READ
            // means wait for the next readyRead.
            const int rc = SSL_do_handshake(m_ssl);
            // The flag is read before it is set, so the server's last handshake flight still
            // leaves wrapped in a PRELOGIN packet and only later records go bare.
            flush(s, !m_handshakeDone);
            if (rc == 1)
                m_handshakeDone = true;
            else if (SSL_get_error(m_ssl, rc) != SSL_ERROR_WANT_READ) {
                s->close(); // the client gave up on the certificate
                return;
            }
        }
        if (m_handshakeDone) {
            char chunk[8192];
            // Drains all decrypted data available; SSL_read returns 0 or less when none is left.
            for (int n; (n = SSL_read(m_ssl, chunk, sizeof chunk)) > 0;)
                m_plain.append(chunk, n);
            // LOGIN7, possibly over several records: note the user name, hang up.
            if (m_plain.size() >= 8 && m_plain.size() >= (uchar(m_plain[2]) << 8 | uchar(m_plain[3])) &&
                uchar(m_plain[0]) == 0x10) {
                const QByteArray login = m_plain.mid(8);
                // le16 reads a little-endian 16-bit field from the LOGIN7 body, which starts after
                // the 8-byte header.
                const auto le16 = [&](int i) { return int(uchar(login[i])) | int(uchar(login[i + 1])) << 8; };
                // The fields at 40 and 42 give the name's byte offset and its length in
                // characters; UTF-16 doubles the length to bytes, e.g. 3 characters span 6 bytes.
                const QByteArray user = login.mid(le16(40), 2 * le16(42));
                m_loginUser = QString::fromUtf16(reinterpret_cast<const char16_t*>(user.constData()), user.size() / 2);
                s->close();
            }
        }
    }

    // Moves everything OpenSSL queued in the write BIO to the socket, as one PRELOGIN packet while
    // wrapped is true.
    void flush(QTcpSocket* s, bool wrapped) {
        BIO* out = SSL_get_wbio(m_ssl);
        char chunk[16384];
        QByteArray bytes;
        for (int n; (n = BIO_read(out, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, n);
        if (!bytes.isEmpty())
            s->write(wrapped ? packet(0x12, bytes) : bytes);
    }

    // Owned here and freed in the destructor after m_ssl, which owns both memory BIOs once
    // SSL_set_bio has run.
    SSL_CTX* m_ctx;
    SSL* m_ssl = nullptr;
    QTcpServer m_server;
    QByteArray m_buffer;
    QByteArray m_plain; // what arrived over TLS
    bool m_handshakeDone = false;
    QString m_loginUser;
};

// The driver blocks its thread while the listener needs this one's event loop.
std::optional<DbError> openInWorker(const QString& connectionString) {
    // The engine lives and opens on a worker thread; the lambda captures the connection string by
    // value for that thread.
    auto future = std::async(std::launch::async, [=]() -> std::optional<DbError> {
        OdbcEngine engine(connectionString);
        // A short login timeout bounds how long a refused handshake can keep the worker waiting.
        engine.setLoginTimeout(3);
        try {
            engine.open();
        } catch (const DbError& e) {
            return e;
        }
        return std::nullopt;
    });
    // qWaitFor runs this thread's event loop, so the listener's sockets keep being served while
    // the future is polled; the empty loop repeats until the worker finishes, with no overall
    // deadline.
    const auto done = [&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    while (!QTest::qWaitFor(done, 1000)) {
    }
    // The open error, or nullopt if open succeeded.
    return future.get();
}

} // namespace

class TlsVerifyTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private Q_SLOTS:
    void serverCertificateIsChecked_data() {
        QTest::addColumn<QString>("serverNames"); // the certificate's subjectAltName
        QTest::addColumn<QString>("caFile");      // "self", "other" or "" for the system store
        QTest::addColumn<bool>("loginSent");
        QTest::newRow("self-signed, system store") << "IP:127.0.0.1" << "" << false;
        QTest::newRow("self-signed, another CA file") << "IP:127.0.0.1" << "other" << false;
        QTest::newRow("trusted, made out for another host") << "DNS:sql.example.com" << "self" << false;
        QTest::newRow("trusted and made out for the host") << "IP:127.0.0.1" << "self" << true;
    }
    void serverCertificateIsChecked() {
        QFETCH(QString, serverNames);
        QFETCH(QString, caFile);
        QFETCH(bool, loginSent);
        QVERIFY(m_folder.isValid());
        // The name comes from the data tag's hash, so each row writes its own certificate file.
        const QByteArray name = "server-" + QByteArray::number(qHash(QByteArray(QTest::currentDataTag())));
        const SelfSigned server(m_folder.path(), name.constData(), serverNames.toLatin1().constData());
        // A valid but unrelated certificate, used as a CA file that did not sign the server's.
        const SelfSigned other(m_folder.path(), "other", "DNS:other.example.com");
        TlsTdsListener listener(server);

        // The last field picks the CA file: the server's own certificate for "self", the unrelated
        // one for "other", or empty for the system store.
        ConnectionParams p{QStringLiteral("b2b"), QStringLiteral("SIPARIS"), QStringLiteral("127.0.0.1"),
                           listener.port(), QStringLiteral("Gizli123"), QStringLiteral("Parça Sipariş"),
                           caFile == QLatin1String("self")    ? server.certFile
                           : caFile == QLatin1String("other") ? other.certFile
                                                              : QString()};
        const std::optional<DbError> error = openInWorker(freeTdsConnectionString(p));

        // Every row must end in an error: even when the login arrives, the listener hangs up
        // instead of answering it.
        QVERIFY2(error.has_value(), "the listener is no SQL Server: the login cannot succeed");
        // An empty name proves the login never arrived; in the trusted row the name decoded from
        // LOGIN7 must equal p.user.
        QCOMPARE(listener.loginUser(), loginSent ? p.user : QString());
        QCOMPARE(listener.handshakeDone(), loginSent);
    }
};

PS_TEST(TlsVerifyTest)
#include "tst_tlsverify.moc"
