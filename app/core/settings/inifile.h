#pragma once

#include "app/core/settings/inidocument.h"

#include <QString>

namespace settings {

// One ini file on disk. A missing file reads as an empty one; a file that
// exists but cannot be read, or is not an ini file, is a failure with a reason.
struct IniLoad {
    std::optional<IniDocument> document;
    QString error;
    bool ok() const { return document.has_value(); }
};
IniLoad loadIniFile(const QString& path);

// Writes one value into the file at `path`, keeping everything else in it.
// False when the file cannot be read or written, or is not an ini file (it
// is then left as it was). Read, change and write happen under a lock file
// beside the ini (iniLockPath), so writers in other processes take turns; the
// file is replaced whole, never left half-written.
bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value);
QString iniLockPath(const QString& path);

} // namespace settings

// Reads a text from the ini file `dosya` in the program folder; a missing file
// or key answers `varsayilan`. When the file cannot be read or is not an ini
// file, shows "Ini dosyadan okunamadı" and answers an empty text.
QString IniOku(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& varsayilan);

// Writes a text into the ini file `dosya` in the program folder; true on
// success, false on any error (no message).
bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger);
