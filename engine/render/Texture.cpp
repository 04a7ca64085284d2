#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// SDL_image wants its decoders initialised once; PNG and JPEG are all the game uses.
void EnsureImageInit() {
  static bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

// Converts any surface to RGBA bytes in memory order, top row first.
bool SurfaceToRgba(SDL_Surface* surface, std::vector<std::uint8_t>& out, int& w, int& h) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  w = rgba->w;
  h = rgba->h;
  out.resize(static_cast<size_t>(w) * h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * w * 4, static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipmaps_(mipmaps) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, bool mipmaps) {
  return std::make_shared<Texture>(width, height, format, mipmaps);
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return false;
  EnsureImageInit();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) return false;
  std::vector<std::uint8_t> pixels;
  int w = 0, h = 0;
  const bool converted = SurfaceToRgba(surface, pixels, w, h);
  SDL_FreeSurface(surface);
  if (!converted || w <= 0 || h <= 0) return false;
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  premultiplied_ = false;
  ++version_;
  return true;
}

std::shared_ptr<Texture> Texture::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string name) {
  auto tex = Create(2, 2);
  if (!tex->LoadImage(bytes)) {
    Log::Error("Texture: cannot decode image ", name.empty() ? std::string("(bytes)") : name, ": ", IMG_GetError());
    return nullptr;
  }
  tex->set_name(std::move(name));
  return tex;
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& file) {
  auto bytes = Resources::ReadFile(file);
  if (!bytes) {
    Log::Error("Texture: cannot read ", file.string());
    return nullptr;
  }
  return LoadFromBytes(*bytes, file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  std::optional<std::filesystem::path> found = Resources::Locate(path);
  for (const char* ext : {".png", ".jpg", ".jpeg"}) {
    if (found) break;
    found = Resources::Locate(path + ext);
  }
  if (!found) {
    Log::Error("Texture: no image resource ", path);
    return nullptr;
  }
  return LoadFromFile(*found);
}

const std::shared_ptr<Texture>& Texture::blackTexture() {
  static const std::shared_ptr<Texture> black = [] {
    auto t = Create(4, 4);
    t->Fill({0, 0, 0, 255});
    t->set_name("black");
    return t;
  }();
  return black;
}

const std::shared_ptr<Texture>& Texture::whiteTexture() {
  static const std::shared_ptr<Texture> white = [] {
    auto t = Create(4, 4);
    t->Fill({255, 255, 255, 255});
    t->set_name("white");
    return t;
  }();
  return white;
}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
  ++version_;
}

void Texture::Fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  ++version_;
}

void Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * height_) {
    Log::Error("Texture ", name_, ": SetPixels32 got ", pixels.size(), " pixels for ", width_, "x", height_);
    return;
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color32& c = pixels[static_cast<size_t>(y) * width_ + x];
      std::uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ++version_;
}

std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> out(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out[static_cast<size_t>(y) * width_ + x] = GetPixel32(x, y);
  return out;
}

void Texture::CopyFrom(const Texture& source, int x, int y, int w, int h, int dx, int dy) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int sx = x + i, sy = y + j, tx = dx + i, ty = dy + j;
      if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) continue;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const std::uint8_t* s = &source.pixels_[(static_cast<size_t>(source.height_ - 1 - sy) * source.width_ + sx) * 4];
      std::memcpy(&pixels_[(static_cast<size_t>(height_ - 1 - ty) * width_ + tx) * 4], s, 4);
    }
  ++version_;
}

bool Texture::SavePNG(const std::filesystem::path& file) const {
  EnsureImageInit();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                            height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Texture: cannot save ", file.string(), ": ", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Log::Error("Texture: cannot save ", file.string(), ": ", IMG_GetError());
  return ok;
}

}  // namespace engine
