/*
 * Turns match events and pushed values into changes on the HUD's bars, labels, icons and banners,
 * with sounds for achievements and finishing blows. Fighter news is followed from Awake on; score,
 * coins, turns, countdown and achievements are followed only between OnEnable and OnDisable. Two
 * sequences span several frames: the turn banner (appear, event, delay, disappear) and the
 * achievement toast (show, pay, hide, next entry). The toast's flags make sure that showing and
 * paying of one entry both end before the next begins. Widgets are reached through Refs that are
 * tested at each use, because a layout may leave some of them out.
 */
#include "screens/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/AudioManager.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/Scheduler.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/input/TouchInfo.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/modes/LevelAppleShoot.h"
#include "match/modes/LevelBirdsHunt.h"
#include "match/modes/LevelTimer.h"
#include "match/LevelsManager.h"
#include "profile/GUICharacter.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

namespace {

// Without a manager the mode reads as None, which matches no case in Show, so no mode root is
// switched on.
GameType CurrentGameType() {
  GameManager* manager = GameManager::InstanceIfExist();
  return manager ? manager->CurrentGameType() : GameType::None;
}

Level* CurrentLevel() {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->CurrentLevel() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* object = go.get()) object->SetActive(active);
}

// Shows the control, which hides itself again once shown (a flash).
void Flash(GUIControl* control) {
  if (!control) return;
  control->ActivateControl();
  // The callback holds a Ref instead of the raw pointer because the control may be gone by the
  // time its show animation ends.
  engine::Ref<GUIControl> ref(control);
  control->Show([ref](GUIControl*) {
    if (GUIControl* c = ref.get()) c->Hide();
  });
}

}  // namespace

GameScreen* GameScreen::Find() {
  // When a screen manager exists its answer is final, even if it is null; the scene is searched
  // only without one.
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
    return screens->ScreenAs<GameScreen>(GUIScreenType::Game);
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  return engine ? engine->FindObjectOfType<GameScreen>(true) : nullptr;
}

// --- creation and activation ---

void GameScreen::Awake() {
  // Clearing first means that a repeated Awake replaces the fighter listeners instead of doubling
  // them.
  fighterNews.Clear();
  fighterNews += CharacterBase::OnHealthChanged.Add(
      [this](const CharacterBase& fighter, float fill) { OnFighterHealthChanged(fighter, fill); });
  // Any voice type other than Woman gets the man's banner.
  fighterNews += CharacterBase::OnFinishHim.Add([this](const CharacterBase& fighter) {
    ShowFinishHim(fighter.characterVoiceType != CharacterVoiceType::Woman);
  });
  // Clears the flag that PauseAction sets, so a newly created HUD does not start in a paused game.
  if (GameManager* manager = GameManager::InstanceIfExist()) manager->set_IsGamePaused(false);
  gameWeaponsIcon.clear();
  for (const GUIWeapon& weapon : gameWeapons) {
    // A weapon listed without an icon is still entered, with sprite 0, so SetFirstWeapon finds it
    // and gives no warning.
    const engine::vorlBaseSprite* icon = weapon.icon.get();
    // A repeated type is a configuration error; the first entry keeps its icon.
    if (!gameWeaponsIcon.emplace(weapon.type, icon ? icon->spriteId() : 0).second)
      engine::Log::Error("[GameScreen] weapon type ", static_cast<int>(weapon.type), " listed twice");
  }
}

// IsTouchOnGameField works the mask out for itself while this is still 0, so touches asked about
// before Start are answered too.
void GameScreen::Start() { uiLayerMask = engine::LayerMask::GetMask({"UI"}); }

