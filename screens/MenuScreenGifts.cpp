// The menu's gifts and hand-overs: the offer scheduler's gift character granted on show, the fade
// into the chest roulette when the free chest is taken, and the progress of a special-gift
// character under the carousel.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"
#include "screens/MenuScreen.h"

namespace {

engine::Camera* GameScreenCamera() {
  GameManager* game = GameManager::InstanceIfExist();
  CameraController* controller = game ? game->cameraController.get() : nullptr;
  engine::vorlCamera* camera = controller ? controller->CachedCamera() : nullptr;
  return camera ? camera->ScreenCamera() : nullptr;
}

void SetBarsActive(const std::vector<engine::Ref<vorlProgressBar>>& bars, bool on) {
  for (const auto& ref : bars)
    if (vorlProgressBar* bar = ref.get()) bar->gameObject()->SetActive(on);
}

}  // namespace

// --- the gift character ---

void MenuScreen::GrantGiftCharacter() {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  ShopItemCharacter* gift = proposals ? proposals->GiftCharacter() : nullptr;
  if (!gift || gift->Bought()) return;
  // Not under the tap-to-start overlay nor before the tutorial duels are over: its popup would
  // stand over them. The next menu that shows grants it.
  const GameManager* game = GameManager::InstanceIfExist();
  if (game && game->IsTapToStartScreenExist) return;
  const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  if (tutorials && !tutorials->IsTutorialMatchesEnded()) return;
  gift->OpenShopItem(false);
  engine::Log::Info("[Menu] the gift character ", gift->ShopItemID(), " is granted");
  CheckBoughtCharacters();
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->ShowPopup(PopupType::GiftPopup);
}

// --- the roulette hand-over ---

void MenuScreen::HideMenuAndShowRouletteScreen() {
  if (rouletteHandOver) return;  // one hand-over at a time
  rouletteHandOver = true;
  StartRoutine(RouletteHandOver());
}

engine::Routine MenuScreen::RouletteHandOver() {
  co_await engine::WaitForSeconds(timeDelayRouletteScreen);
  engine::Ref<MenuScreen> self(this);
  // Once the fade covers the screen: the menu goes (kept on the stack, no plane), the roulette
  // comes, and the game camera's background is white under the fade and as it was afterwards.
  auto covered = [self] {
    MenuScreen* menu = self.get();
    if (!menu) return;
    if (engine::GameObject* blocker = menu->touchBlocker.get()) blocker->SetActive(true);
    if (engine::Camera* camera = GameScreenCamera()) {
      menu->savedCameraBackground = camera->backgroundColor;
      camera->backgroundColor = engine::Color(1, 1, 1, 1);
    }
    GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
    if (!screens) {
      menu->rouletteHandOver = false;
      return;
    }
    screens->HideCurrentScreen(false, [self, screens](GUIControl*) {
      MenuScreen* m = self.get();
      if (m) {
        if (engine::GameObject* blocker = m->touchBlocker.get()) blocker->SetActive(false);
        if (GUIControl* fade = m->controlFade.get()) {
          fade->HideImmediately();
          fade->DeactivateControl();
        }
      }
      screens->ShowScreen(GUIScreenType::Roulette, [self](GUIControl*) {
        MenuScreen* shown = self.get();
        if (!shown) return;
        if (engine::Camera* camera = GameScreenCamera()) camera->backgroundColor = shown->savedCameraBackground;
        shown->rouletteHandOver = false;
      });
    });
  };
  if (GUIControl* fade = controlFade.get()) {
    fade->ActivateControl();
    fade->Show([covered](GUIControl*) { covered(); });
  } else {
    covered();
  }
}

// --- special-gift progress and the weapon icon ---

void MenuScreen::UpdateSpecialGiftProgress(const ShopItemCharacter& c) {
  SetBarsActive(videoSpecialBar, false);
  SetBarsActive(multiplayerSpecialBar, false);
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  const bool video = c.IsVideoSpecialGift();
  const int done = !stats ? 0 : video ? stats->VideosWatched() : stats->MatchesWinsMultiplayer();
  const int goal = !gifts  ? 0
                   : video ? gifts->VideosForGiftCharacter()
                           : gifts->MultiplayerWinsForGiftCharacter();
  const std::string text = LocalisationManager::LocalizedStringOrSource(
      std::string(video ? VIDEO_UNLOCK_DESCRIPTION : MULTIPLAYER_WIN_UNLOCK_DESCRIPTION));
  for (const auto& ref : videoSpecialTopLabel)
    if (vorlTextMesh* label = ref.get())
      label->set_text(text + " " + std::to_string(done) + "/" + std::to_string(goal));
  const float iconScale = video ? 1.0f : kMultiplayerWinsIconScale;
  for (const auto& ref : videoSpecialIcons) {
    engine::vorlBaseSprite* icon = ref.get();
    if (!icon) continue;
    icon->SetSprite(video ? VIDEO_UNLOCK_ICON : MULTIPLAYER_WINS_UNLOCK_ICON);
    icon->transform()->set_localScale({iconScale, iconScale, 1});
  }
  // A goal of nothing reads as reached rather than dividing by it.
  const float fill = goal > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f;
  const auto& bars = video ? videoSpecialBar : multiplayerSpecialBar;
  SetBarsActive(bars, true);
  for (const auto& ref : bars)
    if (vorlProgressBar* bar = ref.get()) bar->set_fillAmount(fill);
}

void MenuScreen::UpdateWeaponIcon(const ShopItemCharacter* c) {
  for (const auto& ref : characterWeaponIconSprites) {
    engine::vorlBaseSprite* icon = ref.get();
    if (!icon) continue;
    // An icon the atlas lacks hides rather than showing the previous character's.
    const bool shown = c && !c->WeaponIconName().empty() && icon->SetSprite(c->WeaponIconName());
    icon->gameObject()->SetActive(shown);
  }
}
