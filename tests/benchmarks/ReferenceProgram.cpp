// What the game is measured against: the least SDL2 + OpenGL program that does what it does.
// - `reference_program picture`: shows one picture in a 400 by 300 window, as the launcher does;
//   runs until its window is closed or Escape is pressed.
// - `reference_program folder` (a program folder): an 800 by 600 window that draws the quads of a
//   title frame, then those of a zoom-puzzle question, with the game's pictures from the folder
//   and as many blits as the game's frames make (glyphs of a typical question's text included),
//   but none of the game's own work. Each frame sleeps 15 ms before its flip, as the benchmark's
//   game frames do, so that the flip never waits. For each screen, after 60 frames of warming
//   up, one line on the standard output:
//     `title|puzzle <CPU ms a frame> <main thread's CPU ms a frame> <wall ms a frame> <peak KiB>`
//   with the peak resident set so far (the title's pictures, then the round's loaded as well).
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/CpuTime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 300;

struct Picture {
  GLuint texture = 0;
  float w = 0, h = 0;
};

// Sampled as the game samples its pictures at the default texture quality: the nearest texel.
bool Load(const std::string& file, Picture& out, GLint filter = GL_NEAREST) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* picture =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!picture) return false;
  glGenTextures(1, &out.texture);
  glBindTexture(GL_TEXTURE_2D, out.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, picture->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture->pixels);
  out.w = float(picture->w), out.h = float(picture->h);
  SDL_FreeSurface(picture);
  return true;
}

void Free(Picture& p) {
  glDeleteTextures(1, &p.texture);
  p = Picture{};
}

// The source rectangle (sx1, sy1)-(sx2, sy2) of a picture drawn over (x1, y1)-(x2, y2).
void Quad(const Picture& p, float sx1, float sy1, float sx2, float sy2, float x1, float y1,
          float x2, float y2, bool blend, float alpha) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, p.texture);
  if (blend)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  glColor4f(1, 1, 1, alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(sx1 / p.w, sy1 / p.h), glVertex2f(x1, y1);
  glTexCoord2f(sx2 / p.w, sy1 / p.h), glVertex2f(x2, y1);
  glTexCoord2f(sx2 / p.w, sy2 / p.h), glVertex2f(x2, y2);
  glTexCoord2f(sx1 / p.w, sy2 / p.h), glVertex2f(x1, y2);
  glEnd();
}

// The source rectangle drawn at (x, y), `zoom` times as large about its centre.
void Blit(const Picture& p, float sx1, float sy1, float sx2, float sy2, float x, float y,
          bool blend, float alpha = 1, float zoom = 1) {
  const float halfW = (sx2 - sx1) / 2, halfH = (sy2 - sy1) / 2;
  const float cx = x + halfW, cy = y + halfH;
  Quad(p, sx1, sy1, sx2, sy2, cx - halfW * zoom, cy - halfH * zoom, cx + halfW * zoom,
       cy + halfH * zoom, blend || alpha != 1, alpha);
}

void Fill(float x1, float y1, float x2, float y2) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor4f(0, 0, 0, 1);
  glRecti(GLint(x1), GLint(y1), GLint(x2), GLint(y2));
}

// `glyphs` blended glyphs of a font's picture in a row from (x, y).
void Text(const Picture& font, int glyphs, float x, float y) {
  for (int i = 0; i < glyphs; ++i) Blit(font, 16, 0, 30, 20, x + 14 * float(i), y, true);
}

struct TitlePictures {
  Picture back, credits, emblem, pointer, shadow, font1, font2;
};

struct RoundPictures {
  Picture atlas, tiles, jolly, photo;
};

void DrawPointer(const TitlePictures& t) {
  Blit(t.shadow, 0, 0, 32, 32, 402, 302, true, 0.5f);
  Blit(t.pointer, 0, 0, 32, 32, 400, 300, true);
}

// With the pointer over the Top Ten button: its two lines of help and its highlight.
void DrawTitle(const TitlePictures& t, const Picture& buttons) {
  Blit(t.back, 0, 0, 800, 600, 0, 0, false);
  Blit(t.emblem, 0, 0, 61, 70, 255, 11, false);
  Text(t.font1, 22, 246, 150), Text(t.font1, 43, 99, 175);
  Blit(t.credits, 0, 0, t.credits.w, t.credits.h, 370, 560, false);
  Blit(t.back, 0, 840, 274, 905, 255, 408, false);
  Blit(buttons, 0, 45, 259, 86, 264, 284, false);
  DrawPointer(t);
}

