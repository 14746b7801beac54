-- A customer's open order quantity of a product: what the ERP's open
-- customer order lines have not delivered yet; 0 when none.
-- @STOKKODU nvarchar(35)
-- @CARIKODU nvarchar(35)
SELECT IFNULL(SUM(STHAR_GCMIK - FIRMA_DOVTUT), 0.0) AS MIKTAR
  FROM VW_ACIK_SIPARIS_KALEM
 WHERE STOK_KODU = :STOKKODU AND STHAR_GCKOD = 'C' AND STHAR_CARIKOD = :CARIKODU;
