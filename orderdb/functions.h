#pragma once

#include <QString>

struct sqlite3;

namespace orderdb {

// Registers the server's scalar functions on a connection: GETDATE, LEN,
// CHARINDEX, DATEADD, DATEDIFF, DATEPART, YEAR, MONTH, DAY and the af_
// functions of the order database.
void registerFunctions(sqlite3* db);

// af_EngChange: folds Turkish letters, their Western single-byte look-alikes
// (Þ, Ý, Ð) and case, so "şişli", "ŞİŞLİ" and "ÞÝÞLÝ" all give "SISLI".
QString foldTurkish(const QString& text);

} // namespace orderdb
