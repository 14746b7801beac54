-- The first current message of the second periodic timer (YERI 'G')
-- addressed to the user (as in ap_GetMessage) that the user has not seen on
-- this terminal, or saw more than TEKRAR_GUN days ago (when TEKRAR_GUN > 0).
-- The display record is made here, undated; the client dates it when the
-- message is closed, so from then on it is not shown again.
-- @PLAKODU nvarchar(30)
-- @CARIKOD nvarchar(30)
-- @TERMINALNO int
INSERT INTO tb_reklamdetay (reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI)
SELECT r.INCKEYNO, :TERMINALNO,
       CASE WHEN IFNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE IFNULL(:CARIKOD, '') END, NULL
  FROM TB_REKLAM r
 WHERE r.YERI = 'G'
   AND r.BASLAMA_ZAMANI <= GETDATE() AND r.BITIS_ZAMANI >= substr(GETDATE(), 1, 10)
   AND CASE WHEN IFNULL(:PLAKODU, '') <> ''
            THEN r.KITLE IN ('T', 'P') AND r.CARI_KOD = '' AND (r.PLASIYER_KODU = '' OR r.PLASIYER_KODU = :PLAKODU)
            ELSE r.KITLE IN ('T', 'C') AND r.PLASIYER_KODU = '' AND (r.CARI_KOD = '' OR r.CARI_KOD = :CARIKOD) END
   AND NOT EXISTS (
          SELECT 1 FROM tb_reklamdetay d
           WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = :TERMINALNO
             AND d.musteri_id = CASE WHEN IFNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE IFNULL(:CARIKOD, '') END);
SELECT r.TIP AS tip, r.ACIKLAMA, r.RESIM, r.INCKEYNO AS inckeyno
  FROM TB_REKLAM r
  JOIN tb_reklamdetay d
    ON d.reklam_id = r.INCKEYNO AND d.terminal_no = :TERMINALNO
   AND d.musteri_id = CASE WHEN IFNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE IFNULL(:CARIKOD, '') END
 WHERE r.YERI = 'G'
   AND r.BASLAMA_ZAMANI <= GETDATE() AND r.BITIS_ZAMANI >= substr(GETDATE(), 1, 10)
   AND CASE WHEN IFNULL(:PLAKODU, '') <> ''
            THEN r.KITLE IN ('T', 'P') AND r.CARI_KOD = '' AND (r.PLASIYER_KODU = '' OR r.PLASIYER_KODU = :PLAKODU)
            ELSE r.KITLE IN ('T', 'C') AND r.PLASIYER_KODU = '' AND (r.CARI_KOD = '' OR r.CARI_KOD = :CARIKOD) END
   AND (d.GOSTERIM_ZAMANI IS NULL
        OR (r.TEKRAR_GUN > 0
            AND d.GOSTERIM_ZAMANI <= strftime('%Y-%m-%d %H:%M:%f', GETDATE(), '-' || r.TEKRAR_GUN || ' days')))
 ORDER BY r.INCKEYNO
 LIMIT 1;
