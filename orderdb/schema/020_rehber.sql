-- Grid column settings, the lookup dialogs' sources and the tables they read.
--
-- Column settings (kl_...) of every customer (tb_carisabit) and sales rep or
-- staff member (tb_plasiyer): kl_baslik is the caption of the price column,
-- kl_carpan and kl_iskcarpan are multipliers kept for the server, every other
-- setting is 0 (column hidden), 1 (shown) or 2 (hidden, locked by the
-- administrator).

ALTER TABLE tb_carisabit ADD COLUMN kl_baslik TEXT;
ALTER TABLE tb_carisabit ADD COLUMN kl_carpan FLOAT DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_iskcarpan FLOAT DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_resim INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_kodu INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_adi INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_marka INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_arac INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_TedarikciDurum INTEGER DEFAULT 0;
ALTER TABLE tb_carisabit ADD COLUMN kl_birim INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_min_siparisadet INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_durumu INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_bakiye INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_liste_fiyati INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_ureticikodu INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stoknot INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk1 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk2 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk3 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk4 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk5 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk6 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk7 INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_net_maliyet INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_sizin_fiyatiniz INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk_fiat INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_muadil INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_tamamlayici INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya_fiyati INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_rafkodu INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_dovizfiat INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_doviztipi INTEGER DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN KL_KOLIADEDI INTEGER DEFAULT 1;

ALTER TABLE tb_plasiyer ADD COLUMN kl_baslik TEXT;
ALTER TABLE tb_plasiyer ADD COLUMN kl_carpan FLOAT DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_iskcarpan FLOAT DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_resim INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_kodu INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_adi INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_marka INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_arac INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_TedarikciDurum INTEGER DEFAULT 0;
ALTER TABLE tb_plasiyer ADD COLUMN kl_birim INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_min_siparisadet INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_durumu INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_bakiye INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_liste_fiyati INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_ureticikodu INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stoknot INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk1 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk2 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk3 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk4 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk5 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk6 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk7 INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_net_maliyet INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_sizin_fiyatiniz INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk_fiat INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_muadil INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_tamamlayici INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya_fiyati INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_rafkodu INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_dovizfiat INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_doviztipi INTEGER DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN KL_KOLIADEDI INTEGER DEFAULT 1;

-- Codes of the stock master the catalogue lookups show: the ERP's free codes
-- KOD_1 and KOD_2, the supplier brand and the equivalence group.
ALTER TABLE TBLSTSABIT ADD COLUMN KOD_1 TEXT COLLATE NOCASE;
ALTER TABLE TBLSTSABIT ADD COLUMN KOD_2 TEXT COLLATE NOCASE;
ALTER TABLE TBLSTSABIT ADD COLUMN MARKA TEXT COLLATE NOCASE;
ALTER TABLE TBLSTSABIT ADD COLUMN MUADIL_GRUP TEXT COLLATE NOCASE;
CREATE INDEX IX_TBLSTSABIT_MUADIL ON TBLSTSABIT (MUADIL_GRUP);

-- Supplier brands.
CREATE TABLE TB_MARKA (
    MARKA TEXT PRIMARY KEY COLLATE NOCASE
);

-- Complementary-product groups (their members come with the feature that
-- maintains them).
CREATE TABLE TB_TAMAMLAYICI_URUN (
    TAMAMLAYICI_ID INTEGER PRIMARY KEY,
    ACIKLAMA       TEXT COLLATE NOCASE
);

