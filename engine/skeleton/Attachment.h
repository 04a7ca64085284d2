// What a slot can show: a textured region from the skeleton's atlas, or a bounding-box polygon
// (never drawn; the ragdoll and hit tests build colliders from it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// One packed image inside the atlas page, in pixels from the page's top-left corner.
struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  // Texture coordinates of the region's corners, filled in when the atlas is read.
  float u = 0, v = 0, u2 = 1, v2 = 1;
};

// A single atlas page and its regions. The page image is a path relative to the skeleton file.
struct Atlas {
  std::string image;
  int width = 0, height = 0;
  std::vector<AtlasRegion> regions;

  const AtlasRegion* FindRegion(const std::string& name) const;
};

enum class AttachmentType { Region, BoundingBox };

class Attachment {
 public:
  virtual ~Attachment() = default;
  const std::string& name() const { return name_; }
  virtual AttachmentType type() const = 0;
  // A full copy, so a skin can swap in a changed attachment without touching the shared data.
  virtual std::shared_ptr<Attachment> Copy() const = 0;

 protected:
  explicit Attachment(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

class RegionAttachment final : public Attachment {
 public:
  explicit RegionAttachment(std::string name) : Attachment(std::move(name)) {}
  AttachmentType type() const override { return AttachmentType::Region; }
  std::shared_ptr<Attachment> Copy() const override { return std::make_shared<RegionAttachment>(*this); }

  std::string path;  // atlas region name; the attachment name when empty
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color color = Color::white();
  const AtlasRegion* region = nullptr;  // owned by the skeleton data's atlas
  // Drawn with this material instead of the skeleton's when set (a region swapped in at run time
  // may carry its own look; the loaded data never sets it).
  std::shared_ptr<Material> material;

  // Corners in the bone's space, in the order bottom-left, top-left, top-right, bottom-right.
  void UpdateOffset();
  const Vector2* offset() const { return offset_; }

 private:
  Vector2 offset_[4];
};

class BoundingBoxAttachment final : public Attachment {
 public:
  explicit BoundingBoxAttachment(std::string name) : Attachment(std::move(name)) {}
  AttachmentType type() const override { return AttachmentType::BoundingBox; }
  std::shared_ptr<Attachment> Copy() const override { return std::make_shared<BoundingBoxAttachment>(*this); }

  // Polygon in the bone's space as x0, y0, x1, y1, ...
  std::vector<float> vertices;
};

}  // namespace engine
