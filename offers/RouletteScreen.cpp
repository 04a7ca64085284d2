/*
 * Takes one chest from draw to payout in steps kept by a few flags. Show draws the reward, fills
 * the slots and rewinds the wheels. The first SpinButton_OnClick starts the spin, Update then
 * advances the wheels, and their animation events come back through OnWheelEvent. The end event
 * opens the way for a second SpinButton_OnClick, which pays the reward and later leaves the
 * screen. The count of opened chests decides whether taps or timers make those two calls.
 */
#include "offers/RouletteScreen.h"

#include <string>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/core/Scheduler.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GUIRouletteSlot.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "profile/StatisticsManager.h"

namespace {

// Without a StatisticsManager the count is 0, so the chest is treated as a first one.
int OpenedChests() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  return stats ? stats->OpenedChestsCount() : 0;
}

}  // namespace

// With the default 2, counts 0 and 1 wait for taps and count 2 runs by itself. This screen raises
// the count only after paying, so both steps of a chest get the same answer.
bool RouletteScreen::IsButtonAvailable() const { return OpenedChests() < roulettesWithButton; }

float RouletteScreen::StartSpinDelay() const {
  return OpenedChests() < roulettesWithFirstDelays ? startSpinFirstDelay : startSpinSecondDelay;
}

float RouletteScreen::GetRewardDelay() const {
  return OpenedChests() < roulettesWithFirstDelays ? getRewardFirstDelay : getRewardSecondDelay;
}

void RouletteScreen::Awake() {
  for (GUIRouletteSlot* slot : gameObject()->GetComponentsInChildren<GUIRouletteSlot>(true))
    cachedSlots.emplace_back(slot);
  for (const engine::Ref<engine::GameObject>& ref : characters)
    if (engine::GameObject* go = ref.get()) go->transform()->set_localScale({0.5f, 0.5f, 1});
}

void RouletteScreen::OnEnable() {
  // Clearing first keeps a repeated enable from doubling the handlers, which would put two effects
  // on each coin label for one change.
  subscriptions.Clear();
  const bool withButton = IsButtonAvailable();
  for (const engine::Ref<engine::vorlUIItem>& ref : spinButtons) {
    engine::vorlUIItem* button = ref.get();
    if (!button) continue;
    button->gameObject()->SetActive(withButton);
    subscriptions += button->OnClick.Add([this] {
      // The flag is checked here and not in SpinButton_OnClick, because the timers call that
      // method while taps are off.
      if (spinClicksEnabled) SpinButton_OnClick();
    });
  }
  SubscribeWheels();
  // Effects are kept in currentEffects so that Hide, or the next Show, can destroy those still
  // alive.
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int) {
    UpdateCoins();
    for (const engine::Ref<vorlTextMesh>& label : coinsLabels) {
      if (!label.get() || !coinsAddEffect) continue;
      if (engine::GameObject* effect = engine::Instantiate(coinsAddEffect, label->transform()))
        currentEffects.emplace_back(effect);
    }
  });
  subscriptions += GUIOrientationManger::OnDeviceOrientationChanged.Add([this](GUILayouterRotationType) {
    // Update(0) refreshes the pose without advancing time, so a turn of the device does not move
    // the spin on.
    Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                                 for (const auto& wheel : rouletteAnimations)
                                                   if (wheel.get() && wheel->valid()) wheel->Update(0);
                                               }),
                                               0);
  });
}

void RouletteScreen::OnDisable() {
  subscriptions.Clear();
  wheelEvents.Clear();
}

// Called on enable and again by Show, so a wheel that became valid in between gets its handler
// too. The clear keeps one handler per wheel.
void RouletteScreen::SubscribeWheels() {
  wheelEvents.Clear();
  for (size_t i = 0; i < rouletteAnimations.size(); ++i) {
    engine::SkeletonAnimation* wheel = rouletteAnimations[i].get();
    if (!wheel || !wheel->valid()) continue;
    wheelEvents += wheel->state()->Event.Add([this, i](engine::AnimationState&, int, const engine::SkeletonEvent& e) {
      // Every layout's wheel turns alike: the one in view speaks for all of them.
      size_t lead = 0;
      // The lead is looked up at each event, so turning the device mid-spin hands the role over.
      // With wheel 0 hidden and wheel 1 active, lead is 1 and wheel 0's events are dropped; with
      // none active it stays 0.
      for (size_t k = 0; k < rouletteAnimations.size(); ++k)
        if (rouletteAnimations[k].get() && rouletteAnimations[k]->gameObject()->activeInHierarchy()) {
          lead = k;
          break;
        }
      if (i == lead) OnWheelEvent(e);
    });
  }
}

