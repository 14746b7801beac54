#pragma once

#include <QColor>
#include <QtGlobal>

namespace settings {

// Colours in the settings are Windows colour values, 0x00BBGGRR, the form
// the server's colour columns hold too. A negative value names a system
// colour of the Windows palette, which has no fixed value here.
constexpr qint32 windowsRenk(quint8 red, quint8 green, quint8 blue) {
    return qint32(red) | (qint32(green) << 8) | (qint32(blue) << 16);
}

// An invalid QColor for a system colour, so a caller keeps its own.
inline QColor renkQColor(qint32 value) {
    if (value < 0)
        return QColor();
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace settings
