/*
 * Fills one achievement cell and switches it between a reached and a locked look. Init takes the
 * achievement's info, picks the entry for the level, writes the texts and gives the icon a
 * material of its own, then hands over to Check. Check can be called again later: it asks
 * IsReached and sets the lock, the count and the icon material to match. Until Init has run,
 * IsReached answers false and Check does nothing.
 */
#include "screens/GUIAchievement.h"

#include "engine/core/GameObject.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/MicroachievementsManager.h"

void GUIAchievement::Init(MicroachievementType type, int level, GUILayoutCell* parentCell) {
  if (isInit) return;
  typeAchievement = type;
  reachedLevelAchievemnt = level;
  if (GUILayouter* layouter = internallayouter.get(); layouter && parentCell)
    parentCell->layoutHandlerObjects.emplace_back(layouter->gameObject());

  const MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  cachedInfo = achievements ? achievements->InfoByType(type) : MicroachievementInfo{};
  std::string name = LocalisationManager::LocalizedStringOrSource(cachedInfo.localisationName);
  std::string description = LocalisationManager::LocalizedStringOrSource(cachedInfo.localisationDescription);

  // The last target not above the level wins, and 0 stays if none qualifies. With targets 10, 50,
  // 100 and level 50, a ends at 1, so the text shows 50 and the numeral is ToRoman(2).
  int a = 0;
  for (size_t i = 0; i < cachedInfo.targetValues.size(); ++i) {
    if (cachedInfo.targetValues[i] <= level) a = static_cast<int>(i);
  }
  if (!cachedInfo.targetValues.empty()) {
    const std::string target = std::to_string(cachedInfo.targetValues[static_cast<size_t>(a)]);
    // Each '%' becomes the target; the search resumes behind the inserted digits.
    for (size_t at = description.find('%'); at != std::string::npos;
         at = description.find('%', at + target.size()))
      description.replace(at, 1, target);
    name += " " + ToRoman(a + 1);
  }
  if (vorlTextMesh* label = nameAchievement.get()) label->set_text(name);
  if (vorlTextMesh* label = descriptionAchievemen.get()) label->set_text(description);

  if (engine::vorlBaseSprite* icon = iconSprite.get()) {
    const size_t index = cachedInfo.targetValues.empty() ? 0 : static_cast<size_t>(a);
    if (index < cachedInfo.iconSpriteName.size()) icon->SetSprite(cachedInfo.iconSpriteName[index]);
    if (engine::MeshRenderer* renderer = icon->renderer()) {
      // The icon gets a material of its own, so greying it leaves other sprites that share the old
      // one unchanged.
      iconMaterial = engine::Material::Create(std::string(GUICharacter::DISABLE_SHADER));
      if (const auto& own = renderer->sharedMaterial()) iconMaterial->CopyPropertiesFromMaterial(*own);
      renderer->set_sharedMaterial(iconMaterial);
    }
  }
  // Must be set before Check, which returns at once while it is false.
  isInit = true;
  Check();
}

bool GUIAchievement::IsReached() const {
  // A repeating achievement needs just one reach; others also need a reached value of at least
  // this cell's level.
  return isInit && cachedInfo.ReachedCount() > 0 &&
         (cachedInfo.isRepeating || cachedInfo.ReachedValue() >= reachedLevelAchievemnt);
}

void GUIAchievement::Check() {
  if (!isInit) return;
  const bool reached = IsReached();
  if (engine::vorlBaseSprite* lock = lockSprite.get()) lock->gameObject()->SetActive(!reached);
  if (vorlTextMesh* count = countReached.get()) {
    count->gameObject()->SetActive(reached);
    if (reached) count->set_text(std::to_string(cachedInfo.ReachedCount()));
  }
  if (iconMaterial)
    GUICharacter::ApplyDisabledLook(*iconMaterial, !reached, static_cast<float>(DISABLE_A) / 255.0f);
}
