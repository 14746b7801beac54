-- The supplier brands of the catalogue, for the search's brand list.
SELECT MARKA FROM TB_MARKA WHERE IFNULL(MARKA, '') <> '' ORDER BY af_EngChange(MARKA);
