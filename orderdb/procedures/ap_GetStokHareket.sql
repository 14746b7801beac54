-- A product's movement lines in one fiscal year (@YIL names the year's
-- company in TB_STOKTABLO), oldest first. @SUBEKODU 0: every branch.
-- @PLASIYERKODU given: the lines of that sales representative and the lines
-- without one (incoming documents).
-- @STOKKODU nvarchar(35)
-- @SUBEKODU int = 0
-- @YIL nvarchar(30)
-- @PLASIYERKODU nvarchar(8) = NULL
SELECT h.INCKEYNO, h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,
       ROUND(h.STHAR_NF * (1 + h.STHAR_KDV / 100.0), 4) AS KDVLI,
       h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.SUBE_KODU, h.DEPO_KODU,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN 0 ELSE h.STHAR_GCMIK END AS CLC_CIKIS_MIK,
       h.STHAR_ACIKLAMA AS ACIKLAMA, h.STHAR_GCKOD, h.STHAR_CARIKOD,
       h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.IRSALIYE_NO, h.IRSALIYE_TARIH,
       h.STHAR_SATISK AS STHAR_SATISK1, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5,
       h.STRA_SATISK6, h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2
  -- The year first (CROSS JOIN keeps it outside): the product's lines are
  -- then read by their date range, not all years one by one.
  FROM TB_STOKTABLO y
  CROSS JOIN TBLSTHAR h ON h.STOK_KODU = :STOKKODU
                 AND h.STHAR_TARIH >= printf('%04d-01-01', y.YIL)
                 AND h.STHAR_TARIH < printf('%04d-01-01', y.YIL + 1)
 WHERE y.SIRKET = :YIL
   AND (:SUBEKODU = 0 OR h.SUBE_KODU = :SUBEKODU)
   AND (:PLASIYERKODU IS NULL OR IFNULL(h.PLASIYER_KODU, '') IN ('', :PLASIYERKODU))
 ORDER BY h.STHAR_TARIH, h.INCKEYNO;