// A zoom puzzle being asked, `tenths` of a second after it was put.
void DrawPuzzle(const TitlePictures& t, const RoundPictures& r, int tenths) {
  Blit(r.atlas, 0, 0, 800, 600, 0, 0, false);
  Fill(248, 71, 535, 269);
  glEnable(GL_SCISSOR_TEST);
  glScissor(186, 600 - 330, 595 - 186, 330 - 25);
  Blit(r.photo, 0, 0, 400, 300, 191, 28, true, 1, 4.0f - float(tenths) / 50.0f);
  glDisable(GL_SCISSOR_TEST);
  Blit(r.jolly, 0, 0, 159, 157, 320, 441, false);
  Text(t.font2, 32, 176, 385);  // the question
  for (int a = 0; a < 4; ++a) Text(t.font2, 10, a % 2 ? 534 : 125, a < 2 ? 473 : 545);
  Text(t.font1, 1, 708, 137), Text(t.font1, 1, 708, 68), Text(t.font1, 1, 708, 234);
  Text(t.font1, 4, 687, 305);  // the level
  Fill(23, 148 + float(tenths), 100, 300);
  const float row = tenths / 100 == 0 ? 1000 : 1001;
  Quad(r.atlas, 0, row, 75, row + 1, 24, 149 + float(tenths), 99, 299, false, 1);
  Text(t.font1, 2, 46, 320);  // the seconds left
  DrawPointer(t);
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Warms up, then times kTimedFrames frames of `draw(tenths)` and prints their line.
template <typename Draw>
void RunFrames(SDL_Window* window, const char* name, Draw draw) {
  const auto frame = [&](Clock::time_point since) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const auto t0 = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT);  // as the game's view is cleared each frame
    draw(int(std::chrono::duration_cast<std::chrono::milliseconds>(t0 - since).count() / 100));
    const auto t1 = Clock::now();
    usleep(15000);
    const auto t2 = Clock::now();
    SDL_GL_SwapWindow(window);
    return (t1 - t0) + (Clock::now() - t2);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame(Clock::now());
  const double cpu0 = CpuMilliseconds(), main0 = ThreadCpuMilliseconds();
  const auto since = Clock::now();
  Clock::duration work{};
  for (int i = 0; i < kTimedFrames; ++i) work += frame(since);
  std::printf("%s %.4f %.4f %.4f %ld\n", name, (CpuMilliseconds() - cpu0) / kTimedFrames,
              (ThreadCpuMilliseconds() - main0) / kTimedFrames,
              std::chrono::duration<double, std::milli>(work).count() / kTimedFrames,
              PeakKilobytes());
  std::fflush(stdout);
}

int RunScreens(const std::filesystem::path& folder) {
  SDL_Window* window = SDL_CreateWindow("Tavolin reference", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  SDL_ShowCursor(SDL_DISABLE);
  glViewport(0, 0, 800, 600);
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, 800, 600, 0, -1, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const auto gfx = [&folder](const char* name) { return (folder / "gfx" / name).string(); };
  TitlePictures t;
  if (!Load(gfx("back.jpg"), t.back) || !Load(gfx("vexa.tga"), t.credits) ||
      !Load(gfx("titolo.tga"), t.emblem) || !Load(gfx("pointer.tga"), t.pointer) ||
      !Load(gfx("pointer_s.tga"), t.shadow) || !Load(gfx("letters01.tga"), t.font1) ||
      !Load(gfx("letters02.png"), t.font2))
    return 1;
  Picture buttons;  // loaded with the title, as the game's buttons are
  if (!Load(gfx("bottoni.tga"), buttons)) return 1;
  RunFrames(window, "title", [&](int) { DrawTitle(t, buttons); });

  // The round keeps the background and the pointers; the title's own pictures go.
  Free(t.credits), Free(t.emblem), Free(buttons);
  RoundPictures r;
  if (!Load(gfx("ingame.jpg"), r.atlas) || !Load(gfx("puzzle.jpg"), r.tiles) ||
      !Load(gfx("jolly.jpg"), r.jolly) ||
      !Load((folder / "photos" / "argentina.jpg").string(), r.photo))
    return 1;
  RunFrames(window, "puzzle", [&](int tenths) { DrawPuzzle(t, r, tenths); });
  return 0;
}

int ShowPicture(const char* file) {
  // Named as the game's windows are, by which the benchmark's display finds them.
  SDL_Window* window = SDL_CreateWindow("Tavolin reference", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 400, 300, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  Picture picture;
  if (!Load(file, picture, GL_LINEAR)) return 1;
  glViewport(0, 0, 400, 300);
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, 400, 300, 0, -1, 1);
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);)
      running = event.type != SDL_QUIT &&
                !(event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
    glClear(GL_COLOR_BUFFER_BIT);
    Blit(picture, 0, 0, picture.w, picture.h, 0, 0, false);
    SDL_GL_SwapWindow(window);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  if (std::filesystem::is_directory(argv[1])) return RunScreens(argv[1]);
  return ShowPicture(argv[1]);
}
