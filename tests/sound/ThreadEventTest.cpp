// The events and threads that a music stream's refill thread is made of.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/Event.h"
#include "platform/Thread.h"

namespace {

TEST(EventTest, ASignalWakesOneWaitAndIsThenReset) {
  platform::Event event;
  EXPECT_FALSE(event.Wait(0)) << "starts unsignalled";
  EXPECT_FALSE(event.Wait(20)) << "a timed wait ends without a signal";
  event.Set();
  event.Set();
  EXPECT_TRUE(event.Wait(0)) << "a signal set before the wait is kept";
  EXPECT_FALSE(event.Wait(0)) << "two signals before one wait are one";
}

TEST(EventTest, ASignalFromAnotherThreadEndsAWait) {
  struct Waiter {
    platform::Event event;
    std::atomic<bool> woken{false};
  } waiter;
  platform::Thread* thread = platform::Thread::Start(
      [](void* argument) {
        auto* w = static_cast<Waiter*>(argument);
        w->woken = w->event.Wait(10000);
      },
      &waiter);
  ASSERT_NE(thread, nullptr);
  waiter.event.Set();
  thread->Join();
  delete thread;
  EXPECT_TRUE(waiter.woken);
}

struct Counter {
  std::atomic<int> runs{0};
  std::atomic<bool> release{false};
};

TEST(ThreadTest, ThreadsRunTheirProcedureAndAreJoined) {
  Counter counter;
  auto procedure = [](void* argument) {
    auto* c = static_cast<Counter*>(argument);
    while (!c->release) platform::YieldThread();
    ++c->runs;
  };
  platform::Thread* first = platform::Thread::Start(procedure, &counter);
  platform::Thread* second = platform::Thread::Start(procedure, &counter);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->Id(), second->Id());
  EXPECT_NE(first->Id(), 0u);
  // Allowed or refused by the system; either way the thread goes on.
  first->RaisePriorityAboveNormal();
  counter.release = true;
  first->Join();
  second->Join();
  first->Join();  // joining an ended thread again returns at once
  EXPECT_EQ(counter.runs, 2);
  delete first;
  delete second;
}

}  // namespace
