/*
 * Shows one fighter of the tournament ladder as enabled, defeated or still waiting. Init fills the
 * cell, gives the sprite its own material and picks the starting state at once. Later EnableAvatar
 * and DefeatAvatar can animate a change as a chain in which each finished step starts the next:
 * colour, then the cross for a defeat, then the flags, then the caller's callback. Greyness runs
 * beside that chain, advanced by Update.
 */
#include "screens/GUITournamentAvatar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/skeleton/AnimationState.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"

namespace {
// A completion shared by several tweens runs once, when the last of them has ended.
GUITournamentAvatar::Callback CountDown(int count, GUITournamentAvatar::Callback done) {
  // The counter is on the heap because the callback gets copied, and all copies must count down
  // together. For 3 tweens it goes 2, 1, 0 and done runs at 0. The count must be at least 1, since
  // starting from 0 it would never meet 0.
  auto left = std::make_shared<int>(count);
  return [left, done = std::move(done)] {
    if (--*left == 0 && done) done();
  };
}
}  // namespace

float GUITournamentAvatar::GrayscaleProperty() const { return grayscaleValue; }

void GUITournamentAvatar::set_GrayscaleProperty(float value) {
  // The clamped value is kept even when there is no renderer to show it. Once Init has swapped the
  // material, the write reaches this avatar alone.
  grayscaleValue = std::clamp(value, 0.0f, 1.0f);
  engine::vorlBaseSprite* sprite = avatarSprite.get();
  engine::MeshRenderer* renderer = sprite ? sprite->renderer() : nullptr;
  if (renderer && renderer->sharedMaterial())
    renderer->sharedMaterial()->SetFloat(DISABLE_GRAYSCALE_PROPERTY, grayscaleValue);
}

void GUITournamentAvatar::Init(GUILayoutCell* parentCell, const ShopItemCharacter* character, int number,
                               bool isNumberActive, bool isBottomLabelActive, int currentEnemyNumber,
                               int enemyCount) {
  // A null character is allowed: the sprite stays as it is and the name labels become empty.
  const GUICharacter* look = character ? GUICharacter::Of(*character) : nullptr;
  if (avatarSprite && look && look->IconAvatarSpriteID() >= 0) avatarSprite->set_spriteId(look->IconAvatarSpriteID());
  for (const auto& label : numberLabel) {
    if (!label) continue;
    // The label's parent is switched, so whatever surrounds the number goes with it. Numbers count
    // down along the ladder: with 5 enemies, number 0 shows 5 and number 4 shows 1.
    if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(isNumberActive);
    if (isNumberActive) label->set_text(std::to_string(enemyCount - number));
  }
  if (isNumberActive && avatarSprite) {
    // The enemies face the player's avatar.
    const engine::Vector3 s = avatarSprite->scale();
    // Taking the absolute value first keeps the mirroring stable if Init runs again; a plain sign
    // change would turn the avatar back.
    avatarSprite->set_scale({-std::abs(s.x), s.y, s.z});
  }
  // Names are the catalogue's own texts (localised), never a peer's.
  for (const auto& label : nameLabel)
    if (label) label->set_text(character ? character->LocalizedName() : std::string());
  if (topLabelRoot) topLabelRoot->SetActive(!isBottomLabelActive);
  if (bottomLabelRoot) bottomLabelRoot->SetActive(isBottomLabelActive);
  if (parentCell && internalLayouter) parentCell->layoutHandlerObjects.emplace_back(internalLayouter->gameObject());
  if (engine::vorlBaseSprite* sprite = avatarSprite.get(); sprite && sprite->renderer()) {
    // The own material must be in place before a state is chosen below, because the greyscale is
    // written to whatever material the renderer holds then.
    auto material = engine::Material::Create(std::string(DISABLE_SHADER));
    if (const auto& from = sprite->renderer()->sharedMaterial()) material->CopyPropertiesFromMaterial(*from);
    sprite->renderer()->set_sharedMaterial(material);
  }
  if (!isNumberActive) {
    EnableAvatar(true, nullptr);
    return;
  }
  // With current enemy 3, numbers 0 and 1 (d of 3 and 2) are shown defeated, number 2 (d of 1) is
  // enabled, and numbers from 3 up are inactive: fully grey with their flags hidden.
  const int d = currentEnemyNumber - number;
  if (d >= 2) {
    DefeatAvatar(true, nullptr);
  } else if (d == 1) {
    EnableAvatar(true, nullptr);  // the defeat state crosses it out with animation
  } else {
    if (avatarSprite) avatarSprite->set_color(inactiveColor);
    ChangeGrayscaleProperty(1, 0);
    ChangeFlagVisibility(false, nullptr, true);
  }
}

