#pragma once

#include "app/core/session/tprogramuser.h"
#include "ordering/core/sepet/sepetsorgulari.h"
#include "tests/support/katalogfixture.h"

#include <QVariantMap>

// Basket rows over the catalogue fixture. Writers: the dealer TB01 on
// terminals 1 and 2, and its representative P01 on terminal 1.
namespace sepettest {

struct Yazan {
    QString plasiyermi;
    QString plasiyerKodu;
    int terminal;
    QString kayitId;
};
inline const Yazan bayi1{QStringLiteral("H"), QStringLiteral(""), 1, QStringLiteral("TB01")};
inline const Yazan bayi2{QStringLiteral("H"), QStringLiteral(""), 2, QStringLiteral("TB01")};
inline const Yazan plasiyer{QStringLiteral("E"), QStringLiteral("P01"), 1, QStringLiteral("P01")};

// The session of a writer working for `cari`.
TProgramUser kullanici(const Yazan& y, const QString& cari = QStringLiteral("TB01"));

// Adds a basket row; answers its key.
qint64 satirEkle(KatalogFixture& f, const QString& cari, const QString& stok, double miktar, const Yazan& y,
                 int onay = 0, double cepIsk = 0, double ozelFiyat = 0);

// Money in kuruş, for exact comparisons.
qint64 kurus(const QVariant& v);

// Column `ad` of every row of a result.
QVariantList sutun(const db::ResultSet& r, const QString& ad);
QVariantMap satir(const db::ResultSet& r, const QString& stokKodu);

// The rows of TB_SEPET as "cari|stok|miktar|onay", sorted.
QStringList sepetTablosu(KatalogFixture& f);

} // namespace sepettest
