/*
 * Picks the character once per showing, fills the popup from it, and only then hands over to
 * GUIPopup::Show, so the popup is already filled when the base starts showing it.
 */
#include "offers/CharacterPopup.h"

#include <string>
#include <utility>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"

void CharacterPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  item = CharacterToPresent();
  if (item) Present();
  GUIPopup::Show(
      [this, onFinished = std::move(onFinished)](GUIControl* control) {
        if (onFinished) onFinished(control);
        // Tested when showing finishes and after the caller's callback, so the caller still gets
        // its call when the popup closes at once.
        if (!item) Hide();  // nothing to present
      },
      immediately, delay, callInvokes);
}

void CharacterPopup::Present() {
  const ShopItemCharacter* character = item.get();
  if (!character) return;
  if (engine::SkeletonAnimation* animation = archerAnimation.get()) {
    // A character without a skeleton asset leaves the skeleton as it was; the flags and texts
    // below are still filled.
    if (const GUICharacter* look = GUICharacter::Of(*character); look && look->SkeletoneAsset()) {
      animation->set_skeletonDataAsset(look->SkeletoneAsset());
      animation->Reset();
      if (animation->state()) animation->state()->SetAnimation(0, std::string(ANIMATION_IDLE), true);
    }
  }
  if (engine::GameObject* premium = flagPremium.get()) premium->SetActive(character->IsPremium());
  if (engine::GameObject* usual = flagUsual.get()) usual->SetActive(!character->IsPremium());
  if (vorlTextMesh* name = characterName.get()) name->set_text(character->LocalizedName());
  if (vorlTextMesh* description = characterDescription.get())
    description->set_text(character->LocalizedDescription());
}
