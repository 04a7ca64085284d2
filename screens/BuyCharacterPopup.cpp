/*
 * Fills the popup from the offered character, sells it for coins and plays the win before closing.
 * Show must find the item already set, since it reads the name, price and premium flag once. A
 * successful purchase locks both buttons, starts the sounds, effect and win animation, and leaves
 * the closing to a timed routine; a failed one only plays a sound and leaves the popup open for
 * another try.
 */
#include "screens/BuyCharacterPopup.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/ProposalManager.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"
#include "screens/MenuScreenPurchase.h"

namespace {

// The collider is switched together with the button, so a disabled button does not keep an active
// hit area.
void Enable(engine::vorlUIItem* button, bool on) {
  if (!button) return;
  button->set_enabled(on);
  if (auto* box = button->gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

void BuyCharacterPopup::OnEnable() {
  GUIPopup::OnEnable();
  // Dropping the old subscription first leaves one handler after a repeated enable, so a click
  // starts one purchase.
  coinsClick_.Reset();
  if (engine::vorlUIItem* button = twoButtonLayouterCoinsButton.get())
    coinsClick_ = button->OnClick.Add([this] { CoinsButton_OnClick(); });
}

void BuyCharacterPopup::OnDisable() {
  coinsClick_.Reset();
  GUIPopup::OnDisable();
}

bool BuyCharacterPopup::IsCoinsButtonEnabled() const {
  const engine::vorlUIItem* button = twoButtonLayouterCoinsButton.get();
  return button && button->enabled();
}

void BuyCharacterPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  ShopItemCharacter* character = item.get();
  if (!character) {
    // Nothing to offer: the popup goes as soon as it has shown.
    ShowAndLeave(std::move(onFinished), immediately, delay, callInvokes);
    return;
  }
  const GUICharacter* look = GUICharacter::Of(*character);
  if (engine::SkeletonAnimation* avatar = archerAnimation.get(); avatar && look && look->SkeletoneAsset()) {
    avatar->set_skeletonDataAsset(look->SkeletoneAsset());
    // The new skeleton asset takes effect through this forced initialization; the animation state
    // is used only after it, and only if the result is valid.
    avatar->Initialize(true);
    if (avatar->valid()) avatar->state()->SetAnimation(0, ANIMATION_IDLE, true);
  }
  const bool premium = character->IsPremium();
  // A premium character hides the whole coin layout, so the price and button state set below are
  // visible only for the usual ones.
  if (engine::GameObject* layout = twoButtonLayouter.get()) layout->SetActive(!premium);
  if (vorlTextMesh* price = twoButtonLayouterCoinsLabel.get()) price->set_text(character->PriceCoinsString());
  if (engine::GameObject* flag = flagUsual.get()) flag->SetActive(!premium);
  if (engine::GameObject* flag = flagPremium.get()) flag->SetActive(premium);
  if (vorlTextMesh* name = characterName.get()) name->set_text(character->LocalizedName());
  if (vorlTextMesh* text = characterDescription.get()) text->set_text(character->LocalizedDescription());
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  // A balance equal to the price is enough: at a price of 500, 499 coins dim the button and 500
  // enable it. Without a statistics manager nothing is affordable.
  const bool affordable = stats && stats->Coins() >= character->PriceCoins();
  Enable(twoButtonLayouterCoinsButton.get(), affordable);
  const engine::Color look2 = affordable ? engine::Color::white() : nonActiveColor;
  if (vorlTextMesh* price = twoButtonLayouterCoinsLabel.get()) price->set_color(look2);
  if (engine::vorlBaseSprite* back = coinsButtonBack.get()) back->set_color(look2);
  if (engine::vorlBaseSprite* coin = coinsButtonCoinSprite.get()) coin->set_color(look2);
  GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void BuyCharacterPopup::CoinsButton_OnClick() {
  ShopItemCharacter* character = item.get();
  // The flag is set by the first successful purchase and stays set, so further clicks during the
  // win cannot buy again.
  if (!character || opening_) return;
  // Any result other than Bought ends here with the same sound, before the flag or the buttons
  // change.
  if (BuyCharacterForCoins(*character, "pop-up package") != CoinPurchase::Bought) {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::NO_MONEY);
    return;
  }
  opening_ = true;
  const bool premium = character->IsPremium();
  AudioManager::PlayAudioWithKey(premium ? AudioKeys::UI::BUY_CHARACTER_RARE
                                         : AudioKeys::UI::BUY_CHARACTER_COMMON);
  AudioManager::PlayAudioWithKey(AudioKeys::UI::ROULETTE_WIN);
  Enable(twoButtonLayouterCoinsButton.get(), false);
  // Closing is blocked too, so the close button cannot cut the win short or run its proposal reset
  // after a purchase.
  Enable(closeButton.get(), false);
  // The fallback length holds when the avatar is missing or invalid or has no win animation;
  // otherwise the animation's own duration replaces it below.
  float seconds = winFallbackSeconds;
  if (engine::SkeletonAnimation* avatar = archerAnimation.get(); avatar && avatar->valid()) {
    const engine::TemplateRef& effect =
        premium ? buyCharacterEffectAnimationRare : buyCharacterEffectAnimationCommon;
    if (effect)
      if (engine::GameObject* go = engine::Instantiate(effect, avatar->transform())) {
        // The effect is a child of the avatar, so zero position and unit scale place it at the
        // avatar's origin and let it follow the avatar's size.
        go->transform()->set_localPosition({0, 0, 0});
        go->transform()->set_localScale({1, 1, 1});
      }
    if (engine::Animation* win = avatar->skeletonDataAsset()
                                     ? avatar->skeletonDataAsset()->FindAnimation(ANIMATION_WIN)
                                     : nullptr) {
      // The win replaces the looping idle on track 0 and plays once, which is why its duration can
      // time the closing.
      avatar->state()->SetAnimation(0, *win, false);
      seconds = win->duration();
    }
  }
  StartRoutine(OpenSequence(seconds));
}

engine::Routine BuyCharacterPopup::OpenSequence(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // The manager hides whichever popup is active when the wait ends; without a manager nothing is
  // hidden.
  if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->HideActivePopup(false);
}

void BuyCharacterPopup::CloseButton_OnClick() {
  // Only the close button resets the offer; the closing after a purchase goes through OpenSequence
  // and skips this.
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->ResetBuyCharacter();
  GUIPopup::CloseButton_OnClick();
}
