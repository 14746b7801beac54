/*
 * Fills the one settings row (ID 1) of TB_AYARLAR for the demo. A vector of column names paired
 * with values is turned into a single parameterised UPDATE, and the values are bound in the same
 * order as the names. Any column missing from the vector keeps whatever the row already held.
 * VERSIYON takes ProgramSurumu(), so it follows the build that runs the seed.
 */
#include "app/core/common/surum.h"
#include "orderdb/demo/generator.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace orderdb {

// The demo distributor's settings row: most switches on, so the demo shows
// what the program can do. VERSIYON is this program's version, so the demo
// never asks for an update.
void seedVersion2(SeedContext& ctx) {
    using S = QString;
    // Pairs of column name and value. The SQL text and the bound list are both built by walking
    // this vector front to back, so the n-th name always meets the n-th value. A new setting is
    // one more pair here, and its column must exist in TB_AYARLAR, or SQLite cannot prepare the
    // statement.
    const std::vector<std::pair<const char*, QVariant>> values = {
        {"ISK1NAME", S("GENEL İSK.")},
        {"ISK2NAME", S("BAYİ İSK.")},
        {"ISK3NAME", S("PEŞİN İSK.")},
        {"ISK4NAME", S("SATIR İSK. 1")},
        {"ISK5NAME", S("SATIR İSK. 2")},
        {"ISK6NAME", S("KAMPANYA İSK.")},
        {"ISK7NAME", S("EK İSK.")},
        {"KMPISKONTOSU", S("KAMPANYA İSK.")},
        {"CEPISKNAME", S("CEP İSK.")},
        {"SANALPOS_ISACTIVE", true},
        {"SANALPOS_WEB_ADRESYENI", S("https://sanalpos.velmora.com.tr/odeme/")},
        {"SANALPOS_EXTERNAL", false},
        {"DOVIZ_ISVISIBLE", true},
        {"MUADILGELSIN", S("E")},
        {"MUADILVARYOK", true},
        {"MUADIL_AYRIEKRAN", false},
        {"MUADILCOKLUEKLEME", true},
        {"ISMINSIPARIS", true},
        {"ISPLSCHANGE", true},
        {"IS_SIPARISLIMIT", true},
        {"SIPARIS_LIMITTUTAR", 750.0},
        {"SIPARIS_LIMITMESAJ", S("750,00 TL altındaki siparişler gönderilemez.")},
        {"IS_KARGOLIMIT", true},
        {"KARGO_LIMITTUTAR", 2500.0},
        {"KARGO_LIMITMESAJ", S("2.500,00 TL ve üzeri siparişlerde kargo ücretsizdir.")},
        {"ISSEPETSORGU", true},
        {"ISBAKIYETAKIBI", false},
        {"ISKALEMNOT", true},
        {"COKLUCARI", true},
        {"IS_COKLUSUBE", true},
        {"SIPARIS_UYARISI", S("E")},
        {"ISSIPARISBAKIYE", false},
        {"SEPET_HIZLICARI", true},
        {"FATURA_KILIT", true},
        {"FATURA_MESAJ",
         S("Cari hesabınız fatura işlemlerine kilitlidir. Lütfen muhasebe birimimizle görüşünüz.")},
        {"TUM_KILIT", true},
        {"TUM_MESAJ", S("Cari hesabınız tüm işlemlere kilitlidir. Lütfen bölge temsilcinizle görüşünüz.")},
        {"VADE_UYARI", true},
        {"VADE_ALTLIMIT", 500.0},
        {"VADE_GECMISGUN", 30},
        {"VADE_MESAJ", S("Vadesi geçmiş bakiyenizi en kısa sürede kapatmanızı rica ederiz.")},
        {"HDOKUM_ISPASSWORD", true},
        {"CEKSENET_BUGUN_UYARI", true},
        {"AYLIKBORC_GOSTER", true},
        {"ISIRSALIYE", false},
        {"ISPRINTCHECK", true},
        {"PROJE_KODU", S("B2B")},
        {"IS_PROJE", false},
        {"vtsunucu_dbase", S("VELMORA2024")},
        {"VTSUNUCU_ADRES", S()},
        {"VTSUNUCU_USER", S()},
        {"VTSUNUCU_PASSWORD", S()},
        {"AKTARIM_TIPI", S("SIPARIS")},
        {"DEK_SERINO", S("B2B")},
        {"IS_AKTARIM", true},
        {"IRSALIYE_OZELDIZAYN", false},
        {"YASLANDIRMA", true},
        {"YASLANDIRMACIKSIN", S("E")},
        {"SIPARIS_DEGISIM", true},
        {"SIPARIS_ISKONTODEGISTIREMESIN", false},
        {"KDVDAHIL", false},
        {"SERINO", S("B2B")},
        {"SERIOTOGELSIN", S("E")},
        {"MUHASEBEONAY", S("E")},
        {"PRG_BASLIK", S("VELMORA B2B SİPARİŞ")},
        {"VERSIYON", ProgramSurumu()},
        {"WEBADRESI", S("https://www.velmora.com.tr")},
        {"teccat_adres", S("https://katalog.velmora.com.tr")},
        {"WEBOEM", false},
        {"EKRAN_KARARTMA", true},
        {"IADE_AKTIF", true},
        {"IADEURL", S("https://iade.velmora.com.tr")},
        {"PUAN_AKTIF", true},
        {"PUAN_URUN", true},
        {"BANNER_SURE", 18},
        {"BANNER_TEKRAR", 100},
        {"ALTBANNER", S("E")},
        {"YAZI_TEKRAR", 3},
        {"YAZIHIZI", 5},
    };
    QByteArray sql = "UPDATE TB_AYARLAR SET ";
    // A comma goes before every name but the first. This gives "UPDATE TB_AYARLAR SET
    // ISK1NAME=?,ISK2NAME=?,…", with one placeholder per pair.
    for (std::size_t i = 0; i < values.size(); ++i)
        sql += (i ? "," : "") + QByteArray(values[i].first) + "=?";
    // Only the row with ID 1 changes. If that row does not exist, the UPDATE matches nothing and
    // no row is created.
    sql += " WHERE ID=1";
    QVariantList degerler;
    // The values are collected in the vector's order so the placeholders line up. Each QVariant
    // keeps its own type (string, bool, double or int) for binding.
    for (const auto& v : values)
        degerler << v.second;
    // The statement runs once with the whole list bound, so every listed setting is written by one
    // UPDATE.
    SqlStatement(ctx.db, sql).runList(degerler);
}

} // namespace orderdb
