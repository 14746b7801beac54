-- Marketing content: the pictures of the two banner slots ("L", "R") and of
-- the footer strip, messages and picture advertisements with their display
-- records, the scrolling texts, and the representatives' notifications.
-- A picture, message or text is current from its start time until the end of
-- its end day. Addressing (messages and texts): KITLE 'T' everyone,
-- 'P' representatives only, 'C' customers only; a non-empty PLASIYER_KODU or
-- CARI_KOD narrows it to that representative or customer.

CREATE TABLE TB_BANNER (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    KONUM           TEXT NOT NULL COLLATE NOCASE,          -- 'L' or 'R'
    ACIKLAMA        TEXT COLLATE NOCASE,
    RESIM           BLOB,
    ARAMATEXT       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MARKA           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    LINK            TEXT NOT NULL DEFAULT '',
    ISLINK          TEXT NOT NULL DEFAULT '',             -- 'A' search, 'W' web link
    BASLAMA_ZAMANI  DATETIME NOT NULL,
    BITIS_ZAMANI    DATETIME NOT NULL
);
CREATE INDEX IX_TB_BANNER_KONUM ON TB_BANNER (KONUM, INCKEYNO);

CREATE TABLE TB_FOOTER (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    ACIKLAMA        TEXT COLLATE NOCASE,
    RESIM           BLOB,
    ARAMATEXT       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MARKA           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    LINK            TEXT NOT NULL DEFAULT '',
    ISLINK          TEXT NOT NULL DEFAULT '',
    BASLAMA_ZAMANI  DATETIME NOT NULL,
    BITIS_ZAMANI    DATETIME NOT NULL
);

-- Messages ('M') and picture advertisements ('R'). YERI: 'A' shown at
-- start-up (every start), 'P' shown once by the first periodic timer,
-- 'G' shown by the second periodic timer until its display is recorded, and
-- again TEKRAR_GUN days after it (0: never again).
CREATE TABLE TB_REKLAM (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    TIP             TEXT NOT NULL DEFAULT 'M',
    YERI            TEXT NOT NULL DEFAULT 'P',
    ACIKLAMA        TEXT NOT NULL DEFAULT '',
    RESIM           BLOB,
    KITLE           TEXT NOT NULL DEFAULT 'T',
    PLASIYER_KODU   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    CARI_KOD        TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    TEKRAR_GUN      INTEGER NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI  DATETIME NOT NULL,
    BITIS_ZAMANI    DATETIME NOT NULL
);

-- One row per message, terminal and user (the representative's code, else
-- the customer's) that has seen it.
CREATE TABLE tb_reklamdetay (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    reklam_id       INTEGER NOT NULL,
    terminal_no     INTEGER NOT NULL DEFAULT 0,
    musteri_id      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    GOSTERIM_ZAMANI DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX IX_tb_reklamdetay ON tb_reklamdetay (reklam_id, terminal_no, musteri_id);

CREATE TABLE TB_YURUYENYAZI (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    SIRA            INTEGER NOT NULL DEFAULT 0,
    YAZI            TEXT NOT NULL DEFAULT '',
    SURE            INTEGER NOT NULL DEFAULT 30,          -- seconds on screen
    KITLE           TEXT NOT NULL DEFAULT 'T',
    PLASIYER_KODU   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    CARI_KOD        TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    BASLAMA_ZAMANI  DATETIME NOT NULL,
    BITIS_ZAMANI    DATETIME NOT NULL
);

-- Notifications for representatives: PLASIYER_KODU empty for all of them.
CREATE TABLE TB_PLASIYER_BILDIRIM (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    PLASIYER_KODU   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    BASLIK          TEXT NOT NULL DEFAULT '',
    ACIKLAMA        TEXT NOT NULL DEFAULT '',
    TARIH           DATETIME NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
