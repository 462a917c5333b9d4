// libFuzzer entry for the picture decoders (built with -DTAVOLIN_FUZZ=ON under clang).
#include <cstdlib>

#include "fuzz/ImageFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!image_fuzz::DecodeInput(data, size)) abort();
  return 0;
}
