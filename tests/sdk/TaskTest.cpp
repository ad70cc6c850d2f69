#include <gtest/gtest.h>

#include <memory>

#include "platform/sdk/Task.h"

namespace {

// A task the SDK never finishes (the game quit first) must not keep itself and its continuation
// alive.
TEST(TaskTest, AnUnfinishedTaskIsFreedWithItsLastHandle) {
  auto sentinel = std::make_shared<int>(0);
  {
    platform::sdk::TaskSource<void> source;
    platform::sdk::Task<void> task = source.task();
    task.ContinueWithOnMainThread([sentinel](const platform::sdk::Task<void>&) { ++*sentinel; });
    EXPECT_EQ(sentinel.use_count(), 2);
  }
  EXPECT_EQ(sentinel.use_count(), 1);
}

}  // namespace
