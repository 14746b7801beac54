-- The approval queue: an order whose transfer into the ERP failed ('X')
-- carries the ERP's error text, shown to sales support with the order.
ALTER TABLE tb_siparis ADD COLUMN HATAACK TEXT;
