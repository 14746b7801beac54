#pragma once

#include "app/core/db/resultset.h"
#include "tests/support/katalogfixture.h"

#include <QDateTime>
#include <QStringList>

// Orders and open ERP order lines over the catalogue fixture (customers
// TB01 and TB02).
namespace takiptest {

struct Siparis {
    qint64 no;
    QString cari;
    QString durum; // H, E, S, X
    QString not_ = {};
    QString entegreNo = {};
    QString yanit = {};
    double genelToplam = 0;
};
void siparisEkle(KatalogFixture& f, const Siparis& s);

// A line with its amounts as saved (0: saved without them).
void satirEkle(KatalogFixture& f, qint64 siparisNo, int sira, const QString& stok, double miktar, double netFiyat,
               double netTutar = 0, double kdvliTutar = 0, const QString& not_ = {});

// An ERP order line of a customer ('C', '6').
struct ErpSatiri {
    QString fisNo;
    int sira;
    QString cari;
    QString stok;
    double siparis;
    double teslim;
    QDateTime tarih;
    QString htur = QStringLiteral("H");
    QString yedek6 = {};
    int sube = 0;
};
void erpSatiriEkle(KatalogFixture& f, const ErpSatiri& s);

// Runs a statement that answers rows.
db::ResultSet ac(KatalogFixture& f, const QString& sql, const QVariantMap& degerler);

// One row of a result, its fields read by name as text.
struct SatirOku {
    const db::ResultSet& r;
    int row;
    QString operator()(const char* ad) const { return r.at(row, r.columnIndex(QLatin1String(ad))).toString(); }
};

// Column `ad` of every row, as text.
QStringList sutun(const db::ResultSet& r, const QString& ad);

// The customer's basket as "stok|miktar|plasiyermi|plasiyer_kodu|kayit_id", sorted.
QStringList sepet(KatalogFixture& f, const QString& cari);

} // namespace takiptest