void GameScreen::OnEnable() {
  subscriptions.Clear();
  for (const engine::Ref<engine::vorlUIItem>& button : pauseButtons) {
    if (engine::vorlUIItem* item = button.get())
      subscriptions += item->OnClick.Add([this] { PauseAction(); });
  }
  subscriptions += StatisticsManager::OnScoreChanged.Add([this](int score) { OnScoreChanged(score); });
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int coins) { OnCoinsChanged(coins); });
  subscriptions += Level::OnPlayerChanged.Add([this](int player) { OnPlayerChanged(player); });
  subscriptions += LevelTimer::OnTimerChanged.Add([this](float seconds) { OnTimerChanged(seconds); });
  subscriptions += MicroachievementsManager::OnReachedAchievement.Add(
      [this](std::deque<MicroachievementInfo>& queue) { OnAchievementReached(queue); });
  // Achievements reached while the screen was disabled raised no event here, so the queue is
  // looked at once on the way in.
  if (MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist()) {
    if (!achievements->QueueAhievements().empty()) OnAchievementReached(achievements->QueueAhievements());
  }
  ListenToTurnBanner();
}

// Follows the banner's current animation state. A rebuilt skeleton has a new state object, so this
// is called again before each turn animation; without that, the "Appear_End" event would be lost
// and the banner would stay up.
void GameScreen::ListenToTurnBanner() {
  engine::SkeletonAnimation* banner = turnsAnimation.get();
  engine::AnimationState* state = banner ? banner->state() : nullptr;
  // The same state is already listened to; adding again would deliver each event twice.
  if (state == turnsState) return;
  turnsEvents.Reset();
  turnsState = state;
  if (!state) return;
  turnsEvents = state->Event.Add(
      [this](engine::AnimationState&, int, const engine::SkeletonEvent& event) { OnTurnsEvent(event); });
}

void GameScreen::OnDisable() {
  subscriptions.Clear();
  turnsEvents.Reset();
  // Forgetting the state matters: otherwise the next OnEnable would find the same pointer, return
  // early in ListenToTurnBanner and leave the banner without a listener.
  turnsState = nullptr;
  // Hidden (behind the pause screen), the toast's routines stop with the screen. An award not paid
  // yet is still at the head of the queue and is shown again when the screen comes back.
  isToastBusy = false;
  isAwardPending = false;
  shownAchievement = {};
  if (GUIControl* toast = controlAchievement.get()) toast->HideImmediately();
}

// Acts on the return to the app (paused is false), and only when no toast is running, since a
// running one moves on to the next entry by itself.
void GameScreen::OnApplicationPause(bool paused) {
  if (paused || isToastBusy) return;
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  if (achievements && !achievements->QueueAhievements().empty()) ShowAchievementHead();
}

void GameScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  const GameType gameType = CurrentGameType();
  // All roots go off before the switch turns one on, so a mode change leaves no old root behind:
  // after a bird hunt, a tournament shows only the versus root.
  SetActive(typeAppleRootObject, false);
  SetActive(typeBidsRootObject, false);
  SetActive(typeVersusRootObject, false);

  // The banner starts hidden: "disappear" run to its end at once.
  if (engine::SkeletonAnimation* banner = turnsAnimation.get()) {
    SetTurnAnimation(kTurnDisappear);
    const engine::SkeletonData* data = banner->skeletonDataAsset().get();
    const engine::Animation* appear = data ? data->FindAnimation(kTurnAppear) : nullptr;
    if (appear && banner->valid()) banner->Update(appear->duration());
  }
  if (GUIControl* toast = controlAchievement.get()) toast->HideImmediately();

  switch (gameType) {
    case GameType::VSComputer:
    case GameType::VSHuman:
    case GameType::Tournament:
      SetActive(typeVersusRootObject, true);
      break;
    case GameType::BirdsHunt:
      SetActive(typeBidsRootObject, true);
      break;
    case GameType::AppleShoot:
      SetActive(typeAppleRootObject, true);
      break;
    case GameType::Multiplayer:
      SetActive(typeVersusRootObject, true);
      // These calls are made for their side effect: the widgets are created now, when the online
      // match opens, and not at their first use during play.
      Emojis();
      TurnTimer();
      PlayerNamesForMultiplayer();
      break;
    default:
      break;
  }

  StatisticsManager* statistics = StatisticsManager::InstanceIfExist();
  // The handlers ignore their argument and read the manager again, so the labels are right
  // whatever is passed here.
  OnScoreChanged(statistics ? statistics->Score() : 0);
  OnCoinsChanged(statistics ? statistics->Coins() : 0);
  OnTimerChanged(0);

  // CoinRoutine adds its effects to this list and does not take them out, so leftovers are
  // destroyed here; effects already gone give a null Ref and are skipped.
  for (const engine::Ref<engine::GameObject>& effect : currentEffects) {
    if (engine::GameObject* go = effect.get()) engine::Object::Destroy(go);
  }
  currentEffects.clear();

  // The base class starts the actual showing last, when roots, labels and toast are already in
  // their opening state.
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

