// Where frames go: an SDL window, nothing (headless) or an offscreen surface.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// A vertex already in target pixels (origin top-left, y down), coloured and textured.
struct ScreenVertex {
  float x = 0, y = 0;
  Color32 color;
  float u = 0, v = 0;
};

struct WindowOptions {
  std::string title = "Throwdown";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool ok() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void BeginFrame() {}
  // Clears the pixel rectangle (origin top-left) to `color`.
  virtual void Clear(const Rect& pixels, Color color) = 0;
  virtual void SetClip(const Rect& pixels) = 0;
  // Triangles from `indices` into `vertices`; texture null draws vertex colours only.
  virtual void Draw(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
                    std::span<const int> indices) = 0;
  virtual void EndFrame() {}
  // Whether more triangles for fewer textured pixels is a gain: a GL driver shades every pixel at a
  // cost and leaves no seam between triangles that share an edge. SDL's software renderer copies a
  // sprite's rectangle whole, faster than it shades triangles, and rounds each rectangle's edges.
  virtual bool prefersFewerPixels() const { return false; }
  // The last frame's pixels where the back end keeps them (top row first); false otherwise.
  virtual bool ReadPixels(Texture& into) { (void)into; return false; }
  // A window shows its frame and forgets it: asked beforehand, it keeps a copy of the next one
  // for ReadPixels. Back ends that keep every frame need no asking.
  virtual void KeepNextFrame() {}
  // Redirects drawing into a texture-sized offscreen target until EndTarget copies it out.
  virtual bool BeginTarget(int width, int height) { (void)width; (void)height; return false; }
  virtual void EndTarget(Texture& into) { (void)into; }

  static std::unique_ptr<RenderBackend> CreateHeadless(int width = 1280, int height = 720);
  static std::unique_ptr<RenderBackend> CreateSoftware(int width, int height);
  static std::unique_ptr<RenderBackend> CreateWindow(const WindowOptions& options);
};

}  // namespace engine
