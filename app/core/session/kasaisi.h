#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

// The answer of one credential-store job.
struct KasaCevabi {
    bool bitti = false;     // the job answered within the wait
    bool basarili = false;  // ...without an error
    QString metin;          // the password a read found
};

// Starts a credential-store job (QtKeychain's, or any object with the same
// finished(Is*) signal, start() and setAutoDelete()) and waits for its answer
// at most `beklemeMs`. The login needs the answer at once, but a store may
// keep a job open much longer (a keyring prompt left open): the job lives on
// the heap, deletes itself once it has finished, and an answer after the
// wait is dropped. `oku` takes the answer from the finished job.
template <typename Is>
KasaCevabi kasaIsiniCalistir(Is* is, int beklemeMs, std::function<void(Is*, KasaCevabi&)> oku) {
    auto cevap = std::make_shared<KasaCevabi>();
    QObject::connect(is, &Is::finished, is, [cevap, oku](Is* biten) {
        cevap->bitti = true;
        oku(biten, *cevap);
    });
    QEventLoop bekle;
    QObject::connect(is, &Is::finished, &bekle, &QEventLoop::quit);
    QTimer::singleShot(beklemeMs, &bekle, &QEventLoop::quit);
    is->setAutoDelete(true);
    is->start();
    if (!cevap->bitti)
        bekle.exec();
    return *cevap;
}