// --- values pushed by the match ---

void GameScreen::OnFighterHealthChanged(const CharacterBase& fighter, float fill) {
  const Arena* match = fighter.GetLevel();
  // The fighter is recognised by address, not by a number. One with no match at all falls to the
  // second player's bars.
  if (match && match->CharacterFirst() == &fighter) {
    SetFirstPlayerHealthFill(fill, false);
  } else {
    SetSecondPlayerHealthFill(fill, false);
  }
}

void GameScreen::SetFirstPlayerHealthFill(float fill, bool immediately) {
  firstPlayerHealthFill = fill;
  for (const engine::Ref<ProgressBar>& bar : firstPlayerHealthBars) {
    if (ProgressBar* b = bar.get()) b->SetFillAmount(fill, immediately);
  }
}

void GameScreen::SetSecondPlayerHealthFill(float fill, bool immediately) {
  secondPlayerHealthFill = fill;
  for (const engine::Ref<ProgressBar>& bar : secondPlayerHealthBars) {
    if (ProgressBar* b = bar.get()) b->SetFillAmount(fill, immediately);
  }
}

void GameScreen::SetTurnTimerFill(float value, bool immediately) {
  // TurnTimer makes the widget on first use, so the first fill pushed can create it; null means
  // there was no template or no instance came of it.
  engine::GameObject* timer = TurnTimer();
  if (!timer) return;
  if (ProgressBar* bar = timer->GetComponentInChildren<ProgressBar>(true))
    bar->SetFillAmount(value, immediately);
}

void GameScreen::SetFirstWeapon(WeaponType weaponType) {
  if (weaponType == WeaponType::None) return;
  // The lookup comes before GameScreenWeapon, so a type without an icon does not cause the widget
  // to be created.
  const auto it = gameWeaponsIcon.find(weaponType);
  if (it == gameWeaponsIcon.end()) {
    // Said once per type: the widget then keeps the icon it shows.
    if (missingWeaponIcons.insert(weaponType).second)
      engine::Log::Warning("[GameScreen] no icon for weapon type ", static_cast<int>(weaponType));
    return;
  }
  GameScreenWeapons* widget = GameScreenWeapon();
  if (engine::vorlBaseSprite* icon = widget ? widget->iconWeapon.get() : nullptr)
    icon->set_spriteId(it->second);
}

std::vector<WeaponType> GameScreen::AvailableWeapons() const {
  // Only the bird-hunt and apple-shoot match controllers list weapons.
  const GameManager* game = GameManager::InstanceIfExist();
  const LevelsManager* levels = LevelsManager::InstanceIfExist();
  const Level* level = levels ? levels->CurrentLevel() : nullptr;
  const GameType type = game ? game->CurrentGameType() : GameType::None;
  // Mode and level must both fit: the mode is tested here and the level's class by the casts
  // below. If they disagree with both classes, the list is empty.
  if (!level || (type != GameType::BirdsHunt && type != GameType::AppleShoot)) return {};
  if (const auto* apples = dynamic_cast<const LevelAppleShoot*>(level)) return apples->AvailableWeapons();
  if (const auto* birds = dynamic_cast<const LevelBirdsHunt*>(level)) return birds->AvailableWeapons();
  return {};
}

