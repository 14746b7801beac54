-- The login check. Customers (ISPLASIYER 0) log in with their account code
-- and the digest of their terminal's password; sales reps and staff with
-- their login code. No row: unknown code, or a terminal outside 1..12.
-- SONUC: 0 accepted, 2 the account may not log in, 7 wrong password.
-- @GIRISKODU nvarchar(30)
-- @PASS nvarchar(32)
-- @TERMINALNO int
-- @ISPLASIYER bit
-- @ISKONTROL bit = 0
SELECT CASE
         WHEN c.AKTIF = 'H' THEN 2
         WHEN upper(IFNULL(CASE :TERMINALNO
                WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3 WHEN 4 THEN c.sifre4
                WHEN 5 THEN c.sifre5 WHEN 6 THEN c.sifre6 WHEN 7 THEN c.sifre7 WHEN 8 THEN c.sifre8
                WHEN 9 THEN c.sifre9 WHEN 10 THEN c.sifre10 WHEN 11 THEN c.sifre11 WHEN 12 THEN c.sifre12
              END, '')) = upper(:PASS) THEN 0
         ELSE 7
       END AS SONUC,
       c.DURUMU AS CARIDURUM, c.PLASIYER_KODU AS PLSKODU, c.IS_KARGOLIMIT, c.BYEDEK, c.FYEDEK, c.SYEDEK,
       c.IADEYETKI, NULL AS NETSISADI, NULL AS NETSISFIFRE, 0 AS KULLANICITIPI, '' AS PLSKISIT,
       0 AS ISK_ISACTIVE, 0 AS ISKKISIT_ISACTIVE, 0 AS SIPARIS_MESSAGE, 0 AS POS_MESSAGE, 0 AS ISOZELFIYAT
  FROM tb_carisabit c
 WHERE :ISPLASIYER = 0 AND c.CARI_KOD = :GIRISKODU AND :TERMINALNO BETWEEN 1 AND 12
UNION ALL
SELECT CASE WHEN p.AKTIF = 'H' THEN 2 WHEN upper(IFNULL(p.sifre, '')) = upper(:PASS) THEN 0 ELSE 7 END,
       '', p.PLASIYER_KODU, 0, p.BYEDEK, p.FYEDEK, p.SYEDEK,
       p.IADEYETKI, p.NETSISADI, p.NETSISFIFRE, p.KULLANICITIPI, p.PLSKISIT,
       p.ISK_ISACTIVE, p.ISKKISIT_ISACTIVE, p.SIPARIS_MESSAGE, p.POS_MESSAGE, p.ISOZELFIYAT
  FROM tb_plasiyer p
 WHERE :ISPLASIYER <> 0 AND p.plasiyer_giris_kodu = :GIRISKODU;
