-- The lines of the orders the server records (tb_siparis is their header):
-- one row per product, with the gross price, the six line discounts and the
-- three general discounts of the order, as the order detail changes them.
CREATE TABLE tb_siparisdetay (
    inckeyno   INTEGER PRIMARY KEY AUTOINCREMENT,
    siparis_no INTEGER NOT NULL,
    SIRA       INTEGER NOT NULL DEFAULT 0,
    cari_kodu  TEXT NOT NULL COLLATE NOCASE,
    stok_kodu  TEXT NOT NULL COLLATE NOCASE,
    miktar     FLOAT NOT NULL DEFAULT 0,
    brutfiyat  FLOAT NOT NULL DEFAULT 0,
    netfiyat   FLOAT NOT NULL DEFAULT 0,
    kdv_orani  FLOAT NOT NULL DEFAULT 20,
    ISK1       FLOAT NOT NULL DEFAULT 0,
    ISK2       FLOAT NOT NULL DEFAULT 0,
    ISK3       FLOAT NOT NULL DEFAULT 0,
    ISK4       FLOAT NOT NULL DEFAULT 0,
    ISK5       FLOAT NOT NULL DEFAULT 0,
    ISK6       FLOAT NOT NULL DEFAULT 0,
    genel_isk1 FLOAT NOT NULL DEFAULT 0,
    genel_isk2 FLOAT NOT NULL DEFAULT 0,
    genel_isk3 FLOAT NOT NULL DEFAULT 0,
    cep_isk    FLOAT NOT NULL DEFAULT 0,
    depo_kodu  INTEGER NOT NULL DEFAULT 0,
    sp_not     TEXT
);
CREATE INDEX IX_tb_siparisdetay_SIPARIS ON tb_siparisdetay (siparis_no, SIRA);
