-- The first current message of a place (@YERI 'A' start-up, 'P' periodic)
-- addressed to the user: a representative sends @PLAKODU and an empty
-- @CARIKOD, anyone else an empty @PLAKODU and @CARIKOD. A start-up message
-- comes at every start; a periodic one only until its display is recorded
-- for that user and terminal in tb_reklamdetay.
-- @PLAKODU nvarchar(30)
-- @CARIKOD nvarchar(30)
-- @TERMINALNO int
-- @YERI nvarchar(1)
SELECT r.TIP, r.ACIKLAMA, r.RESIM, r.INCKEYNO
  FROM TB_REKLAM r
 WHERE r.YERI = upper(:YERI)
   AND r.BASLAMA_ZAMANI <= GETDATE() AND r.BITIS_ZAMANI >= substr(GETDATE(), 1, 10)
   AND CASE WHEN IFNULL(:PLAKODU, '') <> ''
            THEN r.KITLE IN ('T', 'P') AND r.CARI_KOD = '' AND (r.PLASIYER_KODU = '' OR r.PLASIYER_KODU = :PLAKODU)
            ELSE r.KITLE IN ('T', 'C') AND r.PLASIYER_KODU = '' AND (r.CARI_KOD = '' OR r.CARI_KOD = :CARIKOD) END
   AND (upper(:YERI) = 'A' OR NOT EXISTS (
          SELECT 1 FROM tb_reklamdetay d
           WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = :TERMINALNO
             AND d.musteri_id = CASE WHEN IFNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE IFNULL(:CARIKOD, '') END))
 ORDER BY r.INCKEYNO
 LIMIT 1;
