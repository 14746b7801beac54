/*
 * Builds the error handler's context of callbacks that reach the program's windows. The main
 * window is held through QPointer in each callback, so one that runs after the window is gone
 * skips it rather than touching a deleted widget.
 */
#include "app/ui/errors/hatapenceresi.h"

#include "app/core/session/tprogramuser.h"
#include "app/ui/mainwindow/auxwindows.h"

#include <QApplication>
#include <QPointer>

HataYakalayici::Baglam hataYakalayiciBaglami(QWidget* anaPencere, SessionFlags& flags, TfrmHata::Baglam pencere,
                                             std::function<void()> baglantiKontrol) {
    QPointer<QWidget> ana(anaPencere);
    if (!pencere.programiBitir)
        pencere.programiBitir = [ana, &flags] {
            flags.girisYapildi = false;
            if (ana)
                ana->close();
        };

    HataYakalayici::Baglam b;
    b.bekleKapat = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<TfrmPreloader*>(w))
                w->hide();
    };
    b.aktifPencere = [] {
        const QWidget* w = QApplication::activeWindow();
        if (!w)
            return QString();
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    b.baglantiKontrol = std::move(baglantiKontrol);
    b.pencereGoster = [ana, pencere](const HataBilgisi& hata) {
        // Copied for each error, so each window gets the caption the main window has at that
        // moment while the captured pencere stays unchanged.
        TfrmHata::Baglam baglam = pencere;
        if (ana)
            baglam.baslik = ana->windowTitle();
        TfrmHata frmHata(hata, baglam, ana);
        QApplication::beep();
        frmHata.exec();
    };
    return b;
}
