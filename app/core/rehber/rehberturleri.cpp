/*
 * Holds the fixed configuration of every lookup kind: eleven definitions built once, in the order
 * of TRehberListType, and looked up by the kind's integer value. Field names, sources and sort
 * clauses are read as Latin-1 and captions as UTF-8, so only captions may hold Turkish letters.
 */
#include "app/core/rehber/rehberturleri.h"

#include <array>

namespace rehber {

namespace {

RehberAlani f(const char* alan, const char* baslik, int genislik) {
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik};
}

RehberTanimi tanim(const char* baslik, const char* tablo, const char* donen, QList<RehberAlani> alanlar,
                   const char* siralama, const char* odak, int genislik) {
    return {QString::fromUtf8(baslik), QString::fromLatin1(tablo), QString::fromLatin1(donen), std::move(alanlar),
            QString::fromLatin1(siralama), QString::fromLatin1(odak), genislik};
}

// Stock fields shared by the stock lookup and, with MUADIL_GRUP appended, by the Muadil lookup.
QList<RehberAlani> stokAlanlari() {
    return {f("stok_kodu", "Stok Kodu", 80), f("stok_adi", "Stok Adı", 200), f("grup_kodu", "Grup Kodu", 80),
            f("kod_1", "Kod 1", 80), f("kod_2", "Kod 2", 80)};
}

// Columns of the open-basket views; the two plasiyer kinds differ only in the widths of the code
// and name columns (100/400 against 80/300).
QList<RehberAlani> acikSepet(int kodGenislik, int isimGenislik) {
    return {f("cari_kodu", "Cari Kod", kodGenislik), f("cari_isim", "Cari İsim", isimGenislik),
            f("ilce", "ilçe", 100),         f("il", "İl", 100),
            f("PLASIYER_KODU", "Pls Kodu", 40), f("KALEMADET", "Adedi", 40),
            f("TUTAR", "Tutarı", 60)};
}

// An entry's position is its kind's value, so each entry must stay at the index of its enumerator:
// rbCari is 0, rbMusteri (9) is the second Cari Rehber over VW_CARI, and rbMarka (10) is last and
// has no sort. Every source ends in a where clause because the search lines appended to it begin
// with "and".
std::array<RehberTanimi, 11> build() {
    QList<RehberAlani> muadil = stokAlanlari();
    muadil.append(f("MUADIL_GRUP", "Muadil Grup", 80));
    return {
        tanim("Cari Rehber", "VW_CARIBAKIYE where 1=1", "cari_kod",
              {f("cari_kod", "Cari Kodu", 100), f("cari_isim", "Cari İsim", 200), f("tel1", "Telefon", 80),
               f("il", "İl", 80), f("ilce", "İlçe", 80), f("BAKIYE_R", "Bakiye", 100),
               f("PLASIYER_KODU", "Pls Kodu", 40), f("Kosul_Kodu", "Koşul Kodu", 80)},
              "cari_kod", "cari_isim", 950),
        tanim("Stok Rehber", "vw_liste where 1=1", "stok_kodu", stokAlanlari(), "stok_kodu", "", 800),
        tanim("Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu", acikSepet(100, 400),
              "cari_kodu", "", 1100),
        tanim("Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu", acikSepet(80, 300),
              "cari_kodu", "", 950),
        tanim("Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1", "cari_kodu",
              {f("cari_kodu", "Cari Kod", 80), f("cari_isim", "Cari İsim", 300), f("ilce", "ilçe", 100),
               f("il", "İl", 100), f("PLASIYER_KODU", "Pls Kodu", 40), f("KAYITTARIH", "Son Ekleme", 80),
               f("KALEMADET", "Adedi", 40), f("TUTAR", "Tutarı", 70)},
              "cari_kodu", "", 1100),
        tanim("Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1", "sipno",
              {f("sipno", "Sipariş No", 120), f("cari_kod", "Cari Kodu", 100), f("cari_isim", "Cari İsim", 220),
               f("Tarih", "Tarih", 100)},
              "TARIH DESC", "Tarih", 700),
        tanim("Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO",
              {f("FATIRS_NO", "Sipariş No", 120), f("CARI_KOD", "Cari Kodu", 100), f("CARI_ISIM", "Cari İsim", 220),
               f("TARIH", "Tarih", 100)},
              "TARIH DESC", "TARIH", 700),
        tanim("Muadil Rehberi", "vw_liste where 1=1", "MUADIL_GRUP", muadil, "MUADIL_GRUP", "stok_adi", 800),
        tanim("Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID",
              {f("TAMAMLAYICI_ID", "Tamamlayıcı ID", 100), f("ACIKLAMA", "Tamamlayıcı Grubu", 300)},
              "TAMAMLAYICI_ID", "ACIKLAMA", 500),
        tanim("Cari Rehber", "VW_CARI where 1=1", "cari_kod",
              {f("cari_kod", "Cari Kodu", 80), f("cari_isim", "Cari İsim", 200), f("KOSUL_KODU", "Koşul Kodu", 80)},
              "cari_kod", "cari_isim", 580),
        tanim("Marka Rehberi", "VW_MARKA where 1=1", "MARKA", {f("MARKA", "MARKA", 300)}, "", "MARKA", 700),
    };
}

} // namespace

const RehberTanimi& rehberTanimi(TRehberListType tur) {
    // Built on the first call and kept from then on; initialising a function-local static is
    // thread-safe in C++11 and later.
    static const std::array<RehberTanimi, 11> all = build();
    const int i = int(tur);
    // A value outside 0..10, such as 11 or -1 cast to the enum, falls back to entry 0, the rbCari
    // definition.
    return all[size_t(i >= 0 && i < int(all.size()) ? i : 0)];
}

} // namespace rehber
