// An RGBA image kept on the CPU; back ends upload it when drawn and again after it changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24, RGB565, Alpha8 };
enum class TextureWrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  virtual ~Texture() = default;

  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                         bool mipmaps = false);
  // Decoded PNG/JPEG; null (and a logged error) when the data is missing or not an image.
  static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<Texture> LoadFromBytes(std::span<const std::uint8_t> bytes, std::string name = {});
  // From content/resources by relative path, with or without the file's extension.
  static std::shared_ptr<Texture> LoadResource(const std::string& path);
  static const std::shared_ptr<Texture>& blackTexture();
  static const std::shared_ptr<Texture>& whiteTexture();

  // Images are bounded before anything is decoded: at most this many texels a side and in all.
  static constexpr std::uint32_t kMaxImageSide = 8192;
  static constexpr std::uint64_t kMaxImagePixels = 4096ull * 4096;

  // Decodes a PNG or JPEG (told by its signature) into this texture, resizing it. False (texture
  // unchanged, the reason in `why`) for any other format, a size outside the bounds, bad data or
  // no memory.
  bool LoadImage(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 texelSize() const { return {1.0f / width_, 1.0f / height_}; }
  TextureFormat format() const { return format_; }
  bool mipmaps() const { return mipmaps_; }
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  FilterMode filterMode = FilterMode::Bilinear;
  bool dontSave = false;
  // Pixels hold colour already multiplied by alpha.
  bool premultipliedAlpha() const { return premultiplied_; }
  void set_premultipliedAlpha(bool p) { premultiplied_ = p; }
  // Cleared by the "upload and release" call of the engine; kept readable here, but flagged.
  bool isReadable = true;

  void Resize(int width, int height);
  Color32 GetPixel32(int x, int y) const;  // (0,0) is the bottom-left texel
  Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
  void SetPixel(int x, int y, Color32 c);
  void Fill(Color32 c);
  void SetPixels32(std::span<const Color32> pixels);  // rows bottom to top
  std::vector<Color32> GetPixels32() const;
  // Copies a block of `source` (x, y, w, h in texels) to (dx, dy).
  void CopyFrom(const Texture& source, int x, int y, int w, int h, int dx, int dy);
  void Apply() { ++version_; }

  // Row-major RGBA bytes, top row first (the layout SDL uploads).
  const std::vector<std::uint8_t>& rgba() const { return pixels_; }
  std::vector<std::uint8_t>& mutableRgba() { ++version_; return pixels_; }
  std::uint64_t version() const { return version_; }
  // The texture as PNG bytes; nothing (the reason in `why`) when encoding failed.
  std::optional<std::vector<std::uint8_t>> EncodePNG(std::string* why = nullptr) const;
  // Writes the PNG through a temporary file renamed into place (a device or pipe is written
  // directly); false, logged, when any write failed.
  bool SavePNG(const std::filesystem::path& file) const;

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  TextureFormat format_;
  bool mipmaps_ = false;
  bool premultiplied_ = false;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

// A texture a camera can render into (full-screen passes). Its pixels are filled by
// RenderSystem::RenderToTexture.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}
  static std::shared_ptr<RenderTexture> Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
  }
};

}  // namespace engine
