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

static std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

int add(const char* name, std::function<QObject*()> make) {
    entries().push_back({name, std::move(make)});
    return int(entries().size());
}

static QMap<QString, Child>& children() {
    static QMap<QString, Child> map;
    return map;
}

int addChild(const char* name, Child run) {
    children().insert(QString::fromLatin1(name), std::move(run));
    return int(children().size());
}

QStringList childArguments(const QString& name, const QStringList& arguments) {
    return QStringList{QStringLiteral("--child"), name} + arguments;
}

} // namespace testreg

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("ParcaSiparisTest"));
        const QStringList args = app.arguments();
        const auto run = testreg::children().value(args.at(2));
        return run ? run(args.mid(3)) : 127;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ParcaSiparisTest"));
    const QString only = qEnvironmentVariable("PS_TEST_CLASS");
    int failures = 0;
    for (const auto& e : testreg::entries()) {
        if (!only.isEmpty() && only != QLatin1String(e.name))
            continue;
        std::unique_ptr<QObject> test(e.make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
