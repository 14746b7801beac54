#pragma once

#include <QByteArray>
#include <QString>

// The text in the Turkish Windows code page (Windows-1254), as a Turkish
// Windows installation converts it to its ANSI code page. Qt's converters do
// not know this code page, hence our own table. ASCII passes through; the
// Turkish letters and the other characters of the code page's upper half map
// to their bytes; every other character becomes '?'.
QByteArray toWindows1254(const QString& text);
