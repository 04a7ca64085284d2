// Draws every camera's view once per frame (OnRender): cameras by depth, and within a camera the
// renderers and submitted meshes by sorting layer, sorting order, then distance (far first), then
// submission order.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/MaskClip.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem : public System {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;
  // The current engine's render system, or null.
  static RenderSystem* Current();

  RenderBackend& backend() { return *backend_; }

  // Draws a mesh this frame only, as if a renderer on an object of `objectLayer` drew it.
  // subMesh < 0 draws every sub-mesh with the one material.
  void DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                const Matrix4x4& localToWorld, int sortingLayerID = SortingLayer::kDefaultID,
                int sortingOrder = 0, int objectLayer = 0, int subMesh = -1);
  void DrawMesh(const DrawItem& item) { submitted_.push_back(item); }

  // Renders the scene's cameras now (OnRender does this every frame the filter lets through).
  void RenderFrame();
  // When set, OnRender draws only the frames for which this returns true and drops the meshes
  // submitted for the others: a run that keeps one frame in many draws only those.
  void set_frameFilter(std::function<bool()> filter) { frameFilter_ = std::move(filter); }
  // Renders one camera into its size of `target` (its own targetTexture is ignored).
  bool RenderToTexture(Camera& camera, Texture& target);
  // The last frame's pixels (software back end and windows); false when there are none.
  bool ReadFrame(Texture& into);
  bool SaveFramePNG(const std::filesystem::path& file);

  // Copies `source` onto `dest` (scaled), through `material`'s tint and grayscale when given.
  static void Blit(const Texture& source, Texture& dest, const Material* material = nullptr);

  int framesRendered() const { return framesRendered_; }
  // Draws left out so far because they lay wholly outside their camera's view.
  long long culledDraws() const { return culledDraws_; }
  // Pixels left undrawn so far because later draws of the same camera covered them (roughly).
  long long hiddenPixels() const { return hiddenPixels_; }

  // Drawn after every camera and before the frame is shown (the immediate-mode GUI), straight to
  // the back end in target pixels from the top-left.
  Event<RenderBackend&> OnOverlay;

  void OnRender() override;

 private:
  void RenderCamera(Camera& camera, int targetW, int targetH);
  void DrawItems(Camera& camera, std::vector<DrawItem>& items, int targetW, int targetH);
  // The UI masks this camera sees, on its target.
  void CollectMasks(const Camera& camera, int targetH);

  // A camera's draws as the back end will receive them, held until the draws after each have said
  // what they hide of it. `shaped`: a plain draw whose quads may be cut and may hide others.
  struct QueuedDraw {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool shaped = false;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
  };
  void Queue(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
             std::span<const int> indices, bool shaped);
  void FlushQueue(const Rect& view);

  std::unique_ptr<RenderBackend> backend_;
  std::vector<DrawItem> submitted_;
  std::vector<ScreenVertex> scratchVertices_;
  std::vector<int> scratchIndices_;
  std::vector<float> scratchDepth_;
  std::vector<ScreenMask> masks_;
  std::vector<ScreenMask> windows_;  // of the masked material being drawn
  int framesRendered_ = 0;
  long long culledDraws_ = 0;
  long long hiddenPixels_ = 0;
  std::vector<QueuedDraw> queue_;  // kept from frame to frame for its buffers; queued_ in use
  size_t queued_ = 0;
  OcclusionMap occlusion_;
  std::function<bool()> frameFilter_;
};

}  // namespace engine
