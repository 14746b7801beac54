#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

// A one-connection SMTP server on loopback for the mail tests, run on its own
// thread (the sender blocks the test's thread while it talks). It offers
// STARTTLS with the test certificate and records what the client did.
class SmtpTestServer : public QThread {
public:
    enum class Davranis {
        Kabul,       // STARTTLS, AUTH PLAIN, accepts the mail
        StartTlsYok, // does not offer STARTTLS
        AuthRed,     // refuses the password (535)
        AliciRed,    // refuses the recipient (550)
    };

    struct Oturum {
        QStringList komutlar;    // the command words in order ("EHLO", "STARTTLS", ...)
        bool tlsKuruldu = false;
        bool acikAuth = false;   // AUTH arrived before TLS
        QString kullanici, sifre; // from AUTH PLAIN
        QString gonderen;        // MAIL FROM
        QStringList alicilar;    // RCPT TO
        QByteArray veri;         // the message after DATA, unstuffed, CRLF line ends
    };

    SmtpTestServer(Davranis davranis, QString sertifika, QString anahtar);
    ~SmtpTestServer() override;

    // Listening port; waits until the server listens.
    quint16 port();
    // What happened; waits until the connection has ended.
    Oturum oturum();

protected:
    void run() override;

private:
    Davranis m_davranis;
    QString m_sertifika, m_anahtar;
    QSemaphore m_hazir;
    quint16 m_port = 0;
    QMutex m_kilit;
    Oturum m_oturum;
};

// A self-signed certificate for 127.0.0.1, made once per run with the openssl
// command line. Empty paths when it could not be made.
struct TestSertifikasi {
    QString sertifika;
    QString anahtar;
    static const TestSertifikasi& al();
};
