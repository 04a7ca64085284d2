#include "screens/GameScreen.h"

#include "audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/input/TouchInfo.h"

GameScreen* GameScreen::Find() {
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
    return screens->ScreenAs<GameScreen>(GUIScreenType::Game);
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->FindObjectOfType<GameScreen>(true) : nullptr;
}

void GameScreen::SetFirstPlayerHealthFill(float fill, bool /*immediately*/) { firstPlayerHealthFill = fill; }

void GameScreen::SetSecondPlayerHealthFill(float fill, bool /*immediately*/) {
  secondPlayerHealthFill = fill;
}

void GameScreen::ShowFinishHim(bool isMan) {
  isFinishHimShown = true;
  finishText = std::string(isMan ? kFinishHimText : kFinishHerText);
  AudioManager::PlayAudioWithKey(isMan ? "finish_him" : "finish_her");
  AudioManager::PlayAudioWithKey("finish_him_appear");
}

void GameScreen::Start() { uiLayerMask = engine::LayerMask::GetMask({"UI"}); }

bool GameScreen::IsTouchOnGameField(const TouchInfo& touch) const {
  const engine::BoxCollider* field = gameFieldCollider.get();
  engine::Camera* camera = uiCamera.get();
  if (!camera) {
    if (engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist()) camera = ui->UICamera();
  }
  if (!field || !camera) return false;
  const int mask = uiLayerMask != 0 ? uiLayerMask : engine::LayerMask::GetMask({"UI"});
  engine::RaycastHit hit;
  const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
  if (!engine::Physics::Raycast(ray, hit, raycastDistanceGameField, mask)) return false;
  return hit.collider == field;
}
