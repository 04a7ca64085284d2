/*
 * Drives the tutorial overlay's three parts: the sliding skeletal animation, the hint bubble and
 * the congratulations banner. Showing a tutorial loads its skeleton, slides it in with tweens and
 * marks it as playing once the slide ends; skeleton events then bring in the close buttons, and
 * closing runs the same tweens backwards. The bubble moves from appear to idle to disappear on
 * events fired by its own skeleton, while the banner is a scale tween followed by a timer.
 * Update() steps the skeletons by hand, and only while their playing flags are set, so those flags
 * decide what moves.
 */
#include "match/tutorial/Tutorial.h"

#include <utility>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/render/vorlTextMesh.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenPosition.h"
#include "foundation/tween/TweenScale.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"

namespace {

// The first pose shows at once, before the animation plays.
constexpr float kFirstPoseStep = 0.001f;

// Without a game manager the mode is None, so hints are not held back as in multiplayer and the
// shooting animation falls to the versus one.
GameType CurrentGameType() {
  const GameManager* game = GameManager::InstanceIfExist();
  return game ? game->CurrentGameType() : GameType::None;
}

// Reads track 0 only, the one track SetHintAnimation() uses.
std::string CurrentName(const engine::SkeletonAnimation* animation) {
  if (!animation || !animation->state()) return "";
  const auto entry = animation->state()->GetCurrent(0);
  return entry ? entry->animationName() : "";
}

}  // namespace

TutorialAnimationInfo Tutorial::InfoFor(TutorialType type) const {
  for (const TutorialAnimationInfo& info : tutorialAnimationInfo)
    if (info.type == type) return info;
  // The empty entry has no asset, so loading an unlisted kind ends in the error log of
  // LoadTutorialAnimation().
  return {};
}

std::string Tutorial::CurrentAnimationName() const {
  return tutorialAnimations.empty() ? "" : CurrentName(tutorialAnimations.front().get());
}

// --- wiring ---

void Tutorial::ListenTo(engine::SkeletonAnimation& animation) {
  if (!animation.state()) return;
  // The callback holds this, so the subscription is kept in animationEvents and dropped in
  // OnDisable().
  animationEvents.push_back(animation.state()->Event.Add(
      [this](engine::AnimationState&, int, const engine::SkeletonEvent& e) { OnTutorialEvent(e); }));
}

void Tutorial::OnEnable() {
  GUIControl::OnEnable();
  for (const engine::Ref<engine::vorlUIItem>& button : tutorialCloseButtons)
    if (engine::vorlUIItem* item = button.get()) wiring += item->OnClick.Add([this] { CloseTutorial(); });
  for (const engine::Ref<engine::SkeletonAnimation>& animation : tutorialAnimations)
    if (engine::SkeletonAnimation* a = animation.get()) {
      // Update() steps the skeletons itself on unscaled time, so their own frame update must stay
      // out of the way or they would advance twice.
      a->ignoreFrameUpdate = true;
      ListenTo(*a);
    }
  if (engine::SkeletonAnimation* hint = hintAnimation.get()) hint->ignoreFrameUpdate = true;
  if (engine::vorlUIItem* button = hintButton.get()) wiring += button->OnClick.Add([this] { OnHintTapped(); });
  if (vorlTextMesh* top = congratulationsTopLabel.get()) top->set_text(std::string(CONGRATULATIONS_TOP_LABEL));
  if (vorlTextMesh* bottom = congratulationsBottomLabel.get())
    bottom->set_text(std::string(CONGRATULATIONS_BOTTOM_LABEL));
}

void Tutorial::OnDisable() {
  wiring.Clear();
  animationEvents.clear();
  hintEvents.Reset();
  // Forgetting the state makes the next SetHintAnimation() subscribe again, even if the bubble
  // still has the same state object.
  hintEventsState = nullptr;
  GUIControl::OnDisable();
}

// --- each frame, on real time ---

