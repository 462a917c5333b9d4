// JPEG files decoded to 8-bit RGB, for tests that look at pictures the game reads or writes.
#pragma once
#include <jpeglib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The picture, or an empty one when the bytes are not a JPEG. A JPEG that is corrupt stops
// the test program with the decoder's message.
inline RgbPicture DecodeJpeg(const std::vector<uint8_t>& bytes) {
  RgbPicture picture;
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return picture;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &picture.rgb[static_cast<size_t>(info.output_scanline) * picture.width * 3];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return picture;
}

// The file's picture, or an empty one when it cannot be read or is not a JPEG.
inline RgbPicture ReadJpeg(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return DecodeJpeg({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}
