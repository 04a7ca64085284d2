/*
 * Shows a scrolling column of achievement cells and keeps the header labels current. The first
 * Show instantiates the cells and later ones only recheck them; both paths recount the reached
 * ones, so the count text is written after that. Show also lays the column out for the current
 * orientation before handing over to GUIScreen, and an orientation change while the screen is
 * enabled runs the same layout. Hiding notifies the proposal manager before the caller's callback
 * runs.
 */
#include "screens/AchievementsScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/ProposalManager.h"
#include "profile/GameCenterManager.h"
#include "profile/ShopScrollView.h"
#include "profile/StatisticsManager.h"
#include "screens/GUIAchievement.h"

namespace {

GUILayouterRotationType CurrentRotation() {
  if (const GUIOrientationManger* orientation = GUIOrientationManger::InstanceIfExist())
    return orientation->CurrentRotationType();
  return GUILayouter::CurrentRotationType();
}

// The cells' parent is the view's content container when one is set, otherwise the view's own
// transform; without a view it is null.
engine::Transform* Content(ShopScrollView* view) {
  if (!view) return nullptr;
  return view->contentContainer ? view->contentContainer.get() : view->transform();
}

}  // namespace

void AchievementsScreen::OnEnable() {
  // A value set earlier is dropped on each enable, so the landscape layout is shifted only by one
  // set afterwards.
  retinaIPadAdditionalOffset = 0;
  // Clearing first keeps a repeated enable from leaving two handlers on a button, which would go
  // back twice for one click.
  subscriptions.Clear();
  for (const engine::Ref<engine::vorlUIItem>& button : backButtons) {
    if (engine::vorlUIItem* back = button.get())
      subscriptions += back->OnClick.Add([this] { BackButton_OnClick(); });
  }
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int) { UpdateCoins(); });
  subscriptions += GUIOrientationManger::OnDeviceOrientationChanged.Add(
      [this](GUILayouterRotationType rotation) { LayoutForOrientation(rotation); });
}

void AchievementsScreen::OnDisable() { subscriptions.Clear(); }

void AchievementsScreen::UpdateCoins() {
  const StatisticsManager* statistics = StatisticsManager::InstanceIfExist();
  const std::string text = std::to_string(statistics ? statistics->Coins() : 0);
  for (const engine::Ref<vorlTextMesh>& label : coinsLabels) {
    if (vorlTextMesh* l = label.get()) l->set_text(text);
  }
}

void AchievementsScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  UpdateCoins();
  if (!isAchievementInitialized) {
    Build();
  } else {
    Refresh();
  }
  LayoutForOrientation(CurrentRotation());
  const std::string count = std::to_string(reachedCount) + "/" + std::to_string(achievemetns.size());
  for (const engine::Ref<vorlTextMesh>& label : labelCounts) {
    if (vorlTextMesh* l = label.get()) l->set_text(count);
  }
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void AchievementsScreen::Build() {
  // Set before anything can fail: a missing or unsuitable template is not tried again, and later
  // shows refresh whatever cells exist.
  isAchievementInitialized = true;
  reachedCount = 0;
  ShopScrollView* view = scrollView.get();
  engine::Transform* content = Content(view);
  if (!templateAchievement) engine::Log::Error("[AchievementsScreen] no cell template");
  for (const AchievementInfo& info : infoAchievements) {
    if (!templateAchievement) break;
    engine::GameObject* go = engine::Instantiate(templateAchievement, content);
    auto* cell = go ? go->GetComponent<GUIAchievement>() : nullptr;
    if (!cell) {
      engine::Log::Error("[AchievementsScreen] the cell template holds no achievement cell");
      if (go) engine::Object::Destroy(go);
      // Each entry uses the same template, so the next one would fail too.
      break;
    }
    cell->Init(info.typeAchievement, info.reachedLevelAchiviement, parentCellAchievement.get());
    // The index is the number of cells already made, so the first stands at the top: with the
    // defaults of 100 and 2, the cells go to y 200, 100, 0, -100 and so on.
    const float index = static_cast<float>(achievemetns.size());
    go->transform()->set_localPosition(
        {0, cellsInterval * static_cast<float>(horizontalHalfCount) - cellsInterval * index, 0});
    achievemetns.emplace_back(cell);
    if (cell->IsReached()) ++reachedCount;
  }
  if (view) {
    if (engine::Transform* snap = view->SnapTransform(); snap && content)
      snap->set_localPosition(content->localPosition());
    view->CellsOffset = cellsInterval;
    // Show runs LayoutForOrientation next, which replaces this length in portrait and landscape.
    // With the default settings, 12 cells give 700 here, then 800 in landscape or 400 in portrait.
    view->contentLength = cellsInterval * static_cast<float>(static_cast<int>(achievemetns.size()) -
                                                             2 * horizontalHalfCount - 1);
  }
}

void AchievementsScreen::Refresh() {
  reachedCount = 0;
  for (const engine::Ref<GUIAchievement>& ref : achievemetns) {
    GUIAchievement* cell = ref.get();
    // A cell that is gone cannot count as reached, but its entry stays in the list and so in the
    // total that Show prints.
    if (!cell) continue;
    cell->Check();
    if (cell->IsReached()) ++reachedCount;
  }
}

void AchievementsScreen::LayoutForOrientation(GUILayouterRotationType rotation) {
  ShopScrollView* view = scrollView.get();
  const bool portrait = rotation == GUILayouterRotationType::Portrait;
  const bool landscape = rotation == GUILayouterRotationType::Landscape;
  // Another rotation value keeps the cells and the length as they are; only the content position
  // is reset below.
  if (portrait || landscape) {
    const int half = portrait ? verticalHalfCount : horizontalHalfCount;
    const float shift = landscape ? static_cast<float>(retinaIPadAdditionalOffset) : 0.0f;
    float index = 0;
    for (const engine::Ref<GUIAchievement>& ref : achievemetns) {
      GUIAchievement* cell = ref.get();
      if (!cell) continue;
      engine::Transform* t = cell->transform();
      t->set_localPosition({0, cellsInterval * static_cast<float>(half) - cellsInterval * index - shift,
                            t->localPosition().z});
      // Only live cells advance the index, so a destroyed one leaves no gap in the column.
      index += 1;
    }
    if (view)
      view->contentLength =
          cellsInterval * static_cast<float>(static_cast<int>(achievemetns.size()) - 2 * half);
  }
  if (view) view->ResetContentPosition();
}

void AchievementsScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIScreen::Hide(
      [onFinished = std::move(onFinished)](GUIControl* control) {
        if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) {
          // The close is counted before the interstitial call, so code that reads the counter
          // during that call sees this close included.
          ++proposals->CountCloseAchievementsScreen;
          proposals->ShowInterstitialMenu(false);
        }
        if (onFinished) onFinished(control);
      },
      immediately, delay, callInvokes);
}

void AchievementsScreen::BackButtonPressed() {
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) screens->ShowPreviousScreen();
}

void AchievementsScreen::BackButton_OnClick() { BackButtonPressed(); }

void AchievementsScreen::Achievements_OnClick() { GameCenterManager::Instance()->OpenAchievements(); }
