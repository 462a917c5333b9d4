// The picture loader's entry over arbitrary bytes, shared by the fuzzer and the corpus replay:
// the first byte names the format the file's name would choose, the rest is the file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace image_fuzz {

constexpr int kFormats[] = {platform::kImageNone, platform::kImageBmp,  platform::kImageJpeg,
                            platform::kImagePng,  platform::kImageTiff, platform::kImageTga,
                            platform::kImagePcx};

// Decodes the input and reads every pixel back; false when the image contradicts itself (a
// decode that failed but left a size, or the reverse).
inline bool DecodeInput(const uint8_t* data, size_t size) {
  if (size == 0) return true;
  const int format = kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
  platform::Image image;
  const bool decoded = image.Decode(data + 1, size - 1, format);
  const bool empty = image.GetWidth() == 0 || image.GetHeight() == 0;
  if (decoded == empty) return false;
  // Every pixel is read, so that pixels shorter than the size they claim show under ASan.
  volatile uint8_t sink = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) sink = sink ^ image.GetPixelColor(x, y, true).alpha;
  // Outside the picture there is nothing, whatever was decoded.
  return image.GetPixelColor(image.GetWidth(), 0, true).alpha == 0;
}

}  // namespace image_fuzz
