/*
 * Lays out the current gift chain, pays today's gift and leaves for the menu or the roulette.
 * Prepare, run on enabling and on showing, resets the panels, buttons and effects and fills the
 * cells. A cell's open event goes through OnGiftOpen, which has the gift manager move the place
 * on, and then through Pay to a payout for coins, chest or character. The payouts run real-time
 * routines that delay the effects and the way out. Disabled return buttons and leaving_ together
 * keep a second exit from starting while one is under way.
 */
#include "offers/GiftScreen.h"

#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "offers/GUIGift.h"
#include "offers/ProposalManager.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"
#include "services/GameBramoth.h"

namespace {

StatisticsManager* Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

void SetText(const GiftScreen::Labels& labels, const std::string& text) {
  for (const engine::Ref<vorlTextMesh>& ref : labels)
    if (vorlTextMesh* label = ref.get()) label->set_text(text);
}

// Shows or hides the object holding each label (its amount panel).
void ShowParents(const GiftScreen::Labels& labels, bool shown) {
  for (const engine::Ref<vorlTextMesh>& ref : labels) {
    vorlTextMesh* label = ref.get();
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(shown);
  }
}

// Loops the named animation on track 0. With a character its skeleton is put in first; with null
// the one already there stays, which is how the later idle and win animations keep the character
// Prepare has set.
void PlaySkeleton(engine::SkeletonAnimation* animation, const ShopItemCharacter* character,
                  std::string_view name) {
  if (!animation) return;
  if (character) {
    if (const GUICharacter* look = GUICharacter::Of(*character); look && look->SkeletoneAsset()) {
      animation->set_skeletonDataAsset(look->SkeletoneAsset());
      animation->Reset();
    }
  }
  if (animation->state() && animation->skeletonDataAsset())
    animation->state()->SetAnimation(0, std::string(name), true);
}

}  // namespace

void GiftScreen::Awake() {
  // Every cell under the root cells, once, in child order.
  for (const engine::Ref<engine::GameObject>& root : giftsRootCells) {
    // The list is kept for the life of the screen, so FillCells can switch on again a cell it had
    // switched off.
    if (engine::GameObject* go = root.get())
      for (GUIGift* cell : go->GetComponentsInChildren<GUIGift>(true)) cachedGift.emplace_back(cell);
  }
}

void GiftScreen::OnEnable() {
  // Cleared first so that enabling again does not leave two handlers on a button or event.
  subscriptions_.Clear();
  for (const engine::Ref<engine::vorlUIItem>& ref : returnButtons)
    if (engine::vorlUIItem* button = ref.get())
      subscriptions_ += button->OnClick.Add([this] { ReturnButton_OnClick(); });
  if (engine::vorlUIItem* button = getButton.get())
    subscriptions_ += button->OnClick.Add([this] { GetButton_OnClick(); });
  subscriptions_ += GUIGift::OnGiftOpen.Add([this](GUIGift* cell) { OnGiftOpen(cell); });
  subscriptions_ += GiftManager::OnGiftAvalaible.Add([this] { FillCells(); });
  subscriptions_ += StatisticsManager::OnCoinsChanged.Add([this](int) { UpdateBalance(); });
  // A screen taken up again from the stack is not shown anew: it is made ready here.
  Prepare();
}

void GiftScreen::OnDisable() {
  subscriptions_.Clear();
  // A delayed step still waiting is dropped with the screen; the next Prepare frees leaving_ and
  // the buttons it held.
  StopAllRoutines();
}

void GiftScreen::UpdateBalance() {
  const StatisticsManager* stats = Statistics();
  SetText(coinsLabels, std::to_string(stats ? stats->Coins() : 0));
}

void GiftScreen::SetReturnButtonsEnabled(bool enabled) {
  for (const engine::Ref<engine::vorlUIItem>& ref : returnButtons)
    if (engine::vorlUIItem* button = ref.get()) button->set_enabled(enabled);
}

void GiftScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  Prepare();
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GiftScreen::Prepare() {
  leaving_ = false;
  if (engine::GameObject* gift = rootGift.get()) gift->SetActive(true);
  if (engine::GameObject* archer = rootArcher.get()) archer->SetActive(false);
  SetReturnButtonsEnabled(true);
  if (engine::vorlUIItem* button = getButton.get()) button->set_enabled(true);
  // Has to come before FillCells, which adds new idle effects. Prepare can run twice for one
  // showing, from OnEnable and from Show, and this leaves a single set.
  DestroyEffects();
  if (GUIControl* fade = controlFade.get()) fade->HideImmediately();
  UpdateBalance();
  FillCells();

  const GiftManager* gifts = GiftManager::InstanceIfExist();
  const ShopItemCharacter* character = gifts ? gifts->GiftCharacter() : nullptr;
  if (vorlTextMesh* flag = flagDescription.get()) {
    const std::string name = character ? character->LocalizedName() : std::string();
    flag->set_text(name + LocalisationManager::LocalizedStringOrSource(std::string(WIN_REWARD_ARCHER)));
  }
  PlaySkeleton(archerAnimation.get(), character, DEFAULT_ANIMATION);
}

void GiftScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  DestroyEffects();
  GUIScreen::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void GiftScreen::FillCells() {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  if (!gifts) return;
  const GiftManager::Chain& chain = gifts->GiftChain();
  SetText(firstCellCoinsLabel, std::to_string(gifts->CountCoins1()));
  SetText(secondCellCoinsLabel, std::to_string(gifts->CountCoins2()));
  SetText(thirdCellCoinsLabel, std::to_string(gifts->CountCoins3()));
  SetText(fourthCellCoinsLabel, std::to_string(gifts->CountCoins4()));
  for (const engine::Ref<GUIGift>& ref : cachedGift) {
    GUIGift* cell = ref.get();
    if (!cell) continue;
    // A chain shorter than the row leaves the cells past its end empty.
    const bool inChain = cell->NumberGift() >= 0 && static_cast<size_t>(cell->NumberGift()) < chain.size();
    // The cell's own NumberGift is its position in the row, the manager's is today's place. With a
    // chain of five, cells 0 to 4 show and a cell numbered 5 is switched off.
    cell->gameObject()->SetActive(inChain);
    if (!inChain) continue;
    const GiftType type = chain[static_cast<size_t>(cell->NumberGift())];
    cell->SetType(type, gifts->NumberGift());
    if ((type == GiftType::Coins3 || type == GiftType::Coins4) && cell->IconGift())
      PlaceEffect(coinIdleEffect, cell->IconGift()->transform());
  }
  // These labels belong to the third and fourth positions, so the amounts show only if the
  // matching coin gift stands there. The default chain shows both; the chain Coins1, Coins2, Chest
  // shows neither. The size test comes first to keep the index in range.
  ShowParents(thirdCellCoinsLabel, chain.size() > 2 && chain[2] == GiftType::Coins3);
  ShowParents(fourthCellCoinsLabel, chain.size() > 3 && chain[3] == GiftType::Coins4);
}

engine::GameObject* GiftScreen::PlaceEffect(const engine::TemplateRef& effect, engine::Transform* parent) {
  if (!effect || !parent) return nullptr;
  engine::GameObject* go = engine::Instantiate(effect, parent);
  if (!go) return nullptr;
  go->transform()->set_localPosition({0, 0, -5});
  currentEffects.emplace_back(go);
  return go;
}

void GiftScreen::DestroyEffects() {
  for (const engine::Ref<engine::GameObject>& ref : currentEffects)
    if (engine::GameObject* go = ref.get()) engine::Object::Destroy(go);
  currentEffects.clear();
}

void GiftScreen::OnGiftOpen(GUIGift* cell) {
  GiftManager* gifts = GiftManager::InstanceIfExist();
  if (!cell || !gifts || leaving_ || !isActiveAndEnabled()) return;
  bool ours = false;
  // OnGiftOpen is a static event, so a cell of another row can arrive here too; only cells cached
  // by this screen count.
  for (const engine::Ref<GUIGift>& ref : cachedGift) ours = ours || ref.get() == cell;
  // Only today's cell of an available gift pays, and only once.
  if (!ours || cell->NumberGift() != gifts->NumberGift() || !gifts->IsGiftAvailable()) return;
  // Type and icon are read now because the callback runs after the place has moved on. GiftOpen
  // calls back even when no gift is available, so the check above is what keeps an early press
  // from being paid.
  const GiftType type = cell->Type();
  engine::Transform* icon = cell->IconGift() ? cell->IconGift()->transform() : cell->transform();
  gifts->GiftOpen([this, type, icon] {
    if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
      proposals->GenerateProposalMenu(false);
    if (StatisticsManager* stats = Statistics()) stats->set_GiftsOpened(stats->GiftsOpened() + 1);
    Pay(type, icon);
  });
}

