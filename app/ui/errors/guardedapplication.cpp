/*
 * Routes each event delivery through HataYakalayici::koru, which runs Qt's own notify and gets the
 * receiver's class name, or null for a null receiver, for the report.
 */
#include "app/ui/errors/guardedapplication.h"

#include "app/core/errors/hatayakalayici.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* alici, QEvent* olay) {
    const char* gonderen = alici ? alici->metaObject()->className() : nullptr;
    return HataYakalayici::koru(m_yakalayici, gonderen, [&] { return QApplication::notify(alici, olay); });
}
