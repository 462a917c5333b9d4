// The game program as a player starts it, timed on a private X server of 1920 by 1080: how long
// until the launcher shows, how long from its start button until the title screen shows, what
// one title frame and one photo-puzzle question frame cost the processor (the title also on
// the full screen, where each flip scales the 800 by 600 picture onto the display), and how
// much memory the title and a round take at most. Prints medians of several runs; run by hand
// (`game_benchmark [runs] [game executable]`, 7 runs of the built game by default; another
// build's executable runs in the same copy of the program folder).
//
// Beside the game, and interleaved with its runs, the reference program (ReferenceProgram.cpp,
// the least SDL2 + OpenGL program that does the same drawing) is timed the same way, so that a
// loaded machine weighs on both alike; the ratio of the two medians is printed with them: its
// start-up showing the launcher's picture in a 400 by 300 window, and after each batch of the
// game's title and puzzle frames one run of its own title and zoom-puzzle frames (the same
// pictures, as many blits, the same pacing): from its start to its title's first frame, the
// frames' costs and its peak resident set with each screen shown.
//
// The start-up figures and the run's peak memory come from the real program (the built program
// folder copied to a temporary folder, with its own content and a "prefs" asking for windowed
// play):
// - start to the launcher's first frame: from fork() until a pixel of the launcher's picture
//   is on screen, read back from the X server every millisecond or so;
// - start button to the title's first frame: from the moment the button's release was sent
//   (the launcher acts on the release) until a pixel of the title's background is on screen;
//   this includes the settings write, the launcher's teardown, the 100 ms pause between the
//   windows, the game window's creation and the title's pictures being loaded;
// - peak memory: the largest resident set of the whole run (getrusage of the ended program,
//   after the title screen has run for a second).
//
// The frame's CPU time cannot be read from the running program, as its flip busy-waits until
// 14 ms have passed since the last one, which takes a whole processor whatever the frame
// costs. So the title screen is run here, in this process, through the same game library as
// the program: the same start-up of the game window, then frames made exactly as the game loop
// makes them (DrawGameFrame, KWindow::Flip), with a 15 ms sleep before each flip. The flip
// then finds more than 14 ms gone and does not wait, and the sleep costs no processor time.
// Windowed, a one-player game then goes on to its fifth question, a photo puzzle, shown as the
// zoom (the costliest of the three), and is timed the same way. The CPU
// time of the process (user + system, all threads: the software rasteriser's and the sound
// engine's included) over a batch of frames, divided by the frames, is the figure; beside it
// the CPU time of the game's own thread alone (its code and the graphics driver's side of its
// calls) and the wall time of each frame without the sleep. The X server's own work of putting
// the frame on screen is not counted. The peak memory of the title and of the round is this
// process's largest resident set (reset as the game window is made) after each screen's frames.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/CpuTime.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KText.h"
#include "engine/KWindow.h"
#include "game/Assets.h"
#include "game/Prefs.h"
#include "game/Program.h"
#include "game/Questions.h"
#include "game/Round.h"
#include "game/Screens.h"
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "support/FakeInput.h"
#include "support/GameDisplay.h"
#include "support/GameProcess.h"
#include "support/PrefsRecord.h"
#include "support/XServer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerBatch = 300;
// The title is entered anew this often, so that its credits stay on their first step (they move
// on after 5 s of frames) and each batch draws the same.
constexpr int kTitleFramesPerEntry = 100;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Print(const char* what, const std::vector<double>& values, const char* unit) {
  if (values.empty()) {
    std::printf("%-52s no successful run\n", what);
    return;
  }
  std::printf("%-52s median %8.2f %s   (min %.2f, max %.2f, %zu runs)\n", what, Median(values),
              unit, *std::min_element(values.begin(), values.end()),
              *std::max_element(values.begin(), values.end()), values.size());
}

// Bright enough to be the picture, not the black the window starts with.
bool Lit(const Rgb& c) { return c.r + c.g + c.b > 150; }

// Waits until the pixel at (x, y) of the driven window is lit; the moment it was first seen.
bool WaitUntilLit(GameDisplay& display, GameProcess& game, int x, int y, Clock::time_point& seen) {
  const auto end = Clock::now() + std::chrono::seconds(30);
  Rgb colour{};
  while (Clock::now() < end && game.Running()) {
    if (display.PixelAt(x, y, colour) && Lit(colour)) {
      seen = Clock::now();
      return true;
    }
    usleep(500);
  }
  return false;
}

struct ProgramRun {
  double launcherMs = -1, titleMs = -1, peakMegabytes = -1;
};

