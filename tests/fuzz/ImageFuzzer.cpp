// Fuzz entry for the picture decoders: each input decodes or fails cleanly.
#include <cstdlib>

#include "fuzz/ImageFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!image_fuzz::DecodeInput(data, size)) abort();
  return 0;
}
