#pragma once

#include <QString>

class TProgramUser;
namespace db {
class Database;
}

// What the server knows of one product for the current customer. One
// instance lives as long as the main window; the add-to-basket flow sets
// StokKodu and refills it for each product.
class TStokBilgi {
public:
    TStokBilgi(db::Database& db, const TProgramUser& user) : m_db(db), m_user(user) {}

    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = false;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri;
    QString SatirNot;
    QString Uyari;
    double OzelFiyat = 0;

    // Fills the object for StokKodu and the current customer from
    // "EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"; without a row the object
    // stays as it was and the answer is false.
    bool BilgiGetir();
    // The customer's pending (not yet delivered) order quantity of StokKodu;
    // 0 without a row.
    double SiparisKontrol(const QString& sCariKod);
    // Looks up the current customer's basket row for StokKodu and fills the
    // basket fields (Yeni, SiparisMiktar, CepIsk, KayitNumarasi, SatirNot,
    // OzelFiyat). From a product list ("liste") an existing row is announced
    // with who added how many.
    void SepetKotrol();

private:
    db::Database& m_db;
    const TProgramUser& m_user;
};
