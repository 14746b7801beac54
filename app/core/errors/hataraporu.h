#pragma once

#include <QString>
#include <QStringList>

// The values the error report shows, as the error window holds them.
struct HataRaporBilgisi {
    QString company;  // program title (settings: Company)
    QString cariKodu; // the customer being served when the report is made
    QString cariIsim;
    QString versiyon;
    QString zaman;    // as the window shows it
    QString baslik;   // main window caption
    QString sinifAdi;
    QString gonderen; // class of the object that raised the error
    QString aciklama; // the window's description text (several lines)
};

// The error window's description: the warning, the heading and the message.
QString hataAciklamasi(const QString& mesaj);

// The HTML report, one string per line, in the fixed order support reads it.
// Values are HTML-escaped, so a message like "<NULL>" shows as written.
QStringList hataRaporu(const HataRaporBilgisi& bilgi);

// Writes the report (UTF-8 with a byte-order mark, so that a browser shows the
// Turkish letters without a charset declaration). False, with the reason in
// `neden`, when the file cannot be written.
bool hataRaporuYaz(const QString& dosya, const QStringList& rapor, QString* neden = nullptr);
