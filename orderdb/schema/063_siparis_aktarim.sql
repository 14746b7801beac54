-- Sales support: transferring orders into the ERP and the order detail.
--
-- The order database's purchase price of a product (alis_fiat1: the order
-- detail's profit score compares an order's net amounts with it). The
-- products of an older file get their rows here, the demo's in its seed.
ALTER TABLE TB_STOKSABIT ADD COLUMN alis_fiat1 FLOAT NOT NULL DEFAULT 0;
INSERT OR IGNORE INTO TB_STOKSABIT (STOK_KODU) SELECT STOK_KODU FROM TBLSTSABIT;

-- The transfer's claim on an order: a staff member's run writes its token and
-- the database's time before it creates the ERP document, so a second run
-- skips the order; the mark (or a failure) clears it. A claim whose run
-- vanished lapses after a while, and the next run first looks for the ERP
-- order the vanished run may have saved. HATAACK (the queue's error text) keeps the text of the
-- last failed attempt while the order waits again.
ALTER TABLE tb_siparis ADD COLUMN aktarim_kilidi TEXT;
ALTER TABLE tb_siparis ADD COLUMN aktarim_zamani DATETIME;

-- The transfer finds the ERP order that already carries an order's number.
CREATE INDEX IX_TBLSIPAMAS_ACIKLAMA ON TBLSIPAMAS (ACIKLAMA, FTIRSIP);

-- A line whose discounts sales support changes gets the net price of its new
-- discounts (the gross price after the six line discounts), so the profit
-- score reads the price the order now has.
CREATE TRIGGER TR_tb_siparisdetay_ISKONTO AFTER UPDATE OF ISK1, ISK2, ISK3, ISK4, ISK5, ISK6 ON tb_siparisdetay
WHEN OLD.ISK1 IS NOT NEW.ISK1 OR OLD.ISK2 IS NOT NEW.ISK2 OR OLD.ISK3 IS NOT NEW.ISK3
  OR OLD.ISK4 IS NOT NEW.ISK4 OR OLD.ISK5 IS NOT NEW.ISK5 OR OLD.ISK6 IS NOT NEW.ISK6
BEGIN
    UPDATE tb_siparisdetay
    SET netfiyat = ROUND(NEW.brutfiyat * (1 - NEW.ISK1 / 100.0) * (1 - NEW.ISK2 / 100.0) * (1 - NEW.ISK3 / 100.0)
                         * (1 - NEW.ISK4 / 100.0) * (1 - NEW.ISK5 / 100.0) * (1 - NEW.ISK6 / 100.0), 6)
    WHERE inckeyno = NEW.inckeyno;
END;
