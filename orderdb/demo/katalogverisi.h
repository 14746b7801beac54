#pragma once

#include "orderdb/demo/generator.h"

#include <QList>
#include <QString>
#include <vector>

namespace orderdb::katalog {

struct AnaKategori {
    const char* kod;
    const char* ad;
    const char* grupKodu;  // the ERP's group code of its products
};

struct AltKategori {
    const char* kod;  // begins with the main category's code
    const char* parca;  // the part's name in product names
    std::vector<const char*> varyantlar;  // "" = none
    std::vector<const char*> markalar;
    double fiyatAlt, fiyatUst;
    const char* birim;
    int minSiparis, koliAdet;
};

struct Marka {
    const char* ad;
    const char* onek;  // stock code prefix
    const char* desen;  // part number pattern: '#' a digit, every other character as it is
    int kalite;  // 0 premium, 1 standard, 2 economy
    int doviz;  // price currency: 0 lira, 1 euro, 2 dollar
};

struct Arac {
    int id;  // TB_ARAC.ARAC_ID
    const char* marka;
    const char* model;
    std::vector<const char*> motorlar;
    bool ticari;
};

const std::vector<AnaKategori>& anaKategoriler();
const std::vector<AltKategori>& altKategoriler();
const std::vector<Marka>& markalar();
const std::vector<Arac>& araclar();

// One product of the demo catalogue. Products come in families: the same
// part for the same vehicle from different brands, sharing the vehicle
// maker's part number (OEM code) and forming an equivalence group.
struct Urun {
    QString kod, ad, oem, grupKodu, marka, muadilGrup;
    QString anaGrup, altGrup1, altGrup2, aracAciklama, aciklama, aciklama1, aciklama2;
    QString birim, tedarikTipi, uyari;
    double fiyat = 0, dovizFiat = 0, asgari = 0, azami = 0, puan = 0, iskKisit = 0;
    int dovizTipi = 0, br1Payda = 1, br2Payda = 1, renk = 0;
    bool yeni = false, kapali = false;
    QList<int> araclar;  // TB_ARAC ids, the first one the vehicle in the name
    bool aileninIlki = false;
};

// Exchange rates the demo prices were made with (TB_DOVIZ 1 and 2).
inline constexpr double kEuroKuru = 35.80;
inline constexpr double kDolarKuru = 32.95;

// The catalogue as a deterministic stream: the n-th product is always the
// same, so the stock master's step and the catalogue's step agree.
class UrunUretici {
public:
    UrunUretici();
    Urun sonraki();

private:
    void yeniAile();

    DemoRandom m_rnd{1};
    std::vector<Urun> m_aile;
    size_t m_siradaki = 0;
    int m_aileNo = 0;
    std::vector<int> m_markaSayaci;
};

} // namespace orderdb::katalog