// The sound and effect start before the payout, and the refill of the cells in PayCoins leaves
// that effect in place.
void GiftScreen::Pay(GiftType type, engine::Transform* icon) {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  switch (type) {
    case GiftType::Coins1:
      AudioManager::PlayAudioWithKey("coins_get_little");
      PlaceEffect(coinEffectS, icon);
      PayCoins(gifts->CountCoins1());
      break;
    case GiftType::Coins2:
      AudioManager::PlayAudioWithKey("coins_get_middle");
      PlaceEffect(coinEffectM, icon);
      PayCoins(gifts->CountCoins2());
      break;
    case GiftType::Coins3:
      AudioManager::PlayAudioWithKey("coins_get_many");
      PlaceEffect(coinEffectL, icon);
      PayCoins(gifts->CountCoins3());
      break;
    case GiftType::Coins4:
      AudioManager::PlayAudioWithKey("coins_get_many");
      PlaceEffect(coinEffectXL, icon);
      PayCoins(gifts->CountCoins4());
      break;
    case GiftType::Chest:
      AudioManager::PlayAudioWithKey("gift_chest");
      PlaceEffect(chestEffect, icon);
      PayChest();
      break;
    case GiftType::Archer:
      AudioManager::PlayAudioWithKey("buy_character_rare");
      PlaceEffect(archerEffect, icon);
      PayCharacter();
      break;
  }
}

void GiftScreen::PayCoins(int baseCoins) {
  StatisticsManager* stats = Statistics();
  lastCreditedCoins_ = 0;
  if (stats) {
    const int before = stats->Coins();
    stats->AddCoins(baseCoins);
    // The credited amount is measured from the balance, not taken from baseCoins: going from 100
    // to 150 records 50 and reports it with the earlier balance of 100.
    lastCreditedCoins_ = stats->Coins() - before;
    // The report names what was credited, with the balance it was added to.
    if (lastCreditedCoins_ > 0) {
      if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
        using Ids = BramothIds;
        analytics->TrackCurrencyFlow(Ids::CurrencyMovement::EARNED, Ids::Context::DAILY_GIFT,
                                     Ids::CurrencyName::COINS, lastCreditedCoins_, Ids::Placement::MAIN_MENU,
                                     "", "", before);
      }
    }
  }
  FillCells();
  StartRoutine(CoinSequence());
}

engine::Routine GiftScreen::CoinSequence() {
  SetReturnButtonsEnabled(false);
  // Real time, so the sequence goes on even when game time is stopped. The coins are already
  // credited by now, and cutting the routine short takes nothing back.
  co_await engine::WaitForSecondsRealtime(timeDelayCoins);
  UpdateBalance();
  for (const engine::Ref<vorlTextMesh>& ref : coinsLabels)
    if (vorlTextMesh* label = ref.get()) PlaceEffect(coinsAddEffect, label->transform());
  // For timeDelayReturnAfterCoins, 3 seconds unless set otherwise, the player may leave by hand.
  // After that the buttons are locked and the screen leaves by itself.
  SetReturnButtonsEnabled(true);
  co_await engine::WaitForSecondsRealtime(timeDelayReturnAfterCoins);
  SetReturnButtonsEnabled(false);
  Leave();
}

// The callable is taken by value, so the routine owns it through the wait, after the caller's own
// copy is gone.
engine::Routine GiftScreen::AfterDelay(float seconds, std::function<void()> then) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (then) then();
}

void GiftScreen::ShowFade(std::function<void()> whenShown) {
  if (GUIControl* fade = controlFade.get()) {
    fade->Show([whenShown = std::move(whenShown)](GUIControl*) {
      if (whenShown) whenShown();
    });
  } else if (whenShown) {
    whenShown();
  }
}

void GiftScreen::SetCameraBackground(bool white) {
  const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  engine::vorlCamera* gui = screens ? screens->UICamera() : nullptr;
  if (engine::Camera* camera = gui ? gui->ScreenCamera() : nullptr)
    camera->backgroundColor = white ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
}

