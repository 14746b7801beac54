#pragma once

#include <QColor>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <array>

// The texts and colours of the stock, price and marker columns, shared by the
// search, basket and order-balance grids. Pure rules: no database, no widgets.
namespace katalog {

// A customer's hint for a stock-state code ("1VAR" -> "Stok Var"); "3ARA"
// shows `arayinizYazisi` (the legend label's current caption); any other
// value: empty.
QString stokDurumIpucu(const QString& kod, const QString& arayinizYazisi);
// The stock-state code a search filter value stands for ("S1" -> "1VAR",
// "S6" -> "3ARA"); "S4" has no code of its own (empty), as has any other value.
QString filtreStokDurumKodu(const QString& filtreDegeri);

// "Alım / Sepet": "1" -> "Bu sene almış", ... "123"; other values empty.
QString alimSepetIpucu(const QString& kod);
// "muadil" 1/2; `muadilVarYok` false: both "Muadili var". 0 and others: empty.
QString muadilIpucu(int deger, bool muadilVarYok);
// "tamamlayici" above 0: "Tamamlayıcısı var".
QString tamamlayiciIpucu(int deger);
// "KAMPANYA" 1: "Net Fiyat Kampanyası", 2: "Yüzde Kampanyası".
QString kampanyaIpucu(int deger);
// Always "Temin süresi minumum 15 gündür" (second stock-state column).
QString teminSuresiIpucu();

// The price hint: "İskonto : %" + oran1..3 above 0 each followed by "+",
// oran4 above 0 alone, ORAN5..7 above 0 each preceded by "+" (values in the
// locale's general float format), two line breaks ("\r\r"), "Net Fiyat : " +
// net "###,##0.00" + " TL", "\r", "KDV'li Net Fiyat : " + kdvli "###,##0.00" + " TL".
QString fiyatIpucu(const std::array<double, 7>& oranlar, double net, double kdvliNet,
                   const QLocale& locale = QLocale());
// A value formatted "###,##0.00" (the "SATIŞ FİYATINIZ" hint).
QString tutarYazisi(double deger, const QLocale& locale = QLocale());

// "Siparis Tarihi:" + date as text + " " + quantity as text + " Adet".
QString acikSatinalmaYazisi(const QVariant& tarih, const QVariant& miktar, const QLocale& locale = QLocale());
// For a sales representative "Müşteri Siparişi :" + quantity + " Adet"; empty for anyone else.
QString acikMusteriSiparisYazisi(const QVariant& miktar, bool plasiyer, const QLocale& locale = QLocale());

// Balance cells: above 0 green RGB(121,255,121) with black text; 0, negative
// or empty red RGB(255,91,91) with white text.
struct HucreRengi {
    QColor arka;
    QColor yazi;
};
HucreRengi bakiyeRengi(const QVariant& bakiye);

// The row style of a search row, last match winning: KAMPANYA above 0 ->
// campaign; RENK1 1, 2, 3 -> colour style 1, 2, 3.
enum class SatirStili { Yok, Kampanya, Renk1, Renk2, Renk3 };
SatirStili satirStili(const QVariant& kampanya, const QVariant& renk1);

} // namespace katalog