void GUITournamentAvatar::RunColor(engine::Color to, const engine::AnimationCurve& curve, float duration,
                                   Callback onFinished) {
  TweenColor* tween = tweenColor.get();
  // If the tween or the sprite is missing, the end colour is set where possible and the callback
  // runs right away, before this function returns, so the chain behind it still goes on.
  if (!tween || !avatarSprite) {
    if (avatarSprite) avatarSprite->set_color(to);
    if (onFinished) onFinished();
    return;
  }
  // Starting from the present colour avoids a jump when an earlier change was cut short.
  // Everything is set before the tween is enabled, and the reversed flag is cleared in case an
  // earlier run left it set.
  tween->beginColor = avatarSprite->color();
  tween->endColor = to;
  tween->animationCurve = curve;
  tween->useCurve = true;
  tween->duration = duration;
  tween->set_IsReversed(false);
  tween->ResetTween();
  tween->SetOnFinishedDelegate([onFinished](ITweener*) {
    if (onFinished) onFinished();
  });
  tween->set_enabled(true);
}

void GUITournamentAvatar::EnableAvatar(bool isImmediately, Callback callback) {
  // The state flags change at once, not when the animation ends, so they already give the new
  // state while it is still running.
  isEnabled = true;
  isDefeated = false;
  if (isImmediately) {
    if (avatarSprite) avatarSprite->set_color(enableColor);
    ChangeGrayscaleProperty(0, 0);
    ChangeFlagVisibility(true, nullptr, true);
    if (callback) callback();
    return;
  }
  // Greyness and colour change side by side over the same enableDuration; the flags wait for the
  // colour to finish.
  ChangeGrayscaleProperty(0, enableDuration);
  // An avatar that is not active in the hierarchy skips the highlight and its sound, but the rest
  // of the change still happens.
  if (gameObject()->activeInHierarchy()) {
    if (engine::SkeletonAnimation* highlight = enableAnimation.get(); highlight && highlight->state())
      highlight->state()->SetAnimation(0, std::string(ANIMATION_HIGHLIGHT), false);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_OPEN_AVATAR);
  }
  // The callbacks hold a reference instead of this, as they may run after the avatar has gone. In
  // that case the chain stops and the caller's callback is not run.
  engine::Ref<GUITournamentAvatar> self(this);
  RunColor(enableColor, enableCurve, enableDuration, [self, callback] {
    if (GUITournamentAvatar* avatar = self.get()) avatar->ChangeFlagVisibility(true, callback, false);
  });
}

// Leaves the greyness alone; the look comes from the colour, the cross and the hidden flags.
void GUITournamentAvatar::DefeatAvatar(bool isImmediately, Callback callback) {
  isDefeated = true;
  isEnabled = false;
  if (isImmediately) {
    if (avatarSprite) avatarSprite->set_color(defeatedColor);
    if (TweenScale* cross = defeatedCrossAppearTween.get()) {
      cross->gameObject()->SetActive(true);
      cross->SetEndStateImmediately();
    }
    ChangeFlagVisibility(false, nullptr, true);
    if (callback) callback();
    return;
  }
  engine::Ref<GUITournamentAvatar> self(this);
  RunColor(defeatedColor, defeatedCurve, defeatedDuration, [self, callback] {
    GUITournamentAvatar* avatar = self.get();
    if (!avatar) return;
    // This step runs later, when the cross has finished, so it looks the avatar up again instead
    // of capturing the pointer just tested. Without a cross it is called directly.
    auto crossShown = [self, callback] {
      if (GUITournamentAvatar* a = self.get()) a->ChangeFlagVisibility(false, callback, false);
    };
    TweenScale* cross = avatar->defeatedCrossAppearTween.get();
    if (!cross) {
      crossShown();
      return;
    }
    // The cross has to be activated first, since a tween on an inactive object would not advance
    // and the chain would stall.
    cross->gameObject()->SetActive(true);
    cross->animationCurve = avatar->defeatedCrossAppearCurve;
    cross->useCurve = true;
    cross->duration = avatar->defeatedCrossAppearDuration;
    cross->set_IsReversed(false);
    cross->ResetTween();
    cross->SetOnFinishedDelegate([crossShown](ITweener*) { crossShown(); });
    cross->set_enabled(true);
    if (avatar->gameObject()->activeInHierarchy())
      AudioManager::PlayAudioWithKey(AudioKeys::UI::VS_SCREEN_DEFEAT_AVATAR);
  });
}

