#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The arithmetic of a basket line as the add dialog does it: the pocket
// discount and the price after it, the box proposal and the minimum-multiple
// rule. Amounts are handled as exact decimals (prices taken to six decimal
// places, percents to two), rounded to two decimals with ties to even.
namespace sepet {

// NetFiat × (100 − cepIsk) / 100, rounded to 2 decimals.
double cepliFiyat(double netFiat, double cepIsk);
// 100 − fiyat × 100 / netFiat, rounded to 2 decimals; nothing when the net
// price is 0 (no percent can be given then).
std::optional<double> cepIskontosu(double netFiat, double fiyat);

// The box proposal applies when the box holds at least 2, the quantity is
// not the box, ⌈q⌉ is not a whole number of boxes and q is at least half a box.
bool koliOnerisi(double miktar, int koliAdedi);
// ⌈q / k⌉ × k: the quantity completed to whole boxes.
double koliyeTamamla(double miktar, int koliAdedi);
// ⌈q⌉ is a multiple of ⌈minimum⌉; a minimum of 1 or less (also 0 or
// negative, where no multiple can be asked) lets every quantity through.
bool minimumKati(double miktar, double minimum);

// The largest quantity a basket line may hold.
constexpr double kEnFazlaMiktar = 1000000;

} // namespace sepet
