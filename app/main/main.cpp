#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/engines/enginefactory.h"
#include "app/ui/dialogs/dialogmessenger.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationVersion(QStringLiteral(PS_VERSION_STRING));

    DialogMessenger messenger;
    setMessenger(&messenger);

    TDataListeModul dataModule(engines::makeEngineFactory());
    QMainWindow window;
    window.setObjectName(QStringLiteral("TfrmListeMain"));
    window.setWindowTitle(QStringLiteral("Parça Sipariş"));
    auto* status = new QLabel(&window);
    status->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(status);
    window.resize(1280, 800);
    try {
        dataModule.connectSirket(db::ConnectionParams{});
        db::Query q(dataModule.dbSirket, QStringLiteral("SELECT COUNT(*) AS ADET FROM dbo.TBLSTSABIT WITH(NOLOCK)"));
        q.open();
        status->setText(QStringLiteral("Sipariş veritabanı hazır: %1 ürün").arg(q.fieldByName(QStringLiteral("ADET")).asInteger()));
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyUyari);
    }
    window.show();
    return app.exec();
}
