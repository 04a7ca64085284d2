#include "match/GameManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/input/TouchManager.h"
#include "match/LevelsManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"

namespace {
template <class T>
T* ChildOrInstance(engine::GameObject& owner, engine::Ref<T>& kept, const engine::TemplateRef& tmpl) {
  if (T* existing = kept.get()) return existing;
  T* found = owner.GetComponentInChildren<T>(true);
  if (!found && tmpl) {
    if (engine::GameObject* made = engine::Instantiate(tmpl, owner.transform()))
      found = made->GetComponent<T>();
  }
  kept = found;
  return found;
}
}  // namespace

void GameManager::set_IsGamePaused(bool paused) {
  if (paused == isGamePaused) return;
  isGamePaused = paused;
  engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
  OnGamePause.Invoke(paused);
}

::LevelsManager* GameManager::levelsManager() const { return ::LevelsManager::Instance(); }

::StatisticsManager* GameManager::statisticsManager() {
  return ChildOrInstance(*gameObject(), statistics_, statisticsTemplate);
}

::MicroachievementsManager* GameManager::microachievementsManager() {
  return ChildOrInstance(*gameObject(), microachievements_, microachievementsTemplate);
}

void GameManager::RouteBackKey() {
  const FrameDuties& d = frameDuties;
  // While the tap-to-start overlay is up it takes the key (and does nothing with it).
  if (d.tapToStartBackKey && d.tapToStartBackKey()) return;
  if (d.newsBoardBackKey && d.newsBoardBackKey()) return;
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) {
    if (GUIPopup* popup = popups->ActivePopup()) {
      popup->BackButtonPressed();
      return;
    }
  }
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) {
    if (GUIScreen* top = screens->CurrentActiveScreen()) top->BackButtonPressed();
  }
}

void GameManager::Update() {
  if (!isGamePaused) TouchManager::UpdateTouches();
  if (engine::Input::backKeyDown()) RouteBackKey();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) CustomPlayerPrefs::Save();
}

void GameManager::OnApplicationQuit() {
  // The match-end analytics event of a running match goes first, once analytics exist.
  CustomPlayerPrefs::Save();
}
