// The menu's character carousel: set-up, layout of the cells as they pass the centre, the selected
// character's information and buy controls, and the purchase for coins.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "profile/GUICharacter.h"
#include "profile/ShopManager.h"
#include "profile/ShopScrollView.h"
#include "profile/StatisticsManager.h"
#include "screens/MenuScreen.h"
#include "screens/MenuScreenPurchase.h"

namespace {

// Falls back to the view's own transform when no content container is set, so callers get null
// only for a null view.
engine::Transform* Content(ShopScrollView* view) {
  if (!view) return nullptr;
  return view->contentContainer ? view->contentContainer.get() : view->transform();
}

template <class List>
void SetItemsActive(const List& items, bool on) {
  for (const auto& ref : items)
    if (auto* item = ref.get()) item->gameObject()->SetActive(on);
}

void SetActiveAll(const MenuScreen::ObjectList& objects, bool on) {
  for (const auto& ref : objects)
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

void SetTextAll(const MenuScreen::LabelList& labels, const std::string& text) {
  for (const auto& ref : labels)
    if (vorlTextMesh* label = ref.get()) label->set_text(text);
}

}  // namespace

// Null while no LevelsManager exists, so callers test the result before use.
ObjectsSpawner* MenuScreen::Spawner() {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->GetObjectsSpawner() : nullptr;
}

// --- maths ---

MenuScreen::CellLayout MenuScreen::LayoutCell(float contentX, int index, const CarouselSettings& s) {
  // x is the cell's distance from the centre once the content has moved, but the returned position
  // is in the content's own space, hence based on home. With I = 100 and contentX = -250, cell 2
  // has home 200 and x = -50. An interval of zero never reaches the divisions below, because any
  // nonzero x is then beyond I.
  const float I = s.interval, O = s.offset;
  const float home = I * static_cast<float>(index);
  const float x = contentX + home;
  const float b = std::abs(x);
  auto curve = [&s](float t) { return s.curve ? s.curve->Evaluate(t) : 0.0f; };
  auto scaleOf = [&s](float e) {
    // inactiveScale must not exceed 1, since std::clamp needs its lower bound to be no greater
    // than its upper one.
    return std::clamp(s.inactiveScale + (1 - e) * (1 - s.inactiveScale), s.inactiveScale, 1.0f);
  };
  CellLayout cell;
  cell.distance = b;
  if (x == 0) {
    cell.position = {home, 0, 0};
    cell.scale = 1;
  } else if (b > I) {
    // Cells more than one interval away are pushed outward by the full offset, which leaves extra
    // room around the centre cell.
    cell.position = {x < 0 ? home - O : home + O, 0, 0};
    cell.scale = s.inactiveScale;
  } else {
    // The curve is read from 0 to 0.5 as a cell leaves to the left and from 1 down to 0.5 to the
    // right. To join the other two branches without a jump it has to give 0 at both ends and 1 at
    // 0.5. With I = 100, O = 20, inactiveScale = 0.6 and x = -50 it is read at 0.25; a result of
    // 0.5 moves the cell 10 to the left and gives scale 0.8.
    const float e = x < 0 ? curve(b / (2 * I)) : curve(1 - b / (2 * I));
    cell.position = {x < 0 ? home - e * O : home + e * O, 0, 0};
    cell.scale = scaleOf(e);
  }
  // Opaque up to fadeOffset, then linear to transparent over fadeInterval: offset 100, interval 50
  // and distance 125 give alpha 0.5. An interval of zero or less turns the fade into a hard step
  // instead of a division by zero.
  const float fade =
      s.fadeInterval > 0 ? (b - s.fadeOffset) / s.fadeInterval : (b > s.fadeOffset ? 1.0f : 0.0f);
  cell.alpha = 1 - std::clamp(fade, 0.0f, 1.0f);
  return cell;
}

// Returns -1 when there are no cells or none lies closer than kNearestSearchStart. The strict
// comparison gives a tie to the lower index: at contentX = -250 with interval 100, cells 2 and 3
// are both 50 away and 2 wins.
int MenuScreen::NearestCell(float contentX, int count, float interval) {
  int nearest = -1;
  float best = kNearestSearchStart;
  for (int i = 0; i < count; ++i) {
    const float b = std::abs(contentX + interval * static_cast<float>(i));
    if (b < best) {
      best = b;
      nearest = i;
    }
  }
  return nearest;
}

// --- set-up ---

void MenuScreen::InitializeCharacters() {
  // The icons are built once; later calls only refresh the bought state and recentre, so the
  // character list is not read again.
  if (isCharactersInitialized) {
    CheckBoughtCharacters();
    UpdateScrollViewPosition();
    return;
  }
  // The menu may show before anything else has asked for the shop: the carousel makes it.
  ShopManager* shop = ShopManager::Instance();
  shopCharacters = shop ? shop->AvailableCharacters() : std::vector<ShopItemCharacter*>{};
  for (size_t i = 0; i < shopCharacters.size(); ++i) {
    ShopItemCharacter* character = shopCharacters[i];
    GUICharacter* look = character ? GUICharacter::Of(*character) : nullptr;
    if (!look) continue;
    look->ClearAll();
    look->inactiveIconScale = inactiveScale;
    // Every view gets its own icon at interval * i, the same home position LayoutCell computes. A
    // skipped character still keeps its slot, so indices and positions stay in step.
    for (const auto& ref : scrollViews)
      look->AddedIconShop(ref.get(), {cellsInterval * static_cast<float>(i), 0, 0});
    look->CheckBought();
  }
  for (const auto& ref : scrollViews) {
    ShopScrollView* view = ref.get();
    if (!view) continue;
    if (engine::Transform* snap = view->SnapTransform(); snap && Content(view))
      snap->set_localPosition(Content(view)->localPosition());
    view->CellsOffset = cellsInterval;
    // The distance from the first cell to the last: 5 characters at interval 200 give 800. The
    // size is cast to int before subtracting, so an empty list gives 0 and not a wrapped unsigned
    // value.
    view->contentLength =
        cellsInterval * static_cast<float>(std::max<int>(0, static_cast<int>(shopCharacters.size()) - 1));
  }
  isCharactersInitialized = true;
  // A try that ended leaves the player on the character chosen before it.
  if (ObjectsSpawner* spawner = Spawner()) {
    // This has to come before UpdateScrollViewPosition, which centres on the spawner's first
    // selected character.
    const ShopItemCharacter* first = spawner->ShopItemCharacterByID(spawner->FirstSelectedCharacterID());
    if (first && !first->Availible()) {
      if (const ShopItemCharacter* before =
              spawner->ShopItemCharacterByID(spawner->BeforeTrySelectedCharacterID()))
        spawner->SetFirstSelectedCharacter(before);
    }
  }
  UpdateScrollViewPosition();
}

void MenuScreen::CheckBoughtCharacters() {
  for (ShopItemCharacter* character : shopCharacters)
    if (GUICharacter* look = character ? GUICharacter::Of(*character) : nullptr) look->CheckBought();
}

void MenuScreen::UpdateScrollViewPosition() {
  // Resetting to -1 makes set_SelectedIndex below run in full even for an unchanged index, and
  // keeps it from playing the scroll sound.
  selectedIndex = -1;
  ObjectsSpawner* spawner = Spawner();
  std::string target = spawner ? spawner->FirstSelectedCharacterID() : "";
  if (target.empty() && spawner && !shopCharacters.empty() && shopCharacters.front())
    spawner->SetFirstSelectedCharacter(shopCharacters.front());
  if (GiftManager* gifts = GiftManager::InstanceIfExist()) {
    // A newly opened special gift takes precedence over the saved selection. It is cleared once
    // handled, so the next call does not show the popup again.
    if (ShopItemCharacter* opened = gifts->LastOpenedSpecialGiftCharacter()) {
      target = opened->ProductID();
      if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist())
        popups->ShowPopup(PopupType::SpecialGiftCharacter);
      gifts->set_LastOpenedSpecialGiftCharacter(nullptr);
    }
  }
  int index = -1;
  for (size_t i = 0; i < shopCharacters.size() && !target.empty(); ++i)
    if (shopCharacters[i] && shopCharacters[i]->ProductID() == target) index = static_cast<int>(i);
  // With no match the first available character is used, and failing that index 0, which also
  // covers an empty list.
  if (index < 0) {
    for (size_t i = 0; i < shopCharacters.size(); ++i)
      if (shopCharacters[i] && shopCharacters[i]->Availible()) {
        index = static_cast<int>(i);
        break;
      }
  }
  index = std::max(index, 0);
  for (const auto& ref : scrollViews) {
    ShopScrollView* view = ref.get();
    if (!view) continue;
    view->Stop();
    if (engine::Transform* content = Content(view))
      content->set_localPosition({-cellsInterval * static_cast<float>(index), 0, 0});
  }
  // Selecting explicitly keeps the labels and buttons right even when no view is active and the
  // layout call below returns early. When it does run, it finds the same index nearest and
  // set_SelectedIndex returns at once.
  set_SelectedIndex(index);
  ScrollView_OnContentPositionChange();
}

