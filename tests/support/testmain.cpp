/*
 * Collects test classes and helper functions registered by the PS_TEST macros during static
 * initialisation, then chooses between two modes in main(). With "--child <name>" it runs a single
 * helper under the matching application type and exits with its result; otherwise it runs every
 * registered test class in registration order, optionally filtered by PS_TEST_CLASS. The exit code
 * is 0 only when no class reports a failure.
 */
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <memory>
#include <vector>

namespace testreg {

struct Entry {
    const char* name;
    std::function<QObject*()> make;
};

// A function-local static, so registrations made from other files' static initialisers always find
// the list already constructed.
static std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

// Returns the new count only so the macro has a value to initialise its static with.
int add(const char* name, std::function<QObject*()> make) {
    entries().push_back({name, std::move(make)});
    return int(entries().size());
}

struct ChildEntry {
    Child run;
    bool gui = false;
};

static QMap<QString, ChildEntry>& children() {
    static QMap<QString, ChildEntry> map;
    return map;
}

int addChild(const char* name, Child run, bool gui) {
    children().insert(QString::fromLatin1(name), {std::move(run), gui});
    return int(children().size());
}

QStringList childArguments(const QString& name, const QStringList& arguments) {
    return QStringList{QStringLiteral("--child"), name} + arguments;
}

} // namespace testreg

int main(int argc, char** argv) {
    // Keeps any platform the caller chose and falls back to offscreen, so tests run without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        // QMap::value gives a default entry with an empty function for an unknown name, which
        // answers 127.
        const testreg::ChildEntry child = testreg::children().value(QString::fromLocal8Bit(argv[2]));
        if (!child.run)
            return 127;
        // A child that draws windows gets a GUI application; the others run
        // without platform plugins.
        std::unique_ptr<QCoreApplication> app(child.gui ? new QApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
        app->setApplicationName(QStringLiteral("ParcaSiparisTest"));
        // mid(3) drops the program name, "--child" and the helper name, leaving only the helper's
        // own arguments.
        return child.run(app->arguments().mid(3));
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ParcaSiparisTest"));
    const QString only = qEnvironmentVariable("PS_TEST_CLASS");
    int failures = 0;
    for (const auto& e : testreg::entries()) {
        if (!only.isEmpty() && only != QLatin1String(e.name))
            continue;
        std::unique_ptr<QObject> test(e.make());
        // qExec returns the number of failed test functions, so failures counts failures across
        // all classes.
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
