#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/startup/singleinstance.h"
#include "app/engines/enginefactory.h"
#include "app/ui/dialogs/dialogmessenger.h"
#include "app/ui/mainwindow/tfrmlistemain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationVersion(QStringLiteral(PS_VERSION_STRING));

    DialogMessenger messenger;
    setMessenger(&messenger);

    SingleInstance instance(QCoreApplication::applicationFilePath());
    if (instance.IsRunning()) {
        UyariGoster(QStringLiteral("Program zaten çalışıyor"), uyDikkat);
        return 0;
    }

    TDataListeModul dataModule(engines::makeEngineFactory());
    TProgramUser user;
    SessionFlags flags;
    SheetFactory sheets;
    TfrmListeMain main(dataModule, user, flags, sheets);
    QObject::connect(&instance, &SingleInstance::activationRequested, &main, [&main] {
        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        main.raise();
        main.activateWindow();
    });

    main.steps().login = [&] {
        try {
            dataModule.connectSirket(db::ConnectionParams{});
            flags.girisYapildi = true;
        } catch (const db::DbError& e) {
            UyariGoster(QStringLiteral("Hata : ") + e.message(), uyUyari);
            flags.girisYapildi = false;
        }
        return flags.girisYapildi;
    };
    main.show();
    return app.exec();
}
