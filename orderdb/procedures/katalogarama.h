#pragma once

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"

#include <QHash>

namespace orderdb {

class ProcedureRegistry;

// The catalogue search of ap_Liste / ap_ListeNew and the one-product view of
// ap_StokBilgiGetir, built as one SQLite statement from the criteria that
// are given. Every value travels as a parameter.
//
// Matching:
// - METIN, the quick text, folded as af_EngChange folds and without blanks,
//   dots and dashes (af_AramaMetni): found inside a stock code or an OEM
//   code, where it also brings that product's equivalents (same
//   MUADIL_GRUP); or every word of it found inside the name. A text under
//   three characters only finds a stock or OEM code equal to it.
// - MARKA the brand, ARACMARKA / ARACMODEL a vehicle the product fits, all
//   folded; ANAGRUP a main category (a trailing "%" makes it a prefix;
//   without it the value also finds OEM codes, which the installations that
//   search by OEM code send here), ALTGRUP1 a sub category or the ERP group
//   code (likewise sent by those installations), ALTGRUP2 the second sub
//   group; MUADIL an
//   equivalence group; TAMAMLAYICI a list of quoted stock codes " ('A','B')"
//   (TurkceCevir forms allowed), a complementary group's number or one code;
//   STOKDURUM "S1".."S7", the state of the first store; KMP products in a
//   campaign running now; YENI new products.
// - A customer (ISPLASIYER false) does not see products closed to customers.
// - No criterion: no rows. At most kListeSatirSiniri rows, by stock code.
//
// Prices for CARIKOD: the list price, or the customer's condition price
// (TBLKOSULFIYAT, the distributor's branch) as the base; the seven discounts
// from TB_ISKONTO; a net-price campaign replaces the net price, a percentage
// campaign is the sixth discount. sizin_fiat is the list price times the
// customer's kl_carpan, ISKFIAT the net price times kl_iskcarpan, BAZ_FIAT
// the base price the discounts apply to (unrounded).
// Stock states and balances are those of the three search stores
// (TB_ARAMADEPO, in column order); stok_bakiye3 is their sum.
inline constexpr int kListeSatirSiniri = 1000;

struct KatalogSorgusu {
    QString sql;
    db::ParamList params;
};

// `degerler`: the procedure's arguments by upper-case name (as ProcCall holds
// them). `resimli` adds the picture column STOK_IMG.
KatalogSorgusu listeSorgusu(const QHash<QString, QVariant>& degerler, bool resimli);
KatalogSorgusu stokBilgiSorgusu(const QString& stokKodu, const QString& cariKod);
// The same columns for the products `aday` picks (a statement giving the
// stock master's rowid as rid, with its own parameters), priced for
// `cariKod`; `musteri` narrows the equivalents marker to what a customer sees.
KatalogSorgusu urunSorgusu(const QString& aday, const db::ParamList& adayParametreleri, const QString& cariKod,
                           bool musteri);

// The statements above leave the order of their rows to the caller: this
// puts them in stock-code order, as the Turkish collation orders codes (in
// the statement, the sort would copy every wide row once more).
db::ResultSet stokKodunaGore(db::ResultSet rows);

void registerKatalogProcedures(ProcedureRegistry& registry);

} // namespace orderdb