// One run of the reference program: from fork() until its picture is on screen.
double RunReference() {
  GameProcess folder;  // the launcher's picture from its copy of the program folder
  GameDisplay display;
  if (!display.Connected() ||
      !folder.Start(TAVOLIN_REFERENCE_PROGRAM, (folder.Folder() / "gfx" / "launcher.png").string()))
    return -1;
  const auto alive = [&folder] { return folder.Running(); };
  Clock::time_point seen;
  if (!display.WaitForWindow(400, 300, alive, 0) || !WaitUntilLit(display, folder, 200, 20, seen))
    return -1;
  return Milliseconds(seen - folder.StartTime());
}

// One run of the real program: start, launcher, start button, title, Escape.
ProgramRun RunProgram(const std::string& executable) {
  ProgramRun run;
  GameProcess game;
  GameDisplay display;
  if (!display.Connected()) return run;
  game.WriteFile("prefs", PrefsRecord{.effectsVolume = 90, .musicVolume = 60, .windowMode = 1}
                              .Bytes());  // windowed, English
  // Another build's game runs in the same copied folder, so that it reads the same settings.
  std::error_code failed;
  if (!executable.empty())
    std::filesystem::copy_file(executable, game.Folder() / "tavolin",
                               std::filesystem::copy_options::overwrite_existing, failed);
  if (failed || !game.Start()) return run;
  const auto alive = [&game] { return game.Running(); };
  Clock::time_point seen;
  // Within the launcher's picture, clear of the pointer.
  if (!display.WaitForWindow(400, 300, alive, 0) || !WaitUntilLit(display, game, 200, 20, seen))
    return run;
  run.launcherMs = Milliseconds(seen - game.StartTime());

  display.WaitForFrames(5);
  display.MoveTo(199, 282);  // the start button
  display.Press();
  GameDisplay::Sleep(80);
  display.Release();
  const Clock::time_point released = Clock::now();
  // Within the title's background, clear of the emblem, the buttons and the pointer.
  if (!display.WaitForWindow(800, 600, alive, 0) || !WaitUntilLit(display, game, 400, 100, seen))
    return run;
  run.titleMs = Milliseconds(seen - released);

  GameDisplay::Sleep(1000);
  display.Key("Escape");
  if (game.WaitForExit(10000) == 0) run.peakMegabytes = double(game.PeakKilobytes()) / 1024.0;
  return run;
}

struct FrameCosts {
  std::vector<double> cpuMs, mainCpuMs, wallMs;
};

// What the reference program's screens cost and the peak resident set with each screen shown.
struct ReferenceCosts {
  std::vector<double> titleMs;  // from fork() until its title's background is on screen
  FrameCosts title, puzzle;
  std::vector<double> titleMegabytes, roundMegabytes;
};

// One run of the reference program's title and zoom-puzzle frames; false when it failed.
bool RunReferenceScreens(ReferenceCosts& costs) {
  GameProcess folder;  // the game's pictures from its copy of the program folder
  GameDisplay display;
  if (!display.Connected() || !folder.Start(TAVOLIN_REFERENCE_PROGRAM, folder.Folder().string()))
    return false;
  const auto alive = [&folder] { return folder.Running(); };
  Clock::time_point seen;
  // Where the game's title is looked for.
  if (display.WaitForWindow(800, 600, alive, 0) && WaitUntilLit(display, folder, 400, 100, seen))
    costs.titleMs.push_back(Milliseconds(seen - folder.StartTime()));
  if (folder.WaitForExit(120000) != 0) return false;
  std::istringstream log(folder.Log());
  int lines = 0;
  for (std::string name; log >> name;) {
    double cpu = 0, mainCpu = 0, wall = 0, kilobytes = 0;
    if (!(log >> cpu >> mainCpu >> wall >> kilobytes)) return false;
    const bool title = name == "title";
    if (!title && name != "puzzle") return false;
    FrameCosts& frames = title ? costs.title : costs.puzzle;
    frames.cpuMs.push_back(cpu), frames.mainCpuMs.push_back(mainCpu), frames.wallMs.push_back(wall);
    (title ? costs.titleMegabytes : costs.roundMegabytes).push_back(kilobytes / 1024.0);
    ++lines;
  }
  return lines == 2;
}

// This process's peak resident set since the last ResetPeakMemory().
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return -1;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The game's screens in this process and, when `reference` is given, interleaved with each batch,
// one run of the reference program.
struct GameScreens {
  FrameCosts title, puzzle;
  std::vector<double> titleMegabytes, roundMegabytes;
  ReferenceCosts* reference = nullptr;
};

// One frame of the game loop with the sleep before its flip; its wall time without the sleep.
Clock::duration GameFrame() {
  const auto t0 = Clock::now();
  DrawGameFrame();
  const auto t1 = Clock::now();
  usleep(15000);
  const auto t2 = Clock::now();
  KWindow::Flip(false, true);
  return (t1 - t0) + (Clock::now() - t2);
}

