/*
 * While a QtEventPump exists, PumpEvents hands queued Qt events to Qt, but a second call right
 * after one that processed returns at once; once the pump is destroyed, PumpEvents goes back to
 * the hook that was installed before it.
 */
#include "gui/qt_event_pump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <QTimer>
#include "test_support.h"

namespace quillet {
namespace {

TEST(QtEventPumpTest, HandsPendingEventsToQtButNotOnEveryCall) {
  QtEventPump pump;
  int fired = 0;
  QTimer::singleShot(0, [&fired] { ++fired; });
  PumpEvents();  // the first call processes
  EXPECT_EQ(fired, 1);

  QTimer::singleShot(0, [&fired] { ++fired; });
  PumpEvents();  // right after the last processing: returns at once
  EXPECT_EQ(fired, 1);

  // Waiting 10 ms moves past the interval in which calls are skipped, so the next call runs the
  // queued timer.
  QThread::msleep(10);
  PumpEvents();
  EXPECT_EQ(fired, 2);
}

TEST(QtEventPumpTest, PutsBackTheHookItReplaced) {
  PumpEventsCounter pumps;
  {
    QtEventPump pump;
    PumpEvents();
    EXPECT_EQ(pumps.calls, 0);
  }
  PumpEvents();
  EXPECT_EQ(pumps.calls, 1);
}

}  // namespace
}  // namespace quillet
