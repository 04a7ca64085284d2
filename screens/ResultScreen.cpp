/*
 * Runs the end-of-match screen: it shows flags, avatar and coins, brings in the chest and buttons
 * step by step, and leaves to the menu, the next match or the roulette. Show settles the game type
 * and then the winner, because the avatar, flags and tournament layout read both. A tournament
 * gets its own layout; other modes reach ChestStep through the scheduler, and set_ButtonsState
 * then opens clicks once buttons have appeared. isLeaving and the handOver flag shared with the
 * chests stop Leave from running twice. Achievement toasts run alongside as a routine that shows
 * the head of the queue, pays it and starts the next.
 */
#include "screens/ResultScreen.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/core/Scheduler.h"
#include "foundation/core/TournamentDifficultType.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/RouletteManager.h"
#include "profile/GUICharacter.h"
#include "profile/GameCenterManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GUIChest.h"
#include "services/BramothIds.h"
#include "services/GameBramoth.h"

namespace {

std::string Localized(std::string_view key) { return LocalisationManager::LocalizedStringOrSource(std::string(key)); }

// May be null, so callers fall back to 0 for scores and coins and skip payments.
StatisticsManager* Statistics() { return StatisticsManager::InstanceIfExist(); }

ObjectsSpawner* Spawner() {
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->GetObjectsSpawner() : nullptr;
}

// Authored lists may have gaps: a ref that holds nothing is passed over, here and in the two
// helpers below.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (const engine::Ref<engine::GameObject>& ref : objects)
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

template <class T>
void SetActiveOf(const std::vector<engine::Ref<T>>& items, bool on) {
  for (const engine::Ref<T>& ref : items)
    if (T* item = ref.get()) item->gameObject()->SetActive(on);
}

void SetTexts(const std::vector<engine::Ref<vorlTextMesh>>& labels, const std::string& text) {
  for (const engine::Ref<vorlTextMesh>& ref : labels)
    if (vorlTextMesh* label = ref.get()) label->set_text(text);
}

bool IsTournament(GameType type) { return type == GameType::Tournament; }

// Used on the way to the roulette after a hard tournament; without a main camera nothing changes.
void SetCameraBackground(engine::Color color) {
  if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = color;
}

}  // namespace

// With no tutorial manager the free chests count as over, so the key button follows the offer
// scheduler's result proposal instead of giving a chest for nothing.
bool ResultScreen::FreeChestsEnded() const {
  const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  return tutorials == nullptr || tutorials->IsFreeChestsEnded();
}

// None, also the answer without a proposal manager, makes InitializeProposal hide the key button.
ProposalResultType ResultScreen::ResultProposal() const {
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  return proposals ? proposals->CurrentProposalResult() : ProposalResultType::None;
}

// One-time setup that the later steps rely on: texts, avatar backgrounds, hidden buttons, the
// choice of result proposal and the flag shared with the chests.
void ResultScreen::Awake() {
  // This platform's texts of the coins won and of the continue button.
  auto swapKey = [](engine::GameObject* root, std::string_view key) {
    if (!root) return;
    // Matches on the label's current text, so a label with any other text is left alone, and the
    // search ends at the first hit. "ui.result.button_play" becomes
    // "ui.result.button_play.android". Inactive labels are searched too.
    for (vorlTextMesh* mesh : root->GetComponentsInChildren<vorlTextMesh>(true))
      if (mesh->text() == key) {
        mesh->set_text(std::string(key) + ".android");
        return;
      }
  };
  for (const engine::Ref<engine::GameObject>& cell : coinsRewardRootCell) swapKey(cell.get(), "ui.result.coins.reward");
  for (const engine::Ref<engine::vorlUIItem>& button : nextButtons)
    if (button.get()) swapKey(button->gameObject(), "ui.result.button_play");
  // Overrides the authored delay: when the continue button's turn comes, it starts to appear
  // without a further wait.
  nextButtonTweenerDelay = 0;
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(false);
  if (avatarBackground) {
    for (const engine::Ref<GUILayoutCell>& ref : avatarCells) {
      GUILayoutCell* cell = ref.get();
      if (!cell) continue;
      if (engine::GameObject* back = engine::Instantiate(avatarBackground, cell->transform()))
        back->transform()->set_localPosition(back->transform()->localPosition());
    }
  }
  // The buttons wait hidden for their appearance.
  for (auto* tweens : {&keyButtonTweener, &nextButtonTweener})
    for (const engine::Ref<Tweener>& ref : *tweens)
      if (Tweener* tween = ref.get()) tween->SetBeginStateImmediately();
  // Picks the proposal that ResultProposal reads later, so it has to come before ChestStep sets up
  // the key button.
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->GenerateProposalResult();
  // The screen and its chests look at one flag, so whichever starts the move to the roulette first
  // is seen by the other. KeyButton_OnClick, OpenLocks and Leave test it.
  for (const engine::Ref<GUIChest>& ref : chests)
    if (GUIChest* chest = ref.get()) chest->ShareHandOver(handOver);
}

