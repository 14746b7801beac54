-- Text columns are declared COLLATE NOCASE; every connection gives NOCASE the
-- server's Turkish case rules (orderdb/functions.cpp). Indexes built with
-- SQLite's own NOCASE are rebuilt in that order.
REINDEX NOCASE;
