#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// Several Qt Test classes in one executable: each test source registers its
// class with PS_TEST(Class); the shared main runs them all in order.
// PS_TEST_CLASS=<name> runs only that class.
namespace testreg {
int add(const char* name, std::function<QObject*()> make);
// A helper process a test starts from its own executable:
// "<test> --isci <name> <arguments...>" runs the worker instead of the tests
// and exits with its result.
int addWorker(const char* name, std::function<int(const QStringList& args)> run);
}

#define PS_TEST(Class) \
    static const int Class##_registration = ::testreg::add(#Class, [] { return new Class; });

#define PS_TEST_WORKER(name, fn) static const int name##_worker_registration = ::testreg::addWorker(#name, fn);