// --- layout and selection ---

void MenuScreen::ScrollView_OnContentPositionChange() {
  // The first active view leads: its content position is copied to the other views and drives both
  // the cell layout and the selection, so all views show the same state. With no active view
  // nothing changes.
  ShopScrollView* leader = nullptr;
  for (const auto& ref : scrollViews) {
    ShopScrollView* view = ref.get();
    if (view && view->isActiveAndEnabled()) {
      leader = view;
      break;
    }
  }
  if (!leader || !Content(leader)) return;
  const engine::Vector3 p = Content(leader)->localPosition();
  for (const auto& ref : scrollViews)
    if (ShopScrollView* view = ref.get(); view && view != leader && Content(view))
      Content(view)->set_localPosition(p);
  const CarouselSettings settings{cellsInterval,   cellsOffset,       inactiveScale,
                                  cellsFadeOffset, cellsFadeInterval, &scrollViewOffset};
  const int count = static_cast<int>(shopCharacters.size());
  for (int i = 0; i < count; ++i) {
    ShopItemCharacter* character = shopCharacters[static_cast<size_t>(i)];
    GUICharacter* look = character ? GUICharacter::Of(*character) : nullptr;
    if (!look) continue;
    const CellLayout cell = LayoutCell(p.x, i, settings);
    look->isVersusHumanChoice = currentSelectedMode == GameType::VSHuman;
    look->SetParameters(cell.position, {cell.scale, cell.scale, cell.scale},
                        engine::Color(1, 1, 1, cell.alpha), secondPlayerMustChoose);
  }
  const int nearest = NearestCell(p.x, count, cellsInterval);
  // Selection follows the scroll position; with no nearest cell the current one is kept.
  if (nearest >= 0) set_SelectedIndex(nearest);
}

