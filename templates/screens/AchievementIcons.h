// The achievements' badges (content/tools/make_achievements.py): one page whose regions are named
// as the achievements' iconSpriteName, shared by every screen that shows a badge.
#pragma once

#include <memory>

#include "engine/render/vorl/vorlSpriteCollectionData.h"

constexpr float kAchievementIconPixels = 64;  // a badge's cell on the page

// Read once; null (logged) when the page or a region is faulty.
const std::shared_ptr<engine::vorlSpriteCollectionData>& AchievementIcons();