GUIControl* GameScreen::WeaponsControl() {
  // The getter makes the widget when there is none, so hiding as well as showing can create it.
  // ShowWeapons avoids that in modes without weapons by testing the list first.
  GameScreenWeapons* widget = GameScreenWeapon();
  return widget ? widget->controlWeapon.get() : nullptr;
}

void GameScreen::ShowWeapons(bool immediately) {
  if (AvailableWeapons().empty()) return;
  if (GUIControl* control = WeaponsControl()) control->Show(nullptr, immediately, true);
}

void GameScreen::HideWeapons(bool immediately) {
  if (GUIControl* control = WeaponsControl()) control->Hide(nullptr, immediately, true);
}

void GameScreen::UpdateAppleMisses(int missCount) {
  int index = 0;
  for (const engine::Ref<GUIControl>& mark : appleMissesControls) {
    GUIControl* control = mark.get();
    // The index advances before any skip, so a missing or animating mark still takes its place.
    // With missCount 2 and three marks, indexes 0 and 1 are to be shown and index 2 hidden.
    const bool shown = index++ < missCount;
    if (!control || control->IsAnimating()) continue;
    if (shown && !control->IsShown()) {
      control->ActivateControl();
      control->Show();
    } else if (!shown && !control->IsHidden()) {
      control->Hide();
    }
  }
}

// Failure returns 0, which could also be a sprite id, so callers must go by found and not by the
// result. A character that is in the shop but has no GUICharacter counts as not found.
int GameScreen::CharacterIconSprite(const std::string& characterId, bool* found) {
  *found = false;
  if (characterId.empty()) return 0;
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return 0;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    if (character->ProductID() != characterId) continue;
    const GUICharacter* look = GUICharacter::Of(*character);
    if (!look) return 0;
    *found = true;
    return look->IconSpriteID();
  }
  return 0;
}

void GameScreen::SetPlayersIcons(const std::string& firstCharacterId, const std::string& secondCharacterId) {
  const auto apply = [](const std::vector<engine::Ref<engine::vorlBaseSprite>>& sprites,
                        const std::string& id) {
    bool found = false;
    // The id is resolved once and the sprite then goes to the icons of all layouts.
    const int sprite = CharacterIconSprite(id, &found);
    if (!found) return;
    for (const engine::Ref<engine::vorlBaseSprite>& s : sprites) {
      if (engine::vorlBaseSprite* icon = s.get()) icon->set_spriteId(sprite);
    }
  };
  apply(firstPlayerSprites, firstCharacterId);
  apply(secondPlayerSprites, secondCharacterId);
}

// Only stores the names. OnPlayerChanged reads them at the next turn, so a banner already on
// screen keeps its text.
void GameScreen::SetMultiplayerNicknames(std::string left, std::string right) {
  leftNickname = std::move(left);
  rightNickname = std::move(right);
}

// --- on-demand widgets ---

engine::GameObject* GameScreen::OnDemand(engine::Ref<engine::GameObject>& slot,
                                         const engine::TemplateRef& tmpl, engine::Transform* parent,
                                         bool unitScale) {
  // The slot is the cache: as long as it gives an object, that one is returned, and once it gives
  // null a new one is made.
  if (engine::GameObject* existing = slot.get()) return existing;
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(tmpl, parent);
  if (!go) return nullptr;
  go->transform()->set_localPosition({0, 0, 0});
  // The weapon widget is the one that passes false here and keeps the scale its template gives it.
  if (unitScale) go->transform()->set_localScale({1, 1, 1});
  // Stored only after success, so a failed creation is tried again on the next call.
  slot = go;
  return go;
}

engine::GameObject* GameScreen::Tutorial() { return OnDemand(tutorial, tutorialTemplate, transform(), true); }
engine::GameObject* GameScreen::Emojis() { return OnDemand(emojis, emojisTemplate, transform(), true); }
engine::GameObject* GameScreen::TurnTimer() {
  return OnDemand(turnTimer, turnTimerTemplate, transform(), true);
}
engine::GameObject* GameScreen::PlayerNamesForMultiplayer() {
  return OnDemand(playerNamesForMultiplayer, playerNamesTemplate, transform(), true);
}
GameScreenWeapons* GameScreen::GameScreenWeapon() {
  engine::GameObject* go = OnDemand(gameScreenWeapon, gameScreenWeaponTemplate, transform(), false);
  return go ? go->GetComponent<GameScreenWeapons>() : nullptr;
}

