-- A customer's orders for the order-tracking pages, newest first.
-- @ONAY 'H': the orders sales support has not transferred yet (waiting, and
-- failed transfers, which stay in the approval queue); 'E': the transferred
-- ones, with the ERP document number, who approved and transferred them and
-- the answer. Orders deleted by sales support ('S') are in neither list.
-- @CARIKOD nvarchar(35)
-- @ONAY nvarchar(1)
SELECT s.siparis_no, s.tarih, s.genel_toplam, s.siparis_not, s.entegre_no, s.onaylayan,
       s.aktaran AS AKTARAN, s.onay_tarih, s.siparis_yanit, s.onaylanmis, s.brut_toplam, s.net_toplam,
       s.kdv, s.SEVKFIRMA, s.plasiyer_kodu
  FROM tb_siparis s
 WHERE s.cari_kodu = :CARIKOD
   AND s.onaylanmis IN (UPPER(TRIM(:ONAY)), CASE WHEN UPPER(TRIM(:ONAY)) = 'H' THEN 'X' END)
 ORDER BY s.siparis_no DESC;
