#pragma once

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "tests/support/fixture.h"

#include <QVariantMap>

// The test database with a few products made for the basket rules (no
// customer discounts, so the net price is the list price), and customer
// SPT01 of representative P01:
//   KOL-12    100.00  box of 12, minimum 1, in stock, OEM "0 986 494 123"
//   MIN-5      50.00  minimum 5, in stock
//   SIFIR-1     0.00  zero price
//   UYR-1      80.00  a warning text
//   ISK-10      2.25  pocket-discount limit 10, picture
//   YOK-1      30.00  out of stock (no balance)
//   OEM-A/B    40.00  both with OEM code "AB-77"
class SepetFixture {
public:
    SepetFixture();

    db::Database& db() { return m_db.db(); }
    TestOrderDb& t() { return m_db; }
    void sql(const QString& text, const QVariantMap& values = {});
    QVariant deger(const QString& text, const QVariantMap& values = {});

    // The customer's basket as "STOK=miktar" (sorted), and its row count for a product.
    QStringList sepet(const QString& cari = QStringLiteral("SPT01"));
    int satirSayisi(const QString& stok, const QString& cari = QStringLiteral("SPT01"));
    // A basket row written by someone else beforehand.
    void sepeteKoy(const QString& stok, double miktar, const QString& kayitId,
                   const QString& cari = QStringLiteral("SPT01"));

    // The dealer SPT01, and a representative P01 working for it.
    static TProgramUser bayi();
    static TProgramUser plasiyer(bool cepIskHakki = true);

private:
    TestOrderDb m_db;
};
