#pragma once

class TfrmListeMain;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// What a feature of the main window works with: the window, the order
// database's connection, the logged-in user and the settings.
struct OturumBaglami {
    TfrmListeMain* main = nullptr;
    db::Database* dbSirket = nullptr;
    TProgramUser* user = nullptr;
    TProperties* props = nullptr;
};
