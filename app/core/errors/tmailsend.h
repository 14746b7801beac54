#pragma once

#include <QString>
#include <QStringList>

typedef void CURL;

// Sends one HTML mail over SMTP through libcurl. The connection must be
// upgraded with STARTTLS and the server's certificate must verify before the
// user name and password are sent: a server that does not offer STARTTLS, or
// one whose certificate does not check out, gets no password and the sending
// fails. One object serves one sending; it blocks until the exchange ends or
// the time limits run out.
class TMailSend {
public:
    struct Secenekler {
        int port = 587;            // mail submission
        QString caDosyasi;         // PEM file of the CAs to trust; empty: the system's
        int baglantiSuresi = 15;   // seconds to reach the server
        int toplamSure = 60;       // seconds for the whole exchange
    };

    // The mailbox user name is also the sender address.
    TMailSend(const QString& host, const QString& gonderenAdi, const QString& sifre, const QString& kullanici);
    TMailSend(const QString& host, const QString& gonderenAdi, const QString& sifre, const QString& kullanici,
              const Secenekler& secenekler);
    ~TMailSend();
    TMailSend(const TMailSend&) = delete;
    TMailSend& operator=(const TMailSend&) = delete;

    // Sends the lines as a text/html body (UTF-8) with the subject to every
    // address. True when the server accepted the mail; on false, sonHata()
    // tells why (never with the password).
    bool SendMesaj(const QStringList& alicilar, const QString& konu, const QStringList& govde);
    QString sonHata() const { return m_sonHata; }

private:
    QByteArray mesaj(const QStringList& alicilar, const QString& konu, const QStringList& govde) const;

    QString m_host;
    QString m_gonderenAdi;
    QByteArray m_sifre;
    QString m_kullanici;
    Secenekler m_secenekler;
    CURL* m_smtp;
    QString m_sonHata;
};
