// Start-up timing of the client on the embedded demo database, as a timed
// run (one process per measurement; scripts/bench-startup.sh repeats it):
//   1. from process start to the login window on the screen;
//   2. from pressing "Giriş" to the ready main window (start-up sequence done).
// Prints both in milliseconds. The demo database is created beforehand, as on
// every start but the first.
#include "app/core/db/datamodule.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/tproperties.h"
#include "app/engines/enginefactory.h"
#include "app/ui/login/tfrmgirisekrani.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/programoturumu.h"
#include "orderdb/orderdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// Milliseconds since this process started, from the kernel's own record.
double msSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return (up - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("musteri");
    const QString dbPath = qEnvironmentVariable("PS_ORDERDB");
    if (dbPath.isEmpty()) {
        std::fprintf(stderr, "PS_ORDERDB must name the demo database file\n");
        return 2;
    }
    orderdb::OrderDatabase::prepare(dbPath);

    QTemporaryDir folder;
    const bool musteri = kind == QLatin1String("musteri");
    const QString code = musteri ? QStringLiteral("B1001") : kind == QLatin1String("plasiyer") ? QStringLiteral("P01")
                                                                                                 : QStringLiteral("D01");
    const QString password = musteri ? QStringLiteral("demo1")
                                     : kind == QLatin1String("plasiyer") ? QStringLiteral("plasiyer1") : QStringLiteral("destek1");
    QFile ini(folder.filePath(QStringLiteral("Ayarlar.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[Kurulum]\r\nGirisSekli=%1\r\nTerminalNo=1\r\nHesapKodu=%2\r\n").arg(musteri ? 1 : 0).arg(code).toLatin1());
    ini.close();
    settings::setProgramFolder(folder.path());

    const auto kurulum = ProgramOturumu::kurulumOku();
    TProperties props;
    TProgramUser user;
    SessionFlags flags;
    TDataListeModul dm(engines::makeEngineFactory());
    SheetFactory sheets;
    TfrmListeMain main(dm, user, flags, sheets);
    ProgramOturumu session(dm, props, user, flags, std::make_unique<BellekSifreKasasi>());
    session.setKurulum(*kurulum);
    session.installSteps(main);

    double toLogin = -1;
    QElapsedTimer sinceGiris;
    main.steps().login = [&] {
        // The login window of the session, driven as a user would: when it is
        // on the screen, type the password and press "Giriş".
        QTimer::singleShot(0, &app, [&] {
            auto* w = app.activeModalWidget();
            toLogin = msSinceProcessStart();
            w->findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(code);
            w->findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(password);
            sinceGiris.start();
            w->findChild<QPushButton*>(QStringLiteral("btnEvet"))->click();
        });
        return session.login(main);
    };
    main.steps().orderBalances = [&] {
        QTimer::singleShot(0, &app, [&] {
            std::printf("login_window_ms %.1f\nlogin_to_ready_ms %.1f\n", toLogin, sinceGiris.nsecsElapsed() / 1e6);
            flags.girisYapildi = false;  // leave without the exit question
            app.quit();
        });
    };
    main.show();
    return app.exec();
}
