// Image input is bounded before it is decoded, and a saved PNG is written to the end or reported.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Two known pixels in opposite corners, one of them half transparent, make a flipped image or a
// lost alpha channel show up.
Bytes SamplePng() {
  Texture t(3, 2);
  t.SetPixel(0, 0, {10, 20, 30, 255});
  t.SetPixel(2, 1, {200, 100, 50, 128});
  return t.EncodePNG().value_or(Bytes{});
}

// A PNG whose header chunk declares another size (its checksum no longer matches: no decoder may
// look at it).
Bytes PngDeclaring(std::uint32_t w, std::uint32_t h) {
  Bytes png = SamplePng();
  // Width sits at bytes 16 to 19, after the 8-byte signature and the header chunk's length and
  // type, with height right behind it. Both are big-endian: 4097 is written as 00 00 10 01.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
  }
  return png;
}

// Start of image, a comment segment, then a baseline frame header of that size.
Bytes JpegDeclaring(std::uint16_t w, std::uint16_t h) {
  // Height comes before width, high byte first: 60000 becomes EA 60. No image data follows, so the
  // size in the frame header is all a reader has to judge by.
  return {0xFF,
          0xD8,
          0xFF,
          0xFE,
          0x00,
          0x04,
          'h',
          'i',
          0xFF,
          0xC0,
          0x00,
          0x0B,
          0x08,
          static_cast<std::uint8_t>(h >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w),
          0x01,
          0x01,
          0x11,
          0x00};
}

Bytes SampleJpeg() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 128, 255, 255));
  Bytes out(64 * 1024);
  // The stream writes straight into out, so the buffer has to outlive it and be large enough from
  // the start.
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  EXPECT_EQ(IMG_SaveJPG_RW(s, rw, 0, 90), 0);
  // The write position is the length of the JPEG. It must be read before the stream is closed.
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

TEST(TextureTest, PngAndJpegWithinTheBoundsDecode) {
  auto png = Texture::LoadFromBytes(SamplePng(), "png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 3);
  EXPECT_EQ(png->height(), 2);
  EXPECT_EQ(png->GetPixel32(0, 0), Color32(10, 20, 30, 255));
  EXPECT_EQ(png->GetPixel32(2, 1), Color32(200, 100, 50, 128));
  auto jpeg = Texture::LoadFromBytes(SampleJpeg(), "jpeg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width(), 16);
  EXPECT_EQ(jpeg->height(), 8);
  // JPEG is lossy, so the blue value may be off by a little.
  EXPECT_NEAR(jpeg->GetPixel32(5, 5).b, 255, 4);
}

TEST(TextureTest, OtherFormatsAndSizesOutsideTheBoundsAreRefusedBeforeDecoding) {
  // A 30-byte GIF whose screen is 38145x30224: it used to decode into 10 GB.
  Bytes gif = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x95, 0x10, 0x76, 0x80, 0x00, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x95, 0x10, 0x76, 0x00, 0x02, 0x3B};
  Bytes bmp = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0,  0x28,
               0,   0,   0,    1, 0, 0, 0, 1, 0, 0, 0,    1, 0, 24, 0};
  Bytes cutPng = SamplePng();
  // Ends after the signature and the first chunk's length field, before the chunk's type.
  cutPng.resize(12);
  Bytes noEnd = SamplePng();
  // The closing chunk has no data and takes 12 bytes: length, type and checksum. Exactly that
  // chunk is removed.
  noEnd.resize(noEnd.size() - 12);
  // A data chunk declaring 520 MB in a file of a few hundred bytes: the decoder read it all.
  Bytes longChunk = SamplePng();
  // The signature (8 bytes) and the whole header chunk (25) end at byte 33, where the next chunk's
  // length begins. 0x1F in its top byte makes that at least 520,093,696.
  longChunk[33] = 0x1F;
  struct Case {
    const char* name;
    Bytes bytes;
    const char* why;
  };
  // The last field is a piece of the expected message, so a refusal for the wrong reason fails
  // too. 4000000000 does not fit a signed 32-bit integer, and 4097x4097 is 16,785,409 pixels.
  const Case cases[] = {
      {"gif", gif, "not a PNG or JPEG"},
      {"bmp", bmp, "not a PNG or JPEG"},
      {"png cut in its header", cutPng, "header chunk"},
      {"png without its end", noEnd, "past the end"},
      {"png with a chunk past the end", longChunk, "past the end"},
      {"png of width 0", PngDeclaring(0, 2), "outside the"},
      {"png of height 0", PngDeclaring(3, 0), "outside the"},
      {"png of 38145x30224", PngDeclaring(38145, 30224), "outside the"},
      {"png of 4000000000x1", PngDeclaring(4000000000u, 1), "outside the"},
      {"png wider than a side", PngDeclaring(Texture::kMaxImageSide + 1, 1), "outside the"},
      {"png of too many pixels", PngDeclaring(4097, 4097), "outside the"},
      {"jpeg of 60000x60000", JpegDeclaring(60000, 60000), "outside the"},
      {"jpeg of height 0", JpegDeclaring(16, 0), "outside the"},
      {"jpeg without a frame", Bytes{0xFF, 0xD8, 0xFF, 0xD9}, "frame header"},
      {"jpeg with a short segment", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01}, "frame header"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier case's message from satisfying this one.
    LogCapture log;
    EXPECT_EQ(Texture::LoadFromBytes(c.bytes, c.name), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.name)) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.why)) << c.name;
    auto t = Texture::Create(4, 4);
    t->Fill({9, 9, 9, 255});
    // The same bytes go through the second way in, which must leave the existing texture's size
    // and pixels alone.
    EXPECT_FALSE(t->LoadImage(c.bytes)) << c.name;
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->GetPixel32(0, 0), Color32(9, 9, 9, 255));
  }
}

TEST(TextureTest, ASaveThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
  // The process id keeps test runs at the same time out of each other's folder; leftovers under
  // that name are removed first.
  const fs::path dir = fs::temp_directory_path() / ("texture-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Texture t(8, 8);
  // Three ways to fail: a device that reports no space on writing, a target that is itself a
  // folder, and a parent folder that does not exist.
  for (const fs::path& target : {fs::path("/dev/full"), dir, dir / "missing" / "out.png"}) {
    LogCapture log;
    EXPECT_FALSE(t.SavePNG(target)) << target;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save")) << target;
  }
  EXPECT_TRUE(fs::is_empty(dir)) << "no temporary file left behind";
  ASSERT_TRUE(t.SavePNG(dir / "out.png"));
  EXPECT_TRUE(Texture::LoadFromFile(dir / "out.png"));
  // One entry means that the successful save left nothing beside out.png.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