// Null for the -1 reset value, for an index outside the list and for an empty slot, so callers
// must check.
ShopItemCharacter* MenuScreen::SelectedCharacter() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(shopCharacters.size())) return nullptr;
  return shopCharacters[static_cast<size_t>(selectedIndex)];
}

void MenuScreen::set_SelectedIndex(int value) {
  // The layout calls this on each position change, so the work below runs only when another cell
  // becomes nearest.
  if (value == selectedIndex) return;
  const int previous = selectedIndex;
  // Stored before the rest because SelectedCharacter and UpdateBuyButtons read it.
  selectedIndex = value;
  if (previous != -1) AudioManager::PlayAudioWithKey(AudioKeys::UI::SCROLL);
  // Restarting the routine restarts its delay, so characters that are merely scrolled past do not
  // get the avatar.
  if (avatarRoutine.running()) StopRoutine(avatarRoutine);
  if (gameObject()->activeInHierarchy()) avatarRoutine = StartRoutine(AvatarRoutine(value));
  const ShopItemCharacter* c = SelectedCharacter();
  SetTextAll(characterNameLabels, c ? c->LocalizedName() : "");
  SetTextAll(characterDescriptionLabels, c ? c->LocalizedDescription() : "");
  SetTextAll(characterWeaponDescriptionLabels, c ? c->LocalizedWeaponDescription() : "");
  SetActiveAll(characterNameFlagSprites, c && !c->IsPremium());
  SetActiveAll(characterNameFlagSpritesPremium, c && c->IsPremium());
  UpdateWeaponIcon(c);
  const int count = static_cast<int>(shopCharacters.size());
  const engine::Color hidden(arrowsShopMainColor.r, arrowsShopMainColor.g, arrowsShopMainColor.b, 0);
  for (const auto& ref : leftArrowsShop)
    if (engine::vorlBaseSprite* arrow = ref.get())
      arrow->set_color(value >= ARROW_CHARACTER_COUNT ? arrowsShopMainColor : hidden);
  // The count is signed, so a list shorter than ARROW_CHARACTER_COUNT gives a negative limit and
  // hides the right arrows for index 0 and up.
  for (const auto& ref : rightArrowsShop)
    if (engine::vorlBaseSprite* arrow = ref.get())
      arrow->set_color(value <= count - ARROW_CHARACTER_COUNT ? arrowsShopMainColor : hidden);
  UpdateBuyButtons();
}