void RouletteScreen::UpdateCoins() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  const std::string text = std::to_string(stats ? stats->Coins() : 0);
  for (const engine::Ref<vorlTextMesh>& label : coinsLabels)
    if (vorlTextMesh* l = label.get()) l->set_text(text);
}

void RouletteScreen::DestroyEffects() {
  for (const engine::Ref<engine::GameObject>& effect : currentEffects)
    if (engine::GameObject* go = effect.get()) engine::Object::Destroy(go);
  currentEffects.clear();
}

void RouletteScreen::SetSpinLabels(std::string_view key) {
  const std::string text = LocalisationManager::LocalizedStringOrSource(std::string(key));
  for (const engine::Ref<vorlTextMesh>& label : spinLabelButtons)
    if (vorlTextMesh* l = label.get()) l->set_text(text);
}

void RouletteScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  if (GUIControl* hide = hideControl.get()) hide->HideImmediately();
  if (GUIControl* hide = hideDescriptionControl.get()) hide->HideImmediately();
  if (GUIControl* fade = fadeControl.get()) fade->ShowImmediately();
  AudioManager::StopAudioWithKey("crowd_loop", 1);
  UpdateCoins();
  DestroyEffects();
  for (const engine::Ref<engine::SkeletonAnimation>& ref : rouletteAnimations) {
    engine::SkeletonAnimation* wheel = ref.get();
    if (!wheel || !wheel->valid()) continue;
    // Tracks and pose are reset first, or the wheel would start from where the last spin left it.
    // Update(0) then applies the first frame, and the wheel holds there until isSpinning lets
    // Update advance it.
    wheel->state()->ClearTracks();
    wheel->skeleton()->SetToSetupPose();
    wheel->state()->SetAnimation(0, kSpinAnimation, false);
    wheel->Update(0);
  }
  SubscribeWheels();
  RouletteManager* roulette = RouletteManager::Instance();
  // The result is fixed before the spin. OpenReward later pays the manager's current reward, so
  // GenerateReward must not run again in between, or the slots and won labels would show something
  // else than what is paid.
  const RouletteRewardInfo reward = roulette->GenerateReward();
  for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
    if (slot.get()) slot->InitSlot(reward);
  const std::string won = reward.WinDescription().value_or("");
  for (const engine::Ref<vorlTextMesh>& label : wonLabels)
    if (vorlTextMesh* l = label.get()) l->set_text(won);
  // The flags are reset before GUIScreen::Show, since its callback sets isShown and may enable
  // taps; resetting afterwards would undo that if the callback ran at once.
  isSpinning = false;
  isSpun = false;
  isOpened = false;
  isShown = false;
  spinClicksEnabled = false;
  SetSpinLabels(BUTTON_LABEL_SPIN);

  // The callbacks can run after the screen is gone, so they hold a Ref and test it before use.
  engine::Ref<RouletteScreen> self(this);
  GUIScreen::Show(
      [self, onFinished = std::move(onFinished)](GUIControl* control) {
        RouletteScreen* screen = self.get();
        if (!screen) return;
        screen->isShown = true;
        // Runs once the fade is gone, so neither a tap nor the timer can start the spin beneath
        // it.
        auto faded = [self](GUIControl*) {
          RouletteScreen* s = self.get();
          if (!s) return;
          if (s->IsButtonAvailable()) {
            s->spinClicksEnabled = true;
          } else {
            Scheduler::Instance()->CallMethodWithDelay(s, SchedulerMethod([self] {
                                                         if (RouletteScreen* r = self.get()) r->SpinButton_OnClick();
                                                       }),
                                                       s->StartSpinDelay());
          }
        };
        if (GUIControl* fade = screen->fadeControl.get())
          fade->Hide(faded);
        else
          faded(nullptr);
        // The caller is told without waiting for the fade to end.
        if (onFinished) onFinished(control);
      },
      immediately, delay, callInvokes);
}

void RouletteScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  DestroyEffects();
  GUIScreen::Hide(
      [onFinished = std::move(onFinished)](GUIControl* control) {
        // The caller's callback comes first, so the interstitial is requested after whatever it
        // starts.
        if (onFinished) onFinished(control);
        if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
          proposals->ShowInterstitialMenuAfterRoulette();
      },
      immediately, delay, callInvokes);
}

