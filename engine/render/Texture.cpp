/*
 * Images pass through a header check, an SDL_image decode and a conversion to RGBA bytes before
 * they replace a texture's contents, so a failed load leaves the texture as it was. Loading by
 * resource path finds a file, loading a file reads its bytes, and both end in LoadImage. Pixels
 * are stored top row first while the pixel methods count y from the bottom, which is why they flip
 * the row. Changes to the pixels raise version_. Saving goes the other way: PNG bytes are built in
 * memory and then written to disk.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// SDL_image wants its decoders initialised once; PNG and JPEG are all the game uses.
void EnsureImageInit() {
  // A function-local static runs its initialiser once, on the first call.
  static bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

enum class ImageKind { Png, Jpeg };

struct ImageHeader {
  ImageKind kind;
  std::uint32_t width = 0, height = 0;
};

// The high byte comes first: 0x01 0x2C is 300.
std::uint32_t BigEndian16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) << 8 | p[1]; }
std::uint32_t BigEndian32(const std::uint8_t* p) { return BigEndian16(p) << 16 | BigEndian16(p + 2); }

// The size a PNG declares in its first chunk, which must be the header chunk.
bool ReadPngHeader(std::span<const std::uint8_t> b, ImageHeader& out, std::string& why) {
  // The signature takes 8 bytes, the chunk length 4 and the type 4, so the type sits at 12, the
  // width at 16 and the height at 20.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    why = "PNG without a header chunk";
    return false;
  }
  out.width = BigEndian32(b.data() + 16);
  out.height = BigEndian32(b.data() + 20);
  // Every chunk inside the data and an end chunk: libpng trusts chunk lengths and would read a
  // declared 500 MB chunk to its end.
  for (size_t at = 8; at + 12 <= b.size();) {
    // A chunk is its data plus 12 bytes for length, type and checksum. The header chunk at 8 holds
    // 13 bytes of data, so the next one starts at 33.
    const size_t length = BigEndian32(b.data() + at);
    // The loop condition guarantees 12 bytes after at, so the subtraction can't wrap; adding
    // length to at instead could overflow a 32-bit size_t.
    if (length > b.size() - at - 12) break;
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  why = "PNG chunks run past the end of the data";
  return false;
}

// The size of a JPEG's frame header, found by walking the marker segments before it.
bool ReadJpegHeader(std::span<const std::uint8_t> b, ImageHeader& out, std::string& why) {
  // Starts after the two-byte start-of-image marker, which the caller has matched.
  size_t i = 2;
  while (i + 2 <= b.size()) {
    if (b[i] != 0xFF) break;
    const std::uint8_t marker = b[i + 1];
    // A marker may be preceded by extra 0xFF bytes; stepping by one makes the next byte the marker
    // candidate.
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    i += 2;
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) break;  // image end or scan data before any frame header
    if (i + 2 > b.size()) break;
    // The length counts its own two bytes, so a value below 2 is malformed, and a length of 0
    // would keep the walk from moving past this field.
    const size_t length = BigEndian16(&b[i]);
    if (length < 2) break;
    // 0xC4, 0xC8 and 0xCC fall within the frame header range but mean Huffman tables, a reserved
    // code and arithmetic coding settings.
    const bool frameHeader =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      // Length (2), sample precision (1), height (2) and width (2) make the 7 bytes needed, with
      // height ahead of width.
      if (length < 7 || i + 7 > b.size()) break;
      out.height = BigEndian16(&b[i + 3]);
      out.width = BigEndian16(&b[i + 5]);
      return true;
    }
    i += length;
  }
  why = "JPEG without a readable frame header";
  return false;
}

// PNG and JPEG only, told by their signatures, with the declared size inside the bounds: nothing
// is decoded (or allocated) for anything else.
bool ReadImageHeader(std::span<const std::uint8_t> b, ImageHeader& out, std::string& why) {
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  bool found = false;
  if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) {
    out.kind = ImageKind::Png;
    found = ReadPngHeader(b, out, why);
  } else if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
    out.kind = ImageKind::Jpeg;
    found = ReadJpegHeader(b, out, why);
  } else {
    why = "not a PNG or JPEG image";
    return false;
  }
  if (!found) return false;
  // The product is taken in 64 bits so that two large sides can't wrap round to a small pixel
  // count.
  if (out.width == 0 || out.height == 0 || out.width > Texture::kMaxImageSide ||
      out.height > Texture::kMaxImageSide ||
      static_cast<std::uint64_t>(out.width) * out.height > Texture::kMaxImagePixels) {
    why = "image of " + std::to_string(out.width) + "x" + std::to_string(out.height) + " is outside the " +
          std::to_string(Texture::kMaxImageSide) + " texel and " + std::to_string(Texture::kMaxImagePixels) +
          " pixel bounds";
    return false;
  }
  return true;
}

// Converts any surface to RGBA bytes in memory order, top row first.
bool SurfaceToRgba(SDL_Surface* surface, std::vector<std::uint8_t>& out, std::string& why) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    why = SDL_GetError();
    return false;
  }
  const int w = rgba->w, h = rgba->h;
  bool ok = w > 0 && h > 0;
  if (ok) {
    // Rows are copied one by one because a surface's pitch may be larger than width times 4; the
    // output has no padding.
    out.resize(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
      std::memcpy(out.data() + static_cast<size_t>(y) * w * 4,
                  static_cast<std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                  static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
  } else {
    why = "empty image";
  }
  SDL_FreeSurface(rgba);
  return ok;
}

// PNG bytes for the decoder. SDL_image's PNG reader ignores short reads, so at the end of the data
// libpng would go on parsing stale buffer contents (a crafted file loops for ever); past the end
// this source gives 0xFF bytes instead, which no chunk length or compressed block accepts, and the
// decode is refused.
struct PngInput {
  // A view, not a copy: the caller's bytes must outlive the decode.
  std::span<const std::uint8_t> bytes;
  size_t position = 0;
  bool pastEnd = false;

  // The callbacks are plain C function pointers and can't capture, so they find this object
  // through data1. It must stay at the same address while the stream is in use.
  SDL_RWops* Open() {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = [](SDL_RWops* r) { return static_cast<Sint64>(Of(r).bytes.size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
      PngInput& in = Of(r);
      const Sint64 base = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? static_cast<Sint64>(in.position)
                                                  : static_cast<Sint64>(in.bytes.size());
      if (base + offset < 0) return -1;
      // Positions past the end are accepted; a later read from there gets filler.
      in.position = static_cast<size_t>(base + offset);
      return base + offset;
    };
    // Reports a full read even when data runs short. With 10 bytes left and 16 wanted, 10 are
    // copied, 6 are filled with 0xFF and pastEnd is set.
    rw->read = [](SDL_RWops* r, void* out, size_t size, size_t count) -> size_t {
      PngInput& in = Of(r);
      const size_t wanted = size * count;
      const size_t available = in.position < in.bytes.size() ? std::min(wanted, in.bytes.size() - in.position) : 0;
      if (available > 0) std::memcpy(out, in.bytes.data() + in.position, available);
      if (available < wanted) {
        std::memset(static_cast<std::uint8_t*>(out) + available, 0xFF, wanted - available);
        in.pastEnd = true;
      }
      in.position += wanted;
      return count;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) {
      SDL_FreeRW(r);
      return 0;
    };
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = this;
    return rw;
  }
  static PngInput& Of(SDL_RWops* rw) { return *static_cast<PngInput*>(rw->hidden.unknown.data1); }
};

// An SDL output that appends to a byte vector, so an encoder's writes can't fail half way on disk.
struct MemoryOutput {
  std::vector<std::uint8_t> bytes;
  size_t position = 0;
  // Tells running out of memory apart from the encoder's own errors.
  bool failed = false;

  static MemoryOutput& Of(SDL_RWops* rw) { return *static_cast<MemoryOutput*>(rw->hidden.unknown.data1); }
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryOutput& out = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(out.position)
                                                : static_cast<Sint64>(out.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0) return -1;
    out.position = static_cast<size_t>(to);
    return to;
  }
  // The stream is for writing, so reads give nothing.
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryOutput& out = Of(rw);
    // The caller is C code, which an exception must not unwind through, so failure is passed on as
    // a flag and a zero count.
    try {
      const size_t n = size * count;
      // Grows just when the write passes the current end. After a seek back the old bytes are
      // overwritten, and after a seek beyond the end the gap is filled with zeros.
      if (out.position + n > out.bytes.size()) out.bytes.resize(out.position + n);
      std::memcpy(out.bytes.data() + out.position, data, n);
      out.position += n;
      return count;
    } catch (const std::bad_alloc&) {
      out.failed = true;
      return 0;
    }
  }
  // Frees the stream alone; the bytes belong to the MemoryOutput and remain readable.
  static int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

}  // namespace

// Sides are raised to at least 1, so the pixel array is not empty. A new texture is opaque black,
// unlike the transparent result of Resize.
Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipmaps_(mipmaps) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, bool mipmaps) {
  return std::make_shared<Texture>(width, height, format, mipmaps);
}

// Returns false with a reason and leaves the texture alone unless every step succeeds. Passing
// null for why is allowed.
bool Texture::LoadImage(std::span<const std::uint8_t> bytes, std::string* why) {
  std::string reason;
  // Lets the code below write a reason without testing for null.
  if (!why) why = &reason;
  ImageHeader header{};
  // SDL takes the memory size as an int, so the cast further down needs this limit.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    *why = "image data too large";
    return false;
  }
  if (!ReadImageHeader(bytes, header, *why)) return false;
  EnsureImageInit();
  SDL_Surface* surface = nullptr;
  if (header.kind == ImageKind::Png) {
    PngInput input{bytes};
    SDL_RWops* rw = input.Open();
    surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_FreeRW(rw);
    // A surface can come back even though the decoder was fed filler bytes, so it is rejected
    // here.
    if (surface && input.pastEnd) {
      SDL_FreeSurface(surface);
      *why = "PNG data cut off";
      return false;
    }
  } else {
    // The JPEG reader ends a cut-off stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    surface = rw ? IMG_LoadJPG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
  }
  if (!surface) {
    *why = IMG_GetError();
    return false;
  }
  std::vector<std::uint8_t> pixels;
  bool converted = false;
  const int w = surface->w, h = surface->h;
  // The size limits were checked against the header, so they hold for the decoded image only if
  // both sizes agree.
  if (static_cast<std::uint32_t>(w) != header.width || static_cast<std::uint32_t>(h) != header.height) {
    *why = "decoded size differs from the image's header";
  } else {
    // Catching here lets the surface be freed below and turns the failure into an ordinary error.
    try {
      converted = SurfaceToRgba(surface, pixels, *why);
    } catch (const std::bad_alloc&) {
      *why = "out of memory for " + std::to_string(w) + "x" + std::to_string(h) + " texels";
    }
  }
  SDL_FreeSurface(surface);
  if (!converted) return false;
  // Nothing can fail from here on, so size and pixels change together.
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  // The new pixels are as decoded, not multiplied by alpha, whatever the texture held before.
  premultiplied_ = false;
  ++version_;
  return true;
}

std::shared_ptr<Texture> Texture::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string name) {
  // The 2x2 size is a placeholder that a successful decode replaces.
  auto tex = Create(2, 2);
  std::string why;
  if (!tex->LoadImage(bytes, &why)) {
    Log::Error("Texture: cannot decode image ", name.empty() ? std::string("(bytes)") : name, ": ", why);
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
  // The texture is named after the file without folder or extension: ui/hero.png gives hero.
  return LoadFromBytes(*bytes, file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  // The path is tried as given first, then with each extension appended in turn, so an exact match
  // wins.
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

// One instance is made on first use and handed to every caller, so drawing into it would change it
// for all of them.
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

// Old contents are not kept or scaled: every texel becomes transparent black.
void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

// Coordinates outside are clamped to the nearest edge texel, whereas SetPixel ignores them.
Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Flips y to the stored row: at height 4, y 0 reads row 3, the last one stored.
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

// Expects exactly width times height colours, bottom row first, the order GetPixels32 returns. A
// wrong count is logged and changes nothing.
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

// Copies a w by h block from (x, y) in the source to (dx, dy) here, both counted from the bottom
// left. Texels outside either texture are skipped singly, so a block hanging over an edge is
// clipped without shifting the rest.
void Texture::CopyFrom(const Texture& source, int x, int y, int w, int h, int dx, int dy) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int sx = x + i, sy = y + j, tx = dx + i, ty = dy + j;
      if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) continue;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      // Source and target rows are flipped with their own heights, which may differ.
      const std::uint8_t* s = &source.pixels_[(static_cast<size_t>(source.height_ - 1 - sy) * source.width_ + sx) * 4];
      std::memcpy(&pixels_[(static_cast<size_t>(height_ - 1 - ty) * width_ + tx) * 4], s, 4);
    }
  ++version_;
}

std::optional<std::vector<std::uint8_t>> Texture::EncodePNG(std::string* why) const {
  std::string reason;
  if (!why) why = &reason;
  EnsureImageInit();
  // The surface borrows pixels_ without copying, hence the const_cast, and freeing it leaves the
  // pixels alone. The stored layout already matches RGBA32 with a pitch of width times 4.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                            height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    *why = SDL_GetError();
    return std::nullopt;
  }
  MemoryOutput out;
  SDL_RWops* rw = SDL_AllocRW();
  bool ok = rw != nullptr;
  if (ok) {
    rw->size = MemoryOutput::Size;
    rw->seek = MemoryOutput::Seek;
    rw->read = MemoryOutput::Read;
    rw->write = MemoryOutput::Write;
    rw->close = MemoryOutput::Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes SDL_image close the stream, which runs Close and frees it, so rw must not
    // be touched afterwards. The failed flag and the empty check are tested besides the return
    // code.
    ok = IMG_SavePNG_RW(surface, rw, 1) == 0 && !out.failed && !out.bytes.empty();
    if (!ok) *why = out.failed ? "out of memory" : IMG_GetError();
  } else {
    *why = SDL_GetError();
  }
  SDL_FreeSurface(surface);
  if (!ok) return std::nullopt;
  // The move is spelled out because a member of a local isn't moved implicitly on return.
  return std::move(out.bytes);
}

bool Texture::SavePNG(const std::filesystem::path& file) const {
  // Filled by whichever step fails, encoding or writing, for the log line at the end.
  std::string why;
  std::optional<std::vector<std::uint8_t>> png = EncodePNG(&why);
  // Encoded in memory first, then written to a temporary file and renamed, every write checked;
  // a device or pipe (/dev/stdout) is written straight through, still checked.
  if (png &&
      WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()),
                          &why, FileWriteOptions{.writeThroughNonRegular = true})) {
    return true;
  }
  Log::Error("Texture: cannot save ", file.string(), ": ", why);
  return false;
}

}  // namespace engine
