// The achievements screen (type Achievements): the table's achievements as a scrolling column of
// cells, one per achievement and level, with the reached count over the total, the coin balance,
// the way back and the platform's achievements view.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIScreen.h"
#include "profile/MicroachievementType.h"

class GUIAchievement;
class GUILayoutCell;
class ShopScrollView;
class vorlTextMesh;
enum class GUILayouterRotationType;

class AchievementsScreen : public GUIScreen {
 public:
  struct AchievementInfo {
    MicroachievementType typeAchievement = MicroachievementType::None;
    int reachedLevelAchiviement = 0;
  };

  AchievementsScreen() { type = GUIScreenType::Achievements; }

  // --- authored ---
  engine::Ref<ShopScrollView> scrollView;
  // The header follows the orientation: one of each per layout, all kept up to date.
  std::vector<engine::Ref<vorlTextMesh>> coinsLabels;
  std::vector<engine::Ref<vorlTextMesh>> labelCounts;
  std::vector<engine::Ref<engine::vorlUIItem>> backButtons;
  float cellsOffset = 0;
  float cellsInterval = 100;
  int horizontalHalfCount = 2;
  int verticalHalfCount = 4;
  int retinaIPadAdditionalOffset = 0;
  engine::Ref<GUILayoutCell> parentCellAchievement;
  engine::TemplateRef templateAchievement;  // root: a GUIAchievement
  std::vector<AchievementInfo> infoAchievements;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override;
  void BackButton_OnClick();
  void Achievements_OnClick();

  const std::vector<engine::Ref<GUIAchievement>>& Cells() const { return achievemetns; }
  int ReachedCount() const { return reachedCount; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void Refresh();
  void LayoutForOrientation(GUILayouterRotationType rotation);
  void UpdateCoins();

  bool isAchievementInitialized = false;
  std::vector<engine::Ref<GUIAchievement>> achievemetns;
  int reachedCount = 0;
  engine::Subscriptions subscriptions;
};
