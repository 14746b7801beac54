-- One page of the current footer pictures: up to ten from position @IPOS,
-- in key order. A picture is current from its start time until the end of
-- its end day.
-- @IPOS int
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
  FROM TB_FOOTER
 WHERE BASLAMA_ZAMANI <= GETDATE() AND BITIS_ZAMANI >= substr(GETDATE(), 1, 10)
 ORDER BY INCKEYNO
 LIMIT 10 OFFSET max(:IPOS, 0);
