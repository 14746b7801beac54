#pragma once

#include <QString>

namespace db {
class DataSet;
class Query;
} // namespace db

// The approval queue of sales support: the orders customers and sales
// representatives have sent and that wait for staff.
namespace siparisonay {

// Reopens the queue's query with "EXEC ap_BekleyenSiparis :KILIT". KILIT is
// "H" when locked orders are to stay out, otherwise an empty value (bound,
// never left without one). Throws db::DbError.
void SiparisKontrolAc(db::Query& qrySiparisKontrol, bool kilitliGelmesin);

// What one opening of the queue asks of the user's attention.
struct Bildirim {
    bool sesCal = false;      // the sound "ses_wav"
    bool mesajGoster = false; // the desktop alert
    QString mesaj;            // cari_kodu, a blank and cari_isim of the last row
    QString adet;             // the number of rows
};

// The notification rule after an opening: nothing while the approval page
// is in front of an active program, nothing for an empty queue; otherwise
// the cursor moves to the last row and the checked ways of telling apply.
Bildirim BildirimKarari(db::DataSet& qrySiparisKontrol, bool onayOnde, bool uygulamaAktif, bool ses,
                        bool mesaj);

// The text shown for an order's ONAYLANMIS state.
QString IslemDurumuMetni(const QString& onaylanmis);

} // namespace siparisonay
