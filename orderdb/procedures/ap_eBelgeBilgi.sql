-- The electronic document of an ERP document: its type and identifier at the
-- e-document web server; no row when it has none.
-- @BELGENO nvarchar(20)
SELECT TIP, UUID FROM TB_EBELGE WHERE BELGE_NO = :BELGENO;
