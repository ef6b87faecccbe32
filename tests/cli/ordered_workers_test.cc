#include "cli/ordered_workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quillet {
namespace {

// Items that take the threads unequal times come back in the order they went in.
TEST(OrderedWorkersTest, GivesItemsBackInTheirOrder) {
  OrderedWorkers<int> workers(3, [](int& item) {
    std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 200));
    item = item * 2 + 1;
  });
  int next = 0;
  for (int added = 0; added < 500; ++added) {
    workers.Add(added);
    if (workers.InFlight() >= 8) {
      EXPECT_EQ(workers.TakeOldest(), 2 * next++ + 1);
    }
  }
  while (workers.InFlight() > 0) EXPECT_EQ(workers.TakeOldest(), 2 * next++ + 1);
  EXPECT_EQ(next, 500);
  EXPECT_FALSE(workers.OldestDone());
}

// A run that stops early (a closed output) leaves items behind: the threads end all the same.
TEST(OrderedWorkersTest, EndsWithItemsLeftBehind) {
  OrderedWorkers<int> workers(
      2, [](int&) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  for (int i = 0; i < 100; ++i) workers.Add(i);
}

}  // namespace
}  // namespace quillet
