-- The current customer: account movements, balances and the client's live
-- connections.
--
-- Account movements as the ERP keeps them: one debit (BORC) or credit (ALACAK)
-- per document, with its due date. The balance of a customer is the sum of its
-- debits less its credits; af_YaslandirmaToplami reads the open debits by due
-- date.
CREATE TABLE TBLCAHAR (
    INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD     TEXT NOT NULL COLLATE NOCASE,
    TARIH        DATETIME NOT NULL,
    VADE_TARIHI  DATETIME NOT NULL,
    BELGE_NO     TEXT COLLATE NOCASE,
    HAREKET_TURU TEXT COLLATE NOCASE,  -- 'FT' invoice, 'TH' collection, 'IA' return
    ACIKLAMA     TEXT,
    BORC         FLOAT NOT NULL DEFAULT 0,
    ALACAK       FLOAT NOT NULL DEFAULT 0
);
CREATE INDEX IX_TBLCAHAR_CARI ON TBLCAHAR (CARI_KOD, VADE_TARIHI);

-- Customers with their balance from the account movements, rounded to kuruş.
DROP VIEW VW_CARIBAKIYE;
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, c.TELEFON AS tel1, c.IL AS il, c.ILCE AS ilce,
       IFNULL(b.BAKIYE, 0) AS BAKIYE, IFNULL(b.BAKIYE, 0) AS BAKIYE_R, c.PLASIYER_KODU,
       c.KOSUL_KODU AS Kosul_Kodu, c.DURUMU AS cari_durumu, IFNULL(c.AYNI_CARI, '') AS AYNICARI
FROM tb_carisabit c
LEFT JOIN (SELECT CARI_KOD, ROUND(SUM(BORC) - SUM(ALACAK), 2) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD) b
       ON b.CARI_KOD = c.CARI_KOD;

-- The client's connections to this database. A server lists its own
-- connections; this file has no server, so every connection of the client
-- registers its name (user code, ".t", terminal, ".v", version) when it opens,
-- renews SON_SINYAL once a minute and removes its row when it closes. A row
-- whose heartbeat is older than three minutes belongs to a program that ended
-- without closing.
CREATE TABLE TB_BAGLANTI (
    BAGLANTI_ID    INTEGER PRIMARY KEY AUTOINCREMENT,
    program_name   TEXT NOT NULL,
    KULLANICI_KODU TEXT NOT NULL COLLATE NOCASE,  -- the name up to ".t"
    BASLANGIC      DATETIME NOT NULL,
    SON_SINYAL     DATETIME NOT NULL
);
CREATE INDEX IX_TB_BAGLANTI_KOD ON TB_BAGLANTI (KULLANICI_KODU, SON_SINYAL);

CREATE VIEW VW_CANLI_BAGLANTI AS
SELECT BAGLANTI_ID, program_name, KULLANICI_KODU, BASLANGIC, SON_SINYAL
FROM TB_BAGLANTI
WHERE SON_SINYAL >= strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-180 seconds');