// --- turn banner ---

void GameScreen::SetTurnAnimation(std::string_view name) {
  engine::SkeletonAnimation* banner = turnsAnimation.get();
  engine::AnimationState* state = banner ? banner->state() : nullptr;
  if (!state) return;
  // Done before the animation starts, so its events reach a listener on the current state. An
  // inactive screen skips it, since OnDisable has dropped the listener and OnEnable will add it
  // again.
  if (isActiveAndEnabled()) ListenToTurnBanner();
  // Plays on track 0 without looping, so "disappear" takes the place of "appear" there.
  state->SetAnimation(0, name, false);
}

void GameScreen::OnPlayerChanged(int player) {
  const Level* level = CurrentLevel();
  const Character* active = level ? level->ActiveCharacter() : nullptr;
  const Character* inactive = level ? level->InactiveArcher() : nullptr;
  // No banner once either fighter is out of health: the turn change that follows a deciding hit is
  // not announced. A missing level or fighter silences it too.
  if (active && inactive && active->Health() > 0 && inactive->Health() > 0) {
    if (CurrentGameType() == GameType::Multiplayer) {
      // Any number other than 1 is taken as the second player, here and in the local modes below.
      const std::string& nickname = player == 1 ? leftNickname : rightNickname;
      turnText = !nickname.empty() ? nickname
                 : player == 1     ? std::string(kFirstPlayerDefaultName)
                                   : std::string(kSecondPlayerDefaultName);
    } else {
      turnText = LocalisationManager::LocalizedStringOrSource(
          std::string(player == 1 ? PLAYER_FIRST : PLAYER_SECOND));
    }
    if (vorlTextMesh* label = turnsLabel.get()) label->set_text(turnText);
    SetTurnAnimation(kTurnAppear);
  }
}

void GameScreen::OnTurnsEvent(const engine::SkeletonEvent& event) {
  // The skeleton may raise other events, so only the end of "appear" starts the wait. With the
  // default of 1.1 seconds, the banner is sent away 1.1 seconds after it is fully in.
  if (!event.data || event.data->name != kTurnAppearEnd) return;
  Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod(this, &GameScreen::HideTurnBanner),
                                             turnsLabelDurationOnScreen);
}

void GameScreen::HideTurnBanner() { SetTurnAnimation(kTurnDisappear); }

// --- score, coins, countdown ---

void GameScreen::OnScoreChanged(int /*score*/) {
  StatisticsManager* statistics = StatisticsManager::InstanceIfExist();
  const std::string text = std::to_string(statistics ? statistics->Score() : 0);
  for (const engine::Ref<vorlTextMesh>& label : scorelabels) {
    if (vorlTextMesh* l = label.get()) l->set_text(text);
  }
  for (const engine::Ref<GUIControl>& control : scoreControls) {
    GUIControl* c = control.get();
    // A control still animating is left alone, so points scored in quick succession do not restart
    // its animation.
    if (c && !c->IsAnimating()) c->Show();
  }
}

void GameScreen::OnCoinsChanged(int /*coins*/) {
  StatisticsManager* statistics = StatisticsManager::InstanceIfExist();
  const std::string text = std::to_string(statistics ? statistics->Coins() : 0);
  for (const engine::Ref<vorlTextMesh>& label : coinsLabels) {
    if (vorlTextMesh* l = label.get()) l->set_text(text);
  }
}

