#pragma once

#include "tests/support/fixture.h"

#include <QVariantMap>

// The fixture database with a small hand-made catalogue beside the demo
// products; all of it carries the second sub group "TST", so a search can be
// narrowed to it. Products (stock state of the first store):
//   TST-0 986 494.123  A  ÇAĞLAR, equivalence group MGTEST1, in stock, 15 % campaign, note, picture
//   TSB-XQ7788         B  TESTB, MGTEST1, none in stock, incoming order on the way (3YOL)
//   TSC-1              C  ÇAĞLAR, category T1/T101, critical in store 1, stock in store 2,
//                         incoming to store 3; fits TESTOTO MODEL X; supplier stock
//   TSD-2              D  TESTB, category T10, new, on order only (4SU); fits TESTOTO MODEL Y
//   TSE-3              E  TESTB, call us (3ARA), net-price campaign, row colour 2
//   TSF-4              F  OEM code X7, incoming order due (3MAL); fits DİĞEROTO MODEL X
//   TSG-5              G  out of stock (5YOK), equivalence group MGTEST2 with H
//   TSH-6              H  closed to customers, MGTEST2
//   TSI-7              I  a name with quotes and a percent sign
// Customer TB01 (condition code TK, multipliers 1.5 and 1.2) has discounts;
// TB02 has none.
// The fixture's own products, by the letter the tests call them.
namespace fixturestok {
inline const QString A = QStringLiteral("TST-0 986 494.123");
inline const QString B = QStringLiteral("TSB-XQ7788");
inline const QString C = QStringLiteral("TSC-1");
inline const QString D = QStringLiteral("TSD-2");
inline const QString E = QStringLiteral("TSE-3");
inline const QString F = QStringLiteral("TSF-4");
inline const QString G = QStringLiteral("TSG-5");
inline const QString H = QStringLiteral("TSH-6");
inline const QString I = QStringLiteral("TSI-7");
} // namespace fixturestok

class KatalogFixture {
public:
    KatalogFixture();

    TestOrderDb& t() { return m_db; }
    db::Database& db() { return m_db.db(); }
    void sql(const QString& text, const QVariantMap& values = {});

    // "EXEC ap_Liste :METIN,...,:ISPLASIYER" (or ap_ListeNew) with the
    // client's fourteen parameters, empty unless given in `kriter`.
    db::ResultSet liste(const QVariantMap& kriter, bool resimli = false);
    // The stock codes of a result, sorted.
    static QStringList kodlar(const db::ResultSet& r);
    // The row of one stock code, as column name -> value.
    static QVariantMap satir(const db::ResultSet& r, const QString& kod);

private:
    TestOrderDb m_db;
};

// The catalogue fixture as a window frame's first base: made before the
// window's connection to it, gone after it.
struct KatalogVerisi {
    KatalogFixture kf;
};