// Wires the buttons and events for as long as the screen is enabled; OnDisable drops them all.
void ResultScreen::OnEnable() {
  // Clearing first keeps a handler from being attached twice, which would make one click run it
  // twice.
  subscriptions.Clear();
  auto wire = [this](const std::vector<engine::Ref<engine::vorlUIItem>>& buttons, void (ResultScreen::*handler)()) {
    for (const engine::Ref<engine::vorlUIItem>& ref : buttons)
      if (engine::vorlUIItem* button = ref.get()) subscriptions += button->OnClick.Add([this, handler] { (this->*handler)(); });
  };
  wire(gameCenterButtons, &ResultScreen::GameCenterButton_OnClick);
  wire(nextButtons, &ResultScreen::NextButton_OnClick);
  wire(keyButtons, &ResultScreen::KeyButton_OnClick);
  wire(claimRewardButton, &ResultScreen::ClaimRewardButton_OnClick);
  wire(nextBattleButton, &ResultScreen::NextBattleButton_OnClick);
  wire(saveAndExitButton, &ResultScreen::SaveAndExitButton_OnClick);
  wire(leaveTournamentButton, &ResultScreen::LeaveTournamentButton_OnClick);
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int) { UpdateCoins(); });
  for (const engine::Ref<GUIChest>& ref : chests) {
    GUIChest* chest = ref.get();
    if (!chest) continue;
    // With exactly one key in hand the locks open as soon as the chest has landed, with no tap on
    // the key button.
    subscriptions += chest->OnSpawnEnd.Add([this] {
      if (RouletteManager::KeysCount() == 1) OpenLocks();
    });
    // Opening a lock can change whether free chests are left, so the key button's text and
    // visibility are worked out again.
    subscriptions += chest->OnOpenLock.Add([this] { InitializeProposal(); });
  }
  subscriptions += MicroachievementsManager::OnReachedAchievement.Add(
      [this](std::deque<MicroachievementInfo>&) { OnAchievementReached(); });
  HideToastImmediately();
  // Achievements may have been queued while this screen was not listening; the event alone would
  // not bring them up.
  if (MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
      achievements && !achievements->QueueAhievements().empty())
    OnAchievementReached();
  // Asks the game manager directly because the gameType member is not set until Show.
  const GameManager* game = GameManager::InstanceIfExist();
  const bool tournament = game && IsTournament(game->CurrentGameType());
  SetActive(tournamentLayouter, tournament);
  SetActive(mainLayouter, !tournament);
}

// The avatar's delayed calls are scheduled on the character and not on this screen, so they have
// to be cancelled by that target.
void ResultScreen::OnDisable() {
  subscriptions.Clear();
  if (GUICharacter* character = avatar.get()) Scheduler::Instance()->UnscheduleAllMethodForTarget(character);
  HideToastImmediately();
}

// Stops the toast wherever it stands and frees the busy flag. An entry the routine has not yet
// dequeued stays at the head of the queue and is shown again by the next OnAchievementReached.
void ResultScreen::HideToastImmediately() {
  if (toastRoutine) StopRoutine(toastRoutine);
  isToastBusy = false;
  shownAchievement = {};
  if (GUIControl* toast = controlAchievement.get()) toast->HideImmediately();
}

