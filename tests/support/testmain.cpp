#include "tests/support/testregistry.h"

#include <QApplication>
#include <QTest>
#include <map>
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

static std::map<QString, std::function<int(const QStringList&)>>& workers() {
    static std::map<QString, std::function<int(const QStringList&)>> list;
    return list;
}

int addWorker(const char* name, std::function<int(const QStringList& args)> run) {
    workers()[QString::fromLatin1(name)] = std::move(run);
    return int(workers().size());
}

} // namespace testreg

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--isci") == 0) {
        const QStringList args = app.arguments().mid(3);
        const auto it = testreg::workers().find(QString::fromLocal8Bit(argv[2]));
        return it == testreg::workers().end() ? 2 : it->second(args);
    }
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
