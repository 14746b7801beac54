-- The account statement and the invoice detail.
--
-- Movement kinds of TBLCAHAR.HAREKET_TURU: 'FT' sales invoice, 'IA' return
-- invoice, 'TH' collection, 'CK' cheque received, 'KC' cheque returned unpaid
-- (a debit again). The statement shows them with the ERP's letters: 'B'
-- invoice, 'C' return invoice (the two that have an invoice detail), 'D'
-- collection, 'G' cheque, 'J' unpaid cheque, and 'A' for the balance brought
-- forward from earlier years.
ALTER TABLE TBLCAHAR ADD COLUMN PLASIYER_KODU TEXT COLLATE NOCASE;
CREATE INDEX IX_TBLCAHAR_TARIH ON TBLCAHAR (CARI_KOD, TARIH);

-- Electronic documents (e-invoice, e-archive) of the ERP's documents: the
-- identifier and type the e-document web server knows them by.
CREATE TABLE TB_EBELGE (
    BELGE_NO TEXT NOT NULL COLLATE NOCASE,
    CARI_KOD TEXT NOT NULL COLLATE NOCASE,
    UUID     TEXT NOT NULL,
    TIP      TEXT NOT NULL,             -- 'EFATURA' or 'EARSIV'
    PRIMARY KEY (BELGE_NO, CARI_KOD)
);

-- The cargo carrier's tracking page the statement links a shipped invoice to:
-- the carrier's address and the distributor's customer number there.
ALTER TABLE TB_AYARLAR ADD COLUMN KARGOTAKIP_ADRES TEXT;
ALTER TABLE TB_AYARLAR ADD COLUMN KARGOTAKIP_MUSTERINO TEXT;
