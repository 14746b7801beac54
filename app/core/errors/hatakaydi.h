#pragma once

#include <QString>

class QDateTime;

// The error log: the program file's name with the extension ".log", in the
// program folder (settings::programFolder), one line per error, appended.
QString hataKayitDosyasi();

// One line of the log: the time in the system's short format, " : ", the
// active window, " : ", " : ", the error's class, " : ", the message. A message
// of several lines is joined with blanks so that every error stays one line.
QString hataSatiri(const QDateTime& zaman, const QString& aktifPencere, const QString& sinifAdi,
                   const QString& mesaj);

// Appends the line (UTF-8) to the file, creating it when missing. False, with
// the reason in `neden`, when the file cannot be opened or written.
bool hataSatiriEkle(const QString& dosya, const QString& satir, QString* neden = nullptr);