void GUITournamentAvatar::ChangeGrayscaleProperty(float finishValue, float duration) {
  // A new request replaces a running one, which is dropped at its present value.
  isGrayscaleChanging = false;
  finishValue = std::clamp(finishValue, 0.0f, 1.0f);
  grayscaleTimeCounter = 0;
  // An inactive object gets no Update, so its value is set directly. This also ensures that a
  // stored grayscaleDuration is above 0, which the division in Update relies on.
  if (duration <= 0 || !gameObject()->activeInHierarchy()) {
    set_GrayscaleProperty(finishValue);
    return;
  }
  grayscaleFrom = grayscaleValue;
  grayscaleTo = finishValue;
  grayscaleDuration = duration;
  isIncreaseGrayscaleProperty = finishValue > grayscaleValue;
  isGrayscaleChanging = true;
}

void GUITournamentAvatar::Update() {
  if (!isGrayscaleChanging) return;
  grayscaleTimeCounter += engine::Time::deltaTime();
  // Capping at 1 keeps a long frame from overshooting. Going from 1 to 0 in 0.5 s, the value is
  // 0.5 after 0.25 s, and any time from 0.5 s on gives 0 and ends the change.
  const float t = std::min(1.0f, grayscaleTimeCounter / grayscaleDuration);
  set_GrayscaleProperty(grayscaleFrom + (grayscaleTo - grayscaleFrom) * t);
  if (t >= 1) isGrayscaleChanging = false;
}

void GUITournamentAvatar::OnDisable() {
  // A half-finished change jumps to its end so the avatar does not come back partly grey. Taking 1
  // or 0 from the direction fits because the calls here ask for those two values only.
  if (isGrayscaleChanging && grayscaleValue > 0 && grayscaleValue < 1)
    set_GrayscaleProperty(isIncreaseGrayscaleProperty ? 1.0f : 0.0f);
  isGrayscaleChanging = false;
}

void GUITournamentAvatar::ChangeFlagVisibility(bool isVisible, Callback onFinish, bool isImmediately) {
  std::vector<TweenScale*> flags;
  // Null entries are dropped first, so that the count given to CountDown equals the number of
  // tweens that will report back.
  for (const auto& tween : flagAppearTween)
    if (tween) flags.push_back(tween.get());
  if (flags.empty()) {
    // Without flags the change is over at once.
    if (onFinish) onFinish();
    return;
  }
  if (isImmediately) {
    for (TweenScale* flag : flags) {
      if (isVisible)
        flag->SetEndStateImmediately();
      else
        flag->SetBeginStateImmediately();
      if (onFinish) onFinish();
    }
    return;
  }
  Callback done = CountDown(static_cast<int>(flags.size()), std::move(onFinish));
  for (TweenScale* flag : flags) {
    // Appearing and disappearing have their own curve and duration; Play's argument then gives the
    // direction. The last flag to finish triggers onFinish.
    flag->animationCurve = isVisible ? flagAppearCurve : flagDisappearCurve;
    flag->useCurve = true;
    flag->duration = isVisible ? flagAppearDuration : flagDisappearDuration;
    flag->SetOnFinishedDelegate([done](ITweener*) { done(); });
    flag->Play(isVisible);
  }
}

// The first call fixes the list for good. Tweens whose own object is inactive at that moment are
// left out, and activating them later does not add them.
const std::vector<engine::Ref<Tweener>>& GUITournamentAvatar::Tweeners() {
  if (!tweenersCollected) {
    tweenersCollected = true;
    auto add = [this](Tweener* tween) {
      if (tween && tween->gameObject()->activeSelf()) tweeners.emplace_back(tween);
    };
    add(tweenColor.get());
    add(defeatedCrossAppearTween.get());
    for (const auto& flag : flagAppearTween) add(flag.get());
  }
  return tweeners;
}
