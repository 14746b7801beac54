-- Aging: the customer's additional fields that the aging tab shows (the ERP
-- keeps them as free fields of the customer card) and the region that the
-- sales representative's regional aging list groups by. KULL8N is the
-- customer's acceptable delay in days (due-date control): the last
-- acceptable payment date is the average due date of the open debt plus it.
ALTER TABLE tb_carisabit ADD COLUMN BOLGE TEXT COLLATE NOCASE;
ALTER TABLE tb_carisabit ADD COLUMN KULL2S TEXT;
ALTER TABLE tb_carisabit ADD COLUMN KULL3S TEXT;
ALTER TABLE tb_carisabit ADD COLUMN KULL4S TEXT;
ALTER TABLE tb_carisabit ADD COLUMN KULL6S TEXT;
ALTER TABLE tb_carisabit ADD COLUMN KULL8S TEXT;
ALTER TABLE tb_carisabit ADD COLUMN KULL8N FLOAT NOT NULL DEFAULT 0;
