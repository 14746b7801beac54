-- The basket as its sheet reads it: a user's own rows ("Kullanıcı Sepeti")
-- are found by writer and terminal within the customer's basket.
CREATE INDEX IX_TB_SEPET_YAZAN ON TB_SEPET (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no);
