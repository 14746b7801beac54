/*
 * A one-connection SMTP server runs on its own thread, answering each command line according to
 * the chosen behaviour and recording the dialogue. The constructor starts the thread at once.
 * run() listens on a loopback port chosen by the system, then releases a semaphore so port() can
 * return that port. It accepts one client, reads and answers its commands, and at the end copies
 * the record into shared state under a mutex. oturum() waits for the thread to end before reading
 * that state. TestSertifikasi::al makes a self-signed EC certificate and key with the openssl
 * command line, once per process, in a temporary folder.
 */
#include "tests/errors/smtptestserver.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// Wraps each accepted descriptor in a QSslSocket so the plain connection can be upgraded in place
// by STARTTLS; run() casts nextPendingConnection() to QSslSocket on that basis.
class TlsSunucu : public QTcpServer {
protected:
    void incomingConnection(qintptr tanimlayici) override {
        // Parented to the server, so the socket is deleted with the server when run() returns.
        auto* soket = new QSslSocket(this);
        if (soket->setSocketDescriptor(tanimlayici))
            addPendingConnection(soket);
        else
            delete soket;
    }
};

// Yields an empty array when the file cannot be opened, for example when certificate creation
// failed and the path is empty.
QByteArray oku(const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

SmtpTestServer::SmtpTestServer(Davranis davranis, QString sertifika, QString anahtar)
    : m_davranis(davranis), m_sertifika(std::move(sertifika)), m_anahtar(std::move(anahtar)) {
    // run() executes on the new thread, so m_port is not valid yet; port() has to wait on m_hazir.
    start();
}

// Blocks until run() returns: after 20 s with no client, or once the client quits, the session
// breaks, or no line arrives for 10 s.
SmtpTestServer::~SmtpTestServer() { wait(); }

quint16 SmtpTestServer::port() {
    // Acquire then release: this blocks until run() has released once, then puts the permit back
    // so later calls also return at once.
    m_hazir.acquire();
    m_hazir.release();
    return m_port;
}

SmtpTestServer::Oturum SmtpTestServer::oturum() {
    // If the thread is still running after 30 s, the copy below is the default-constructed Oturum.
    wait(30000);
    QMutexLocker kilit(&m_kilit);
    return m_oturum;
}

void SmtpTestServer::run() {
    TlsSunucu sunucu;
    // Port 0 lets the system pick a free port, which serverPort() then reports.
    sunucu.listen(QHostAddress::LocalHost, 0);
    m_port = sunucu.serverPort();
    m_hazir.release();
    // With no client, the thread ends and m_oturum keeps its default value.
    if (!sunucu.waitForNewConnection(20000))
        return;
    auto* s = static_cast<QSslSocket*>(sunucu.nextPendingConnection());
    // The certificate and key are only used when startServerEncryption runs; QSsl::Ec matches the
    // "-newkey ec" key made by TestSertifikasi::al.
    s->setLocalCertificate(QSslCertificate(oku(m_sertifika)));
    s->setPrivateKey(QSslKey(oku(m_anahtar), QSsl::Ec));

    Oturum o;
    // The thread has no event loop, so every reply is flushed and waited on before the next line
    // is read.
    const auto yaz = [s](const char* satir) {
        s->write(satir);
        s->write("\r\n");
        s->flush();
        s->waitForBytesWritten(5000);
    };
    // Returns false when no full line arrives within 10 s or the peer closes, which ends the
    // command loop; the CRLF or bare LF is cut off.
    const auto satirOku = [s](QByteArray& satir) {
        while (!s->canReadLine())
            if (!s->waitForReadyRead(10000))
                return false;
        satir = s->readLine();
        satir.chop(satir.endsWith("\r\n") ? 2 : 1);
        return true;
    };

    yaz("220 localhost ESMTP test");
    QByteArray satir;
    while (satirOku(satir)) {
        // Every line's first word is recorded upper-cased, including unknown commands; lines of
        // the DATA body are read by the inner loop and are not recorded.
        const QList<QByteArray> kelimeler = satir.split(' ');
        const QByteArray komut = kelimeler.value(0).toUpper();
        o.komutlar << QString::fromLatin1(komut);
        if (komut == "EHLO") {
            yaz("250-localhost");
            // After the handshake, EHLO no longer offers STARTTLS.
            if (!o.tlsKuruldu && m_davranis != Davranis::StartTlsYok)
                yaz("250-STARTTLS");
            yaz("250 AUTH PLAIN");
        } else if (komut == "STARTTLS" && m_davranis != Davranis::StartTlsYok && !o.tlsKuruldu) {
            yaz("220 2.0.0 Ready to start TLS");
            s->startServerEncryption();
            // A failed handshake ends the session; the record gathered so far is still stored.
            if (!s->waitForEncrypted(10000))
                break;
            o.tlsKuruldu = true;
        } else if (komut == "AUTH") {
            // Sticky: once any AUTH arrives before TLS, the flag stays true.
            o.acikAuth = o.acikAuth || !o.tlsKuruldu;
            // "AUTH PLAIN <base64>" carries the response as the third word; without it, a 334
            // prompt asks for it on the next line. The mechanism word is not checked.
            QByteArray yanit = kelimeler.value(2);
            if (yanit.isEmpty()) {
                yaz("334 ");
                if (!satirOku(yanit))
                    break;
            }
            // The decoded PLAIN response is authzid, NUL, user, NUL, password; "\0u\0p" splits
            // into "", "u", "p".
            const QList<QByteArray> parcalar = QByteArray::fromBase64(yanit).split('\0');
            o.kullanici = QString::fromUtf8(parcalar.value(1));
            o.sifre = QString::fromUtf8(parcalar.value(2));
            yaz(m_davranis == Davranis::AuthRed ? "535 5.7.8 Authentication credentials invalid"
                                                : "235 2.7.0 Authentication successful");
        } else if (komut == "MAIL") {
            // Takes everything after the first colon, trimmed, so "MAIL FROM:<x>" gives "<x>".
            o.gonderen = QString::fromUtf8(satir.mid(satir.indexOf(':') + 1)).trimmed();
            yaz("250 2.1.0 Ok");
        } else if (komut == "RCPT") {
            // The recipient is recorded even when the AliciRed behaviour refuses it.
            o.alicilar << QString::fromUtf8(satir.mid(satir.indexOf(':') + 1)).trimmed();
            yaz(m_davranis == Davranis::AliciRed ? "550 5.1.1 Mailbox unavailable" : "250 2.1.5 Ok");
        } else if (komut == "DATA") {
            yaz("354 End data with <CR><LF>.<CR><LF>");
            // A lone "." ends the body; a leading ".." loses one dot, and each line is stored with
            // CRLF.
            while (satirOku(satir) && satir != ".")
                o.veri += (satir.startsWith("..") ? satir.mid(1) : satir) + "\r\n";
            yaz("250 2.0.0 Ok: queued");
        } else if (komut == "QUIT") {
            yaz("221 2.0.0 Bye");
            break;
        } else if (komut == "RSET" || komut == "NOOP") {
            yaz("250 2.0.0 Ok");
        } else {
            yaz("502 5.5.2 Command not recognized");
        }
    }
    // The record is published only after the connection ends, so oturum() sees one complete
    // session.
    s->disconnectFromHost();
    QMutexLocker kilit(&m_kilit);
    m_oturum = o;
}

const TestSertifikasi& TestSertifikasi::al() {
    // The static folder lives until the process exits, so the paths stay valid for every test; the
    // static initialiser runs once.
    static QTemporaryDir klasor;
    static const TestSertifikasi sertifika = [] {
        TestSertifikasi t;
        const QString s = klasor.filePath(QStringLiteral("sunucu.pem"));
        const QString a = klasor.filePath(QStringLiteral("anahtar.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), a,
                       QStringLiteral("-out"), s});
        // When openssl is missing, times out or fails, both paths stay empty.
        if (openssl.waitForFinished(30000) && openssl.exitCode() == 0 && QFile::exists(s) && QFile::exists(a)) {
            t.sertifika = s;
            t.anahtar = a;
        }
        return t;
    }();
    return sertifika;
}
