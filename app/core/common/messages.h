#pragma once

#include <QString>

// Every message and yes/no question of the program goes through here. The
// program installs the dialog implementation at start; tests install a
// ScriptedMessenger that records messages and answers from a script.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual void showMessage(const QString& text, int kind) = 0;  // 0 success, 1 attention, 2 warning
    virtual bool askYesNo(const QString& question) = 0;            // true for "Evet"
};

// The process-wide messenger; the caller keeps ownership. Without one,
// messages go to the log and questions answer false.
void setMessenger(Messenger* messenger);
Messenger* currentMessenger();

enum UyariTuru { uyOlumlu = 0, uyDikkat = 1, uyUyari = 2 };

void UyariGoster(const QString& mesaj, int tur);
bool OnayAl(const QString& soru);