void GiftScreen::PayChest() {
  // One hand-over to the roulette. The chain already moved on when the gift was opened, so no
  // second advance follows here.
  leaving_ = true;
  SetReturnButtonsEnabled(false);
  StartRoutine(AfterDelay(timeDelayChest, [this] {
    ShowFade([this] {
      SetReturnButtonsEnabled(true);
      SetCameraBackground(true);
      if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
        screens->HideCurrentAndShow(GUIScreenType::Roulette, [](GUIControl*) { SetCameraBackground(false); });
    });
  }));
}

void GiftScreen::PayCharacter() {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  if (ShopItemCharacter* character = gifts ? gifts->GiftCharacter() : nullptr) {
    // The character is opened before any delay, so a screen disabled midway has still given the
    // gift. leaving_ is left false, because GetButton_OnClick would ignore the press on the
    // character panel if it were set.
    character->OpenCharacter();
    if (!character->CharacterTemplate().empty()) {
      if (LevelsManager* levels = LevelsManager::InstanceIfExist())
        if (ObjectsSpawner* spawner = levels->GetObjectsSpawner())
          spawner->SetFirstSelectedCharacter(character);
    }
    if (GUICharacter* look = GUICharacter::Of(*character)) look->CheckBought();
  }
  SetReturnButtonsEnabled(false);
  if (engine::vorlUIItem* button = getButton.get()) button->set_enabled(false);
  StartRoutine(AfterDelay(timeDelayArcher, [this] {
    ShowFade([this] {
      if (engine::GameObject* gift = rootGift.get()) gift->SetActive(false);
      if (engine::GameObject* archer = rootArcher.get()) archer->SetActive(true);
      PlaySkeleton(archerAnimation.get(), nullptr, IDLE_ANIMATION);
      // Captured by copy below, as the fade's callback may run after this function has returned.
      // The buttons wait for the fade to clear, or come back at once when there is none.
      auto enable = [this] {
        SetReturnButtonsEnabled(true);
        if (engine::vorlUIItem* button = getButton.get()) button->set_enabled(true);
      };
      if (GUIControl* fade = controlFade.get())
        fade->Hide([enable](GUIControl*) { enable(); });
      else
        enable();
    });
  }));
}

void GiftScreen::GetButton_OnClick() {
  if (leaving_) return;
  PlaySkeleton(archerAnimation.get(), nullptr, WIN_ANIMATION);
  PlaceEffect(archerGetEffect, archerGetCell.get());
  if (engine::vorlUIItem* button = getButton.get()) button->set_enabled(false);
  // Set before the wait, so neither a second press nor the return button can start another exit.
  leaving_ = true;
  StartRoutine(AfterDelay(timeDelayGetArcher, [this] {
    if (engine::vorlUIItem* button = getButton.get()) button->set_enabled(true);
    GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
    if (!screens) return;
    // The callback works on the control it is handed instead of capturing this. It puts the gift
    // row back in place of the character panel before the menu is shown.
    screens->HideCurrentScreen(true, [](GUIControl* hidden) {
      if (auto* screen = dynamic_cast<GiftScreen*>(hidden)) {
        if (engine::GameObject* gift = screen->rootGift.get()) gift->SetActive(true);
        if (engine::GameObject* archer = screen->rootArcher.get()) archer->SetActive(false);
      }
      if (GUIScreenManager* manager = GUIScreenManager::InstanceIfExist())
        manager->ShowScreen(GUIScreenType::Main);
    });
  }));
}

void GiftScreen::ReturnButton_OnClick() {
  if (leaving_) return;
  // The back key arrives here without going through a button, so the enabled state is tested
  // explicitly. One enabled button is enough, and a screen with none set up starts from true and
  // can be left.
  bool enabled = returnButtons.empty();
  for (const engine::Ref<engine::vorlUIItem>& ref : returnButtons)
    enabled = enabled || (ref.get() && ref->enabled());
  if (!enabled) return;  // a sequence holds the way back
  Leave();
}

void GiftScreen::Leave() {
  // The coin routine and a press of the player can both reach this point; the first one leaves and
  // the other stops here.
  if (leaving_) return;
  leaving_ = true;
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) {
    screens->HideCurrentScreen(
        true,
        [](GUIControl*) {
          if (GUIScreenManager* manager = GUIScreenManager::InstanceIfExist())
            manager->ShowScreen(GUIScreenType::Main);
        },
        true);
  }
}
