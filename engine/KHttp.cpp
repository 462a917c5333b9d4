#include "engine/KHttp.h"

#include <cstring>
#include <new>

#include "platform/Internet.h"

namespace {

constexpr const char* kAgent = "Vexa/1.0";
constexpr uint32_t kUrlBufferSize = 520;
constexpr uint32_t kFirstCapacity = 16384;
constexpr uint32_t kReadPiece = 256;

}  // namespace

KHttp::KHttp() : internetHandle(nullptr), urlHandle(nullptr), reply(nullptr), replyLength(0) {}

KHttp::~KHttp() {
  CloseHandles();
  FreeBuffer();
}

void KHttp::CloseHandles() {
  if (urlHandle) {
    platform::CloseHandle(urlHandle);
    urlHandle = nullptr;
  }
  if (internetHandle) {
    platform::CloseHandle(internetHandle);
    internetHandle = nullptr;
  }
}

void KHttp::FreeBuffer() {
  delete[] reply;
  reply = nullptr;
  replyLength = 0;
}

char* KHttp::GetUrl(const char* url, uint8_t flag) {
  if (platform::AttemptConnect() != 0) return nullptr;
  if (!platform::IsConnected(url)) return nullptr;
  return Fetch(url, flag);
}

char* KHttp::Fetch(const char* url, uint8_t flag) {
  CloseHandles();
  FreeBuffer();

  internetHandle = platform::OpenSession(kAgent, flag == 1 ? 1 : 4);
  if (!internetHandle) return nullptr;

  char canonical[kUrlBufferSize] = {};
  const char* target = url;
  if (platform::CanonicalizeUrl(url, canonical, kUrlBufferSize - 1)) {
    target = canonical;
  } else if (std::strlen(url) >= kUrlBufferSize) {
    return nullptr;  // too long to have been meant whole; never send a part of it
  }
  urlHandle = platform::OpenUrl(internetHandle, target);
  if (!urlHandle) return nullptr;

  uint32_t capacity = kFirstCapacity;
  char* buffer = new (std::nothrow) char[capacity]();
  uint32_t count = 0;
  while (buffer) {
    uint32_t got = 0;
    if (!platform::ReadUrl(urlHandle, buffer + count, kReadPiece, &got) || got == 0) break;
    count += got;
    if (count + kReadPiece >= capacity) {
      char* grown = capacity <= UINT32_MAX / 2 ? new (std::nothrow) char[capacity * 2]() : nullptr;
      if (grown) std::memcpy(grown, buffer, count);
      delete[] buffer;
      buffer = grown;
      capacity *= 2;
    }
  }
  CloseHandles();
  if (!buffer) return nullptr;

  reply = buffer;
  replyLength = count;
  reply[count] = 0;
  return reply;
}