// `batches` batches of frames; before each run of `framesPerPrepare` frames, `prepare`, which is
// not timed; after each batch, the reference's run.
template <typename Prepare>
void RunBatches(int batches, int framesPerPrepare, FrameCosts& costs, GameScreens& screens,
                Prepare prepare) {
  for (int b = 0; b < batches; ++b) {
    double cpu = 0, mainCpu = 0;
    Clock::duration work{};
    for (int done = 0; done < kFramesPerBatch; done += framesPerPrepare) {
      prepare();
      const double cpu0 = CpuMilliseconds(), mainCpu0 = ThreadCpuMilliseconds();
      for (int i = 0; i < framesPerPrepare; ++i) work += GameFrame();
      cpu += CpuMilliseconds() - cpu0;
      mainCpu += ThreadCpuMilliseconds() - mainCpu0;
    }
    costs.cpuMs.push_back(cpu / kFramesPerBatch);
    costs.mainCpuMs.push_back(mainCpu / kFramesPerBatch);
    costs.wallMs.push_back(Milliseconds(work) / kFramesPerBatch);
    if (!screens.reference) continue;
    if (!RunReferenceScreens(*screens.reference))
      std::fprintf(stderr, "the reference program's screens failed\n");
    // The reference's window took the keyboard focus, and the game pauses while it has none.
    GameDisplay().Focus("Tavolin benchmark");
  }
}

// Moves the pointer to (x, y) of the game's picture: in the window, or on the full screen of
// 1920 by 1080 that shows the 800 by 600 picture 1.8 times as large, 240 pixels from the left.
void PointAt(bool windowed, int x, int y) {
  int screenX = 0, screenY = 0;
  platform::GetCursorPos(&screenX, &screenY);
  if (windowed)
    FakeInput().MoveTo(screenX - KInput::GetMouseX() + x, screenY - KInput::GetMouseY() + y);
  else
    FakeInput().MoveTo(240 + x * 9 / 5, y * 9 / 5);
}

// The title screen in this process, as the program's game window shows it, windowed or on the
// full screen; per batch of frames, the CPU time and the wall time (without the sleep) of one
// frame. Windowed, then a one-player game's fifth question, a zoom puzzle, the same way; and
// the peak resident set of this process with each shown.
bool RunGameScreens(bool windowed, int batches, GameScreens& screens) {
  GameProcess folder;  // only its copy of the program folder
  folder.WriteFile(
      "prefs",
      PrefsRecord{.effectsVolume = 90, .musicVolume = 60, .windowMode = windowed ? 1 : 0}.Bytes());
  platform::SetExecutablePathForTesting((folder.Folder() / "tavolin").string());
  ResetPeakMemory();

  KMiscTools::InitAppFolder();
  LoadPrefs();
  KInput::HideCursor();
  LoadSounds();
  ResetRound();
  KGraphic::SetClearColor(0, 0, 0, 1);
  window = new KWindow;
  if (!window->CreateGameWindow(800, 600, 16, windowed, "Tavolin benchmark")) {
    delete window;
    return false;
  }
  gameState = kTitleScreen;
  EnterState();
  LoadPointers();
  KInput::HideCursor();
  font2 = MakeFont2();
  font1 = MakeFont1();

  // Over the Top Ten button, whose help takes two lines: the title's fullest frame.
  PointAt(windowed, 393, 304);
  for (int i = 0; i < 60; ++i) GameFrame();  // pictures in use, caches warm
  // Before the batches, whose new entries load the title's pictures again.
  screens.titleMegabytes.push_back(PeakMegabytes());
  RunBatches(batches, kTitleFramesPerEntry, screens.title, screens, [] { EnterState(); });

  if (windowed) {
    LoadQuestions();
    quiz.numPlayers = 1;
    quiz.curPlayer = 0;
    quiz.players[0] = Player{.skill = 0,
                             .score = 0,
                             .lives = 3,
                             .level = 0,
                             .questionNumber = 4,
                             .rightAnswers = 0,
                             .extraLivesAwarded = 0,
                             .name = "Bench"};
    SwitchScreen(kQuizScreen);
    GameFrame();          // puts the fifth question: a photo puzzle of any kind
    quiz.puzzleKind = 1;  // the zoom, the costliest
    for (int i = 0; i < 60; ++i) GameFrame();
    // The question's clock starts again with each batch, so that it never runs out.
    RunBatches(batches, kFramesPerBatch, screens.puzzle, screens,
               [] { quiz.roundClock = KMiscTools::GetMilliseconds(); });
    screens.roundMegabytes.push_back(PeakMegabytes());
  }

  ShutDownGame();
  return true;
}