// Fills in the whole screen before the base class shows it. SetWinner must follow the game type
// and precede the avatar, flags and tournament steps, which choose by firstWinner.
void ResultScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  HideToastImmediately();
  Scheduler::Instance()->CallMethodWithDelay(
      this, SchedulerMethod([] { AudioManager::StopAudioWithKey("crowd_loop", 2); }), 5);
  const GameManager* game = GameManager::InstanceIfExist();
  gameType = game ? game->CurrentGameType() : GameType::VSComputer;
  SetWinner();
  // Two people at one device win no coins of their own.
  SetActive(coinsRewardRootCell, gameType != GameType::VSHuman);
  InitializeAvatar();
  InitializeFlags(gameType);
  UpdateCoins();
  if (IsTournament(gameType)) {
    InitializeTournament();
  } else {
    // The delay leaves time before the chest drops and the buttons come in. A tournament never
    // schedules this step, so its chests are neither spawned nor updated.
    Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] { ChestStep(); }),
                                               chestAndButtonsDelay);
  }
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->GenerateProposalMenu(false);
  // What is still queued from the match shows now.
  if (MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
      achievements && !achievements->QueueAhievements().empty())
    OnAchievementReached();
  const bool tournament = IsTournament(gameType);
  // The finished callback can run after the screen is gone, so it holds a Ref and a copy of the
  // tournament flag. The Ref is checked after the caller's own callback, since that one may remove
  // the screen.
  engine::Ref<ResultScreen> self(this);
  GUIScreen::Show(
      [self, tournament, onFinished = std::move(onFinished)](GUIControl* control) {
        if (onFinished) onFinished(control);
        ResultScreen* screen = self.get();
        if (!screen || tournament) return;
        for (const engine::Ref<GUIChest>& ref : screen->chests) {
          if (GUIChest* chest = ref.get()) {
            chest->set_ChestType(GUIChestType::OneLock);
            chest->transform()->set_localScale({0.8f, 0.8f, 0.8f});
          }
        }
      },
      immediately, delay, callInvokes);
}

// firstWinner stays true in the modes without a loser and when there is no game manager. In a duel
// of two people false means the second player won; elsewhere it means the player lost.
void ResultScreen::SetWinner() {
  // Bird hunt and apple shoot have no loser.
  firstWinner = true;
  if (gameType == GameType::BirdsHunt || gameType == GameType::AppleShoot) return;
  if (const GameManager* game = GameManager::InstanceIfExist()) firstWinner = game->lastMatchFirstWinner;
}

// Shows the winner's character in a two-player duel and the player's own in the other modes, even
// after a loss. If no available character has the selected id, it returns before touching the
// avatar cells.
void ResultScreen::InitializeAvatar() {
  ObjectsSpawner* spawner = Spawner();
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!spawner || !shop) return;
  const std::string id = gameType == GameType::VSHuman && !firstWinner ? spawner->SecondSelectedCharacterID()
                                                                        : spawner->FirstSelectedCharacterID();
  const ShopItemCharacter* character = nullptr;
  for (const ShopItemCharacter* c : shop->AvailableCharacters())
    if (c && c->ProductID() == id) {
      character = c;
      break;
    }
  GUICharacter* presentation = character ? GUICharacter::Of(*character) : nullptr;
  if (!presentation) return;
  // Clears the character's earlier avatars before new ones are added to this screen's cells; the
  // animation is stopped last so that the mode's own one starts from rest.
  presentation->ClearAll();
  for (const engine::Ref<GUILayoutCell>& cell : avatarCells) presentation->AddedAvatar(cell.get());
  presentation->StopAnimation(true);
  avatar = presentation;
  const StatisticsManager* stats = Statistics();
  switch (gameType) {
    case GameType::VSHuman:
      presentation->StartAnimationOnResultScreen(true);
      break;
    case GameType::BirdsHunt:
    case GameType::AppleShoot: {
      const int high = !stats                                ? 0
                       : gameType == GameType::BirdsHunt ? stats->HighScoreBirdsKilled()
                                                         : stats->HighScoreFruitsSmashed();
      // Equalling the high score counts as a record: 12 against 12 plays the win animation, 11
      // against 12 the idle one. InitializeFlags uses the same test, so flag and avatar agree.
      const bool record = (stats ? stats->Score() : 0) >= high;
      if (engine::Animation* loop = record ? presentation->AnimationWin() : presentation->AnimationIdle())
        presentation->StartAnimation(loop);
      break;
    }
    default:
      presentation->StartAnimationOnResultScreen(firstWinner);
      break;
  }
}

