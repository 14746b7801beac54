-- Following the orders: a customer's orders by state, newest first, and the
-- customer's open ERP order lines by date.
CREATE INDEX IX_tb_siparis_CARI_ONAY ON tb_siparis (cari_kodu, onaylanmis, siparis_no);
CREATE INDEX IX_TBLSIPATRA_CARI_TARIH ON TBLSIPATRA (STHAR_CARIKOD, STHAR_TARIH);