void GameScreen::OnTimerChanged(float seconds) {
  // Negative or non-finite remaining times read as zero rather than as garbage digits.
  const float remaining = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  // The cap keeps the conversion in int range, since casting a larger float is undefined. The
  // fraction is dropped: 65.9 becomes 65 and reads "01:05". The cap itself reads "1666666:40",
  // which still fits the buffer.
  const int whole = static_cast<int>(std::min(remaining, 1e8f));
  set_TimerSeconds(whole);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  if (vorlTextMesh* label = timerLabel.get()) label->set_text(text);
}

void GameScreen::set_TimerSeconds(int value) {
  // The countdown can report many times within one second; leaving here on an unchanged value
  // makes each whole second flash at most once.
  if (value == timerSeconds) return;
  // More time than before means time was added, so a running warning is cut off before the other
  // flash starts. With the border at 5, 6 to 5 flashes the warning, 3 to 13 flashes only
  // timerAddControl, and 1 to 4 flashes both.
  if (value > timerSeconds) {
    if (GUIControl* warning = timerWarningControl.get()) warning->HideImmediately();
    Flash(timerAddControl.get());
  }
  timerSeconds = value;
  if (timerSeconds <= birdsTimerWarningBorder) Flash(timerWarningControl.get());
}

void GameScreen::OnTimeAdd() {
  engine::Transform* icon = timerIcon.get();
  if (!timeAddEffect || !icon) return;
  engine::GameObject* effect = engine::Instantiate(timeAddEffect, icon);
  if (!effect) return;
  effect->transform()->set_position(icon->position());
  const engine::ParticleSystem* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
  // The effect removes itself after the particle system's duration; with no particle system the
  // delay is zero.
  engine::Object::Destroy(effect, particles ? particles->duration : 0.0f);
}

// --- achievement toast ---

void GameScreen::OnAchievementReached(std::deque<MicroachievementInfo>& queue) {
  // An event ignored here loses nothing: the entry stays in the queue, and OnAchievementHidden or
  // CoinRoutine goes on to it when the running toast is done.
  if (queue.empty() || isToastBusy) return;
  if (GUIControl* toast = controlAchievement.get(); toast && toast->IsAnimating()) return;
  // After the match the result screen shows what is still queued.
  if (const Level* level = CurrentLevel(); level && level->IsLevelFinished()) return;
  ShowAchievementHead();
}

void GameScreen::ShowAchievementHead() {
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  // The end of the chain: with nothing left to show, the busy flag falls and the next event may
  // start a toast again.
  if (!achievements || achievements->QueueAhievements().empty()) {
    isToastBusy = false;
    shownAchievement = {};
    return;
  }
  isToastBusy = true;
  isAwardPending = false;
  isHideDone = false;
  // A copy, because PayAndDequeue removes the queue's entry while the toast is still using its
  // data.
  shownAchievement = achievements->QueueAhievements().front();
  const MicroachievementInfo& shown = shownAchievement;
  if (vorlTextMesh* text = textAchievement.get(); text && !shown.localisationName.empty())
    text->set_text(shown.LocalisationName(shown.AchievementLevel()));
  const std::string sprite = shown.CurrentSpriteName();
  if (engine::vorlBaseSprite* icon = iconAchievement.get(); icon && !sprite.empty()) icon->SetSprite(sprite);
  // An award of nothing hides the count cell, so a number left from the previous toast is not
  // seen.
  if (GUILayoutCell* cell = countCellAchievement.get()) cell->gameObject()->SetActive(shown.award > 0);
  if (vorlTextMesh* count = countLabelAchiviement.get(); count && shown.award > 0)
    count->set_text(shown.AwardString());

  AudioManager::PlayAudioWithKey("achievement");
  // These two types play two further sounds on top of the common one.
  if (shown.type == MicroachievementType::Headshot || shown.type == MicroachievementType::Bullseye) {
    AudioManager::PlayAudioWithKey(shown.type == MicroachievementType::Headshot ? "headshot" : "bullseye");
    AudioManager::PlayAudioWithKey("achievement_bull_head");
  }
  GUIControl* toast = controlAchievement.get();
  if (!toast) {
    // Without a toast nothing can be shown, but the award is still the player's.
    PayAndDequeue(shown);
    isToastBusy = false;
    return;
  }
  toast->ActivateControl();
  toast->Show([this](GUIControl*) { OnAchievementShown(); });
}

