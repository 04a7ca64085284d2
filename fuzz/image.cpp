// The image reader: only bounded PNG and JPEG images decode, and a decoded image saves and loads
// back to the same pixels.
#include "FuzzSupport.h"
#include "engine/render/Texture.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Texture texture(1, 1);
  if (!texture.LoadImage({data, size})) return 0;
  const auto w = static_cast<std::uint64_t>(texture.width()),
             h = static_cast<std::uint64_t>(texture.height());
  if (w == 0 || h == 0 || w > engine::Texture::kMaxImageSide || h > engine::Texture::kMaxImageSide ||
      w * h > engine::Texture::kMaxImagePixels || texture.rgba().size() != w * h * 4)
    fuzz::Broken("a decoded image outside the bounds");
  const std::optional<std::vector<std::uint8_t>> png = texture.EncodePNG();
  if (!png) fuzz::Broken("a decoded image does not encode");
  engine::Texture back(1, 1);
  if (!back.LoadImage(*png) || back.rgba() != texture.rgba())
    fuzz::Broken("an image changed on its round trip");
  return 0;
}