// Serves taps and timers alike: the first call spins, the second, after the end event, pays. Calls
// during the spin or after the payout do nothing until Show resets the flags.
void RouletteScreen::SpinButton_OnClick() {
  if (isSpinning || isOpened) return;
  spinClicksEnabled = false;
  if (!isSpun) {
    isSpinning = true;
    SetSpinLabels(BUTTON_LABEL_IDLE);
    AudioManager::PlayAudioWithKey("roulette_start");
    return;
  }
  OpenReward();
  // Counted after the payout: opening the second chest moves the count from 1 to 2, and with the
  // default limit the next chest runs by itself.
  if (StatisticsManager* stats = StatisticsManager::InstanceIfExist())
    stats->set_OpenedChestsCount(stats->OpenedChestsCount() + 1);
}

void RouletteScreen::OnWheelEvent(const engine::SkeletonEvent& e) {
  if (!e.data) return;
  const std::string& name = e.data->name;
  if (name == SPIN_EVENT_SLOT_CHANGE) {
    // The event's integer is a bone number; the matching slots in the whole list are refilled and
    // the others keep their content.
    for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
      if (slot.get() && slot->BoneNumber() == e.intValue) slot->InitSlot();
  } else if (name == SPIN_EVENT_SWITCH_SOUND) {
    AudioManager::PlayAudioWithKey("roulette_spin");
  } else if (name == SPIN_EVENT_FADE_START) {
    // Brings back the two controls that Show hid.
    if (GUIControl* hide = hideDescriptionControl.get()) hide->Show();
    if (GUIControl* hide = hideControl.get()) hide->Show();
    for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
      if (slot.get()) slot->PrepareSlot();
  } else if (name == SPIN_EVENT_EFFECTS_START) {
    for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
      if (slot.get()) slot->ShowSlot();
  } else if (name == SPIN_EVENT_END) {
    // A repeated end event is ignored, or it would enable taps or schedule the collecting call
    // again.
    if (isSpun) return;
    // Must be cleared before the next SpinButton_OnClick, which returns early while it is set. It
    // also stops Update from advancing the wheels.
    isSpinning = false;
    isSpun = true;
    SetSpinLabels(BUTTON_LABEL_GET);
    if (IsButtonAvailable()) {
      spinClicksEnabled = true;
    } else {
      engine::Ref<RouletteScreen> self(this);
      Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([self] {
                                                   if (RouletteScreen* r = self.get()) r->SpinButton_OnClick();
                                                 }),
                                                 GetRewardDelay());
    }
  }
}

void RouletteScreen::OpenReward() {
  // Set before anything is paid, so a further call to SpinButton_OnClick cannot pay this chest
  // twice.
  isOpened = true;
  for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
    if (slot.get()) slot->OpenSlot();
  RouletteManager::Instance()->OpenReward();
  AudioManager::PlayAudioWithKey("roulette_win");
  Scheduler::Instance()->CallMethodWithDelay(
      this, SchedulerMethod([] {
        // The managers are looked up again when the delay ends and once more after the hide, since
        // either may be gone by then.
        GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
        if (!screens) return;
        screens->HideCurrentScreen(
            true,
            [](GUIControl*) {
              GUIScreenManager* s = GUIScreenManager::InstanceIfExist();
              GameManager* game = GameManager::InstanceIfExist();
              const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
              // Unfinished tutorial matches take precedence over the menu, even when there is no
              // GameManager to start one.
              if (tutorials && !tutorials->IsTutorialMatchesEnded()) {
                if (game) game->StartTutorialMatch();
              } else if (s && s->ScreenWithType(GUIScreenType::Main)) {
                s->ShowScreen(GUIScreenType::Main);
              } else if (game && !game->IsGameRunning()) {
                // No menu yet: on to the next duel.
                game->StartGame();
              }
            },
            true);
      }),
      timeOpen);
}

void RouletteScreen::Update() {
  const float dt = engine::Time::deltaTime();
  // Tested once before the loop: when the lead wheel's end event clears the flag, the remaining
  // wheels still take this frame's step and stay aligned.
  if (isSpinning)
    for (const engine::Ref<engine::SkeletonAnimation>& wheel : rouletteAnimations)
      if (wheel.get() && wheel->valid()) wheel->Update(dt);
  // Slots keep updating before and after the spin, not just during it.
  if (isShown)
    for (const engine::Ref<GUIRouletteSlot>& slot : cachedSlots)
      if (slot.get()) slot->UpdateSlot(dt);
}
