#include "orderdb/demo/generator.h"

#include <sqlite3.h>

namespace orderdb {

// The settings that switch visible parts of the demo window, and the sales
// representatives' contact records (P02's number is missing on purpose).
void seedVersion4(SeedContext& ctx) {
    sqlite3_exec(ctx.db,
                 "UPDATE TB_AYARLAR SET ISKATALOG = 1, KATALOG_NAME = 'E-Katalog', "
                 "PRG_BILGI = 'Sipariş hattı: 0212 555 00 00  •  Hafta içi 08:30-18:00', "
                 "MUSTERIISIM = 'E', YURUYENYAZI = 'E', FIYATSEKMESI = 'E', USTBANNER = 'E', "
                 "RENK1 = 12632319, RENK2 = 16766720, RENK3 = NULL",
                 nullptr, nullptr, nullptr);
    RowWriter w(ctx.db, "TB_PLSKAYIT", "KOD,ACIKLAMA,CEPTEL,EMAIL");
    w.row({QStringLiteral("P01"), QStringLiteral("Ahmet Yılmaz"), QStringLiteral("0532 123 45 67"),
           QStringLiteral("ahmet.yilmaz@parcadagitim.com.tr")});
    w.row({QStringLiteral("P02"), QStringLiteral("Mehmet Demir"), QString(), QStringLiteral("mehmet.demir@parcadagitim.com.tr")});
}

} // namespace orderdb
