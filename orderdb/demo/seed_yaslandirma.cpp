#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

namespace orderdb {

// The aging's customer fields (documented in the README): every customer gets
// the region of its province; the demo dealers carry operational notes and an
// acceptable delay of 15 days (B1001) or 30 days (the others).
void seedVersion73(SeedContext& ctx) {
    execSql(ctx.db,
            "UPDATE tb_carisabit SET BOLGE = CASE IL "
            "WHEN 'İSTANBUL' THEN 'MARMARA' WHEN 'BURSA' THEN 'MARMARA' "
            "WHEN 'ANKARA' THEN 'İÇ ANADOLU' WHEN 'KONYA' THEN 'İÇ ANADOLU' WHEN 'KAYSERİ' THEN 'İÇ ANADOLU' "
            "WHEN 'İZMİR' THEN 'EGE' WHEN 'ADANA' THEN 'AKDENİZ' "
            "WHEN 'TRABZON' THEN 'KARADENİZ' WHEN 'SAMSUN' THEN 'KARADENİZ' ELSE 'DİĞER' END;"
            "UPDATE tb_carisabit SET KULL8S = 'VADE KONTROL', KULL8N = 30;"
            "UPDATE tb_carisabit SET KULL2S = 'MERKEZ DEPO', KULL3S = 'HAFTALIK ZİYARET', "
            "KULL4S = 'Ödemeler çek ile yapılır', KULL6S = 'A GRUBU', KULL8N = 15 WHERE CARI_KOD = 'B1001';"
            "UPDATE tb_carisabit SET KULL2S = 'BÖLGE DEPO', KULL3S = 'AYLIK ZİYARET', KULL6S = 'B GRUBU' "
            "WHERE CARI_KOD IN ('B1002', 'B1003', 'B0901', 'B0902');");
}

} // namespace orderdb
