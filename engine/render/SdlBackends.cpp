// The SDL back ends: a window, an offscreen software surface, and the headless one that draws
// nothing.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

bool EnsureVideo() {
  // A video subsystem that already runs is left alone, so SDL's init count is not raised again.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Render: SDL video init failed: ", SDL_GetError());
    return false;
  }
  return true;
}

// Premultiplied shares Alpha's blend only because Upload divides the colour by alpha first; the
// two have to change together.
SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
    case BlendMode::Premultiplied: break;  // premultiplied texels are un-multiplied on upload
  }
  return SDL_BLENDMODE_BLEND;
}

// Shared by the window and the software surface: both draw through an SDL_Renderer.
class SdlRendererBackend : public RenderBackend {
 public:
  // Derived destructors have already called Shutdown, since the surface or window must outlive the
  // renderer. This second call then finds an empty cache and null pointers and frees nothing.
  ~SdlRendererBackend() override { Shutdown(); }
  bool ok() const override { return renderer_ != nullptr; }

  void BeginFrame() override {
    // A null rectangle turns clipping off, so the last clip of the previous frame does not carry
    // over.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Textures whose owner has gone are freed; their address may be reused by a new one.
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.owner.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Clear(const Rect& r, Color color) override {
    const Color32 c = color;
    // Without blending the colour and its alpha replace what was there; a translucent clear colour
    // would otherwise mix with the old pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    // A clip left by an earlier draw would cut the fill below. It is not restored, so a caller
    // that wants clipping sets it after clearing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole target is cleared by the driver's own clear, far cheaper than a filled rectangle.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // On a 1280x720 output a rectangle of 0, 0, 1280, 720 takes the quick path, while one starting
    // at x = 640 is filled instead. While an offscreen target exists the fill is used whatever the
    // size.
    if (rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= w && rect.y + rect.h >= h && !target_) {
      SDL_RenderClear(renderer_);
      return;
    }
    SDL_RenderFillRect(renderer_, &rect);
  }

  void SetClip(const Rect& r) override {
    // The casts drop fractions: x = 10.7 with width 20.5 becomes 10 and 20, which keeps columns 10
    // to 29.
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    SDL_RenderSetClipRect(renderer_, &rect);
  }

  void Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
            std::span<const int> indices) override {
    if (vertices.empty() || indices.empty()) return;
    // A null texture draws the triangles in their vertex colours alone, and so does one whose
    // upload failed.
    SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
    // SDL takes the blend mode from the texture when there is one and from the renderer's draw
    // state otherwise, so the mode is set on whichever applies.
    if (tex) SDL_SetTextureBlendMode(tex, ToSdl(blend));
    else SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    // The buffer is a member so that its capacity is reused from draw to draw.
    sdlVertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      const ScreenVertex& v = vertices[i];
      sdlVertices_[i] = SDL_Vertex{{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
    }
    if (SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
      // Only the first failure is logged; a lasting one would otherwise repeat for every draw of
      // every frame.
      if (!warned_) Log::Warning("Render: SDL_RenderGeometry failed: ", SDL_GetError());
      warned_ = true;
    }
  }

  bool BeginTarget(int w, int h) override {
    // A target still held from an earlier BeginTarget is destroyed here, as only one is tracked at
    // a time.
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
      Log::Error("Render: no render target ", w, "x", h, ": ", SDL_GetError());
      return false;
    }
    return true;
  }