void Tutorial::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // The flag is off during both slides, so the animation holds its pose while it moves in or out.
  // At the default scale of 1.15, a frame of 0.1 s advances it by 0.115 s.
  if (isTutorialAnimationPlaying)
    for (const engine::Ref<engine::SkeletonAnimation>& animation : tutorialAnimations)
      if (engine::SkeletonAnimation* a = animation.get()) a->Update(dt * tutorialAnimationTimeScale);
  if (isHintAnimationPlaying)
    if (engine::SkeletonAnimation* hint = hintAnimation.get()) hint->Update(dt);
  // The flag goes up when the scale-in ends, so the duration does not include the tween. It is
  // cleared before the scale-out starts; otherwise the timer would run on and could start that
  // tween again.
  if (isCongratulationsOnScreen) {
    congratulationsTime += dt;
    if (congratulationsTime > congratulationsDuration) {
      congratulationsTime = 0;
      isCongratulationsOnScreen = false;
      ScaleCongratulations(false);
    }
  }
}

// --- the tutorial animation ---

void Tutorial::LoadTutorialAnimation(TutorialType type) {
  const TutorialAnimationInfo info = InfoFor(type);
  std::string_view name = ANIMATION_TUTORIAL;
  // Aiming and Shooting are two halves of one lesson that OnTutorialEvent() alternates. Only the
  // shooting half depends on the mode; other kinds play the common animation name from their own
  // asset.
  if (type == TutorialType::Shooting) {
    const GameType mode = CurrentGameType();
    name = mode == GameType::BirdsHunt    ? ANIMATION_BIRDS_GAME
           : mode == GameType::AppleShoot ? ANIMATION_APPLE_GAME
                                          : ANIMATION_VERSUS_GAME;
  } else if (type == TutorialType::Aiming) {
    name = ANIMATION_SHOOT_WITHOUT_CARDS;
  }
  bool rebuilt = false;
  for (const engine::Ref<engine::SkeletonAnimation>& ref : tutorialAnimations) {
    engine::SkeletonAnimation* animation = ref.get();
    if (!animation) continue;
    animation->set_AnimationName("");
    // Kinds that share an asset only switch animations and keep their event subscription. A
    // different asset rebuilds the skeleton, so the events have to be subscribed to again.
    if (animation->skeletonDataAsset() != info.tutorialAsset) {
      animation->set_skeletonDataAsset(info.tutorialAsset);
      animation->Initialize(true);
      ListenTo(*animation);
      rebuilt = true;
    }
    if (!animation->valid()) continue;
    animation->loop = true;
    animation->set_AnimationName(name);
    animation->Update(kFirstPoseStep);
  }
  // The tutorial animations are all given the same asset, so the first one is enough to look up
  // the events for the whole set.
  const engine::SkeletonAnimation* first = tutorialAnimations.empty() ? nullptr : tutorialAnimations.front().get();
  const engine::SkeletonData* data = first ? first->skeletonDataAsset().get() : nullptr;
  // OnTutorialEvent() compares event pointers, which belong to one skeleton's data, so a rebuild
  // needs a new lookup. Aiming and Shooting leave tutorialEndEvent untouched; while it is null,
  // the lookup is repeated on each load.
  if (rebuilt || !tutorialEndEvent) {
    if (type != TutorialType::Aiming && type != TutorialType::Shooting)
      tutorialEndEvent = data ? data->FindEvent(TUTORIAL_EVENT_END) : nullptr;
    aimingEndEvent = data ? data->FindEvent(TUTORIAL_EVENT_AIMING_END) : nullptr;
    shootingEndEvent = data ? data->FindEvent(TUTORIAL_EVENT_SHOOTING_END) : nullptr;
  }
  if (!data) engine::Log::Error("Tutorial: no tutorial animation for kind ", static_cast<int>(type));
}

