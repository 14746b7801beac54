#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
class Query;
} // namespace db

// The statements of the equivalence groups: the group's products for the
// equivalents window, the maintenance list, and making and dissolving groups.
namespace muadil {

// "EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER" on `qryMuadil`, opened.
void muadilStokAc(db::Query& qryMuadil, const QString& cariKodu, const QString& muadilId, bool plasiyer);

// "EXEC ap_HizliStok :METIN,:MARKA,:MUADILID" on `qryMuadil`, opened; empty
// inputs go as empty strings.
void hizliStokAc(db::Query& qryMuadil, const QString& metin, const QString& marka, const QString& muadilId);

// The brand list of the maintenance criteria ("EXEC ap_Marka", column MARKA).
QStringList markalar(db::Database& db);

// The products given make one new group, numbered one above the largest
// number in use; they leave whatever group they were in. The number and
// every row are written in one write transaction: the number cannot be
// handed out twice, and a failure leaves every product where it was.
// Answers the new group's number.
int muadilYap(db::Database& db, const QStringList& stokKodlari);

// The products given leave their groups (MUADILID 0), in one transaction.
void muadildenCikar(db::Database& db, const QStringList& stokKodlari);

} // namespace muadil

class TProgramUser;

namespace muadil {

// The equivalents window's "add": the current customer's basket row for the
// product ("SELECT inckeyno,miktar,kayit_id,cep_isk,sp_not,OZELFIYAT from
// tb_sepet where stok_kodu=:stok_kodu and cari_kodu=:cari_kodu", under an
// update lock) gets `miktar` as its new quantity, keeping its pocket
// discount, note and special price; without one a row is inserted (no
// discount, no note, no special price). The writer's columns come from the
// session. One write transaction. True when a row was inserted.
bool sepeteYaz(db::Database& db, const TProgramUser& user, const QString& stokKodu, int miktar);

// The multiple check of the window: a quantity must be a multiple of the
// minimum order quantity (both rounded up); a minimum of 0 or less lets any
// quantity through.
bool minimumunKati(double miktar, double minimum);

} // namespace muadil