// Score modes use the record or usual flags and return early; the others use the sprite flags.
// Each branch hides the other's objects, so both sets are never on together.
void ResultScreen::InitializeFlags(GameType type) {
  const StatisticsManager* stats = Statistics();
  const int score = stats ? stats->Score() : 0;
  if (type == GameType::BirdsHunt || type == GameType::AppleShoot) {
    const int high = !stats                            ? 0
                     : type == GameType::BirdsHunt ? stats->HighScoreBirdsKilled()
                                                   : stats->HighScoreFruitsSmashed();
    const bool record = score >= high;
    SetActiveOf(flagSprites, false);
    SetActive(recordFlags, record);
    SetActive(usualFlags, !record);
    if (record) {
      SetTexts(recordFlagLabels, Localized(FLAG_RECORD_LABEL) + std::to_string(score));
      for (const engine::Ref<engine::GameObject>& flag : recordFlags) WinEffect(flag.get());
    } else {
      SetTexts(usualFlagBestLabels, Localized(FLAG_USUAL_RECORD_LABEL) + std::to_string(high));
      SetTexts(usualFlagCurrentLabels, Localized(FLAG_USUAL_CURRENT_LABEL) + std::to_string(score));
    }
    return;
  }
  std::string_view sprite;
  if (type == GameType::VSHuman)
    sprite = firstWinner ? WIN_PLAYER1 : WIN_PLAYER2;
  else
    sprite = firstWinner ? EPIC_WIN : EPIC_LOSE;
  // Winning the whole tournament replaces the sprite chosen for the single battle.
  if (TournamentManager* tournament = TournamentManager::InstanceIfExist();
      IsTournament(type) && tournament && tournament->IsTournamentSuccessfullyEnded())
    sprite = TOURNAMENT_WIN;
  SetActive(recordFlags, false);
  SetActive(usualFlags, false);
  // The sprite's name is also the tail of its text key, so a new result sprite needs a text under
  // "ui.result." with the same name.
  SetTexts(flagTexts, Localized("ui.result." + std::string(sprite)));
  for (const engine::Ref<engine::vorlBaseSprite>& ref : flagSprites) {
    engine::vorlBaseSprite* flag = ref.get();
    if (!flag) continue;
    flag->gameObject()->SetActive(true);
    flag->SetSprite(std::string(sprite));
    // A two-player duel always has a winner to celebrate, so the effect plays whichever side won.
    if (type == GameType::VSHuman || firstWinner) WinEffect(flag->gameObject());
  }
}

// Creates the effect under the parent at a local offset and notes it in currentEffects. An effect
// or parent that was not set is skipped, so effects are optional.
void ResultScreen::Spawn(const engine::TemplateRef& effect, engine::Transform* parent, engine::Vector3 local) {
  if (!effect || !parent) return;
  engine::GameObject* go = engine::Instantiate(effect, parent);
  if (!go) return;
  go->transform()->set_localPosition(local);
  currentEffects.emplace_back(go);
}

void ResultScreen::WinEffect(engine::GameObject* parent) {
  if (!parent) return;
  Spawn(winEffect, parent->transform(), {0, 0, 0});
  Spawn(winEffectConfetti, parent->transform(), {0, 30, 0});
}

// Reads the totals afresh and ignores the value the coins event carries, so Show and the event can
// share it. Without statistics both labels show 0.
void ResultScreen::UpdateCoins() {
  const StatisticsManager* stats = Statistics();
  SetTexts(coinsLabels, std::to_string(stats ? stats->Coins() : 0));
  SetTexts(coinsRewardLabel, std::string(COINS_REWARD_PREFIX) + std::to_string(stats ? stats->CoinsFromLastGame() : 0));
}

