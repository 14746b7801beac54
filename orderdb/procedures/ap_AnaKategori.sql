-- The main categories: code, name.
SELECT KOD, ACIKLAMA FROM TB_ANAKATEGORI ORDER BY KOD;