void GameScreen::OnAchievementShown() {
  if (shownAchievement.award > 0) {
    // Set before the routine starts, so that OnAchievementHidden cannot see an unpaid award as
    // settled.
    isAwardPending = true;
    StartRoutine(CoinRoutine(shownAchievement));
  } else {
    // An award of nothing is never paid, so it leaves the queue here; kept, it would come back
    // at the head of the queue for ever.
    PayAndDequeue(shownAchievement);
  }
  if (GUIControl* toast = controlAchievement.get())
    toast->Hide([this](GUIControl*) { OnAchievementHidden(); }, false, timeAchievementShow, true);
}

// Hiding and paying run side by side, and whichever ends last calls for the next toast. With the
// defaults, payment comes 0.5 seconds after the toast is shown and hiding waits 2 seconds, so this
// end is the later one; with a long delayAddEffect it is CoinRoutine.
void GameScreen::OnAchievementHidden() {
  isHideDone = true;
  // The next toast waits for this one's award, so one entry is never shown (and paid) twice.
  if (!isAwardPending) ShowAchievementHead();
}

// The achievement is taken by value because the routine outlives the call and must not depend on
// shownAchievement, which other methods overwrite.
engine::Routine GameScreen::CoinRoutine(MicroachievementInfo achievement) {
  if (GUILayoutCell* cell = countCellAchievement.get(); cell && coinsSpawnEffect) {
    if (engine::GameObject* effect = engine::Instantiate(coinsSpawnEffect, cell->transform())) {
      effect->transform()->set_localPosition({0, 0, 0});
      currentEffects.emplace_back(effect);
    }
  }
  // If the screen is disabled during this wait, nothing below runs: the entry stays queued and no
  // coins have been added.
  co_await engine::WaitForSeconds{delayAddEffect};
  PayAndDequeue(achievement);
  if (coinsAddEffect) {
    for (const engine::Ref<vorlTextMesh>& label : coinsLabels) {
      vorlTextMesh* l = label.get();
      if (!l) continue;
      if (engine::GameObject* effect = engine::Instantiate(coinsAddEffect, l->transform()))
        currentEffects.emplace_back(effect);
    }
  }
  // Falls only after the payment. If the toast has already hidden, it left the next entry to this
  // routine.
  isAwardPending = false;
  if (isHideDone) ShowAchievementHead();
}

void GameScreen::PayAndDequeue(const MicroachievementInfo& achievement) {
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  if (!achievements) return;
  std::deque<MicroachievementInfo>& queue = achievements->QueueAhievements();
  // The shown entry is the head unless someone else took it meanwhile; then there is nothing left
  // to pay for it.
  if (queue.empty() || queue.front().type != achievement.type ||
      queue.front().currentValue != achievement.currentValue)
    return;
  // Removed before the coins are added, so whatever reacts to AddCoins no longer finds the entry
  // at the head.
  queue.pop_front();
  // An entry without an award has left the queue by now, which is all it needs.
  if (achievement.award <= 0) return;
  if (StatisticsManager* statistics = StatisticsManager::InstanceIfExist())
    statistics->AddCoins(achievement.award);
}

// --- finish him ---