  void EndTarget(Texture& into) override {
    if (!target_) return;
    int w = 0, h = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    if (into.width() != w || into.height() != h) into.Resize(w, h);
    // SDL reads from the current render target, so this comes before the target is reset. The row
    // pitch is w * 4 because the texture's texels are tightly packed RGBA, and the resize above
    // makes room for them.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, into.mutableRgba().data(), w * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }

 protected:
  // Textures first: they belong to the renderer.
  void Shutdown() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    cache_.clear();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  SDL_Renderer* renderer_ = nullptr;

 private:
  // The SDL copy of one texture. The owner is weak so that the cache does not keep the texture
  // alive and can tell when it has gone; version is that of the last upload.
  struct Entry {
    std::weak_ptr<const Texture> owner;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
  };

  SDL_Texture* Upload(const Texture& t) {
    Entry& e = cache_[&t];
    // All three conditions matter. A new texture may sit at a freed one's address with an equal
    // version number, and only the expired owner tells them apart.
    if (e.texture && e.version == t.version() && !e.owner.expired()) return e.texture;
    int w = 0, h = 0;
    if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    // When only the texels changed, the SDL texture is kept and refilled. A new one is made on
    // first use or when the size differs, since an SDL texture cannot be resized.
    if (!e.texture || w != t.width() || h != t.height()) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
      if (!e.texture) return nullptr;
    }
    SDL_SetTextureScaleMode(e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (t.premultipliedAlpha()) {
      // SDL's software renderer has no premultiplied blend, so the texels go up straight.
      scratch_ = t.rgba();
      // Dividing by alpha with a / 2 added rounds to the nearest value: colour 64 at alpha 128
      // gives (16320 + 64) / 128 = 128. A colour above its alpha would pass 255, as 200 at alpha
      // 100 gives 510, so it is capped. Alpha 0 yields black and avoids a division by zero.
      for (size_t i = 0; i < scratch_.size(); i += 4) {
        const unsigned a = scratch_[i + 3];
        for (int k = 0; k < 3; ++k)
          scratch_[i + k] = a ? static_cast<std::uint8_t>(std::min(255u, (scratch_[i + k] * 255u + a / 2) / a)) : 0;
      }
      SDL_UpdateTexture(e.texture, nullptr, scratch_.data(), t.width() * 4);
    } else {
      SDL_UpdateTexture(e.texture, nullptr, t.rgba().data(), t.width() * 4);
    }
    e.version = t.version();
    e.owner = t.weak_from_this();
    if (e.owner.expired()) e.owner = keepAlive_;  // not shared-owned: trust the caller for this frame
    return e.texture;
  }

  // Keyed by address, which identifies a texture only together with the entry's owner.
  std::unordered_map<const Texture*, Entry> cache_;
  std::vector<SDL_Vertex> sdlVertices_;
  std::vector<std::uint8_t> scratch_;
  // Lives as long as the back end, so an entry that borrows it as owner does not count as expired.
  std::shared_ptr<const Texture> keepAlive_ = std::make_shared<Texture>(1, 1);
  SDL_Texture* target_ = nullptr;
  bool warned_ = false;
};

// Draws into a surface in memory and opens no window. If the surface or the renderer cannot be
// made, renderer_ stays null and ok() returns false.
class SoftwareBackend final : public SdlRendererBackend {
 public:
  SoftwareBackend(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
      Log::Error("Render: no offscreen surface ", w, "x", h, ": ", SDL_GetError());
      return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error("Render: no software renderer: ", SDL_GetError());
  }
  ~SoftwareBackend() override {
    // This cannot be left to the base destructor, which runs after the surface below has been
    // freed.
    Shutdown();
    if (surface_) SDL_FreeSurface(surface_);
  }
  int width() const override { return surface_ ? surface_->w : 0; }
  int height() const override { return surface_ ? surface_->h : 0; }
  // SDL may queue draw commands; flushing carries them out, so that ReadPixels finds the finished
  // frame in the surface.
  void EndFrame() override { SDL_RenderFlush(renderer_); }
  bool ReadPixels(Texture& into) override {
    if (!surface_) return false;
    if (into.width() != surface_->w || into.height() != surface_->h) into.Resize(surface_->w, surface_->h);
    auto& px = into.mutableRgba();
    SDL_LockSurface(surface_);
    // Rows are copied one by one because the surface's pitch is SDL's choice, while the
    // destination is packed. At width 100, row 2 goes to byte 800 and comes from 2 * pitch.
    for (int y = 0; y < surface_->h; ++y)
      std::memcpy(px.data() + static_cast<size_t>(y) * surface_->w * 4,
                  static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch, static_cast<size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    return true;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Shows frames in a window. The constructor returns at the first step that fails, leaving
// renderer_ null for ok() to report.
class WindowBackend final : public SdlRendererBackend {
 public:
  explicit WindowBackend(const WindowOptions& o) {
    if (!EnsureVideo()) return;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
      Log::Error("Render: cannot open a window: ", SDL_GetError());
      return;
    }
    // SDL's software renderer shows its frame through the window's surface, which on X11 SDL would
    // otherwise upload to a GL texture and draw again each frame (a whole textured screen in a
    // driver without a GPU); the window system's own image put is far cheaper. The environment
    // may still ask for the other.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // Vsync is requested with the accelerated renderer only; the software fallback below is
    // created without it.
    const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Drivers without an accelerated renderer (dummy, some remote displays) still have this one.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      Log::Error("Render: no renderer for the window: ", SDL_GetError());
      return;
    }
    // Publishes the real size and DPI at once, so that code running before the first frame does
    // not see Screen's defaults.
    UpdateScreen();
  }
  ~WindowBackend() override {
    Shutdown();
    if (window_) SDL_DestroyWindow(window_);
  }
  int width() const override {
    int w = 0, h = 0;
    // This is the size in pixels, not the window's own units: on a high-DPI display a 1280x720
    // window may have an output of 2560x1440.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
  }
  int height() const override {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
  }
  void BeginFrame() override {
    // The size is polled each frame, and Screen raises OnSizeChanged only when it differs.
    // Handlers therefore run here, before anything of the frame is drawn.
    UpdateScreen();
    SdlRendererBackend::BeginFrame();
  }
  void EndFrame() override {
    // Reading pixels back is slow, so it is done only for a frame asked for through KeepNextFrame,
    // and the request is used up here.
    if (keepNext_) {
      // Read before the present: afterwards the back buffer's contents are undefined.
      keepNext_ = false;
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      if (w > 0 && h > 0) {
        if (kept_.width() != w || kept_.height() != h) kept_.Resize(w, h);
        // A failed read also clears hasKept_, so ReadPixels does not hand out an older frame as
        // the new one.
        hasKept_ = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, kept_.mutableRgba().data(),
                                        w * 4) == 0;
        if (!hasKept_) Log::Error("Render: the window's frame cannot be read: ", SDL_GetError());
      }
    }
    SDL_RenderPresent(renderer_);
  }
  void KeepNextFrame() override { keepNext_ = true; }
  bool ReadPixels(Texture& into) override {
    // What is returned is the last kept frame, not what the window shows now. To get one, call
    // KeepNextFrame, let a frame end, then read.
    if (!hasKept_) return false;
    if (into.width() != kept_.width() || into.height() != kept_.height()) into.Resize(kept_.width(), kept_.height());
    into.mutableRgba() = kept_.mutableRgba();
    return true;
  }
  bool prefersFewerPixels() const override {
    SDL_RendererInfo info;
    // Decided by the renderer SDL actually created, so a window that fell back to software answers
    // false, as does one without a renderer.
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
  }

