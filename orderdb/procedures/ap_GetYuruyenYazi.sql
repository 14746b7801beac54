-- The current scrolling texts addressed to the user (as in ap_GetMessage),
-- in their order, with the seconds each stays on screen.
-- @PLAKODU nvarchar(30)
-- @CARIKOD nvarchar(30)
SELECT y.YAZI AS yazi, y.SURE AS sure
  FROM TB_YURUYENYAZI y
 WHERE y.BASLAMA_ZAMANI <= GETDATE() AND y.BITIS_ZAMANI >= substr(GETDATE(), 1, 10)
   AND CASE WHEN IFNULL(:PLAKODU, '') <> ''
            THEN y.KITLE IN ('T', 'P') AND y.CARI_KOD = '' AND (y.PLASIYER_KODU = '' OR y.PLASIYER_KODU = :PLAKODU)
            ELSE y.KITLE IN ('T', 'C') AND y.PLASIYER_KODU = '' AND (y.CARI_KOD = '' OR y.CARI_KOD = :CARIKOD) END
 ORDER BY y.SIRA, y.INCKEYNO;
