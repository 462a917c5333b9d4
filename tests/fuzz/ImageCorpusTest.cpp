// Replays every input of the picture decoders' fuzz corpus: each decodes or fails cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/ImageFuzzInput.h"

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(TAVOLIN_SOURCE_DIR) / "tests/fuzz/corpus/image";

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ImageCorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ImageCorpusTest, DecodesOrFailsCleanly) {
  std::ifstream in(kCorpus / GetParam(), std::ios::binary);
  ASSERT_TRUE(in) << GetParam();
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  EXPECT_TRUE(image_fuzz::DecodeInput(bytes.data(), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ImageCorpusTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
