-- Order-balance requests: a customer's (or sales representative's) request
-- to cancel ("IPTAL") or dispatch ("SEVK") the open remainder of an order
-- line; "A" waiting, "K" carried out by sales support. Turning a remainder
-- into a basket row records an "IPTAL" request in the same transaction.
CREATE TABLE tb_siparisbakiyeislem (
    inc_key_no        INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kod          TEXT NOT NULL COLLATE NOCASE,
    islem_tarih       DATETIME,
    stok_kodu         TEXT NOT NULL COLLATE NOCASE,
    siparis_no        TEXT COLLATE NOCASE,
    kalan_miktar      FLOAT NOT NULL DEFAULT 0,
    islem             TEXT NOT NULL COLLATE NOCASE CHECK (islem IN ('IPTAL', 'SEVK')),
    durum             TEXT NOT NULL DEFAULT 'A' COLLATE NOCASE,
    ACIKLAMA          TEXT,
    KAYITID           TEXT COLLATE NOCASE,
    TERMINALNO        INTEGER NOT NULL DEFAULT 0,
    kapatan_kullanici TEXT COLLATE NOCASE,
    kapatma_tarihi    DATETIME
);
CREATE INDEX IX_tb_siparisbakiyeislem_CARI ON tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no);
CREATE INDEX IX_tb_siparisbakiyeislem_DURUM ON tb_siparisbakiyeislem (durum, islem);
