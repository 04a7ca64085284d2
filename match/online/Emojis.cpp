/*
 * Plays the dock, the two bubbles and the two emotes as chained animations: a one-shot clip
 * starts, and the Scheduler starts the looping one after the clip's own duration. Chosen and
 * received emotes both end in ShowBubblesWithEmojiOfType, which picks the side and, for the local
 * player, also closes the dock and blocks it for a time. The bubble is hidden by an event inside
 * the emote's animation, not by a timer. Subscriptions and scheduled calls last from OnEnable to
 * OnDisable.
 */
#include "match/online/Emojis.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/Scheduler.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/online/MultiplayerManager.h"

// Any missing link in the chain gives false, so without a match the device counts as the main
// player, whose bubble is the left one.
bool Emojis::IsSecondaryPlayer() {
  GameManager* game = GameManager::InstanceIfExist();
  LevelsManager* levels = game ? game->levelsManager() : nullptr;
  const Level* level = levels ? levels->CurrentLevel() : nullptr;
  return level && level->IsMultiplayerSecondaryPlayer;
}

const char* Emojis::EmojiAnimationName(EmojiType type, bool isLeftBubble) {
  switch (type) {
    case EmojiType::Bye:
      return isLeftBubble ? "bye" : "bye_flipped";
    case EmojiType::Happy:
      return "happy";
    case EmojiType::Hello:
      return "hello";
    case EmojiType::Scared:
      return "scared";
  }
  // Reached only by a value outside the four, which an enum made from a plain integer can hold.
  return "hello";
}

void Emojis::Play(engine::SkeletonAnimation* animation, const char* name, bool loop) {
  engine::AnimationState* state = animation ? animation->state() : nullptr;
  if (state) state->SetAnimation(0, name, loop);
}

// Gives 0 when the skeleton data or the named animation is missing, so the follow-up is then
// scheduled with no delay.
float Emojis::Duration(const engine::SkeletonAnimation* animation, const char* name) {
  const engine::Animation* found = animation && animation->skeletonDataAsset()
                                       ? animation->skeletonDataAsset()->FindAnimation(name)
                                       : nullptr;
  return found ? found->duration() : 0;
}

void Emojis::Awake() {
  Play(emojiDockAnimation.get(), "hidden", true);
  if (engine::BoxCollider* blocker = dockContentTouchBlocker.get()) blocker->set_enabled(false);
  if (engine::BoxCollider* blocker = dockTouchBlocker.get()) blocker->set_enabled(false);
  isDockShown = false;
  const GUIOrientationManger* orientation = GUIOrientationManger::InstanceIfExist();
  currentRotation = orientation ? orientation->CurrentRotationType() : GUILayouterRotationType::Landscape;
  // The authored cell sizes fit landscape. Portrait adds the banner's height once here, and
  // OnOrientationChanged then relies on currentRotation to know whether it is already in.
  if (currentRotation == GUILayouterRotationType::Portrait) AddToCells(BANNER_HEIGHT);
}

void Emojis::AddToCells(float delta) {
  for (GUILayoutCell* cell : {dockAnchorCell.get(), touchBlockerAnchorCell.get()})
    if (cell) cell->set_SizeValue(cell->SizeValue() + delta);
  if (GUILayouter* layouter = dockLayouter.get()) layouter->UpdateLayout();
}

void Emojis::OnOrientationChanged(GUILayouterRotationType rotation) {
  // A repeated report of the same rotation must not shift the cells again. A cell of 40 goes to
  // 140 in portrait and back to 40 in landscape; a second portrait report would make it 240.
  if (rotation == currentRotation) return;
  currentRotation = rotation;
  AddToCells(rotation == GUILayouterRotationType::Landscape ? -BANNER_HEIGHT : BANNER_HEIGHT);
}

void Emojis::OnEnable() {
  // A received emote belongs on the opponent's side: right (false) on the main player's device,
  // left (true) on the secondary player's.
  subscriptions += MultiplayerManager::OnEmojiReceived.Add(
      [this](EmojiType type) { ShowBubblesWithEmojiOfType(type, IsSecondaryPlayer()); });
  subscriptions += GUIOrientationManger::OnDeviceOrientationChanged.Add(
      [this](GUILayouterRotationType rotation) { OnOrientationChanged(rotation); });
  for (const bool left : {true, false}) {
    engine::SkeletonAnimation* emote = (left ? leftEmojiAnimation : rightEmojiAnimation).get();
    // Each side gets its own handler with the side copied in, so the event hides the bubble that
    // belongs to that emote.
    if (engine::AnimationState* state = emote ? emote->state() : nullptr)
      subscriptions +=
          state->Event.Add([this, left](engine::AnimationState&, int, const engine::SkeletonEvent& e) {
            OnEmoteEvent(left, e);
          });
  }
  const auto click = [this](engine::vorlUIItem* item, void (Emojis::*handler)()) {
    if (item) subscriptions += item->OnClick.Add([this, handler] { (this->*handler)(); });
  };
  click(dockButton.get(), &Emojis::DockButton_OnClick);
  click(emojiButtonHello.get(), &Emojis::EmojiButtonHello_OnClick);
  click(emojiButtonScared.get(), &Emojis::EmojiButtonScared_OnClick);
  click(emojiButtonHappy.get(), &Emojis::EmojiButtonHappy_OnClick);
  click(emojiButtonBye.get(), &Emojis::EmojiButtonBye_OnClick);
}

