/*
 * Holds the installed Messenger in one file-local pointer, which setMessenger overwrites without
 * deleting. UyariGoster and OnayAl read the pointer on every call, so a messenger swapped in later
 * takes effect at once.
 */
#include "app/core/common/messages.h"

#include <QtDebug>

namespace {
Messenger* g_messenger = nullptr;
}

void setMessenger(Messenger* messenger) { g_messenger = messenger; }
Messenger* currentMessenger() { return g_messenger; }

void UyariGoster(const QString& mesaj, int tur) {
    if (g_messenger)
        g_messenger->showMessage(mesaj, tur);
    else
        qWarning().noquote() << "UyariGoster" << tur << mesaj;
}

bool OnayAl(const QString& soru) {
    if (g_messenger)
        return g_messenger->askYesNo(soru);
    qWarning().noquote() << "OnayAl (yanıtsız)" << soru;
    return false;
}
