#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

namespace orderdb {

// Purchase prices for the order detail's profit score: each product's cost is
// 55 % to 95 % of its list price in steps of 5 (by its place in the
// catalogue), so orders of different products fall into different score
// bands.
void seedVersion63(SeedContext& ctx) {
    execSql(ctx.db, R"SQL(
INSERT OR IGNORE INTO TB_STOKSABIT (STOK_KODU) SELECT STOK_KODU FROM TBLSTSABIT;
UPDATE TB_STOKSABIT SET
  alis_fiat1 = IFNULL((SELECT ROUND(t.SATIS_FIAT1 * (0.55 + (t.rowid % 9) * 0.05), 2)
                       FROM TBLSTSABIT t WHERE t.STOK_KODU = TB_STOKSABIT.STOK_KODU), 0);
)SQL");
}

} // namespace orderdb
