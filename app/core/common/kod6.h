#pragma once

#include <QString>

// The 6-bit text code that keeps passwords out of plain sight in the settings
// file and on the server. It is a base64-like code without padding, over an
// alphabet of the installation's own order. This alphabet is an
// installation-wide constant: every text already written with it (settings
// files, stored passwords) depends on it, so it must never change.
//
//   tF0iHbkNJ8jqnaXzUQD-vm_MLxEAVpBOuWoIG17yTef9hrSw2ZlcC4Kd6Ysg5RP3
//
// The code is meant for texts of single-byte (Latin-1) characters: each
// character contributes its code as one byte. A character beyond U+00FF has
// no such byte and is written as '?'.
inline constexpr char kKod6Alfabe[] = "tF0iHbkNJ8jqnaXzUQD-vm_MLxEAVpBOuWoIG17yTef9hrSw2ZlcC4Kd6Ysg5RP3";

QString Kodla6(const QString& text);

// Reads a text written by Kodla6. Stops at the first character outside the
// alphabet, so anything after it (a trailing "=", for example) is ignored.
QString Coz6(const QString& text);
