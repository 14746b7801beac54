#pragma once

#include <QChar>
#include <QString>

// Turkish letters for tables that keep Turkish text in a Western code page:
// each of Ş ş İ ı Ğ ğ becomes the Windows-1252 letter with the same byte value
// it has in Windows-1254 (Þ þ Ý ý Ð ð). Every other character stays.
//   TurkceCevir("ŞİŞLİ") == "ÞÝÞLÝ"
QString TurkceCevir(const QString& text);

// Replaces every occurrence of `bul` in `text` by `yerine`, in place.
void KarakterDegistir(QString& text, QChar bul, QChar yerine);
