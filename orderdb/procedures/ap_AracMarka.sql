-- The vehicle makes the catalogue's products fit.
SELECT MARKA FROM TB_ARAC GROUP BY MARKA ORDER BY af_EngChange(MARKA);
