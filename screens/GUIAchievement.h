// One cell of the achievements screen: an achievement at one level, with its name and the level's
// numeral, its description with the level's target, its icon, and the reach count or a lock over
// the greyed icon.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "profile/GUICharacter.h"
#include "profile/MicroachievementInfo.h"

class GUILayoutCell;
class GUILayouter;
class vorlTextMesh;

class GUIAchievement : public engine::Behaviour {
 public:
  // The locked look is the one of a character the player cannot use yet.
  static constexpr int DISABLE_A = 255;
  static constexpr std::string_view DISABLE_GRAYSCALE_PROPERTY = GUICharacter::DISABLE_GRAYSCALE_PROPERTY;

  engine::Ref<engine::vorlBaseSprite> iconSprite;
  engine::Ref<engine::vorlBaseSprite> lockSprite;
  engine::Ref<vorlTextMesh> countReached;
  engine::Ref<vorlTextMesh> nameAchievement;
  engine::Ref<vorlTextMesh> descriptionAchievemen;
  engine::Ref<GUILayouter> internallayouter;

  // Once only: a second call keeps the first type and level.
  void Init(MicroachievementType type, int level, GUILayoutCell* parentCell);
  bool IsReached() const;
  // The reached look (count shown, icon in colour) or the locked one (lock, grey icon).
  void Check();
  static std::string ToRoman(int number) { return MicroachievementInfo::ToRoman(number); }

  MicroachievementType TypeAchievement() const { return typeAchievement; }
  int ReachedLevelAchievemnt() const { return reachedLevelAchievemnt; }
  const MicroachievementInfo& CachedInfo() const { return cachedInfo; }
  const std::shared_ptr<engine::Material>& IconMaterial() const { return iconMaterial; }

 private:
  MicroachievementType typeAchievement = MicroachievementType::None;
  int reachedLevelAchievemnt = 0;
  MicroachievementInfo cachedInfo;
  bool isInit = false;
  std::shared_ptr<engine::Material> iconMaterial;
};
