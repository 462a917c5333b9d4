// The PCM format record of a sound buffer, laid out byte for byte as a WAV file's "fmt " body,
// so a format can be read in place from a file held in memory.
#pragma once
#include <cstdint>

namespace platform {

constexpr uint16_t kWaveFormatPcm = 1;

#pragma pack(push, 1)
struct WaveFormat {
  uint16_t formatTag;
  uint16_t channels;
  uint32_t samplesPerSec;
  uint32_t avgBytesPerSec;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
  uint16_t extraSize;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18);

}  // namespace platform
