// Templates of online play: the online match controller, the manager with its authored lengths,
// the HUD's turn timer, name plate and emote dock, and the online popups.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/core/GameType.h"
#include "match/FloorSettings.h"
#include "match/LevelsManager.h"
#include "match/online/LevelMultiplayer.h"
#include "match/online/MultiplayerManager.h"
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"

namespace {

constexpr const char* kOnlineResource = "match/online";
constexpr const char* kFloorSettingsResource = "match/floor_settings.json";
constexpr const char* kAimerTemplate = "ArrowDragger";
constexpr float kFlightMinScale = 1.3f;

// The authored numbers of online play.
struct OnlineTuning {
  float turnTimerDuration = 20;
  float finishHimTimerDuration = 10;
  float menuDisconnectDelay = 5;
  int maxElectionRounds = 8;
  float dockInactiveTimeAfterChoosingEmoji = 2;
  float leftCharacterPositionLeftBorder = -2500;
  float leftCharacterPositionRightBorder = -1500;
  static const JsonRecordInfo& JsonDescription() {
    using T = OnlineTuning;
    static const JsonRecordInfo info =
        JsonRecord<T>("OnlineTuning")
            .Field("turnTimerDuration", &T::turnTimerDuration, JsonFieldOptions::Between(1, 600))
            .Field("finishHimTimerDuration", &T::finishHimTimerDuration, JsonFieldOptions::Between(1, 600))
            .Field("menuDisconnectDelay", &T::menuDisconnectDelay, JsonFieldOptions::Between(0, 60))
            .Field("maxElectionRounds", &T::maxElectionRounds, JsonFieldOptions::Between(1, 100))
            .Field("dockInactiveTimeAfterChoosingEmoji", &T::dockInactiveTimeAfterChoosingEmoji,
                   JsonFieldOptions::Between(0, 60))
            .Field("leftCharacterPositionLeftBorder", &T::leftCharacterPositionLeftBorder,
                   JsonFieldOptions::Between(-10000, 10000))
            .Field("leftCharacterPositionRightBorder", &T::leftCharacterPositionRightBorder,
                   JsonFieldOptions::Between(-10000, 10000))
            .Build();
    return info;
  }
};

OnlineTuning Tuning() {
  OnlineTuning tuning;
  if (!ReadContentFile(kOnlineResource, tuning)) tuning = OnlineTuning{};
  if (tuning.leftCharacterPositionLeftBorder > tuning.leftCharacterPositionRightBorder) {
    engine::Log::Error(kOnlineResource, ".json: the left fighter's range is reversed; the defaults are used");
    tuning.leftCharacterPositionLeftBorder = OnlineTuning{}.leftCharacterPositionLeftBorder;
    tuning.leftCharacterPositionRightBorder = OnlineTuning{}.leftCharacterPositionRightBorder;
  }
  return tuning;
}

engine::TemplateRef LevelTemplate(const OnlineTuning& tuning) {
  const std::vector<FloorSettings> floors = FloorSettings::LoadList(kFloorSettingsResource);
  return engine::MakeTemplate(LevelsData::TemplateName(GameType::Multiplayer), [floors, tuning](engine::GameObject& root) {
    auto* level = root.AddComponent<LevelMultiplayer>();
    level->gameType = GameType::Multiplayer;
    level->isSecondArcherEnabled = true;
    level->leftCharacterPositionLeftBorder = tuning.leftCharacterPositionLeftBorder;
    level->leftCharacterPositionRightBorder = tuning.leftCharacterPositionRightBorder;
    level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
    level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
    level->fxsTransform = engine::GameObject::Create("FXs", root.transform())->transform();
    level->floorSettings = floors;
    level->cameraSettings.minX = -3000;
    level->cameraSettings.maxX = 3000;
    level->cameraSettings.minScale = kFlightMinScale;
    level->arrowDraggerTemplate = engine::Templates::Find(kAimerTemplate);
  });
}

engine::TemplateRef ManagerTemplate(const OnlineTuning& tuning, engine::TemplateRef level) {
  return engine::MakeTemplate("MultiplayerManager", [tuning, level](engine::GameObject& root) {
    auto* manager = root.AddComponent<MultiplayerManager>();
    manager->turnTimerDuration = tuning.turnTimerDuration;
    manager->finishHimTimerDuration = tuning.finishHimTimerDuration;
    manager->menuDisconnectDelay = tuning.menuDisconnectDelay;
    manager->maxElectionRounds = tuning.maxElectionRounds;
    // The controller's template object the level settings are drawn with.
    engine::GameObject* probe = engine::Instantiate(level, root.transform());
    probe->SetActive(false);
    manager->levelMultiplayer = probe->GetComponent<LevelMultiplayer>();
  });
}

}  // namespace

void RegisterOnlineTemplates() {
  const OnlineTuning tuning = Tuning();
  engine::TemplateRef level = LevelTemplate(tuning);
  engine::Templates::Register(level);
  engine::Templates::Register(ManagerTemplate(tuning, level));
}
