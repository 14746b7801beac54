#pragma once

#include "orderdb/engine/tsqltranslator.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace orderdb {

// Registers the server's scalar functions on a connection: GETDATE, LEN,
// CHARINDEX, DATEADD, DATEDIFF, DATEPART, YEAR, MONTH, DAY, the af_
// functions of the order database and the tsql_* functions translated T-SQL
// calls (LEFT, RIGHT, SUBSTRING, REPLACE, UPPER, LOWER, REPLICATE, SPACE, STR,
// CONVERT/CAST to the server's types, "+" decided row by row, date + days).
// Dates may be given as numbers: days since 1900-01-01, as on the server.
// It also gives text the server's Turkish_CI_AS case rules: the NOCASE
// collation (every text column is declared with it) and LIKE (with [a-z]
// and [^…] sets) treat 'i'/'İ' and 'ı'/'I' as the two pairs they are in
// Turkish, and ç/Ç, ğ/Ğ, ö/Ö, ş/Ş, ü/Ü as one letter each; accents count.
// ASCII text keeps the order NOCASE gives it.
void registerFunctions(sqlite3* db);

// The order of the Turkish collation above: <0, 0, >0.
int compareTurkish(const QString& a, const QString& b);
// The same on UTF-8 text.
int compareTurkishUtf8(const char* a, int na, const char* b, int nb);

// The declared types of the database's columns, for the translation of "+".
ColumnTypes readColumnTypes(sqlite3* db);

// af_EngChange: folds Turkish letters, their Western single-byte look-alikes
// (Þ, Ý, Ð) and case, so "şişli", "ŞİŞLİ" and "ÞÝÞLÝ" all give "SISLI".
QString foldTurkish(const QString& text);

// af_AramaMetni: the form the product search compares: folded as
// af_EngChange folds, without blanks, dots, dashes and control characters,
// so "0 986-494.123" and "0986494123" meet, and "şanzıman" meets "ŞANZIMAN".
QString aramaMetni(const QString& text);
// The words of a search text (split at blanks and control characters), each
// in the form of aramaMetni; empty words are left out.
QStringList aramaKelimeleri(const QString& text);

// af_StokDurum: a store's stock-state code from its balance, the product's
// critical quantity, its open incoming order lines (0 none, 1 on the way,
// 2 due, at goods receipt) and its supply kind ('S' on order, 'A' call us):
// "1VAR", "2KRT", "3MAL", "3YOL", "4SU", "3ARA" or "5YOK".
const char* stokDurumKodu(double bakiye, double asgari, int gelen, char tedarikTipi);

// af_Kurus: an amount rounded to kuruş (two decimals), halves away from zero.
double kurus(double tutar);

} // namespace orderdb
