#pragma once
// Where the roster's pictures stand in a strip 251 pixels wide, for each
// slider position: the left edges of the shown characters, in order.

#include <QList>
#include <QtTest>

inline void AddRosterRows() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QList<int>>("lefts");
  QTest::newRow("Vela alone") << 0 << QList<int>{113};
  QTest::newRow("two") << 1 << QList<int>{81, 145};
  QTest::newRow("three") << 2 << QList<int>{48, 113, 178};
  QTest::newRow("all four") << 3 << QList<int>{16, 81, 145, 210};
}
