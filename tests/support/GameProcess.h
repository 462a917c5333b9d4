// The real game run as a player runs it: its program folder copied to a fresh folder, the
// executable started on the test's X server, and driven with xdotool. Screens are read back
// with xwd.
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class GameProcess {
 public:
  struct Color {
    int r, g, b;
  };

  GameProcess() {
    char base[] = "/tmp/tavolin-game-XXXXXX";
    root = mkdtemp(base);
    folder = root / "Quiz Games" / "Tavolin";
    std::filesystem::create_directories(folder.parent_path());
    std::filesystem::copy(TAVOLIN_PROGRAM_DIR, folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "prefs");
  }

  ~GameProcess() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  const std::filesystem::path& Folder() const { return folder; }

  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool Start() {
    const std::string program = (folder / "tavolin").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
  }

  // Waits for a visible window of the game of the given client size; its id, or empty.
  std::string WaitForWindow(int width, int height, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end && Running()) {
      for (const std::string& id : Lines("xdotool search --onlyvisible --name Tavolin 2>/dev/null")) {
        int w = 0, h = 0;
        for (const std::string& line : Lines("xdotool getwindowgeometry " + id + " 2>/dev/null"))
          std::sscanf(line.c_str(), "  Geometry: %dx%d", &w, &h);
        if (w == width && h == height) return windowId = id;
      }
      Sleep(100);
    }
    return {};
  }

  void MoveTo(int x, int y) const {
    Run("xdotool mousemove --window " + windowId + " " + std::to_string(x) + " " + std::to_string(y));
    Sleep(60);
  }

  // A press held long enough for the game's once-a-frame polling to see it.
  void Click(int x, int y) const {
    MoveTo(x, y);
    Run("xdotool mousedown 1");
    Sleep(80);
    Run("xdotool mouseup 1");
    Sleep(80);
  }

  void Key(const std::string& name) const {
    Run("xdotool keydown " + name);
    Sleep(80);
    Run("xdotool keyup " + name);
    Sleep(80);
  }

  bool Running() {
    if (pid <= 0) return false;
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0) return true;
    exitStatus = status;
    pid = 0;
    return false;
  }

  // Waits for the game to end; its exit code, or -1 when it did not end in time or crashed.
  int WaitForExit(int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (Running() && std::chrono::steady_clock::now() < end) Sleep(50);
    if (Running()) return -1;
    return WIFEXITED(exitStatus) ? WEXITSTATUS(exitStatus) : -1;
  }

  // The window's pixels as the X server holds them; empty when they cannot be read.
  std::vector<Color> Capture(int& width, int& height) const {
    width = height = 0;
    FILE* pipe = popen(("xwd -silent -id " + windowId).c_str(), "r");
    if (!pipe) return {};
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) data.insert(data.end(), chunk, chunk + n);
    pclose(pipe);
    auto field = [&](int i) {
      const uint8_t* p = data.data() + 4 * i;
      return static_cast<uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    };
    if (data.size() < 100) return {};
    const uint32_t headerSize = field(0), w = field(4), h = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colors = field(19);
    const size_t start = headerSize + 12 * size_t{colors};
    if (bitsPerPixel != 32 || data.size() < start + size_t{bytesPerLine} * h) return {};
    std::vector<Color> pixels;
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        const uint8_t* p = data.data() + start + y * bytesPerLine + 4 * x;
        pixels.push_back(byteOrder == 0 ? Color{p[2], p[1], p[0]} : Color{p[1], p[2], p[3]});
      }
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return pixels;
  }

  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

 private:
  static void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  }

  static std::vector<std::string> Lines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
      std::string text = line;
      if (!text.empty() && text.back() == '\n') text.pop_back();
      lines.push_back(text);
    }
    pclose(pipe);
    return lines;
  }

  std::filesystem::path root;
  std::filesystem::path folder;
  pid_t pid = 0;
  int exitStatus = 0;
  std::string windowId;
};
