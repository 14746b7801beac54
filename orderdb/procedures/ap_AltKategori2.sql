-- The second sub groups: code, name.
SELECT KOD, ACIKLAMA FROM TB_ALTKATEGORI2 ORDER BY KOD;
