#pragma once

#include <QString>

namespace settings {

// The folder beside the program file, where "Ayarlar.ini" and the other local
// files live. Defaults to the program's own folder; tests point it at a
// temporary folder. An empty text restores the default.
QString programFolder();
void setProgramFolder(const QString& folder);

// `fileName` inside the program folder; an absolute path stays as it is.
QString programFile(const QString& fileName);

} // namespace settings
