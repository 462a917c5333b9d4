#include "platform/Thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <new>
#include <system_error>

namespace platform {
namespace {

std::atomic<uint32_t> lastId{0};

}  // namespace

Thread* Thread::Start(Procedure procedure, void* argument) {
  Thread* self = new (std::nothrow) Thread;
  if (!self) return nullptr;
  self->id = ++lastId;
  try {
    self->thread = std::thread([self, procedure, argument] {
      self->systemId = static_cast<int>(gettid());
      self->systemId.notify_all();
      procedure(argument);
    });
  } catch (const std::system_error&) {
    delete self;
    return nullptr;
  }
  return self;
}

bool Thread::RaisePriorityAboveNormal() {
  systemId.wait(0);
  const int tid = systemId.load();
  // Linux threads are scheduled by their nice value; one step below normal is above normal.
  return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), -1) == 0;
}

void Thread::Join() {
  if (thread.joinable()) thread.join();
}

void YieldThread() { std::this_thread::yield(); }

}  // namespace platform
