// A thread of its own procedure, with a raised scheduling priority where the system allows it.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

namespace platform {

class Thread {
 public:
  using Procedure = void (*)(void* argument);

  // Starts `procedure(argument)` at once; null when no thread can be had.
  static Thread* Start(Procedure procedure, void* argument);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // A thread must have been joined before it is deleted.
  ~Thread() = default;

  // Asks for a priority above normal; false when the system refuses it (an unprivileged
  // user may not raise a thread above the others).
  bool RaisePriorityAboveNormal();
  // Waits until the procedure has returned.
  void Join();
  // A number no other thread of this process had.
  uint32_t Id() const { return id; }

 private:
  Thread() = default;

  std::thread thread;
  uint32_t id = 0;
  std::atomic<int> systemId{0};
};

// Gives the rest of this thread's time slice to any other thread that is ready.
void YieldThread();

}  // namespace platform
