-- The sub categories whose main category's code matches the pattern (the
-- caller sends the main category's code followed by "%"): code, name.
-- @KOD nvarchar(30)
SELECT KOD, ACIKLAMA FROM TB_ALTKATEGORI WHERE ANA_KOD LIKE :KOD ORDER BY KOD;