-- The basket: one row per customer and product until it is sent as an order.
CREATE TABLE TB_SEPET (
    inckeyno      INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu     TEXT NOT NULL COLLATE NOCASE,
    stok_kodu     TEXT NOT NULL COLLATE NOCASE,
    miktar        FLOAT NOT NULL DEFAULT 0,
    plasiyermi    TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu TEXT COLLATE NOCASE,
    terminal_no   INTEGER NOT NULL DEFAULT 0,
    cep_isk       FLOAT NOT NULL DEFAULT 0,
    kayit_id      TEXT COLLATE NOCASE,
    sp_not        TEXT,
    OZELFIYAT     FLOAT NOT NULL DEFAULT 0,
    sp_onay       INTEGER NOT NULL DEFAULT 0,
    kayit_zamani  DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX IX_TB_SEPET_CARI ON TB_SEPET (cari_kodu, stok_kodu);

-- Order headers as the server records them ('H' waiting, 'E' transferred,
-- 'S' deleted by sales support, 'X' failed).
CREATE TABLE tb_siparis (
    siparis_no    INTEGER PRIMARY KEY,
    cari_kodu     TEXT NOT NULL COLLATE NOCASE,
    tarih         DATETIME,
    plasiyermi    TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu TEXT COLLATE NOCASE,
    onaylanmis    TEXT NOT NULL DEFAULT 'H',
    muhasebe_onay TEXT NOT NULL DEFAULT 'H',
    entegre       TEXT NOT NULL DEFAULT 'H',
    entegre_no    TEXT COLLATE NOCASE,
    genel_toplam  FLOAT NOT NULL DEFAULT 0,
    siparis_not   TEXT
);
CREATE INDEX IX_tb_siparis_CARI ON tb_siparis (cari_kodu, tarih);

-- Customers as the client reads them.
CREATE VIEW VW_CARI AS
SELECT CARI_KOD AS cari_kod, CARI_ISIM AS cari_isim, ADRES1 AS adres1, IL AS il, ILCE AS ilce, TELEFON AS tel1,
       EMAIL, DURUMU AS cari_durumu, IFNULL(AYNI_CARI, '') AS AYNICARI, IS_KARGOLIMIT, KOSUL_KODU, PLASIYER_KODU
FROM tb_carisabit;

-- Customers with their balance: the ERP's open invoices (the finance
-- movements replace this source when they arrive).
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, c.TELEFON AS tel1, c.IL AS il, c.ILCE AS ilce,
       IFNULL(b.BAKIYE, 0) AS BAKIYE, ROUND(IFNULL(b.BAKIYE, 0), 2) AS BAKIYE_R, c.PLASIYER_KODU,
       c.KOSUL_KODU AS Kosul_Kodu, c.DURUMU AS cari_durumu
FROM tb_carisabit c
LEFT JOIN (SELECT CARI_KODU, SUM(GENELTOPLAM) AS BAKIYE FROM TBLFATUIRS WHERE FTIRSIP = '1' GROUP BY CARI_KODU) b
       ON b.CARI_KODU = c.CARI_KOD;

-- The catalogue as the lookups and lists join it.
CREATE VIEW vw_liste AS
SELECT STOK_KODU AS stok_kodu, STOK_ADI AS stok_adi, GRUP_KODU AS grup_kodu, KOD_1 AS kod_1, KOD_2 AS kod_2,
       MUADIL_GRUP, MARKA, URETICI_KODU, OLCU_BR1 AS olcu_br1, SATIS_FIAT1
FROM TBLSTSABIT;

CREATE VIEW VW_MARKA AS SELECT MARKA FROM TB_MARKA;

-- Open baskets written by sales reps, per customer and rep.
CREATE VIEW vw_pls_aciksepet AS
SELECT s.cari_kodu AS cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il, s.plasiyer_kodu AS PLASIYER_KODU,
       COUNT(*) AS KALEMADET, ROUND(SUM(s.miktar * IFNULL(t.SATIS_FIAT1, 0)), 2) AS TUTAR
FROM TB_SEPET s
JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
LEFT JOIN TBLSTSABIT t ON t.STOK_KODU = s.stok_kodu
WHERE s.plasiyermi = 'E'
GROUP BY s.cari_kodu, s.plasiyer_kodu;

-- Every open basket, per customer, with the customer's rep and the time of
-- the latest line.
CREATE VIEW vw_musteri_aciksepet AS
SELECT g.cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il, c.PLASIYER_KODU,
       son.kayit_zamani AS KAYITTARIH, g.KALEMADET, g.TUTAR
FROM (SELECT s.cari_kodu, COUNT(*) AS KALEMADET, ROUND(SUM(s.miktar * IFNULL(t.SATIS_FIAT1, 0)), 2) AS TUTAR,
             MAX(s.inckeyno) AS sonkayit
      FROM TB_SEPET s LEFT JOIN TBLSTSABIT t ON t.STOK_KODU = s.stok_kodu
      GROUP BY s.cari_kodu) g
JOIN tb_carisabit c ON c.CARI_KOD = g.cari_kodu
JOIN TB_SEPET son ON son.inckeyno = g.sonkayit;

-- Orders waiting for sales support.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT s.siparis_no AS sipno, s.cari_kodu AS cari_kod, c.CARI_ISIM AS cari_isim, s.tarih AS Tarih
FROM tb_siparis s
LEFT JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
WHERE s.onaylanmis = 'H';

-- The ERP's sales orders per customer.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, c.CARI_ISIM, m.TARIH
FROM TBLSIPAMAS m
LEFT JOIN TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6';
