#pragma once

#include <QString>

namespace settings {

// What an installation sets up for the client: the program key and the
// enciphered connection values and credentials. The set-up tool writes them;
// the program only reads them (TProperties).
struct Installation {
    QString programKey;
    QString host;      // empty: the embedded order database
    QString hostLocal; // address on the local network; empty leaves it out
    int port = 1433;
    QString userName;
    QString password;
    QString database;
    QString mailPassword; // empty leaves it out
    QString caFile;       // CAs for the server's certificate; empty leaves it out
};

// Writes the program key into the registry (HKLM\SOFTWARE\ZKT\ParcaSiparis)
// and the values, enciphered under it, into Ayarlar.ini in the program
// folder; the file's other content stays. False when something could not be
// written. Throws SettingsError for an empty program key.
bool writeInstallation(const Installation& values);

} // namespace settings
