#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

namespace orderdb {

// Sending orders in the demo: the distributor's shipping types (dealer
// B1001 may choose two of them); B0901 (B1001's users switch to it) has a
// large invoice long overdue (the due-date warning is on) and a ticked
// basket below the minimum order; B1005 pays in advance through the virtual
// POS. B1001 is on the cargo limit already.
void seedVersion50(SeedContext& ctx) {
    execSql(ctx.db, R"SQL(
INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SIRA) VALUES
  ('YURTİÇİ KARGO', 'Yurtiçi Kargo ile adrese teslim; kargo limitinin altındaki siparişlerde ücret alınır.', 1),
  ('ARAS KARGO', 'Aras Kargo ile adrese teslim.', 2),
  ('AMBAR', 'Anlaşmalı ambar ile şubeye teslim; navlun alıcıya aittir.', 3),
  ('DEPODAN TESLİM', 'Depodan müşteri tarafından teslim alınır.', 4);
INSERT INTO tb_carisevktipi (CARI_KOD, SEVK_TIPI) VALUES ('B1001', 'YURTİÇİ KARGO'), ('B1001', 'DEPODAN TESLİM');
)SQL");
    if (ctx.scale.factor <= DemoScale::fixture().factor)
        return;
    execSql(ctx.db, R"SQL(
UPDATE TB_AYARLAR SET VADE_UYARI = 1;
INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC, ALACAK)
VALUES ('B0901', datetime('now', 'localtime', '-150 days'), datetime('now', 'localtime', '-120 days'),
        'F99000001', 'FT', 'Satış Faturası', 186450.00, 0);
INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, sp_onay)
SELECT 'B0901', STOK_KODU, 1, 'H', '', 1, 'B0901', 1 FROM TBLSTSABIT
WHERE SATIS_FIAT1 BETWEEN 40 AND 150 ORDER BY STOK_KODU LIMIT 1;
UPDATE tb_carisabit SET ONODEME = 1 WHERE CARI_KOD = 'B1005';
)SQL");
}

} // namespace orderdb
