-- The models of one vehicle make (Turkish letters and case folded).
-- @MARKA nvarchar(30)
SELECT MODEL FROM TB_ARAC WHERE af_EngChange(MARKA) = af_EngChange(TRIM(:MARKA)) ORDER BY af_EngChange(MODEL);
