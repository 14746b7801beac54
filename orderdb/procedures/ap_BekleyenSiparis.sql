-- The orders waiting for sales support ('H' waiting, 'X' failed transfer),
-- oldest first, with their line counts, the lock and its reason, and the
-- error text of a failed transfer. @KILIT 'H' leaves locked orders out; an
-- empty or missing value returns them all.
-- @KILIT nvarchar(1) = NULL
SELECT IFNULL(s.kilit_aciklama, '') AS KILIT_SEBEP,
       s.siparis_no,
       COALESCE((SELECT b.SUBE_ADI FROM TB_SUBELER b
                  WHERE b.SUBE_KODU = CAST(NULLIF(TRIM(s.SUBE_KODU), '') AS INTEGER) AND b.DEPO_KODU = s.DEPO_KODU),
                (SELECT MIN(b.SUBE_ADI) FROM TB_SUBELER b
                  WHERE b.SUBE_KODU = CAST(NULLIF(TRIM(s.SUBE_KODU), '') AS INTEGER)), '') AS SUBEADI,
       s.tarih,
       s.SEVKTIPI,
       s.SEVKFIRMA,
       s.kilitli,
       s.cari_kodu,
       IFNULL(NULLIF(s.kosul_kodu, ''), IFNULL(c.KOSUL_KODU, '')) AS KOSUL_KODU,
       (SELECT COUNT(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) AS KALEMADEDI,
       CASE WHEN s.plasiyermi = 'E' THEN IFNULL(s.plasiyer_kodu, '') ELSE IFNULL(c.PLASIYER_KODU, '') END
           AS PLASIYER_KODU,
       s.muhasebe_onay,
       IFNULL(c.CARI_ISIM, '') AS cari_isim,
       IFNULL(c.ILCE, '') AS ILCE,
       IFNULL(c.IL, '') AS IL,
       s.genel_toplam,
       IFNULL(s.siparis_not, '') AS siparis_not,
       s.onaylanmis AS ONAYLANMIS,
       IFNULL(NULLIF(s.gonderen_id, ''),
              CASE WHEN s.plasiyermi = 'E' THEN IFNULL(s.plasiyer_kodu, '') ELSE s.cari_kodu END) AS YETKILI,
       s.kilit_sifre,
       s.kilit_aciklama AS KILIT_ACIKLAMA,
       s.kilit_kullanici AS KILIT_KULLANICI,
       IFNULL(s.HATAACK, '') AS HATAACK
  FROM tb_siparis s
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
 WHERE s.onaylanmis IN ('H', 'X')
   AND (IFNULL(:KILIT, '') <> 'H' OR s.kilitli = 'H')
 ORDER BY s.siparis_no;
