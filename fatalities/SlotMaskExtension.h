// Two operations the slot masks share: copying a skeleton region and finding a sprite among the
// three places of one kind.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/skeleton/Attachment.h"
#include "fatalities/SlotMaskedSprite.h"

using SlotMaskedPlaces = std::array<engine::Ref<SlotMaskedSprite>, 3>;

struct SlotMaskExtension {
  // A new region of the same name, path, atlas region, placement, size and colour, its corners
  // made again; it keeps no material of the original.
  static std::shared_ptr<engine::RegionAttachment> CopyRegion(const engine::RegionAttachment& region);
  static bool ContainsMasked(const SlotMaskedPlaces& places, const SlotMaskedSprite* sprite);
};
