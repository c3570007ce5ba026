// Included ahead of every source of a bundled test program (see pc_add_tests): the folder's tests
// share one executable there, so a test's QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN
// registers the test under its source's name instead of defining main(). The test's body is what
// Qt's macro runs, unchanged: the same application object, the same source path for QFINDTESTDATA.
#pragma once

#include <QtTest/qtest.h>

namespace pc::testbundle {

using Entry = int (*)(int argc, char* argv[]);

// Called from static initialisation; the source's file name without its extension names the test.
bool Register(const char* sourceFile, Entry entry);

} // namespace pc::testbundle

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    static int pcBundledTest_##TestObject(int argc, char* argv[]) {                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool pcBundledTestRegistered_##TestObject =                                          \
        pc::testbundle::Register(__FILE__, &pcBundledTest_##TestObject);
