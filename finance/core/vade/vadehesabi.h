#pragma once

#include "app/core/common/money.h"

#include <QDateTime>
#include <QList>

// The average due date of a set of payments, in memory only. Each row keeps
// the running figures up to itself: the total T of the amounts, and the
// average day count W / T rounded to whole days (ties to even), where W is
// the sum of (due date - base date, truncated toward zero to whole days)
// times the amount. The rows stay in the order of entry.
class VadeHesabi {
public:
    struct Satir {
        int INC_KEYNO = 0;
        QDateTime VD_VADE;
        double VD_TUTAR = 0;
        double VD_TOPLAM = 0;
        int VD_GUN = 0;
        QDate VD_ORTVADE;
    };

    // Opens the empty table: T = 0, W = 0. The entry counter continues.
    void temizle();

    // Appends a payment and applies the row step with the running figures;
    // an amount of 0 or less (or one that is not a number) adds nothing.
    bool ekle(const QDateTime& baz, const QDateTime& vade, double tutar);
    // Deletes a row (by position) and recalculates every row.
    void sil(int index, const QDateTime& baz);
    // T = 0, W = 0 and the row step for every row from the first.
    void yenidenHesapla(const QDateTime& baz);

    const QList<Satir>& satirlar() const { return m_satirlar; }
    bool bos() const { return m_satirlar.isEmpty(); }
    int sayac() const { return m_sayac; }
    // The figures of the last row processed (zero without rows).
    double toplam() const { return m_toplam.toDouble(); }
    int ortalamaGun() const { return m_sonGun; }

    // Whole days from `baz` to `vade`, truncated toward zero.
    static qint64 gunFarki(const QDateTime& baz, const QDateTime& vade);

private:
    void satirAdimi(Satir& satir, const QDateTime& baz);

    QList<Satir> m_satirlar;
    int m_sayac = 0;
    money::Decimal m_toplam;  // T
    money::Decimal m_agirlik; // W
    int m_sonGun = 0;
};
