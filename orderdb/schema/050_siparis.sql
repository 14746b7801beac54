-- Orders sent from the basket. The header carries what the client sends
-- (writer, scope, note, shipping, freight, branch and warehouse), the totals
-- the basket computed for the ordered rows, the approval and transfer state,
-- the lock, and the send token: one token is one order, so a send repeated
-- after a lost answer finds its order instead of making a second one.
ALTER TABLE tb_siparis ADD COLUMN terminal_no INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN kayit_carikodu TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN gonderen_id TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN tumu BIT NOT NULL DEFAULT 1;
ALTER TABLE tb_siparis ADD COLUMN kosul_kodu TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN SEVKTIPI TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_siparis ADD COLUMN SEVKFIRMA TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_siparis ADD COLUMN ISNAKLIYE BIT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN NAKLIYE_TUTAR FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN SUBE_KODU TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_siparis ADD COLUMN DEPO_KODU INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN CARICARPAN FLOAT NOT NULL DEFAULT 1;
ALTER TABLE tb_siparis ADD COLUMN vade INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN brut_toplam FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN iskonto FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN satir_iskonto FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN net_toplam FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN kdv FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk1o FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk2o FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk3o FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk1t FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk2t FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN genel_isk3t FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparis ADD COLUMN onaylayan TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN onay_tarih DATETIME;
ALTER TABLE tb_siparis ADD COLUMN aktaran TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN siparis_yanit TEXT;
ALTER TABLE tb_siparis ADD COLUMN kilitli TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_siparis ADD COLUMN kilit_sifre TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_siparis ADD COLUMN kilit_aciklama TEXT;
ALTER TABLE tb_siparis ADD COLUMN kilit_kullanici TEXT COLLATE NOCASE;
ALTER TABLE tb_siparis ADD COLUMN gonderim_id TEXT COLLATE NOCASE;
CREATE UNIQUE INDEX UX_tb_siparis_GONDERIM ON tb_siparis (gonderim_id) WHERE gonderim_id IS NOT NULL;
CREATE INDEX IX_tb_siparis_ONAY ON tb_siparis (onaylanmis, siparis_no);

-- A line keeps the basket's exact amounts beside its prices and discounts,
-- so the header's totals are the sums of its lines to the kuruş.
ALTER TABLE tb_siparisdetay ADD COLUMN ISK7 FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN ozel_fiyat FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN kdvli_netfiyat FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN brut_tutar FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN net_tutar FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN kdvli_tutar FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN satir_isk_tutar FLOAT NOT NULL DEFAULT 0;
ALTER TABLE tb_siparisdetay ADD COLUMN kayit_id TEXT COLLATE NOCASE;
ALTER TABLE tb_siparisdetay ADD COLUMN sepet_zamani DATETIME;

-- Advance payment: a customer whose terms ask for payment before the order
-- is sent to the virtual POS with a payment request; the basket stays.
ALTER TABLE tb_carisabit ADD COLUMN ONODEME BIT NOT NULL DEFAULT 0;
CREATE TABLE tb_odemeistek (
    odeme_no      INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu     TEXT NOT NULL COLLATE NOCASE,
    plasiyermi    TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu TEXT COLLATE NOCASE,
    terminal_no   INTEGER NOT NULL DEFAULT 0,
    tumu          BIT NOT NULL DEFAULT 1,
    siparis_not   TEXT,
    SEVKTIPI      TEXT NOT NULL DEFAULT '',
    SEVKFIRMA     TEXT NOT NULL DEFAULT '',
    gonderen_id   TEXT COLLATE NOCASE,
    nakliye       FLOAT NOT NULL DEFAULT 0,
    SUBE_KODU     TEXT NOT NULL DEFAULT '',
    DEPO_KODU     TEXT NOT NULL DEFAULT '',
    tutar         FLOAT NOT NULL DEFAULT 0,
    durum         TEXT NOT NULL DEFAULT 'A',  -- 'A' waiting for payment, 'O' paid, 'I' cancelled
    tarih         DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX IX_tb_odemeistek_CARI ON tb_odemeistek (cari_kodu, odeme_no);

-- Shipping types: the distributor's list, and per customer the types it may
-- choose (a customer without rows of its own may choose every active type).
CREATE TABLE tb_sevktipi (
    SEVK_TIPI     TEXT PRIMARY KEY COLLATE NOCASE,
    SEVK_ACIKLAMA TEXT,
    SIRA          INTEGER NOT NULL DEFAULT 0,
    AKTIF         TEXT NOT NULL DEFAULT 'E'
);
CREATE TABLE tb_carisevktipi (
    CARI_KOD  TEXT NOT NULL COLLATE NOCASE,
    SEVK_TIPI TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (CARI_KOD, SEVK_TIPI)
);