// Picks one of three outcomes from two flags. A battle won with rounds to come shows the
// battle-win layout; the last one won shows the end layout in its place; a lost battle shows the
// lose layout.
void ResultScreen::InitializeTournament() {
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  const bool ended = tournament && tournament->IsTournamentSuccessfullyEnded();
  SetActive(tournamentEndLayouter, ended);
  SetActive(tournamentBattleWinLayouter, firstWinner && !ended);
  SetActive(tournamentLoseLayouter, !firstWinner);
  const TournamentDifficultType difficulty =
      tournament ? tournament->CurrentTournament().settings.difficultType : TournamentDifficultType::None;
  // The plain cup is for a tournament won, the socket for one still running: Hard gives CUP_HARD
  // or CUP_HARD_SOCKET. A difficulty of None keeps the easy socket.
  std::string_view cup = CUP_EASY_SOCKET;
  switch (difficulty) {
    case TournamentDifficultType::Hard:
      cup = ended ? CUP_HARD : CUP_HARD_SOCKET;
      break;
    case TournamentDifficultType::Medium:
      cup = ended ? CUP_MEDIUM : CUP_MEDIUM_SOCKET;
      break;
    case TournamentDifficultType::Easy:
      cup = ended ? CUP_EASY : CUP_EASY_SOCKET;
      break;
    default:
      break;
  }
  for (const engine::Ref<engine::vorlBaseSprite>& ref : cupSprite) {
    engine::vorlBaseSprite* sprite = ref.get();
    if (!sprite) continue;
    sprite->SetSprite(std::string(cup));
    if (!ended) continue;
    sprite->transform()->set_localPosition({0, cupSpriteWinOffset, 0});
    sprite->transform()->set_localScale({cupspriteWinScale, cupspriteWinScale, 1});
    Spawn(cupWinEffect, sprite->transform(), {1, 1, 1});
  }
  if (ended)
    for (const engine::Ref<Tweener>& ref : cupTweeners)
      if (Tweener* tween = ref.get()) tween->SetEndStateImmediately();
}

// Starts the chest and the button sequence, and lets Update begin to drive the chests.
void ResultScreen::ChestStep() {
  chestDelayFinished = true;
  // Has to run before the button state is chosen below, because it decides whether the key buttons
  // are active, and that decides which button comes first.
  InitializeProposal();
  for (const engine::Ref<GUIChest>& ref : chests) {
    if (GUIChest* chest = ref.get()) {
      chest->InitChest();
      chest->SpawnChest();
    }
  }
  // Both stay closed until the appearance has ended, so an early tap on a button still coming in
  // does nothing.
  keyClicksEnabled = false;
  nextClicksEnabled = false;
  const engine::vorlUIItem* firstKey = keyButtons.empty() ? nullptr : keyButtons.front().get();
  set_ButtonsState(firstKey && firstKey->gameObject()->activeSelf() ? ButtonsAppearState::KeyButton
                                                                     : ButtonsAppearState::NextButton);
}

// Sets the key button for the current state: a free chest while any are left, then a rating or a
// video by the result proposal, or no button at all. It is called again after a reward and after a
// lock opens, so it starts by switching the buttons on.
void ResultScreen::InitializeProposal() {
  SetActiveOf(keyButtons, true);
  if (!FreeChestsEnded()) {
    isFree = true;
    SetTexts(keyDescriptionLabels, Localized(BUTTON_CHEST));
    return;
  }
  isFree = false;
  // Puts the icon and key pictures into the skeleton's two slots; a button whose skeleton is not
  // ready is passed over.
  auto attach = [this](const std::string& icon, const std::string& key) {
    for (const engine::Ref<engine::SkeletonAnimation>& ref : buttonAnimations) {
      engine::SkeletonAnimation* button = ref.get();
      if (!button || !button->skeleton()) continue;
      button->skeleton()->SetAttachment(slotIconAnimation, icon);
      button->skeleton()->SetAttachment(slotKeyAnimation, key);
    }
  };
  switch (ResultProposal()) {
    case ProposalResultType::Rate:
      SetTexts(keyDescriptionLabels, Localized(BUTTON_RATEUS));
      attach(attachmentRateAnimation, attachmentStarAnimation);
      break;
    case ProposalResultType::Video:
      attach(attachmentPlayAnimation, attachmentKeyAnimation);
      SetTexts(keyDescriptionLabels, Localized(std::string(BUTTON_FREECOINS) + ".android"));
      break;
    default:
      SetActiveOf(keyButtons, false);
      break;
  }
}

// Schedules two calls: the tweens start after delay, and appeared runs at delay + duration. With a
// delay of 1 and a duration of 0.5, clicks open at 1.5 seconds. The tweens are held by reference,
// so callers must pass a vector that lives as long as the screen, as both members do.
void ResultScreen::AppearButtons(std::vector<engine::Ref<Tweener>>& tweens, float delay, float duration,
                                 std::function<void()> appeared) {
  engine::Ref<ResultScreen> self(this);
  Scheduler* scheduler = Scheduler::Instance();
  scheduler->CallMethodWithDelay(this, SchedulerMethod([self, &tweens, duration] {
                                   if (!self.get()) return;
                                   for (const engine::Ref<Tweener>& ref : tweens) {
                                     Tweener* tween = ref.get();
                                     if (!tween) continue;
                                     tween->duration = duration;
                                     tween->SetEndState(0, {});
                                   }
                                 }),
                                 delay);
  // The clicks follow the appearance's time, so hidden buttons still move the sequence on.
  scheduler->CallMethodWithDelay(this, SchedulerMethod(std::move(appeared)), delay + duration);
}

