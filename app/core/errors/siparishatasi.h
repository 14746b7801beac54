#pragma once

namespace db {
class Database;
class DataSet;
} // namespace db

// Orders whose transfer into the ERP failed carry the error text in HATAACK:
// marked "X" by the server, or left waiting ("H") by the client's own
// transfer; the approval queue shows it and can put the order back into the
// queue.

// True when the approval queue's query is open, has rows and its current row
// is a failed transfer: "X", or waiting with an error text.
bool siparisHatasiVar(const db::DataSet& qrySiparisKontrol);

// Puts the order back to "H" (waiting for approval). Throws db::DbError.
void siparisiTekrarKuyrugaAl(db::Database& dbSirket, int siparisNo);