 private:
  void UpdateScreen() {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // An unknown DPI is passed as 0, not as a negative number, because SetSize would take a
    // negative one as keeping the old value.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    Screen::SetSize(width(), height(), ddpi);
  }
  SDL_Window* window_ = nullptr;
  bool keepNext_ = false;
  bool hasKept_ = false;
  Texture kept_{1, 1};
};

// Accepts every call and draws nothing, but reports the size it was given, so code that lays out
// by the target's size still works.
class HeadlessBackend final : public RenderBackend {
 public:
  HeadlessBackend(int w, int h) : w_(w), h_(h) {}
  bool ok() const override { return true; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void Clear(const Rect&, Color) override {}
  void SetClip(const Rect&) override {}
  void Draw(const Texture*, BlendMode, std::span<const ScreenVertex>, std::span<const int>) override {}

 private:
  int w_, h_;
};

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::CreateHeadless(int width, int height) {
  return std::make_unique<HeadlessBackend>(width, height);
}
std::unique_ptr<RenderBackend> RenderBackend::CreateSoftware(int width, int height) {
  return std::make_unique<SoftwareBackend>(width, height);
}
// The result is never null, even when the window or its renderer could not be made; ok() tells
// whether it can draw. CreateSoftware behaves the same way.
std::unique_ptr<RenderBackend> RenderBackend::CreateWindow(const WindowOptions& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace engine