// Both directions use the same tweens: appearing plays them forwards with appearDuration,
// disappearing plays them reversed with disappearDuration.
void Tutorial::MoveTutorialAnimation(bool isAppear, bool isCloseButtonImmediately,
                                     std::function<void()> onFinished) {
  const float time = isAppear ? appearDuration : disappearDuration;
  // The tweens share one slot rather than a copy of the function each. The first to finish empties
  // it before calling, so the others find nothing left to run.
  auto finished = std::make_shared<std::function<void()>>(std::move(onFinished));
  bool called = false;
  for (const engine::Ref<TweenPosition>& ref : tutorialAnimationTweeners) {
    TweenPosition* tween = ref.get();
    if (!tween) continue;
    // Every slide tween carries the callback; it runs once, on the first to finish.
    tween->SetOnFinishedDelegate(TweenCallback([finished](ITweener*) {
      if (*finished) std::exchange(*finished, nullptr)();
    }));
    tween->set_IsReversed(!isAppear);
    tween->duration = time;
    tween->ResetTween();
    tween->set_enabled(true);
    called = true;
  }
  // Close buttons that come in with the animation take taps once in, as the later ones do.
  if (isCloseButtonImmediately) InstallCloseCallback();
  // Direction and duration are set even when the buttons stay out for now, because
  // ShowCloseButtons() later does nothing but enable these tweens.
  for (const engine::Ref<TweenPosition>& ref : tutorialCloseTweeners) {
    TweenPosition* tween = ref.get();
    if (!tween) continue;
    tween->set_IsReversed(!isAppear);
    tween->duration = time;
    tween->ResetTween();
    tween->set_enabled(isCloseButtonImmediately);
  }
  if (TweenColor* fade = tutorialFadeTweener.get()) {
    fade->set_IsReversed(!isAppear);
    fade->duration = time;
    // The target colour is needed only on the way in; on the way out the same tween runs back from
    // it.
    if (isAppear) fade->endColor = engine::Color(0, 0, 0, maxFadeAlpha);
    fade->ResetTween();
    fade->set_enabled(true);
  }
  // Without a slide there is nothing to wait for.
  if (!called && *finished) std::exchange(*finished, nullptr)();
}

void Tutorial::InstallCloseCallback() {
  // The delegate is added to the tween rather than replacing one, so a second installation would
  // run it twice per slide.
  if (isCloseCallbackInstalled) return;
  isCloseCallbackInstalled = true;
  for (const engine::Ref<TweenPosition>& ref : tutorialCloseTweeners) {
    TweenPosition* tween = ref.get();
    if (!tween) continue;
    // The close buttons take taps only once they are all the way in.
    tween->AddOnFinishedDelegate(TweenCallback([this](ITweener* t) {
      // Direction is read when the tween ends, not when the delegate is installed, so one delegate
      // turns the colliders on after sliding in and off after sliding out.
      const bool in = !static_cast<Tweener*>(t)->IsReversed();
      for (const engine::Ref<engine::BoxCollider>& c : tutorialCloseColliders)
        if (engine::BoxCollider* box = c.get()) box->set_enabled(in);
    }));
  }
}

void Tutorial::ShowCloseButtons() {
  InstallCloseCallback();
  for (const engine::Ref<TweenPosition>& ref : tutorialCloseTweeners)
    if (TweenPosition* tween = ref.get()) tween->set_enabled(true);
}

// The animation is loaded before it slides in, so its first pose is already there. The playing
// flag waits for the end of the slide, and until then close taps and the back key do nothing.
void Tutorial::ShowTutorialAnimation(TutorialType type, bool isCloseButtonImmediately) {
  LoadTutorialAnimation(type);
  OnTutorialWillAppear.Invoke();
  // The tween keeps this callback, so the overlay is reached through a Ref that is checked when
  // the slide ends.
  engine::Ref<Tutorial> self(this);
  MoveTutorialAnimation(true, isCloseButtonImmediately, [self] {
    if (Tutorial* t = self.get()) t->isTutorialAnimationPlaying = true;
  });
}

void Tutorial::CloseTutorial() {
  // Ignores taps during the slide-in and repeated taps during the slide-out, as the flag is down
  // in both cases.
  if (!isTutorialAnimationPlaying) return;
  isTutorialAnimationPlaying = false;
  ShowCloseButtons();
  // OnTutorialClose waits for the slide-out to end; the manager resumes the game on it, so play
  // does not go on under a moving overlay.
  MoveTutorialAnimation(false, true, [] { OnTutorialClose.Invoke(); });
  OnTutorialWillClose.Invoke();
}

void Tutorial::BackButtonPressed() {
  if (isTutorialAnimationPlaying) CloseTutorial();
}

// The aiming lesson goes round: the end of aiming loads shooting, and the end of shooting loads
// aiming again. The close buttons come in after the first full round, and the loop runs on until
// the player closes it.
void Tutorial::OnTutorialEvent(const engine::SkeletonEvent& e) {
  if (!e.data) return;
  if (tutorialEndEvent && e.data == tutorialEndEvent) {
    ShowCloseButtons();
  } else if (aimingEndEvent && e.data == aimingEndEvent) {
    LoadTutorialAnimation(TutorialType::Shooting);
  } else if (shootingEndEvent && e.data == shootingEndEvent) {
    ShowCloseButtons();
    LoadTutorialAnimation(TutorialType::Aiming);
  }
}

