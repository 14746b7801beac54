#pragma once

#include <QString>
#include <QStringList>

struct TPropertiesFields;

// Where error reports are mailed: the software maker's support mailbox, set
// up per installation. The mailbox password is not here: it stays enciphered
// in the installation's settings and reaches the settings object only in the
// 6-bit text code (FEmailPass); it is decoded at the moment of sending.
struct HataPostaAyarlari {
    QString sunucu;    // SMTP server of the support mailbox
    int port = 587;    // mail submission, upgraded with STARTTLS
    QString kullanici; // mailbox user name, also the sender address
    QString alici;     // support address(es), separated by ';' or ','
    QString caDosyasi; // PEM file of the CAs to trust; empty: the system's
};

// The report's subject.
inline constexpr char kHataKonusu[] = "Hata Kaydı";

// Mails the report to the support address: sender name `Company` followed by
// " - Orvanta", subject "Hata Kaydı", the mailbox password from FEmailPass.
// True when the server accepted it; otherwise `neden` tells why.
bool hataRaporuGonder(const HataPostaAyarlari& posta, const TPropertiesFields& ayarlar, const QStringList& rapor,
                      QString* neden = nullptr);
