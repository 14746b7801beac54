#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

namespace orderdb {

// Products that show the add-to-basket rules in the demo: a box of 12, a
// minimum of 5 sold in fives, a zero price, a warning asked before ordering,
// a pocket-discount limit of 10 % (already in customer B1001's basket,
// written by representative P01) and one out of stock. The test fixture
// keeps its own catalogue, so these are left out of it.
void seedVersion48(SeedContext& ctx) {
    if (ctx.scale.factor <= DemoScale::fixture().factor)
        return;
    execSql(ctx.db, R"SQL(
INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU, URETICI_KODU, OLCU_BR1, SATIS_FIAT1, KDV_ORANI, KAYITTARIHI,
                        MARKA, ANA_GRUP, ALT_GRUP1, ALT_GRUP2, BR1_PAYDA, BR2_PAYDA, ASGARI_STOK, ISK_KISIT, UYARI)
SELECT v.column1, v.column2, '', v.column3, 'ADET', v.column4, 20, '2024-03-01 09:00:00.000',
       (SELECT MARKA FROM TB_MARKA ORDER BY MARKA LIMIT 1), (SELECT KOD FROM TB_ANAKATEGORI ORDER BY KOD LIMIT 1),
       '', 'BN', v.column5, v.column6, 5, v.column7, v.column8
FROM (VALUES
  ('SPT-KOLI12', 'FREN BALATASI ÖN TAKIM (KOLİDE 12)', 'SP 12 001', 245.50, 1, 12, 0, ''),
  ('SPT-MIN5', 'BUJİ İRİDYUM (5 VE KATLARI)', 'SP 05 002', 182.25, 5, 20, 0, ''),
  ('SPT-SIFIR', 'YAĞ KEÇESİ KRANK ARKA (FİYAT SORUNUZ)', 'SP 00 003', 0, 1, 1, 0, ''),
  ('SPT-UYARI', 'AMORTİSÖR ARKA SOL', 'SP 07 004', 1480.00, 1, 2, 0,
   'Sağ ve sol amortisörler ayrı satılır. Doğru tarafı seçtiğinizden emin misiniz?'),
  ('SPT-ISK10', 'DEBRİYAJ SETİ KOMPLE', 'SP 10 005', 3215.75, 1, 1, 10, ''),
  ('SPT-YOK', 'TRİGER SETİ DEVİRDAİMLİ', 'SP 99 006', 2140.40, 1, 4, 5, '')) v;
INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES
  ('SPT-KOLI12', 20, 400, 40), ('SPT-MIN5', 20, 250, 50), ('SPT-SIFIR', 20, 30, 0),
  ('SPT-UYARI', 20, 12, 2), ('SPT-ISK10', 20, 8, 1), ('SPT-ISK10', 30, 4, 0);
INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, kayit_zamani)
VALUES ('B1001', 'SPT-ISK10', 2, 'E', 'P01', 1, 'P01', '2024-03-04 10:15:00.000');
)SQL");
}

} // namespace orderdb