// --- the hint bubble ---

void Tutorial::SetHintAnimation(std::string_view name, bool loop) {
  engine::SkeletonAnimation* hint = hintAnimation.get();
  if (!hint || !hint->state()) return;
  // The bubble's state exists once its object has woken; its events are heard from then on.
  if (hint->state() != hintEventsState) {
    hintEventsState = hint->state();
    hintEvents = hint->state()->Event.Add(
        [this](engine::AnimationState&, int, const engine::SkeletonEvent& e) { OnHintEvent(e); });
  }
  hint->loop = loop;
  // Clearing the track also removes idle as the current animation, which would otherwise make
  // ShowTutorialHint() return early next time.
  if (name.empty())
    hint->state()->ClearTrack(0);
  else
    hint->state()->SetAnimation(0, name, loop);
}

void Tutorial::set_IsHintAnimationPlaying(bool value) {
  if (value == isHintAnimationPlaying) return;
  isHintAnimationPlaying = value;
  if (engine::SkeletonAnimation* hint = hintAnimation.get()) hint->gameObject()->SetActive(value);
}

void Tutorial::ShowTutorialHint(TutorialType type) {
  if (CurrentGameType() == GameType::Multiplayer) return;
  // A bubble already at rest is left alone, so repeated hints do not replay its entrance.
  if (CurrentName(hintAnimation.get()) == ANIMATION_HINT_IDLE) return;
  set_IsHintAnimationPlaying(true);  // the bubble's object wakes before its animation is set
  SetHintAnimation(ANIMATION_HINT_APPEAR, true);
  const TutorialAnimationInfo info = InfoFor(type);
  if (engine::vorlSprite* sprite = hintWeaponSprite.get(); sprite && !info.hintSpriteName.empty())
    sprite->SetSprite(info.hintSpriteName);
  // Kept for a later tap, when OnHintEvent() opens the full tutorial of this kind.
  hintType = type;
}

// Only starts the disappear animation. The playing flag must stay up until its end event, or
// Update() would stop stepping the bubble and the event would not come.
void Tutorial::HideTutorialHint() {
  if (CurrentGameType() == GameType::Multiplayer || !isHintAnimationPlaying) return;
  SetHintAnimation(ANIMATION_HINT_DISAPPEAR, false);
}

void Tutorial::OnHintTapped() {
  HideTutorialHint();
  // The tutorial does not open on the tap itself but when the disappear animation reports its end.
  isShowTutorialAfterHintDisappear = true;
}

void Tutorial::OnHintEvent(const engine::SkeletonEvent& e) {
  if (!e.data) return;
  if (e.data->name == HINT_EVENT_APPEAR_END) {
    SetHintAnimation(ANIMATION_HINT_IDLE, true);
  } else if (e.data->name == HINT_EVENT_DISAPPEAR_END) {
    if (isShowTutorialAfterHintDisappear) {
      // Cleared before the tutorial opens, so a bubble that is later hidden by a shot does not
      // open it again.
      isShowTutorialAfterHintDisappear = false;
      if (TutorialManager* manager = TutorialManager::InstanceIfExist()) manager->ShowTutorialAnimation(hintType, true);
    }
    SetHintAnimation("", false);
    set_IsHintAnimationPlaying(false);
  }
}

// --- the congratulations banner ---

void Tutorial::ScaleCongratulations(bool in) {
  TweenScale* tween = congratulationsTweener.get();
  // Without a tween the change is immediate: the flag flips here, and hiding raises the event that
  // a paused birds game waits for.
  if (!tween) {
    isCongratulationsOnScreen = in;
    if (!in) OnCongratulationsDisappear.Invoke();
    return;
  }
  tween->set_IsReversed(!in);
  // The banner counts as on screen only once fully scaled in, which is when Update() starts timing
  // it. After scaling out, the same callback announces that it is gone.
  tween->SetOnFinishedDelegate(TweenCallback([this, in](ITweener*) {
    isCongratulationsOnScreen = in;
    congratulationsTime = 0;
    if (!in) OnCongratulationsDisappear.Invoke();
  }));
  tween->ResetTween();
  tween->set_enabled(true);
}

void Tutorial::ShowCongratulations() {
  AudioManager::PlayAudioWithKey("tutorial_congratulations");
  ScaleCongratulations(true);
}
