#include "ContentPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

std::string ContentPath(const std::string& relative) {
  return std::string(TAVOLIN_SOURCE_DIR) + "/content/" + relative;
}

bool LoadContentPicture(const std::string& path, ContentPicture& out) {
  SDL_Surface* decoded = IMG_Load(path.c_str());
  if (!decoded) return false;
  out.hasAlpha = decoded->format->Amask != 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}