void PrintRatio(const std::vector<double>& game, const std::vector<double>& reference,
                const char* unit = "ms") {
  Print("  the reference program", reference, unit);
  if (!game.empty() && !reference.empty())
    std::printf("%-52s %8.2f\n", "  ratio of the medians, game / reference",
                Median(game) / Median(reference));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  // The software rasteriser's threads, as the end-to-end tests give each game; a caller's
  // own setting wins.
  setenv("LP_NUM_THREADS", "2", 0);
  // A display larger than the picture, so that the full screen scales it.
  XServer server(true, "1920x1080x24");
  if (!server.Started()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  const std::string executable = argc > 2 ? argv[2] : "";
  std::vector<double> launcher, reference, title, memory;
  for (int i = 0; i < runs; ++i) {
    // In turn, each first every other time.
    if (i % 2 == 1)
      if (const double ms = RunReference(); ms >= 0) reference.push_back(ms);
    const ProgramRun run = RunProgram(executable);
    if (i % 2 == 0)
      if (const double ms = RunReference(); ms >= 0) reference.push_back(ms);
    if (run.launcherMs >= 0) launcher.push_back(run.launcherMs);
    if (run.titleMs >= 0) title.push_back(run.titleMs);
    if (run.peakMegabytes >= 0) memory.push_back(run.peakMegabytes);
  }
  ReferenceCosts referenceScreens;
  GameScreens windowed, full;
  windowed.reference = &referenceScreens;
  if (!RunGameScreens(true, runs, windowed) || !RunGameScreens(false, runs, full))
    std::fprintf(stderr, "the game window did not open\n");

  std::printf("%s, %d runs on a private Xvfb of 1920 by 1080, LP_NUM_THREADS=%s\n",
              executable.empty() ? TAVOLIN_PROGRAM_DIR "/tavolin" : executable.c_str(), runs,
              std::getenv("LP_NUM_THREADS"));
  Print("start to the launcher's first frame", launcher, "ms");
  PrintRatio(launcher, reference);
  Print("start button to the title screen's first frame", title, "ms");
  const ReferenceCosts& r = referenceScreens;
  Print("  the reference program, start to its title frame", r.titleMs, "ms");
  if (!title.empty() && !r.titleMs.empty())
    std::printf("%-52s %8.2f\n", "  ratio of the medians, game / reference",
                Median(title) / Median(r.titleMs));
  Print("title frame, CPU time without the flip's pacing", windowed.title.cpuMs, "ms");
  PrintRatio(windowed.title.cpuMs, r.title.cpuMs);
  Print("  of which the game's own thread", windowed.title.mainCpuMs, "ms");
  PrintRatio(windowed.title.mainCpuMs, r.title.mainCpuMs);
  Print("title frame, wall time without the flip's pacing", windowed.title.wallMs, "ms");
  PrintRatio(windowed.title.wallMs, r.title.wallMs);
  Print("zoom-puzzle question frame, CPU time", windowed.puzzle.cpuMs, "ms");
  PrintRatio(windowed.puzzle.cpuMs, r.puzzle.cpuMs);
  Print("  of which the game's own thread", windowed.puzzle.mainCpuMs, "ms");
  PrintRatio(windowed.puzzle.mainCpuMs, r.puzzle.mainCpuMs);
  Print("zoom-puzzle question frame, wall time", windowed.puzzle.wallMs, "ms");
  PrintRatio(windowed.puzzle.wallMs, r.puzzle.wallMs);
  Print("the title on the full screen, CPU time", full.title.cpuMs, "ms");
  Print("  of which the game's own thread", full.title.mainCpuMs, "ms");
  Print("  wall time", full.title.wallMs, "ms");
  std::printf("%-52s %8.2f ms CPU, %.2f ms wall\n",
              "the full screen's scaling pass, medians' difference",
              Median(full.title.cpuMs) - Median(windowed.title.cpuMs),
              Median(full.title.wallMs) - Median(windowed.title.wallMs));
  Print("peak memory (largest resident set of a run)", memory, "MiB");
  Print("peak memory with the title shown (in process)", windowed.titleMegabytes, "MiB");
  PrintRatio(windowed.titleMegabytes, r.titleMegabytes, "MiB");
  Print("peak memory in a round (in process)", windowed.roundMegabytes, "MiB");
  PrintRatio(windowed.roundMegabytes, r.roundMegabytes, "MiB");
  const bool framesRan = !windowed.title.cpuMs.empty() && !windowed.puzzle.cpuMs.empty() &&
                         !full.title.cpuMs.empty() && r.title.cpuMs.size() == size_t(2 * runs);
  return launcher.size() == size_t(runs) && reference.size() == size_t(runs) &&
                 title.size() == size_t(runs) && memory.size() == size_t(runs) && framesRan
             ? 0
             : 1;
}
