// A picture held as an OpenGL texture, and the class-wide drawing state: the size of the
// drawing area, the bound-texture cache, the filter setting and the 2-D view of a frame.
#pragma once
#include <cstdint>

class KGraphic {
 public:
  static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;

  // Stores the drawing area's size; safe before an OpenGL context exists (its GL calls then
  // do nothing).
  static void SetScreenSize(int16_t width, int16_t height, int16_t depth);
  static void SetClearColor(float r, float g, float b, float a);
  static void SetTextureQuality(bool linear);
  // Starts a frame's view: shifted by (x, y), turned by `angle` degrees and zoomed about the
  // screen's centre, optionally clearing the colour buffer.
  static void SetView(float x, float y, float angle, float zoom, bool clear);
  static void ResetView();

  static int16_t ScreenWidth() { return screenWidth; }
  static int16_t ScreenHeight() { return screenHeight; }
  static int16_t ScreenDepth() { return screenDepth; }
  static uint32_t BoundTexture() { return boundTexture; }
  static bool LinearFilter() { return linearFilter; }

 private:
  static int16_t screenWidth;
  static int16_t screenHeight;
  static int16_t screenDepth;
  static uint32_t boundTexture;
  static bool linearFilter;
};