void Emojis::OnDisable() {
  subscriptions.Clear();
  // The scheduled calls hold a plain pointer to this object, so they are dropped together with the
  // subscriptions.
  Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void Emojis::DockButton_OnClick() {
  DockButtonAction(isDockShown ? "hide" : "show", isDockShown ? "hidden" : "shown");
  isDockShown = !isDockShown;
  // The content blocker starts disabled with the dock hidden and flips with isDockShown at every
  // change, so the two must always be changed together.
  if (engine::BoxCollider* blocker = dockContentTouchBlocker.get()) blocker->set_enabled(!blocker->enabled());
}

void Emojis::DockButtonAction(const char* firstAnimation, const char* secondAnimation) {
  Play(emojiDockAnimation.get(), firstAnimation, false);
  // The button stays off until the second animation starts, so a click cannot cut into the opening
  // or closing clip. The names are kept as bare pointers until then, so callers must pass strings
  // that outlive the delay, as literals do.
  if (engine::vorlUIItem* button = dockButton.get()) button->set_enabled(false);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this, secondAnimation] {
                                               Play(emojiDockAnimation.get(), secondAnimation, true);
                                               if (engine::vorlUIItem* button = dockButton.get())
                                                 button->set_enabled(true);
                                             }),
                                             Duration(emojiDockAnimation.get(), firstAnimation));
}

void Emojis::ChooseEmoji(EmojiType type) {
  // The local bubble is the left one for the main player and the right one for the secondary
  // player, the reverse of the side a received emote takes.
  ShowBubblesWithEmojiOfType(type, !IsSecondaryPlayer());
  if (MultiplayerManager* manager = MultiplayerManager::InstanceIfExist()) manager->SendEmojiToOpponent(type);
}

void Emojis::ShowBubblesWithEmojiOfType(EmojiType type, bool isLeftBubble) {
  engine::SkeletonAnimation* bubble =
      (isLeftBubble ? leftEmojiBubbleAnimation : rightEmojiBubbleAnimation).get();
  Play(bubble, "show", false);
  Play((isLeftBubble ? leftEmojiAnimation : rightEmojiAnimation).get(),
       EmojiAnimationName(type, isLeftBubble), false);
  // The bubble is held by a Ref, so the delayed call can find it gone instead of using a dead
  // pointer.
  engine::Ref<engine::SkeletonAnimation> kept(bubble);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([kept] {
                                               // A newer emote's "show" on this side restarts the bubble.
                                               engine::SkeletonAnimation* b = kept.get();
                                               const engine::AnimationState* s = b ? b->state() : nullptr;
                                               const auto current = s ? s->GetCurrent(0) : nullptr;
                                               // Only a bubble still on "show" goes on to "idle".
                                               // If the emote's event has already started "hide",
                                               // the loop would bring the bubble back.
                                               if (current && current->animationName() == "show")
                                                 Play(b, "idle", true);
                                             }),
                                             Duration(bubble, "show"));
  // On the main player's device the left side is local (true != false); on the secondary player's
  // it is the right one (false != true). The opponent's emote stops here and leaves the dock
  // alone.
  const bool local = isLeftBubble != IsSecondaryPlayer();
  if (!local) return;
  DockButtonAction("hide", "hidden");
  // This is a flip, not a plain reset, so it counts on the dock being open, which it is when an
  // emote button in it was clicked.
  isDockShown = !isDockShown;
  if (engine::BoxCollider* blocker = dockContentTouchBlocker.get()) blocker->set_enabled(!blocker->enabled());
  // This blocker is what spaces the emotes out: it covers the dock for
  // dockInactiveTimeAfterChoosingEmoji seconds, 2 unless authored otherwise.
  if (engine::BoxCollider* blocker = dockTouchBlocker.get()) blocker->set_enabled(true);
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                               if (engine::BoxCollider* b = dockTouchBlocker.get())
                                                 b->set_enabled(false);
                                             }),
                                             dockInactiveTimeAfterChoosingEmoji);
}

void Emojis::OnEmoteEvent(bool isLeft, const engine::SkeletonEvent& event) {
  if (!event.data || event.data->name != kHideBubbleEvent) return;
  Play((isLeft ? leftEmojiBubbleAnimation : rightEmojiBubbleAnimation).get(), "hide", false);
}
