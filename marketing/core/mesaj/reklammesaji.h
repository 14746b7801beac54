#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class TProgramUser;
namespace db {
class Database;
class Query;
}

namespace pazarlama {

// Who a message, advertisement or ticker text is asked for: a sales
// representative (Plasiyermi "E") sends PLAKODU = his code and an empty
// CARIKOD, anyone else an empty PLAKODU and CARIKOD = the customer code.
// The display records carry `musteriId`: the representative's code, else
// the customer code.
struct Adres {
    QString plaKodu;
    QString cariKod;
    int terminalNo = 0;
    QString musteriId;
};
Adres adresle(const TProgramUser& user);

// One message row (only the first row of a result is used).
struct ReklamMesaji {
    QString tip;       // "M" text message, "R" picture advertisement
    QString aciklama;  // the text
    QByteArray resim;  // PNG picture, used for "R"
    int inckeyno = 0;  // the advertisement id recorded on close
};

// "EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI" on the window's
// query qryReklam (closed and given its text first); YERI "A" at start-up,
// "P" periodically. Throws db::DbError.
std::optional<ReklamMesaji> mesajGetir(db::Query& qryReklam, const Adres& adres, const QString& yeri);
// "EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO" (the second timer).
std::optional<ReklamMesaji> mesaj2Getir(db::Query& qryReklam, const Adres& adres);

// What closing a periodic message records in tb_reklamdetay: "INSERT" a
// display record, otherwise update the display time of the existing one.
void gosterimKaydet(db::Database& db, const Adres& adres, const QString& islem, int inckeyno);

} // namespace pazarlama
