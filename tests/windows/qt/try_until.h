#pragma once
// Waits, letting events run, until a condition holds, then checks it as QVERIFY or QCOMPARE
// does, so that a failure shows the values. Qt's QTRY_ macros do the same, but Qt 6.8's narrow
// their std::chrono timeout to int inside the expansion, in our files, where -Wconversion
// reports it; QTest::qWaitFor waits as long (5 s) in Qt 6.4 and in Qt 6.8.

#include <QTest>

#define TRY_VERIFY(condition)                                                                      \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(condition); }));          \
        QVERIFY(condition);                                                                        \
    } while (false)

#define TRY_COMPARE(actual, expected)                                                              \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