engine::Routine MenuScreen::AvatarRoutine(int index) {
  co_await engine::WaitForSeconds(avatarDelay);
  // Goes through the whole list, not just the previous selection, because a cancelled run may have
  // left an earlier character animating.
  for (size_t i = 0; i < shopCharacters.size(); ++i) {
    GUICharacter* look = shopCharacters[i] ? GUICharacter::Of(*shopCharacters[i]) : nullptr;
    if (!look) continue;
    if (static_cast<int>(i) == index) {
      for (const auto& cell : avatarCells) look->AddedAvatar(cell.get());
      look->BeginRandomAnimations(true);
    } else {
      look->StopAnimation(false);
    }
  }
}

void MenuScreen::UpdateBuyButtons() {
  const ShopItemCharacter* c = SelectedCharacter();
  // Without a character the controls stay as they were.
  if (!c) return;
  const bool available = c->Availible();
  if (c->CanBuyInShop()) {
    // A premium character gets no coin button even when the shop sells it.
    SetItemsActive(buyCharacterOnCoinsButtons, !c->IsPremium() && !available);
    SetActiveAll(dailySpecialLabels, false);
    SetActiveAll(videoSpecialLabels, false);
  } else {
    SetItemsActive(buyCharacterOnCoinsButtons, false);
    SetActiveAll(dailySpecialLabels, c->IsDailySpecialGift() && !available);
    // Video and multiplayer-win gifts share these labels; UpdateSpecialGiftProgress then fills in
    // the text, icon and bar for the kind at hand.
    const bool progress = !available && (c->IsVideoSpecialGift() || c->IsMultiplayerWinsGift());
    SetActiveAll(videoSpecialLabels, progress);
    if (progress) UpdateSpecialGiftProgress(*c);
  }
  SetTextAll(buttonCoinsLabels, std::to_string(c->PriceCoins()));
  const bool tryWarning = currentSelectedMode == GameType::Tournament && c->IsTry();
  SetActiveAll(tournamentTryCharacterWarning, tryWarning);
  // In tournament mode a character on trial shows the warning in place of the play buttons, even
  // though it may be available.
  SetItemsActive(playButtons, !tryWarning && available);
}

// --- purchase ---

void MenuScreen::BuyCharacterOnCoins_OnClick() {
  for (const auto& ref : scrollViews)
    if (ShopScrollView* view = ref.get()) view->Stop();
  ShopItemCharacter* c = SelectedCharacter();
  // An available character is not charged for again.
  if (!c || c->Availible()) return;
  const CoinPurchase result = BuyCharacterForCoins(*c, "character selection");
  if (result == CoinPurchase::NotEnoughCoins) {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::NO_MONEY);
    return;
  }
  // Any other failure ends silently; only a lack of coins has a sound.
  if (result != CoinPurchase::Bought) return;
  if (GUICharacter* look = GUICharacter::Of(*c)) {
    look->CheckBought();
    look->PlayItemPurchasedEffect(
        c->IsPremium() ? buyCharacterEffectRare : buyCharacterEffectCommon,
        c->IsPremium() ? buyCharacterEffectAnimationRare : buyCharacterEffectAnimationCommon);
  }
  // The selected index has not changed, so set_SelectedIndex would return early and leave the buy
  // button up; the refresh has to be made here.
  UpdateBuyButtons();
  PlayItemPurchasedSound(c->IsPremium());
  ScrollView_OnContentPositionChange();
  if (c->IsTry())
    if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
      proposals->GenerateProposalMenu(true);
}

void MenuScreen::PlayItemPurchasedSound(bool premium) {
  AudioManager::PlayAudioWithKey(premium ? AudioKeys::UI::BUY_CHARACTER_RARE
                                         : AudioKeys::UI::BUY_CHARACTER_COMMON);
  // The delay is a parameter and not a capture: parameters are copied into the coroutine's frame,
  // whereas captures would live in the temporary lambda, which is gone by the time the wait ends.
  StartRoutine([](float delay) -> engine::Routine {
    co_await engine::WaitForSeconds(delay);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUY_CHARACTER);
  }(premium ? buyCharacterRareDelay : buyCharacterCommonDelay));
}
