-- The lines of the orders ap_Siparis lists for the same arguments, each with
-- its product's name and maker's code, its writer (KAYIT_ID) and the order's
-- sender (GONDEREN_ID). Amounts are those the order was saved with; a line
-- saved without them is worked out from its net price. The lines come
-- grouped by order, in line order within an order (the order the indexes
-- give, so a customer's thousands of lines are not sorted again).
-- @CARIKOD nvarchar(35)
-- @ONAY nvarchar(1)
SELECT d.siparis_no, d.stok_kodu, IFNULL(k.STOK_ADI, '') AS stok_adi, k.URETICI_KODU,
       d.kayit_id AS KAYIT_ID, s.gonderen_id AS GONDEREN_ID, d.miktar, d.netfiyat AS net_fiat,
       CASE WHEN d.net_tutar <> 0 THEN d.net_tutar ELSE ROUND(d.netfiyat * d.miktar, 2) END AS nettutar,
       CASE WHEN d.kdvli_tutar <> 0 THEN d.kdvli_tutar
            ELSE ROUND(ROUND(d.netfiyat * d.miktar, 2) * (1 + d.kdv_orani / 100.0), 2) END AS kdvnettutar
  FROM tb_siparis s
  JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no
  LEFT JOIN TBLSTSABIT k ON k.STOK_KODU = d.stok_kodu
 WHERE s.cari_kodu = :CARIKOD
   AND s.onaylanmis IN (UPPER(TRIM(:ONAY)), CASE WHEN UPPER(TRIM(:ONAY)) = 'H' THEN 'X' END)
 ORDER BY s.onaylanmis DESC, s.siparis_no DESC, d.SIRA;
