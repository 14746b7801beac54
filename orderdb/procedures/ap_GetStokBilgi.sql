-- The stock note of a product; no row when it has none.
-- @STOKKODU nvarchar(35)
SELECT NOTU FROM TB_STOKNOT WHERE STOK_KODU = :STOKKODU;
