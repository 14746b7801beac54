#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Database;
class Query;
}

namespace katalog {

// The lists the search criteria boxes offer, from the order database.
class KriterListeleri {
public:
    explicit KriterListeleri(db::Database& db) : m_db(db) {}

    // "EXEC ap_Marka": a blank first item, then the supplier brands.
    QStringList tedarikciler();
    // "EXEC ap_AracMarka": a blank first item, then the vehicle makes (first column).
    QStringList aracMarkalari();
    // "EXEC ap_AracModel :MARKA": the make's models (first column).
    QStringList aracModelleri(const QString& aracMarka);

    // The category lists, open on their first row: code (the item's value),
    // name (its description).
    // "EXEC ap_AnaKategori".
    std::unique_ptr<db::Query> anaKategoriler();
    // "EXEC ap_AltKategori :KOD" with the main category's code followed by "%".
    std::unique_ptr<db::Query> altKategoriler(const QString& anaKategoriKodu);
    // "EXEC ap_AltKategori2".
    std::unique_ptr<db::Query> altKategoriler2();

private:
    db::Database& m_db;
};

} // namespace katalog
