-- The supplier's stock of a product as a sentence; no row when the supplier
-- has none. Sales reps and staff also read the quantity and its date.
-- @STOKKODU nvarchar(35)
-- @PLASIYERMI bit
SELECT CASE WHEN :PLASIYERMI
            THEN 'Tedarikçi stoğu: ' || printf('%g', t.MIKTAR) || ' ' || IFNULL(s.OLCU_BR1, 'ADET') ||
                 ' (' || IFNULL(strftime('%d.%m.%Y', t.GUNCELLEME), '') || '). Temin süresi ' || t.TEMIN_GUN || ' gün.'
            ELSE 'Tedarikçi stoğunda mevcut. Temin süresi ' || t.TEMIN_GUN || ' gün.'
       END AS ACIKLAMA
  FROM TB_TEDARIKCISTOK t LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU
 WHERE t.STOK_KODU = :STOKKODU AND t.MIKTAR > 0;
