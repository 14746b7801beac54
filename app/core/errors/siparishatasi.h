#pragma once

namespace db {
class Database;
class DataSet;
} // namespace db

// Orders whose transfer into the ERP failed ("X" in ONAYLANMIS) carry the
// server's error text in HATAACK; the approval queue shows it and can put the
// order back into the queue.

// True when the approval queue's query is open, has rows and its current row
// is a failed transfer ("X").
bool siparisHatasiVar(const db::DataSet& qrySiparisKontrol);

// Puts the order back to "H" (waiting for approval). Throws db::DbError.
void siparisiTekrarKuyrugaAl(db::Database& dbSirket, int siparisNo);
