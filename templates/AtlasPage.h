// A picture page the content tools draw with its named regions beside it ("<page>.json": the
// picture's file name, its size and each region's x, y, width and height in pixels from the top).
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/vorl/vorlSpriteCollectionData.h"

// The page `resource` (named without its ".json") as a sprite collection called `collectionName`:
// regions in name order, one unit per pixel, centred. Null, logged, when the file, its picture or a
// region is faulty.
std::shared_ptr<engine::vorlSpriteCollectionData> ReadAtlasPage(std::string_view resource,
                                                                 std::string_view collectionName);
