#pragma once

#include <QByteArray>
#include <QString>

// The text in the Turkish Windows code page (Windows-1254), as a Turkish
// Windows installation converts it to its ANSI code page. Qt's converters do
// not know this code page, hence our own table. ASCII passes through; the
// Turkish letters and the other characters of the code page's upper half map
// to their bytes; every other character becomes '?'.
QByteArray toWindows1254(const QString& text);

// The reverse direction: each byte of the code page to its character. The
// bytes the code page leaves unassigned read as the C1 control of the same
// number, as Windows converts them, so every byte sequence decodes.
QString fromWindows1254(const QByteArray& bytes);
