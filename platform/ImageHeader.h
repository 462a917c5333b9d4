// The picture size a file's header announces, read before a decoder allocates for it: the
// decoders make a surface of that size first, so a few bytes claiming a huge picture would
// otherwise cost gigabytes or overrun the decoders' 32-bit row arithmetic.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

struct PictureSize {
  uint32_t width = 0, height = 0;
};

// False when the bytes are too short or malformed for `format` to hold a picture at all.
bool ReadAnnouncedSize(const uint8_t* data, size_t size, int format, PictureSize& announced);

}  // namespace platform
