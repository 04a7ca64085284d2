/*
 * Reads the badge page on the first call and keeps the result, null included, so a failed read is
 * not retried.
 */
#include "templates/screens/AchievementIcons.h"

#include <string_view>

#include "templates/AtlasPage.h"

const std::shared_ptr<engine::vorlSpriteCollectionData>& AchievementIcons() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> icons =
      ReadAtlasPage("profile/achievement_icons", "achievement_icons");
  return icons;
}
