/*
 * Duplicates a region attachment field by field and answers, by pointer identity, whether a sprite
 * already holds one of the mask places.
 */
#include "fatalities/SlotMaskExtension.h"

#include <algorithm>

std::shared_ptr<engine::RegionAttachment> SlotMaskExtension::CopyRegion(const engine::RegionAttachment& region) {
  auto copy = std::make_shared<engine::RegionAttachment>(region.name());
  copy->path = region.path;
  copy->region = region.region;
  copy->x = region.x;
  copy->y = region.y;
  copy->rotation = region.rotation;
  copy->scaleX = region.scaleX;
  copy->scaleY = region.scaleY;
  copy->width = region.width;
  copy->height = region.height;
  copy->color = region.color;
  // Comes last because the corners follow from the placement, scale and size set above.
  copy->UpdateOffset();
  return copy;
}

bool SlotMaskExtension::ContainsMasked(const SlotMaskedPlaces& places, const SlotMaskedSprite* sprite) {
  // A null sprite gives false, so empty places do not match it.
  return sprite && std::any_of(places.begin(), places.end(), [&](const auto& p) { return p.get() == sprite; });
}
