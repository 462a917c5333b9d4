// An auto-reset event: Set wakes one waiter, and a successful wait resets it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  // Waits at most `ms` milliseconds; true when the event was signalled (it is then reset).
  bool Wait(uint32_t ms);

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool signalled = false;
};

}  // namespace platform