// Setting the state it already has does nothing, so an appearance is not started twice.
void ResultScreen::set_ButtonsState(ButtonsAppearState value) {
  if (value == buttonsState) return;
  buttonsState = value;
  switch (value) {
    case ButtonsAppearState::NextButton:
      nextClicksEnabled = false;
      AppearButtons(nextButtonTweener, nextButtonTweenerDelay, nextButtonTweenerDuration,
                    [this] { nextClicksEnabled = true; });
      break;
    case ButtonsAppearState::KeyButton:
      AppearButtons(keyButtonTweener, keyButtonTweenerDelay, keyButtonTweenerDuration, [this] {
        keyClicksEnabled = true;
        // The continue button follows the key button once free chests are over. Before that it
        // stays hidden and the chest is the way on.
        if (FreeChestsEnded()) set_ButtonsState(ButtonsAppearState::NextButton);
      });
      break;
    case ButtonsAppearState::None:
      break;
  }
}

// Opens the lock on all chests. With no chest on the screen it takes the hand-over flag itself and
// goes straight to the roulette; the flag is set first so that a second call cannot start another
// transition.
void ResultScreen::OpenLocks() {
  for (const engine::Ref<GUIChest>& ref : chests)
    if (GUIChest* chest = ref.get()) chest->OpenLock();
  if (chests.empty() && !*handOver) {
    // Without a chest the hand-over is the screen's own.
    *handOver = true;
    if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
      screens->HideCurrentScreen(true, [](GUIControl*) {
        if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist()) s->ShowScreen(GUIScreenType::Roulette);
      });
  }
}

// Common end of the free and the video path. Clicks are closed before the locks open, so one tap
// gives one reward.
void ResultScreen::RunKeyReward() {
  InitializeProposal();
  if (!FreeChestsEnded()) SetActiveOf(keyButtons, false);
  keyClicksEnabled = false;
  OpenLocks();
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  // The continue button goes away when the opened chest was a free one or an epic chest result is
  // available.
  if (!FreeChestsEnded() || (proposals && proposals->IsEpicChestResultAvalaible())) SetActiveOf(nextButtons, false);
}

void ResultScreen::KeyButton_OnClick() {
  if (!keyClicksEnabled || isLeaving || *handOver) return;
  if (isFree) {
    // A free chest is no video: nothing is counted as watched.
    RunKeyReward();
    return;
  }
  // A request still under way swallows further taps. An unfinished video gives nothing and leaves
  // the key clicks open, so the player can try again.
  if (chestVideo.IsPending()) return;
  chestVideo = AndroidTool::CallAdEvent(AndroidToolEnum::ResultChest, [this](bool watched) {
    if (!watched) return;
    if (StatisticsManager* stats = Statistics()) stats->SuperSonicManager_OnVideoFinish(true);
    RunKeyReward();
  });
}

void ResultScreen::NextButton_OnClick() {
  if (!nextClicksEnabled) return;
  Leave();
}

// Leaves once: later calls stop at isLeaving, and a hand-over to the roulette already under way
// also wins. With a menu on hand it hides this screen and shows the menu when that is done;
// otherwise it starts the next match.
void ResultScreen::Leave() {
  if (isLeaving || *handOver) return;
  isLeaving = true;
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens) return;
  if (screens->ScreenWithType(GUIScreenType::Main) || screens->GetScreenByType(GUIScreenType::Main)) {
    screens->HideCurrentScreen(
        true,
        [](GUIControl*) {
          if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist()) s->ShowScreen(GUIScreenType::Main);
        },
        true);
    return;
  }
  // No menu yet: on to the next duel, which takes this screen off the stack itself.
  GameManager* game = GameManager::InstanceIfExist();
  if (game && !game->IsGameRunning()) game->StartGame();
}

// A tournament can be left at any time. In other modes the back button acts as the continue
// button, with its click check, and does nothing while free chests are left.
void ResultScreen::BackButtonPressed() {
  if (IsTournament(gameType)) {
    Leave();
  } else if (FreeChestsEnded()) {
    NextButton_OnClick();
  }
}

