// The emote dock of an online match: a button opens and closes a dock of four emote buttons; a
// chosen emote plays in the local player's speech bubble and goes to the opponent, whose emotes
// play in the other bubble. After a choice the dock closes and takes no touch for a while, so
// emotes cannot be sent faster than that.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUITypes.h"
#include "match/online/EmojiType.h"

class Emojis : public engine::Behaviour {
 public:
  static constexpr float BANNER_HEIGHT = 100;
  static constexpr const char* kHideBubbleEvent = "Hide_Bubble";

  engine::Ref<engine::SkeletonAnimation> emojiDockAnimation;         // "show", "shown", "hide", "hidden"
  engine::Ref<engine::SkeletonAnimation> leftEmojiBubbleAnimation;   // "show", "idle", "hide"
  engine::Ref<engine::SkeletonAnimation> rightEmojiBubbleAnimation;  // "show", "idle", "hide"
  engine::Ref<engine::SkeletonAnimation> leftEmojiAnimation;         // "bye", "happy", "hello", "scared"
  engine::Ref<engine::SkeletonAnimation> rightEmojiAnimation;  // "bye_flipped", "happy", "hello", "scared"
  engine::Ref<engine::vorlUIItem> dockButton, emojiButtonHello, emojiButtonScared, emojiButtonHappy,
      emojiButtonBye;
  engine::Ref<engine::BoxCollider> dockContentTouchBlocker, dockTouchBlocker;
  float dockInactiveTimeAfterChoosingEmoji = 2;
  engine::Ref<GUILayoutCell> dockAnchorCell, touchBlockerAnchorCell;
  engine::Ref<GUILayouter> dockLayouter;

  bool IsDockShown() const { return isDockShown; }
  GUILayouterRotationType CurrentRotation() const { return currentRotation; }

  void DockButton_OnClick();
  void EmojiButtonHello_OnClick() { ChooseEmoji(EmojiType::Hello); }
  void EmojiButtonScared_OnClick() { ChooseEmoji(EmojiType::Scared); }
  void EmojiButtonHappy_OnClick() { ChooseEmoji(EmojiType::Happy); }
  void EmojiButtonBye_OnClick() { ChooseEmoji(EmojiType::Bye); }
  void ShowBubblesWithEmojiOfType(EmojiType type, bool isLeftBubble);
  void DockButtonAction(const char* firstAnimation, const char* secondAnimation);
  // The animation name an emote plays on a side.
  static const char* EmojiAnimationName(EmojiType type, bool isLeftBubble);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsSecondaryPlayer();
  void ChooseEmoji(EmojiType type);
  void OnOrientationChanged(GUILayouterRotationType rotation);
  void AddToCells(float delta);
  void OnEmoteEvent(bool isLeft, const engine::SkeletonEvent& event);
  static void Play(engine::SkeletonAnimation* animation, const char* name, bool loop);
  static float Duration(const engine::SkeletonAnimation* animation, const char* name);

  bool isDockShown = false;
  GUILayouterRotationType currentRotation = GUILayouterRotationType::Both;
  engine::Subscriptions subscriptions;
};
