#pragma once

#include <QList>
#include <QString>

class TProgramUser;
class TProperties;
class TStokBilgi;
namespace db {
class Database;
}

// Quick order from a pasted list: lines of "code <TAB or ;> quantity", as
// copied from a spreadsheet or an e-mail, each added to the current
// customer's basket through the add dialog's checks without the dialog.
// Every line is either wholly added or listed as refused with its reason;
// the accepted lines are written in one write transaction.
namespace sepet {

// One pasted line as read; `hata` says why it cannot be read.
struct PanoSatiri {
    int satirNo = 0; // 1-based line number in the pasted text
    QString metin;   // the line as pasted
    QString kod;
    double miktar = 0;
    QString hata;
};

// Splits the pasted text into lines (blank ones are skipped). A line is the
// code, then TAB or ";", then the quantity; with more fields the last
// non-empty one is the quantity. Quantities may use the Turkish decimal
// comma and thousands dot ("1.000", "12,0") or a plain decimal point.
QList<PanoSatiri> panoyuAyristir(const QString& metin);

// A code as the search compares part numbers: Turkish letters and case
// folded, blanks, dots and dashes dropped ("0 986-494.123" -> "0986494123").
QString parcaNumarasi(const QString& kod);

struct HizliSatirSonucu {
    int satirNo = 0;
    QString metin;    // the pasted line
    QString kod;      // the code as pasted
    QString stokKodu; // the product found (empty when none)
    QString stokAdi;
    double miktar = 0; // the line's quantity
    QString stokDurum; // the main stock-state code ("1VAR", "5YOK", ...)
    QString aciklama;  // added: a note (box not completed, row updated); refused: the reason
};

struct HizliSiparisSonucu {
    QList<HizliSatirSonucu> eklenenler;
    QList<HizliSatirSonucu> reddedilenler;
    // The refused lines as pasted, one per line, to paste again once fixed.
    QString reddedilenMetin() const;
};

class HizliSiparis {
public:
    HizliSiparis(db::Database& db, const TProgramUser& user, const TProperties& props);

    // Runs the whole list. Questions (a product's warning, an open order of
    // the product when the settings ask) go through OnayAl, once per
    // product; a "no" refuses the product's lines. A database failure while
    // writing throws db::DbError and leaves the basket as it was.
    HizliSiparisSonucu ekle(const QString& metin);

private:
    struct Urun;
    Urun urunBul(const QString& kod, TStokBilgi& bilgi);

    db::Database& m_db;
    const TProgramUser& m_user;
    const TProperties& m_props;
};

} // namespace sepet