void GameScreen::ShowFinishHim(bool isMan) {
  // Stays true after the banner has hidden again.
  isFinishHimShown = true;
  finishText =
      LocalisationManager::LocalizedStringOrSource(std::string(isMan ? kFinishHimText : kFinishHerText));
  GUIControl* control = finishHimControl.get();
  // The last callback below deactivates this object, so it has to be active again before the
  // banner is prepared and shown.
  if (control) control->gameObject()->SetActive(true);
  if (engine::SkeletonAnimation* banner = finishHimAnimation.get()) {
    banner->set_AnimationName("");
    const std::shared_ptr<const engine::SkeletonData>& data =
        isMan ? finishHimAnimationMan : finishHimAnimationWoman;
    // The skeleton is exchanged only when it differs from the present one; without data for this
    // fighter the banner keeps the skeleton it has.
    if (data && data != banner->skeletonDataAsset()) {
      banner->set_skeletonDataAsset(data);
      banner->Reset();
    }
  }
  if (vorlTextMesh* text = finish.get()) {
    // The banner's own font; the game's one font serves it.
    if (!text->font()) text->set_font(vorlTextMesh::GameFont());
    text->set_text(finishText);
  }
  // Set after the exchange above, so the animation starts on the skeleton chosen for this fighter.
  if (engine::SkeletonAnimation* banner = finishHimAnimation.get())
    banner->set_AnimationName(ANIMATION_FINISH_HIM);
  if (control) {
    // The callbacks take a Ref and a copy of the time instead of this, so they do not need the
    // screen to be alive when they run. By default the banner stays 1.5 seconds before it hides.
    engine::Ref<GUIControl> ref(control);
    const float showTime = finishHimShowTime;
    control->Show([ref, showTime](GUIControl*) {
      if (GUIControl* c = ref.get())
        c->Hide(
            [ref](GUIControl*) {
              if (GUIControl* done = ref.get()) done->gameObject()->SetActive(false);
            },
            false, showTime, true);
    });
  }
  AudioManager::PlayAudioWithKey(isMan ? "finish_him" : "finish_her");
  AudioManager::PlayAudioWithKey("finish_him_appear");
}

// --- touches and pause ---

bool GameScreen::IsTouchOnGameField(const TouchInfo& touch) const {
  const engine::BoxCollider* field = gameFieldCollider.get();
  engine::Camera* camera = uiCamera.get();
  // A camera set on the screen comes first; the UI manager's is the fallback. With neither, or
  // without a field collider, no touch counts as on the field.
  if (!camera) {
    if (engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist()) camera = ui->UICamera();
  }
  if (!field || !camera) return false;
  const int mask = uiLayerMask != 0 ? uiLayerMask : engine::LayerMask::GetMask({"UI"});
  engine::RaycastHit hit;
  const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
  if (!engine::Physics::Raycast(ray, hit, raycastDistanceGameField, mask)) return false;
  // Being hit is not enough, it must be the field itself: if the ray reports another collider of
  // the UI layer, such as a button over the field, the answer is false.
  return hit.collider == field;
}

void GameScreen::PauseAction() {
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  // Without a pause screen to go to, pausing would leave the duel frozen behind nothing (or, with
  // the HUD hidden, running on without it): the duel goes on as it is.
  if (screens && !screens->ScreenWithType(GUIScreenType::Pause) && !screens->GetScreenByType(GUIScreenType::Pause)) {
    // The warning is given once per screen, however often the button is pressed.
    if (!pauseAbsenceReported) engine::Log::Warning("[GameScreen] there is no pause screen yet: the duel goes on");
    pauseAbsenceReported = true;
    return;
  }
  if (CurrentGameType() == GameType::Multiplayer) {
    if (screens) screens->ShowScreen(GUIScreenType::Pause);
    return;
  }
  // This class clears the flag only in Awake, not when the HUD is shown again.
  if (GameManager* manager = GameManager::InstanceIfExist()) manager->set_IsGamePaused(true);
  if (screens) screens->HideCurrentAndShow(GUIScreenType::Pause);
}

// Reads the tutorial slot directly instead of calling Tutorial(), which would create the overlay
// just because the key was pressed. An overlay that is active but whose control is not shown does
// not take the key, and the game pauses as usual.
void GameScreen::BackButtonPressed() {
  // A tutorial overlay that is showing takes the key (it closes its animation).
  if (engine::GameObject* overlay = tutorial.get(); overlay && overlay->activeInHierarchy()) {
    if (auto* control = overlay->GetComponent<GUIControl>(); control && control->IsShown()) {
      control->BackButtonPressed();
      return;
    }
  }
  PauseAction();
}
