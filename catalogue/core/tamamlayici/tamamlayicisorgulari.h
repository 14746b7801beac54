#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
class Query;
} // namespace db

// The statements of the complementary-product groups: a product's groups,
// a group's members as the search's TAMAMLAYICI criterion, and the
// maintenance of groups (tb_tamamlayici_urun) and members
// (tb_tamamlayici_urundetay).
namespace tamamlayici {

// "select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu", opened.
void urunGruplariAc(db::Query& qryTamamlayici, const QString& stokKodu);

// The members of a group, in the order the server returns them.
QStringList grupUyeleri(db::Database& db, int tamamlayiciId);

// The search's TAMAMLAYICI text for a member list: each code through
// TurkceCevir, quoted as an SQL string literal (inner quotes doubled),
// joined with "," and wrapped as " (" + list + ")".
QString uyeListesiMetni(const QStringList& stokKodlari);

// Maintenance.
void gruplarAc(db::Query& qryTamamlayici);                       // "SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"
void detayAc(db::Query& qryDetay, int tamamlayiciId);             // the group's member rows
void stokAdlariAc(db::Query& qryStokAdi, int tamamlayiciId);      // the members with their names
int grupEkle(db::Database& db, const QString& aciklama);          // the new group's id
void grupGuncelle(db::Database& db, int tamamlayiciId, const QString& aciklama);
// The group and its members, in one transaction.
void grupSil(db::Database& db, int tamamlayiciId);
// "select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu" finds a row.
bool stokVar(db::Database& db, const QString& stokKodu);
// A member row: added (`eskiKod` empty) or its code changed. False when the
// group already holds the product (nothing written).
bool uyeYaz(db::Database& db, int tamamlayiciId, const QString& eskiKod, const QString& stokKodu);
void uyeSil(db::Database& db, int tamamlayiciId, const QString& stokKodu);

} // namespace tamamlayici