void ResultScreen::GameCenterButton_OnClick() {
  if (GameCenterManager* center = GameCenterManager::Instance()) center->OpenLeaderboard();
}

void ResultScreen::ClaimRewardButton_OnClick() {
  if (isLeaving) return;
  // Taken at once so that a second claim, the back button or the exit buttons cannot leave while
  // the achievement has its time on screen.
  isLeaving = true;
  SetActiveOf(claimRewardButton, false);
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  const TournamentDifficultType difficulty =
      tournament ? tournament->CurrentTournament().settings.difficultType : TournamentDifficultType::None;
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  auto reach = [achievements](MicroachievementType type) {
    if (achievements) achievements->CheckLevelAchievementReaching(type, 0);
  };
  auto leaveAfter = [this](float delay) {
    Scheduler::Instance()->CallMethodWithDelay(this, SchedulerMethod([this] {
                                                 // Leave returns immediately while isLeaving is set,
                                                 // so the claim's own flag is released just before
                                                 // the call, which then sets it again.
                                                 isLeaving = false;
                                                 Leave();
                                               }),
                                               delay);
  };
  switch (difficulty) {
    case TournamentDifficultType::Easy:
      reach(MicroachievementType::TournamentWinEasy);
      leaveAfter(easyTournamentEndDelay);
      break;
    case TournamentDifficultType::Medium:
      reach(MicroachievementType::TournamentWinMedium);
      leaveAfter(mediumTournamentEndDelay);
      break;
    case TournamentDifficultType::Hard:
      reach(MicroachievementType::TournamentWinHard);
      // A hard win goes to the roulette and not through Leave, so isLeaving stays set. The fade
      // comes first if there is one; otherwise the same step runs directly. The background is
      // white during the change and black once the roulette is shown.
      Scheduler::Instance()->CallMethodWithDelay(
          this, SchedulerMethod([this] {
            auto toRoulette = [](GUIControl*) {
              SetCameraBackground(engine::Color::white());
              GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
              if (!screens) return;
              screens->HideCurrentScreen(true, [](GUIControl*) {
                if (GUIScreenManager* s = GUIScreenManager::InstanceIfExist())
                  s->ShowScreen(GUIScreenType::Roulette,
                                [](GUIControl*) { SetCameraBackground(engine::Color::black()); });
              });
            };
            if (GUIControl* fade = controlFade.get())
              fade->Show(toRoulette);
            else
              toRoulette(nullptr);
          }),
          hardTournamentEndDelay);
      break;
    default:
      leaveAfter(0);
      break;
  }
}

void ResultScreen::NextBattleButton_OnClick() {
  if (isLeaving) return;
  // Clears the finished battle's figures and hands the spawner the next opponent before the Versus
  // screen comes up.
  if (StatisticsManager* stats = Statistics()) stats->ResetStatistics();
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  if (ObjectsSpawner* spawner = Spawner(); spawner && tournament)
    spawner->SetSecondSelectedCharacter(tournament->EnemyCharacter());
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist()) screens->ShowScreen(GUIScreenType::Versus);
}

void ResultScreen::SaveAndExitButton_OnClick() { Leave(); }

void ResultScreen::LeaveTournamentButton_OnClick() { Leave(); }

// --- achievement toast ---

bool ResultScreen::AnyChestOpening() const {
  return std::any_of(chests.begin(), chests.end(), [](const engine::Ref<GUIChest>& chest) {
    return chest.get() && chest->IsChestOpening();
  });
}

// An entry that arrives while a toast is running needs no action: the routine ends by looking at
// the queue again.
void ResultScreen::OnAchievementReached() {
  if (isToastBusy) return;
  if (const GUIControl* toast = controlAchievement.get(); toast && toast->IsAnimating()) return;
  ShowAchievementHead();
}

