#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// Several Qt Test classes in one executable: each test source registers its
// class with PS_TEST(Class); the shared main runs them all in order.
// PS_TEST_CLASS=<name> runs only that class.
namespace testreg {
int add(const char* name, std::function<QObject*()> make);

// Tests that need other processes start this same executable again as a
// helper: `<executable> --child <name> [arguments]` runs only the function
// registered under that name and exits with its answer (with a
// QCoreApplication, or a QApplication for PS_TEST_GUI_CHILD).
// childArguments() gives the arguments to start one with.
using Child = std::function<int(const QStringList& arguments)>;
int addChild(const char* name, Child run, bool gui = false);
QStringList childArguments(const QString& name, const QStringList& arguments = {});
} // namespace testreg

#define PS_TEST_CHILD(Name, Function) \
    static const int Name##_child_registration = ::testreg::addChild(#Name, Function);
#define PS_TEST_GUI_CHILD(Name, Function) \
    static const int Name##_child_registration = ::testreg::addChild(#Name, Function, true);

#define PS_TEST(Class) \
    static const int Class##_registration = ::testreg::add(#Class, [] { return new Class; });
