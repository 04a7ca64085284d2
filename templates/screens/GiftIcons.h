// The gift icons, drawn in code: one 64-pixel picture per gift type, named as the gift cell asks
// for them ("icon_coin5", "icon_coin50", "icon_coin100", "icon_coin200", "icon_chest", "icon_char").
#pragma once

#include <memory>

#include "engine/render/vorl/vorlSpriteCollectionData.h"

constexpr float kGiftIconPixels = 64;

const std::shared_ptr<engine::vorlSpriteCollectionData>& GiftIcons();