void ResultScreen::ShowAchievementHead() {
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  // Nothing is shown over a chest that is opening. The queue is left as it is, so the next call
  // finds the same entry at its head.
  if (!achievements || achievements->QueueAhievements().empty() || AnyChestOpening()) {
    isToastBusy = false;
    shownAchievement = {};
    return;
  }
  isToastBusy = true;
  // A copy, not a reference into the deque, whose front is removed while the toast is still up.
  shownAchievement = achievements->QueueAhievements().front();
  const MicroachievementInfo& shown = shownAchievement;
  if (!shown.localisationName.empty())
    SetTexts(textsAchievement, shown.LocalisationName(shown.AchievementLevel()));
  const std::string sprite = shown.CurrentSpriteName();
  if (!sprite.empty())
    for (const engine::Ref<engine::vorlBaseSprite>& icon : iconsAchievement)
      if (icon.get()) icon->SetSprite(sprite);
  // An achievement without an award hides its coin cells instead of showing a zero.
  SetActive(countCellsAchievement, shown.award > 0);
  if (shown.award > 0) SetTexts(countLabelsAchiviement, shown.AwardString());
  AudioManager::PlayAudioWithKey("achievement");
  if (shown.type == MicroachievementType::Headshot || shown.type == MicroachievementType::Bullseye) {
    AudioManager::PlayAudioWithKey(shown.type == MicroachievementType::Headshot ? "headshot" : "bullseye");
    AudioManager::PlayAudioWithKey("achievement_bull_head");
  }
  toastRoutine = StartRoutine(ToastRoutine(shown));
}

// Takes the achievement by value, since HideToastImmediately may clear shownAchievement while the
// routine is suspended. The toast and the managers can vanish between waits, so the toast is
// looked up again after each one.
engine::Routine ResultScreen::ToastRoutine(MicroachievementInfo achievement) {
  GUIControl* toast = controlAchievement.get();
  if (toast) {
    toast->ActivateControl();
    toast->Show();
  }
  co_await engine::WaitForSeconds{timeAchievementShowing};
  if ((toast = controlAchievement.get())) toast->ShowImmediately();
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  // Paid at most once: only while the shown entry still heads the queue. An award of nothing
  // leaves the queue too, or it would come back at the head for ever.
  auto dequeue = [&]() -> bool {
    if (!achievements) return false;
    std::deque<MicroachievementInfo>& queue = achievements->QueueAhievements();
    if (queue.empty() || queue.front().type != achievement.type ||
        queue.front().currentValue != achievement.currentValue)
      return false;
    queue.pop_front();
    return true;
  };
  if (achievement.award > 0) {
    for (const engine::Ref<engine::GameObject>& cell : countCellsAchievement)
      if (cell.get()) Spawn(coinsSpawnEffect, cell->transform(), {0, 0, 0});
    co_await engine::WaitForSeconds{delayAddEffect};
    // The entry leaves the queue before the coins are added, so an award interrupted earlier is
    // still owed and one already paid cannot come up again.
    if (dequeue()) {
      if (StatisticsManager* stats = Statistics()) {
        const int before = stats->Coins();
        stats->AddCoins(achievement.award);
        if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
          using Ids = BramothIds;
          // Reports the measured change of the balance and not the award: from 100 to 150 coins it
          // sends 50, with 100 as the balance before.
          analytics->TrackCurrencyFlow(Ids::CurrencyMovement::EARNED, Ids::Context::ACHIEVEMENT,
                                       Ids::CurrencyName::COINS, stats->Coins() - before, Ids::Placement::END_GAME,
                                       "", "", before);
        }
      }
    }
    for (const engine::Ref<vorlTextMesh>& label : coinsLabels)
      if (label.get()) Spawn(coinsAddEffect, label->transform(), {0, 0, 0});
    // Waits out the rest of the display time. With a show time of 2 and an effect delay of 0.5
    // this is 1.5, so both branches last 2 seconds; a longer effect delay gives 0 and not a
    // negative wait.
    co_await engine::WaitForSeconds{std::max(0.0f, timeAchievementShow - delayAddEffect)};
  } else {
    dequeue();
    co_await engine::WaitForSeconds{timeAchievementShow};
  }
  if ((toast = controlAchievement.get())) toast->Hide();
  co_await engine::WaitForSeconds{timeAchievementHidding};
  if ((toast = controlAchievement.get())) toast->HideImmediately();
  // Freed before the next entry is looked for, so queued achievements play one after another until
  // the queue is empty or a chest is opening.
  isToastBusy = false;
  shownAchievement = {};
  ShowAchievementHead();
}

// Chests get no time before ChestStep has initialised and spawned them.
void ResultScreen::Update() {
  if (chestDelayFinished) {
    const float dt = engine::Time::deltaTime();
    for (const engine::Ref<GUIChest>& ref : chests)
      if (GUIChest* chest = ref.get()) chest->UpdateChest(dt);
  }
}
