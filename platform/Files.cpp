#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex overrideMutex;
std::string executableOverride;

std::string ReadExecutableLink() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

std::string ProgramFolder() {
  std::string exe = ExecutablePath();
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// The entry of `folder` whose name equals `name` without regard to case; an exact match wins.
std::string MatchEntry(const std::string& folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return name;
  if (access((folder + "/" + name).c_str(), F_OK) == 0) return name;
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string ExecutablePath() {
  {
    std::lock_guard lock(overrideMutex);
    if (!executableOverride.empty()) return executableOverride;
  }
  static const std::string real = ReadExecutableLink();
  return real;
}

void SetExecutablePathForTesting(const std::string& path) {
  std::lock_guard lock(overrideMutex);
  executableOverride = path;
}

std::string ResolvePath(const char* path) {
  std::string linuxPath(path ? path : "");
  for (char& c : linuxPath)
    if (c == '\\') c = '/';

  // The folder itself may come back lower-cased too (the picture loader lower-cases whole paths).
  const std::string folder = ProgramFolder();
  if (folder.empty() || linuxPath.size() < folder.size() ||
      strncasecmp(linuxPath.c_str(), folder.c_str(), folder.size()) != 0 ||
      (linuxPath.size() > folder.size() && linuxPath[folder.size()] != '/'))
    return linuxPath;

  // Below the program folder: walk the components, matching each without regard to case.
  std::string resolved = folder;
  size_t pos = folder.size();
  while (pos < linuxPath.size()) {
    size_t start = pos + 1;
    size_t end = linuxPath.find('/', start);
    if (end == std::string::npos) end = linuxPath.size();
    resolved += '/';
    resolved += MatchEntry(resolved.substr(0, resolved.size() - 1), linuxPath.substr(start, end - start));
    pos = end;
  }
  return resolved;
}

FILE* OpenFile(const char* path, const char* mode) {
  return std::fopen(ResolvePath(path).c_str(), mode);
}

bool ReplaceFileContents(const char* path, const void* data, size_t size) {
  const std::string target = ResolvePath(path);
  std::string temp = target + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file private; settings are as readable as any file the user writes.
  const mode_t mask = umask(0);
  umask(mask);
  const bool written = done == size && fchmod(fd, 0666 & ~mask) == 0 && fsync(fd) == 0;
  if (close(fd) != 0 || !written || std::rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
