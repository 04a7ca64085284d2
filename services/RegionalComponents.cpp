/*
 * Small components that pass scene starts, activations and button presses on to the static bridge
 * calls. Most act once per event; ShowPrivacy instead polls for as long as its routine runs.
 */
#include "services/RegionalComponents.h"

#include "engine/core/GameObject.h"
#include "services/AndroidTool.h"
#include "services/CheckTouch.h"

void GameStart::Start() { CheckTouch::Show(true, nullptr); }

void ShowBanner::OnEnable() {
  if (!AndroidTool::single()->ShieldAddress && !noAds) AndroidTool::ShowBanner();
}

void ShowNative::OnEnable() {
  if (notShowOnEnable) return;
  if (firstNotShow) {
    // The first activation that gets this far is used up here, shielded or not.
    firstNotShow = false;
    return;
  }
  if (!AndroidTool::single()->ShieldAddress) Show();
}

void ShowNative::Show() { AndroidTool::ChaPing(); }

void ShowPrivacy::Start() { StartRoutine(Watch()); }

engine::Routine ShowPrivacy::Watch() {
  co_await engine::WaitForSeconds(1.0f);
  for (;;) {
    if (!engine::IsAlive(main)) {
      engine::GameObject* menu = engine::GameObject::Find("MenuScreen(Clone)");
      // The pass that finds the menu still hides the object; the next one, 0.2 seconds later, can
      // show it.
      if (menu && menu->activeInHierarchy()) main = menu;
      if (engine::IsAlive(go)) go.get()->SetActive(false);
    } else if (engine::IsAlive(go)) {
      engine::GameObject* tap = engine::GameObject::Find("TapToStartScreen(Clone)");
      const bool tapShown = tap && tap->activeInHierarchy();
      go.get()->SetActive(main.get()->activeInHierarchy() && !tapShown);
    }
    co_await engine::WaitForSeconds(0.2f);
  }
}

// The argument order differs from the order of the fields, and all four share one type, so a swap
// would still compile.
void More::Start() { AndroidTool::single()->AddBtn(yinSi.get(), moreGame.get(), zhuXiao.get(), keFu.get()); }
void More::YinSi() { AndroidTool::YinSiButton(); }
void More::KeFu() { AndroidTool::KeFu(); }
void More::ZhuXiao() { AndroidTool::QuitGame(); }
void More::MoreGame() { AndroidTool::MoreGame(); }
