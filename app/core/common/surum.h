#pragma once

#include <QString>

// The file's version as four numbers joined by points ("1.0.0.1"), or an empty
// text when the file carries no version information. The program's own file
// answers the version it was built with; on Windows every other file answers
// its version resource, elsewhere other files have none.
QString DosyaSurumu(const QString& fileName);

// The version this program was built with.
QString ProgramSurumu();
