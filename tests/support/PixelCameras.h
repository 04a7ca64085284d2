// Cameras that make pixels and world units the same, for tests that read drawn pixels or touch GUI
// items at pixel positions.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace testing_support {

// A software frame of width x height pixels under a main camera at one world unit per pixel, the
// origin at the frame's bottom-left, on a black background.
struct PixelView {
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;

  // The frame drawn last; a failed read is a test failure.
  engine::Texture Frame() const;
  engine::Color32 Pixel(int x, int y) const { return Frame().GetPixel32(x, y); }
};
PixelView MakePixelView(engine::Engine& engine, int width, int height);

// The toolkit's GUI set-up: an 800x600 screen seen by a GUI camera at one pixel per unit on
// kGuiLayer, registered with the toolkit's UI manager.
inline constexpr int kGuiLayer = 8;
engine::Camera* MakePixelGuiCamera();

}  // namespace testing_support
