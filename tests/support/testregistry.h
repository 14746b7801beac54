#pragma once

#include <QObject>
#include <functional>

// Several Qt Test classes in one executable: each test source registers its
// class with PS_TEST(Class); the shared main runs them all in order.
// PS_TEST_CLASS=<name> runs only that class.
namespace testreg {
int add(const char* name, std::function<QObject*()> make);
}

#define PS_TEST(Class) \
    static const int Class##_registration = ::testreg::add(#Class, [] { return new Class; });
