/*
 * Runs one roulette slot, either a filler that draws its own random content or the winner slot
 * that shows the given reward. InitSlot settles what is shown and stores it in shownType and
 * shownCharacter; PrepareSlot, ShowSlot and OpenSlot then work from that result, so InitSlot has
 * to come first. PrepareSlot hides fillers and brings up the winner's control, ShowSlot starts the
 * winner's idle animation, and OpenSlot plays its win effect, sound and animation. Spawned effects
 * collect in currentEffects until they are destroyed together.
 */
#include "offers/GUIRouletteSlot.h"

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "offers/RouletteManager.h"
#include "profile/GUICharacter.h"

namespace {

void HideNow(const engine::Ref<GUIControl>& control) {
  if (GUIControl* c = control.get()) c->HideImmediately();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void GUIRouletteSlot::DestroyEffects() {
  // An effect that is already gone gives null here and is skipped; the list is emptied either way.
  for (const engine::Ref<engine::GameObject>& effect : currentEffects)
    if (engine::GameObject* go = effect.get()) engine::Object::Destroy(go);
  currentEffects.clear();
}

void GUIRouletteSlot::Effect(const engine::TemplateRef& effect) {
  if (!effect) return;
  if (engine::GameObject* go = engine::Instantiate(effect, transform())) {
    go->transform()->set_localPosition({0, 0, 0});
    // Remembered so that DestroyEffects can remove it; effects add up until then.
    currentEffects.emplace_back(go);
  }
}

void GUIRouletteSlot::InitSlot(std::optional<RouletteRewardInfo> winInfo) {
  HideNow(hideControl);
  HideNow(showArcherControl);
  HideNow(showCoinsControl);
  DestroyEffects();
  // Without `winInfo` the winner slot keeps the reward of an earlier call. A filler ignores
  // `winInfo` altogether.
  if (isWinnerSlot && winInfo) reward = winInfo;
  // The fallbacks below change this local copy and leave `type` alone, so the next InitSlot starts
  // again from the slot's own setting.
  RouletteRewardType kind = isWinnerSlot && reward ? reward->type : type;
  ShopItemCharacter* character = isWinnerSlot && reward ? reward->archer.get() : nullptr;
  RouletteManager* roulette = RouletteManager::InstanceIfExist();
  if (!isWinnerSlot && kind == RouletteRewardType::Premium) {
    std::optional<RouletteRewardInfo> pick = roulette ? roulette->GetRandomPremiumCharacter() : std::nullopt;
    if (pick) {
      character = pick->archer.get();
    } else {
      const GameManager* game = GameManager::InstanceIfExist();
      const bool tournament = game && game->CurrentGameType() == GameType::Tournament;
      // With no premium character to draw, a tournament with ordinary characters available falls
      // back to Ordinary, and any other case to Coins3.
      kind = roulette && roulette->IsAvalaibleOrdinaryCharacters() && tournament ? RouletteRewardType::Ordinary
                                                                                   : RouletteRewardType::Coins3;
    }
  }
  // A separate test, not an else, because the block above may just have turned Premium into
  // Ordinary, which still needs a character drawn. If that draw fails too, the slot ends as
  // Coins3.
  if (!isWinnerSlot && kind == RouletteRewardType::Ordinary) {
    std::optional<RouletteRewardInfo> pick = roulette ? roulette->GetRandomOrdinaryCharacter() : std::nullopt;
    if (pick)
      character = pick->archer.get();
    else
      kind = RouletteRewardType::Coins3;
  }
  shownType = kind;
  shownCharacter = character;
  const bool coins = kind == RouletteRewardType::Coins1 || kind == RouletteRewardType::Coins2 ||
                     kind == RouletteRewardType::Coins3;
  // The coins look and the character look share the slot, so each branch switches off the other's
  // objects; a slot reused with another kind would otherwise show both.
  if (coins) {
    if (engine::vorlBaseSprite* sprite = spriteCoins.get()) {
      sprite->gameObject()->SetActive(true);
      sprite->SetSprite(std::string(kind == RouletteRewardType::Coins1   ? ROULETTE_COINS_SMALL_SPRITE_NAME
                                    : kind == RouletteRewardType::Coins2 ? ROULETTE_COINS_SPRITE_NAME
                                                                         : ROULETTE_COINS_LARGE_SPRITE_NAME));
    }
    if (vorlTextMesh* label = labelCoins.get()) {
      label->gameObject()->SetActive(true);
      label->set_text(std::string(LABEL_PREFIX_COINS) + std::to_string(RouletteManager::ShownCoins(kind)));
    }
    if (engine::SkeletonAnimation* look = characterAnimation.get()) look->gameObject()->SetActive(false);
    SetActive(characterShadow, false);
    SetActive(characterStars, false);
    Effect(effectIdleCoins);
    return;
  }
  if (engine::vorlBaseSprite* sprite = spriteCoins.get()) sprite->gameObject()->SetActive(false);
  if (vorlTextMesh* label = labelCoins.get()) label->gameObject()->SetActive(false);
  ShowCharacter(character, kind == RouletteRewardType::Premium);
}

void GUIRouletteSlot::ShowCharacter(const ShopItemCharacter* character, bool stars) {
  SetActive(characterShadow, true);
  SetActive(characterStars, stars);
  engine::SkeletonAnimation* look = characterAnimation.get();
  if (!look) return;
  // No character, no GUICharacter or no skeleton asset all end with `data` null: the skeleton
  // object is switched off and nothing is animated.
  GUICharacter* presentation = character ? GUICharacter::Of(*character) : nullptr;
  const std::shared_ptr<const engine::SkeletonData> data = presentation ? presentation->SkeletoneAsset() : nullptr;
  look->gameObject()->SetActive(data != nullptr);
  if (!data) return;
  // The same asset is not assigned again, but Reset still runs, so a character drawn twice in a
  // row starts afresh.
  if (data != look->skeletonDataAsset()) look->set_skeletonDataAsset(data);
  look->Reset();
  // The animation is looked up first because its name is a setting of the slot and a given
  // skeleton may lack it; the skeleton then stays without a new animation.
  if (look->valid() && look->skeleton()->data().FindAnimation(animationDefault))
    look->state()->SetAnimation(0, animationDefault, true);
}

// Steps the skeleton by the caller's time step, and skips it while it or a parent is inactive.
void GUIRouletteSlot::UpdateSlot(float deltaTime) {
  if (engine::SkeletonAnimation* look = characterAnimation.get();
      look && look->valid() && look->gameObject()->activeInHierarchy())
    look->Update(deltaTime);
}

void GUIRouletteSlot::PrepareSlot() {
  if (!isWinnerSlot) {
    DestroyEffects();
    // Showing hideControl is what makes a filler disappear; InitSlot resets it with
    // HideImmediately.
    if (GUIControl* hide = hideControl.get()) hide->Show();
    return;
  }
  // Chosen from shownType, so a winner slot whose own type is Coins1 still brings up the archer
  // control when its reward is Premium.
  const bool character = shownType == RouletteRewardType::Ordinary || shownType == RouletteRewardType::Premium;
  if (GUIControl* show = (character ? showArcherControl : showCoinsControl).get()) show->Show();
}

void GUIRouletteSlot::ShowSlot() {
  if (!isWinnerSlot) return;
  engine::SkeletonAnimation* look = characterAnimation.get();
  // After a coins reward InitSlot has left the skeleton object inactive, so activeSelf keeps the
  // idle animation from starting there.
  if (look && look->valid() && look->gameObject()->activeSelf() &&
      look->skeleton()->data().FindAnimation(animationIdle))
    look->state()->SetAnimation(0, animationIdle, true);
}

// The win effect joins the idle effect already in currentEffects; both stay until the next
// InitSlot clears them. Fillers do nothing here.
void GUIRouletteSlot::OpenSlot() {
  if (!isWinnerSlot) return;
  switch (shownType) {
    case RouletteRewardType::Coins1:
      Effect(effectWinCoinsSmall);
      AudioManager::PlayAudioWithKey("coins_get_little");
      break;
    case RouletteRewardType::Coins2:
      Effect(effectWinCoinsMedium);
      AudioManager::PlayAudioWithKey("coins_get_middle");
      break;
    case RouletteRewardType::Coins3:
      Effect(effectWinCoinsLarge);
      AudioManager::PlayAudioWithKey("coins_get_many");
      break;
    case RouletteRewardType::Ordinary:
      Effect(effectWinOrdinary);
      AudioManager::PlayAudioWithKey("buy_character_common");
      break;
    case RouletteRewardType::Premium:
      Effect(effectWinPremium);
      AudioManager::PlayAudioWithKey("buy_character_rare");
      break;
  }
  engine::SkeletonAnimation* look = characterAnimation.get();
  if (look && look->valid() && look->gameObject()->activeSelf() &&
      look->skeleton()->data().FindAnimation(animationWin))
    look->state()->SetAnimation(0, animationWin, true);
}
