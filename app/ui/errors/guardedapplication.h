#pragma once

#include <QApplication>

class HataYakalayici;

// The program's application object. main() must create this class, not a
// plain QApplication: Qt does not catch exceptions, so one thrown in an event
// handler (a button's slot, a timer, a paint) would unwind through the event
// loop and end the program. notify() catches every exception that escapes the
// delivery of an event and hands it to the error handler; the program goes on
// with the next event.
//
//     GuardedApplication app(argc, argv);
//     ...
//     HataYakalayici hataYakalayici(hataYakalayiciBaglami(&main, flags, pencere, reconnect));
//     app.setHataYakalayici(&hataYakalayici);
//
// Until a handler is set, caught errors only go to the debug log.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // The caller keeps ownership; the handler must outlive the event loop or
    // be unset (nullptr) before it goes.
    void setHataYakalayici(HataYakalayici* yakalayici) { m_yakalayici = yakalayici; }

    bool notify(QObject* alici, QEvent* olay) override;

private:
    HataYakalayici* m_yakalayici = nullptr;
};
