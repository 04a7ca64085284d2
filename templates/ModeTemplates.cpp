// Templates of the duels on one device: the match controllers of versus computer, versus human and
// the tournament battle, each with the nodes its fighters, weapons and effects hang under and the
// terrain settings by progress. Bird hunt's and apple shoot's controllers and targets follow them,
// from the modes' content file.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/core/GameType.h"
#include "match/FloorSettings.h"
#include "match/LevelTournament.h"
#include "match/LevelVSComputer.h"
#include "match/LevelVSHuman.h"
#include "match/LevelsManager.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "offers/AmmoPopup.h"
#include "offers/TimePopup.h"
#include "templates/GameTemplates.h"
#include "templates/ModeTemplates.h"

namespace {

constexpr const char* kFloorSettingsResource = "match/floor_settings.json";
constexpr const char* kAimerTemplate = "ArrowDragger";
constexpr float kFlightMinScale = 1.3f;

template <class L>
engine::TemplateRef DuelTemplate(GameType type) {
  const std::vector<FloorSettings> floors = FloorSettings::LoadList(kFloorSettingsResource);
  return engine::MakeTemplate(LevelsData::TemplateName(type), [type, floors](engine::GameObject& root) {
    auto* level = root.AddComponent<L>();
    level->gameType = type;
    level->isSecondArcherEnabled = true;
    level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
    level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
    level->fxsTransform = engine::GameObject::Create("FXs", root.transform())->transform();
    level->floorSettings = floors;
    // The camera of a duel may travel over the whole terrain strip the fighters stand on (a tighter
    // limit cuts the thrower by the frame's edge, and a fallen fighter's body would count as outside
    // the field). In flight the view keeps at least 1.3 times its width at the aim: with the weapon
    // half-way, both fighters are in the frame at the duel's distances.
    level->cameraSettings.minX = -3000;
    level->cameraSettings.maxX = 3000;
    level->cameraSettings.minScale = kFlightMinScale;
    // The aimer's template is looked up when a match is built, so its registration order does not matter.
    level->arrowDraggerTemplate = engine::Templates::Find(kAimerTemplate);
  });
}

}  // namespace

namespace {
// The in-match offers' grants reach the running mode: the misses the ammunition takes back in apple
// shoot, the seconds added to bird hunt's clock. (The offers sit above the match, so the match
// cannot hear them itself.)
void ConnectInMatchOffers() {
  // Made once and kept for the process (the events are static too; no end-of-run order to mind).
  static auto* const grants = new engine::Subscriptions();
  if (!grants->empty()) return;
  const auto current = [] {
    const LevelsManager* levels = LevelsManager::InstanceIfExist();
    return levels ? levels->CurrentLevel() : nullptr;
  };
  *grants += AmmoPopup::OnMissesRemoved.Add([current](int removed) {
    if (auto* apple = dynamic_cast<LevelAppleShoot*>(current()))
      apple->set_AppleMissesCount(AmmoPopup::MissesAfterGrant(apple->AppleMissesCount(), removed));
  });
  *grants += TimePopup::OnTimeAdded.Add([current](int seconds) {
    if (auto* hunt = dynamic_cast<LevelBirdsHunt*>(current()))
      if (LevelTimer* timer = hunt->CachedTimer()) timer->AddTime(static_cast<float>(seconds));
  });
}
}  // namespace

void RegisterModeTemplates() {
  ConnectInMatchOffers();
  engine::Templates::Register(DuelTemplate<LevelVSComputer>(GameType::VSComputer));
  engine::Templates::Register(DuelTemplate<LevelVSHuman>(GameType::VSHuman));
  engine::Templates::Register(DuelTemplate<LevelTournament>(GameType::Tournament));
  // Bird hunt and apple shoot: their controllers and targets.
  RegisterTargetModeTemplates(FloorSettings::LoadList(kFloorSettingsResource), kAimerTemplate);
}
