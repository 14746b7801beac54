-- The customers' open order lines of one product in the ERP: ordered,
-- delivered so far and remaining quantity, oldest first. A line is open
-- while it is not closed ('K' or 'P') and less than ordered was delivered.
-- @SUBEKODU 0 lists every branch, another value that branch's lines.
-- @STOKKODU nvarchar(35)
-- @SUBEKODU int = 0
SELECT t.STHAR_TARIH, t.FISNO, t.STOK_KODU, t.STHAR_CARIKOD AS CARI_KODU,
       COALESCE(c.CARI_ISIM, m.CARI_ISIM, t.STHAR_CARIKOD) AS CARI_ISIM,
       t.STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, ROUND(t.STHAR_GCMIK - t.FIRMA_DOVTUT, 4) AS KALANMIK,
       t.STRA_SIPKONT, t.SUBE_KODU
  FROM TBLSIPATRA t
  LEFT JOIN TBLCASABIT c ON c.CARI_KOD = t.STHAR_CARIKOD
  LEFT JOIN tb_carisabit m ON m.CARI_KOD = t.STHAR_CARIKOD
 WHERE t.STOK_KODU = :STOKKODU
   AND t.STHAR_GCKOD = 'C' AND t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H'
   AND IFNULL(t.C_YEDEK6, '') <> 'P'
   AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
   AND (IFNULL(:SUBEKODU, 0) = 0 OR t.SUBE_KODU = :SUBEKODU)
 ORDER BY t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT;
