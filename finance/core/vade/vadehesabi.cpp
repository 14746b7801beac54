/*
 * Keeps the payment rows along with the running total and weighted day sum as exact decimals. ekle
 * applies one row step, while sil removes a row and replays every step from zero.
 */
#include "finance/core/vade/vadehesabi.h"

#include <cmath>

void VadeHesabi::temizle() {
    m_satirlar.clear();
    m_toplam = {};
    m_agirlik = {};
    m_sonGun = 0;
}

// Example: base 10 Jan 18:00 and due 12 Jan 06:00 give 2 days minus 12 hours, which is 1.5, so 1.
// A due date of 9 Jan 18:00 against 10 Jan 06:00 gives -0.5, so 0.
qint64 VadeHesabi::gunFarki(const QDateTime& baz, const QDateTime& vade) {
    constexpr qint64 kGun = 24LL * 60 * 60 * 1000;
    // Calendar days plus the part of a day the clock times add; dividing in
    // C++ truncates toward zero, also for due dates before the base date.
    const qint64 ms = baz.date().daysTo(vade.date()) * kGun + baz.time().msecsTo(vade.time());
    return ms / kGun;
}

void VadeHesabi::satirAdimi(Satir& satir, const QDateTime& baz) {
    // An amount that does not convert counts as zero. Example: 100 due in 10 days, then 300 due in
    // 30 days, give T 400, W 10000 and 25 days; a quotient of 2.5 rounds to 2.
    const money::Decimal tutar = money::Decimal::fromDouble(satir.VD_TUTAR).value_or(money::Decimal());
    m_toplam = m_toplam + tutar;
    satir.VD_TOPLAM = m_toplam.toDouble();
    m_agirlik = m_agirlik + money::Decimal::fromInt(gunFarki(baz, satir.VD_VADE)) * tutar;
    m_sonGun =
        m_toplam.isZero() ? 0 : int(m_agirlik.divided(m_toplam, 0, money::Rounding::HalfEven).toDouble());
    satir.VD_GUN = m_sonGun;
    satir.VD_ORTVADE = baz.date().addDays(m_sonGun);
}

bool VadeHesabi::ekle(const QDateTime& baz, const QDateTime& vade, double tutar) {
    if (!(tutar > 0) || !std::isfinite(tutar) || !money::Decimal::fromDouble(tutar))
        return false;
    Satir satir;
    // Keys start at 1 and are never reused, since neither sil nor temizle resets the counter.
    satir.INC_KEYNO = ++m_sayac;
    satir.VD_VADE = vade;
    satir.VD_TUTAR = tutar;
    satirAdimi(satir, baz);
    m_satirlar.append(satir);
    return true;
}

void VadeHesabi::sil(int index, const QDateTime& baz) {
    if (index < 0 || index >= m_satirlar.size())
        return;
    m_satirlar.removeAt(index);
    yenidenHesapla(baz);
}

void VadeHesabi::yenidenHesapla(const QDateTime& baz) {
    m_toplam = {};
    m_agirlik = {};
    m_sonGun = 0;
    for (Satir& s : m_satirlar)
        satirAdimi(s, baz);
}
