// The menu's lifecycle, its mode buttons with their locks, the phase machine with its fade, the
// tournament entry and the way to the settings and achievements screens.
#include "screens/MenuScreen.h"

#include <cmath>
#include <deque>
#include <string>
#include <utility>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopScrollView.h"
#include "profile/StatisticsManager.h"
#include "screens/ProposalBadges.h"
#include "screens/ResumeTournamentPopup.h"
#include "services/SuperSonicManager.h"

namespace {

// An empty reference is skipped, so a layout that lacks one of the elements needs no special case.
// The two helpers below follow the same rule.
void SetActiveAll(const MenuScreen::ObjectList& objects, bool on) {
  for (const auto& ref : objects)
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

// A template, because the lists hold references to different component types; the switch acts on
// the game object that carries the component, not on the component itself.
template <class List>
void SetItemsActive(const List& items, bool on) {
  for (const auto& ref : items)
    if (auto* item = ref.get()) item->gameObject()->SetActive(on);
}

void SetTextAll(const MenuScreen::LabelList& labels, const std::string& text) {
  for (const auto& ref : labels)
    if (vorlTextMesh* label = ref.get()) label->set_text(text);
}

// "%" in a localised text stands for the award.
std::string WithAward(std::string_view key, const std::string& award) {
  std::string text = LocalisationManager::LocalizedStringOrSource(std::string(key));
  std::string out;
  // Each "%" is replaced, so a text with two of them shows the award twice. "Win % coins" with the
  // award "500" becomes "Win 500 coins"; with an empty award the sign just disappears.
  for (char c : text) {
    if (c == '%')
      out += award;
    else
      out += c;
  }
  return out;
}

// The mode's flag on the screen manager: set when the mode was unlocked, cleared when it is chosen.
bool* UnlockEffectFlag(GameType mode) {
  // The result points straight into the screen manager, so a write through it changes the shared
  // flag. It is null without a manager and for a mode that has no flag, such as VSComputer, so
  // callers test it before use.
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (!screens) return nullptr;
  switch (mode) {
    case GameType::VSHuman:
      return &screens->IsNeedPlayUnlockVSHumanModeEffect;
    case GameType::BirdsHunt:
      return &screens->IsNeedPlayUnlockBirdHuntModeEffect;
    case GameType::AppleShoot:
      return &screens->IsNeedPlayUnlockAppleModeEffect;
    case GameType::Tournament:
      return &screens->IsNeedPlayUnlockTournamentModeEffect;
    case GameType::Multiplayer:
      return &screens->IsNeedPlayUnlockMultiplayerModeEffect;
    default:
      return nullptr;
  }
}

void ClearUnlockEffect(GameType mode) {
  if (bool* flag = UnlockEffectFlag(mode)) *flag = false;
}

bool IsUnlocked(GameType mode) {
  // Without a statistics manager every mode counts as locked, and then the mode buttons below
  // select their mode but open no further phase.
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  return stats && stats->IsUnlockedMode(mode);
}

// Sets the volume of every playing instance of the theme, starting it first when none plays.
void ThemeVolume(std::string_view key, float volume) {
  const std::string id(key);
  // The theme is started even when the wanted volume is 0. Both menu themes therefore run side by
  // side, and a switch between them only changes volumes instead of restarting a track. The list
  // is fetched again below so that an instance started here gets its volume too.
  if (SoundsManager::GetPlayingAudioObjects(id, true).empty()) AudioManager::PlayLoopAudioWithKey(key);
  for (SoundObject* sound : SoundsManager::GetPlayingAudioObjects(id, true))
    if (sound) sound->set_Volume(volume);
}

}  // namespace

std::string MenuScreen::ProgressText(int progress, int border) {
  return std::to_string(progress) + " / " + std::to_string(border);
}

// --- lifecycle ---

void MenuScreen::OnEnable() {
  // The badges are sorted before WireButtons runs, because it subscribes to the clicks of the
  // entries in newProposalsMenu. Only free chest and gift badges are kept; the others are switched
  // off here and get no click handler.
  newProposalsMenu.clear();
  for (const engine::Ref<GUIProposalMenu>& ref : proposalsMenu) {
    GUIProposalMenu* badge = ref.get();
    if (!badge) continue;
    const ProposalMenuType kind = badge->TypeProposal();
    if (kind == ProposalMenuType::FreeChest || kind == ProposalMenuType::Gift)
      newProposalsMenu.push_back(ref);
    else
      badge->gameObject()->SetActive(false);
  }
  // Must come before every other subscription made here: WireButtons begins by clearing the whole
  // set, so a handler added earlier would be lost.
  WireButtons();
  WireOnline();
  UpdateModeLocks();
  PlayThemes(true);
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->GenerateProposalMenu(false);
  UpdateProposals();
  UpdateCoinsLabels();
  if (isCharactersInitialized) {
    // A menu back from the settings or achievements: its marks and carousel as the profile says now.
    CheckBoughtCharacters();
    UpdateScrollViewPosition();
  }
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  // The first-win mark shows once at least one day has passed since the last first win: a value of
  // 0 hides it, 1 or more shows it. Without statistics it stays hidden.
  SetActiveAll(firstWinSprite, stats && stats->DaysSinceLastFirstWin() >= 1);
  UpdateTournamentLabels();
  subscriptions += ProposalManager::OnFreeChestRouletteWanted.Add([this] { HideMenuAndShowRouletteScreen(); });
  subscriptions +=
      GiftManager::OnSpecialGiftCharacterOpen.Add([this](ShopItemCharacter&) { InitializeCharacters(); });
  PlayUnlockEffects();
  subscriptions += MicroachievementsManager::OnReachedAchievement.Add(
      [this](std::deque<MicroachievementInfo>&) { ShowAchievement(); });
  ShowAchievement();  // what was reached while the menu was away
}

void MenuScreen::OnDisable() {
  // Drops the button, proposal, coin and achievement handlers together, so none of them reaches a
  // disabled menu. OnEnable builds the set anew.
  subscriptions.Clear();
  // An award not paid yet stays at the head of the queue and shows again next time.
  toastBusy = false;
  // Destroying the hold and clearing the flag ends a pick that was cut short, so that its state
  // does not carry over to the next time the menu is enabled.
  pickHold.reset();
  picking = false;
  PlayThemes(false);
}

void MenuScreen::OnDestroy() {
  // OnDisable only changes volumes and leaves both loops playing, the radio theme at full volume.
  // They have to be stopped here or they would go on after the menu is gone.
  SoundsManager::Stop(std::string(AudioKeys::Music::THEME_MENU_SCREEN), 0);
  SoundsManager::Stop(std::string(AudioKeys::Music::THEME_MENU_SCREEN_RADIO), 0);
}

void MenuScreen::PlayThemes(bool menuOn) {
  // The radio theme takes over while another screen covers the menu, at once.
  ThemeVolume(AudioKeys::Music::THEME_MENU_SCREEN, menuOn ? 1.0f : 0.0f);
  // The two volumes are exact opposites, so one call mutes one theme and brings up the other: 1
  // and 0 with the menu on, 0 and 1 with it off.
  ThemeVolume(AudioKeys::Music::THEME_MENU_SCREEN_RADIO, menuOn ? 0.0f : 1.0f);
}

void MenuScreen::WireButtons() {
  // Clearing first makes a repeated call harmless: without it, each time the menu is enabled would
  // add a second handler and one tap would run its action twice.
  subscriptions.Clear();
  // The handler is taken by value and added to each entry of the list, so the buttons of all
  // layouts run the same action.
  auto onClick = [this](const ItemList& items, std::function<void()> handler) {
    for (const auto& ref : items)
      if (engine::vorlUIItem* item = ref.get()) subscriptions += item->OnClick.Add(handler);
  };
  // The handlers outlive this call, so they capture the pointer to the sprite list by value. It
  // must point to a member of the menu, as all the calls below do; the address of a local list
  // would dangle by the time of the press.
  auto pressLook = [this](const ItemList& items, const SpriteList* backs) {
    for (const auto& ref : items) {
      engine::vorlUIItem* item = ref.get();
      if (!item) continue;
      subscriptions += item->OnDown.Add([this, backs] { SetModeBack(*backs, true); });
      subscriptions += item->OnUp.Add([this, backs] { SetModeBack(*backs, false); });
    }
  };
  onClick(computerButtons, [this] { ComputerButton_OnClick(); });
  onClick(humanButtons, [this] { HumanButton_OnClick(); });
  onClick(birdsHuntButtons, [this] { BirdsHuntButton_OnClick(); });
  onClick(appleShootButtons, [this] { AppleShootButton_OnClick(); });
  onClick(tournamentButtons, [this] { TournamentButton_OnClick(); });
  onClick(multiplayerButtons, [this] { MultiplayerButton_OnClick(); });  // online, when open
  pressLook(computerButtons, &computerButtonsBack);
  pressLook(humanButtons, &humanButtonsBack);
  pressLook(birdsHuntButtons, &birdsButtonBack);
  pressLook(appleShootButtons, &appleShootButtonsBack);
  pressLook(tournamentButtons, &tournamentButtonsBack);
  // The locked twin of a mode button only shakes. It never calls SetMode, so the selected mode
  // stays as it was.
  onClick(vsHumanLockedButton, [this] { LockedButton_OnClick(vsHumanLockedButton); });
  onClick(birdsHuntLockedButton, [this] { LockedButton_OnClick(birdsHuntLockedButton); });
  onClick(appleShootLockedButton, [this] { LockedButton_OnClick(appleShootLockedButton); });
  onClick(tournamentLockedButton, [this] { LockedButton_OnClick(tournamentLockedButton); });
  onClick(multiplayerLockedButton, [this] { LockedButton_OnClick(multiplayerLockedButton); });
  onClick(playButtons, [this] { PlayButton_OnClick(); });
  onClick(buyCharacterOnCoinsButtons, [this] { BuyCharacterOnCoins_OnClick(); });
  onClick(backButtons, [this] { BackButton_OnClick(); });
  onClick(settingsButtons, [this] { SettingsButton_OnClick(); });
  onClick(achievementButtons, [this] { AchievementButton_OnClick(); });
  onClick(tournamentEasyButton, [this] { TournamentDifficultButton_OnClick(TournamentDifficultType::Easy); });
  onClick(tournamentMediumButton,
          [this] { TournamentDifficultButton_OnClick(TournamentDifficultType::Medium); });
  onClick(tournamentHardButton, [this] { TournamentDifficultButton_OnClick(TournamentDifficultType::Hard); });
  for (const auto& ref : scrollViews)
    if (ShopScrollView* view = ref.get())
      subscriptions += view->OnContentPositionChange.Add([this] { ScrollView_OnContentPositionChange(); });
  subscriptions += StatisticsManager::OnCoinsChanged.Add([this](int) { UpdateCoinsLabels(); });
  for (const auto& ref : newProposalsMenu)
    if (GUIProposalMenu* badge = ref.get())
      subscriptions +=
          badge->OnProposalClick.Add([this](GUIProposalMenu* sender) { Proposal_OnProposalClick(sender); });
  subscriptions += ProposalManager::OnMenuProposalsChanged.Add([this] { UpdateProposals(); });
}

void MenuScreen::UpdateModeLocks() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  // One row per lockable mode, pointing at the menu's own lists. VSComputer has no row because it
  // has no locked twin. A new lockable mode needs a row here and, unless it shares the VSHuman
  // border, a case in the switch below.
  struct Mode {
    GameType type;
    const ItemList* buttons;
    const ItemList* locked;
    const LabelList* labels;
  };
  for (const Mode& m :
       {Mode{GameType::VSHuman, &humanButtons, &vsHumanLockedButton, &vsHumanLockedCountLabel},
        Mode{GameType::BirdsHunt, &birdsHuntButtons, &birdsHuntLockedButton, &birdsHuntLockedCountLabel},
        Mode{GameType::AppleShoot, &appleShootButtons, &appleShootLockedButton, &appleShootLockedCountLabel},
        Mode{GameType::Tournament, &tournamentButtons, &tournamentLockedButton, &tournamentLockedCountLabel},
        Mode{GameType::Multiplayer, &multiplayerButtons, &multiplayerLockedButton,
             &multiplayerLockedCountLabel}}) {
    // For the online mode this profile unlock does not decide which button shows, only whether the
    // counter text below is written.
    const bool unlocked = IsUnlocked(m.type);
    if (m.type == GameType::Multiplayer) {
      // The online mode shows as a disabled button unless a match service is there to play on.
      SetItemsActive(*m.buttons, IsOnlineOpen());
      SetItemsActive(*m.locked, !IsOnlineOpen());
    } else {
      SetItemsActive(*m.buttons, unlocked);
      SetItemsActive(*m.locked, !unlocked);
    }
    // The counters sit on the locked buttons, so an unlocked mode leaves its text untouched.
    // Without statistics there are no numbers to show.
    if (unlocked || !stats) continue;
    const StatisticsManager::UnlockSettings& borders = stats->unlockSettings;
    // Matches that were not lost, less those against a human: 12 matches with 4 losses and 3
    // against a human give 12 - 4 - 3 = 5, shown as "5 / 10" when the border is 10.
    const int progress = stats->MathesCount() - stats->LosesCount() - stats->MatchesCountVSHuman();
    int border = borders.vsHumanUnlockBorder;
    int value = progress;
    switch (m.type) {
      case GameType::BirdsHunt:
        border = borders.birdsHuntUnlockBorder;
        break;
      case GameType::AppleShoot:
        border = borders.appleShootUnlockBorder;
        break;
      case GameType::Multiplayer:
        border = borders.multiplayerUnlockBorder;
        break;
      case GameType::Tournament:
        border = borders.tournamentUnlockBorder;
        // The tournament counts differently: wins plus matches against a human, so here the latter
        // add to the progress instead of being taken off.
        value = stats->WinsCount() + stats->MatchesCountVSHuman();
        break;
      default:
        break;
    }
    SetTextAll(*m.labels, ProgressText(value, border));
  }
}

void MenuScreen::UpdateTournamentLabels() {
  const TournamentManager* tournament = TournamentManager::InstanceIfExist();
  // Without a tournament manager both higher difficulties show as locked and the awards are empty.
  const bool medium = tournament && tournament->IsMediumTournamentUnlocked();
  const bool hard = tournament && tournament->IsHardTournamentUnlocked();
  // The button and its locked twin get opposite states, so exactly one of the two is switched on
  // for each difficulty.
  SetItemsActive(tournamentMediumButton, medium);
  SetActiveAll(tournamentMediumLocked, !medium);
  SetItemsActive(tournamentHardButton, hard);
  SetActiveAll(tournamentHardLocked, !hard);
  auto award = [tournament](TournamentDifficultType difficult) {
    std::string text = tournament ? tournament->TournamentCoinsAward(difficult).value_or("") : "";
    // Only one leading sign is cut, as the localised text supplies the wording around the number:
    // "+500" becomes "500", while "500" stays as it is. The test for an empty text must come
    // first, because front() on an empty string is undefined.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.erase(0, 1);
    return text;
  };
  SetTextAll(tournamentEasyLabel, WithAward(TOURNAMENT_EASY_LABEL, award(TournamentDifficultType::Easy)));
  SetTextAll(tournamentMediumLabel,
             WithAward(medium ? TOURNAMENT_MEDIUM_UNLOCKED_LABEL : TOURNAMENT_MEDIUM_LOCKED_LABEL,
                       award(TournamentDifficultType::Medium)));
  SetTextAll(tournamentHardLabel,
             WithAward(hard ? TOURNAMENT_HARD_UNLOCKED_LABEL : TOURNAMENT_HARD_LOCKED_LABEL,
                       award(TournamentDifficultType::Hard)));
}

void MenuScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  // Counts each showing of the menu through Show. Coming back by OnEnable alone does not add to
  // it.
  if (StatisticsManager* stats = StatisticsManager::InstanceIfExist()) ++stats->MenuScreensCount;
  HideAchievementAtOnce();
  SoundsManager::Stop(std::string(AudioKeys::UI::CROWD_LOOP), 1);
  // The menu starts from the mode choice with the computer as opponent, whatever was selected when
  // it was last left. SetMode also passes this on to the game manager, so the two agree before a
  // button is pressed.
  SetPhase(MenuPhase::Mode);
  SetMode(GameType::VSComputer);
  InitializeCharacters();
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist()) proposals->ResetBuyCharacter();
  GrantGiftCharacter();
  UpdateCoinsLabels();
  SoundsManager::Stop(std::string(AudioKeys::Music::THEME_MAIN), 0);
  SoundsManager::Stop(std::string(AudioKeys::Music::THEME_RESULT_SCREEN), 0);
  const GameManager* game = GameManager::InstanceIfExist();
  // The cross-promotion is held back while a tap-to-start screen exists; without a game manager it
  // is shown.
  if (!game || !game->IsTapToStartScreenExist) {
    if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
      proposals->ShowInterstitialCrosspromo();
  }
  GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void MenuScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  HideAchievementAtOnce();
  // The effects hang under the mode buttons and would otherwise still be there at the next
  // showing. An effect already destroyed has left an empty reference, which is skipped; the list
  // is then emptied so that nothing is destroyed twice.
  for (const auto& ref : currentEffects)
    if (engine::GameObject* effect = ref.get()) engine::Object::Destroy(effect);
  currentEffects.clear();
  GUIScreen::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

// A mode unlocked since the menu last showed celebrates on its buttons, a second later.
void MenuScreen::PlayUnlockEffects() {
  for (const auto& [mode, buttons] :
       {std::pair{GameType::VSHuman, &humanButtons}, std::pair{GameType::AppleShoot, &appleShootButtons},
        std::pair{GameType::BirdsHunt, &birdsHuntButtons},
        std::pair{GameType::Tournament, &tournamentButtons}}) {
    // The flag is only read here. It is cleared when the player taps the mode, so the effect comes
    // back each time the menu is enabled until then.
    const bool* flag = UnlockEffectFlag(mode);
    if (flag && *flag && gameModeUnlockButtonEffect) StartRoutine(UnlockEffect(buttons));
  }
}

// Takes a pointer to one of the menu's own lists because the body resumes after a delay, when a
// temporary list passed by the caller would be gone.
engine::Routine MenuScreen::UnlockEffect(const ItemList* buttons) {
  co_await engine::WaitForSeconds(unlockEffectDelay);
  for (const auto& ref : *buttons) {
    engine::vorlUIItem* button = ref.get();
    // Looked up after the wait, so a button destroyed in the meantime is passed over.
    if (!button) continue;
    if (engine::GameObject* effect = engine::Instantiate(gameModeUnlockButtonEffect, button->transform())) {
      effect->transform()->set_localPosition({0, 0, -5});
      // Remembered so that Hide can destroy it.
      currentEffects.emplace_back(effect);
    }
  }
}

// --- phases ---

void MenuScreen::SetPhase(MenuPhase phase) {
  const MenuPhase from = currentPhase;
  auto fades = [](MenuPhase a, MenuPhase b) {
    // First and Second use the same roots and differ only in text, sound and buttons, so the
    // change between them happens in place. Setting the current phase again does not fade either,
    // but it does apply the content once more.
    if (a == MenuPhase::Second || b == MenuPhase::Second || a == b) return false;
    return true;  // every other change between Mode, First and Tournament
  };
  // An inactive menu, or one without a shade, skips the fade and switches at once through the
  // lines below.
  if (fades(from, phase) && gameObject()->activeInHierarchy() && fadeShade) {
    fadeTarget = phase;
    // The phase changes now although the old content is still visible, so CurrentPhase and the
    // back button already follow the new one during the fade. FadeToPhase reads this field when
    // the shade is full, so it applies the latest phase set by then.
    currentPhase = phase;
    // One routine at a time: two of them would write different alphas to the same shade in every
    // frame.
    if (!fading) StartRoutine(FadeToPhase());
    return;
  }
  currentPhase = phase;
  ApplyPhaseContent();
}

// Darkens the screen, swaps the content behind the full shade, then brightens again. With the
// default 0.15 seconds each way the whole change takes about 0.3 seconds.
engine::Routine MenuScreen::FadeToPhase() {
  fading = true;
  if (engine::GameObject* blocker = touchBlocker.get()) blocker->SetActive(true);
  auto shade = [this](float alpha) {
    if (engine::vorlBaseSprite* s = fadeShade.get()) {
      // At alpha 0 the shade is switched off altogether, so no invisible full-screen sprite is
      // left active after the fade.
      s->gameObject()->SetActive(alpha > 0);
      engine::Color c = s->color();
      c.a = alpha;
      s->set_color(c);
    }
  };
  // A duration of zero or less becomes a tiny positive one, so each loop still runs for one frame
  // and the division stays defined.
  const float duration = fadeDuration > 0 ? fadeDuration : 0.0001f;
  // Unscaled time keeps the fade moving while the game's time scale is zero. At t = 0.075 of 0.15
  // seconds the alpha is 0.5.
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    shade(t / duration);
    co_await engine::NextFrame{};
  }
  // The loop ends before it reaches exactly 1, so the full shade is set by hand; otherwise the
  // swap of content could show through.
  shade(1);
  ApplyPhaseContent();
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    shade(1 - t / duration);
    co_await engine::NextFrame{};
  }
  shade(0);
  // Touches are let through only after the shade is gone, so a tap cannot land on a button that is
  // still fading in.
  if (engine::GameObject* blocker = touchBlocker.get()) blocker->SetActive(false);
  fading = false;
}

void MenuScreen::ApplyPhaseContent() {
  switch (currentPhase) {
    case MenuPhase::First:
    case MenuPhase::Second: {
      SetActiveAll(characterSelectionRoots, true);
      SetActiveAll(modeSelectionInfoRoots, false);
      SetActiveAll(modeSelectionIconRoots, false);
      SetActiveAll(tournamentDifficultSelectionRoots, false);
      const bool second = currentPhase == MenuPhase::Second;
      // The other player's prompt is stopped first so that the two announcements do not overlap
      // when the player moves quickly between First and Second.
      SoundsManager::Stop(std::string(second ? AudioKeys::Announcer::PLAYER_ONE_CHOOSE
                                             : AudioKeys::Announcer::PLAYER_TWO_CHOOSE),
                          0);
      AudioManager::PlayAudioWithKey(second ? AudioKeys::Announcer::PLAYER_TWO_CHOOSE
                                            : AudioKeys::Announcer::PLAYER_ONE_CHOOSE);
      SetTextAll(choosePlayerLabels, LocalisationManager::LocalizedStringOrSource(
                                         std::string(second ? CHOOSE_PLAYER_2 : CHOOSE_PLAYER_1)));
      UpdateBuyButtons();
      ScrollView_OnContentPositionChange();
      break;
    }
    case MenuPhase::Tournament:
      // The mode icons stay visible during the difficulty choice; only the info roots give way to
      // the difficulty roots.
      SetActiveAll(modeSelectionIconRoots, true);
      SetActiveAll(tournamentDifficultSelectionRoots, true);
      SetActiveAll(modeSelectionInfoRoots, false);
      SetActiveAll(characterSelectionRoots, false);
      break;
    case MenuPhase::Mode:
      SetActiveAll(modeSelectionInfoRoots, true);
      SetActiveAll(modeSelectionIconRoots, true);
      SetActiveAll(characterSelectionRoots, false);
      SetActiveAll(tournamentDifficultSelectionRoots, false);
      break;
  }
}

void MenuScreen::Update() {}

// --- modes ---

void MenuScreen::SetMode(GameType mode) {
  currentSelectedMode = mode;
  // The game manager keeps its own copy of the mode, so changes have to go through this method
  // rather than straight to the field.
  if (GameManager* game = GameManager::InstanceIfExist()) game->set_CurrentGameType(mode);
  engine::Log::Info("GameType:", static_cast<int>(mode));
}

void MenuScreen::SetModeBack(const SpriteList& backs, bool pressed) {
  for (const auto& ref : backs)
    if (engine::vorlBaseSprite* back = ref.get())
      back->SetSprite(pressed ? SELECTED_MODE_BUTTON : NORMAL_MODE_BUTTON);
}

void MenuScreen::ComputerButton_OnClick() {
  SetMode(GameType::VSComputer);
  // The mode is already selected at this point; the lock only decides whether the character choice
  // opens. The other mode buttons follow the same order.
  if (IsUnlocked(GameType::VSComputer)) SetPhase(MenuPhase::First);
}

void MenuScreen::HumanButton_OnClick() {
  SetMode(GameType::VSHuman);
  ClearUnlockEffect(GameType::VSHuman);
  if (IsUnlocked(GameType::VSHuman)) SetPhase(MenuPhase::First);
}

void MenuScreen::BirdsHuntButton_OnClick() {
  SetMode(GameType::BirdsHunt);
  ClearUnlockEffect(GameType::BirdsHunt);
  if (IsUnlocked(GameType::BirdsHunt)) SetPhase(MenuPhase::First);
}

void MenuScreen::AppleShootButton_OnClick() {
  SetMode(GameType::AppleShoot);
  ClearUnlockEffect(GameType::AppleShoot);
  if (IsUnlocked(GameType::AppleShoot)) SetPhase(MenuPhase::First);
}

void MenuScreen::TournamentButton_OnClick() {
  SetMode(GameType::Tournament);
  ClearUnlockEffect(GameType::Tournament);
  if (!IsUnlocked(GameType::Tournament)) return;
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  // With no ladder to load, the player goes straight to the difficulty choice. Otherwise the popup
  // asks whether to continue, and the phase stays as it is until the answer arrives.
  if (!tournament || !tournament->LoadTournament()) {
    SetPhase(MenuPhase::Tournament);
    return;
  }
  GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  GUIPopup* popup = popups ? popups->ShowPopup(PopupType::ResumeTournament, true) : nullptr;
  if (!popup) {
    // No way to ask: the stored ladder goes on rather than being thrown away.
    ResumePopup_OnPopupHide(ResumeChoice::Resume);
    return;
  }
  // Kept apart from the other subscriptions, so that disabling or rewiring the menu while the
  // popup is up does not lose the answer.
  resumePopupHide = popup->OnPopupHide.Add([this](GUIPopup* hidden) { ResumePopup_OnPopupHide(hidden); });
}

void MenuScreen::ResumePopup_OnPopupHide(GUIPopup* popup) {
  // The answer is taken once: a later hide of the same popup must not reset or resume the
  // tournament again.
  resumePopupHide.Reset();
  const auto* resume = dynamic_cast<const ResumeTournamentPopup*>(popup);
  if (!resume) return;
  switch (resume->ResumeType()) {
    case TournamentResumeType::New:
      ResumePopup_OnPopupHide(ResumeChoice::New);
      break;
    case TournamentResumeType::Resume:
      ResumePopup_OnPopupHide(ResumeChoice::Resume);
      break;
    case TournamentResumeType::None:
      // Closed without a choice: the loaded tournament is left alone and the menu stays in its
      // current phase.
      break;
  }
}

void MenuScreen::ResumePopup_OnPopupHide(ResumeChoice choice) {
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  if (!tournament) return;
  switch (choice) {
    case ResumeChoice::New:
      // The old ladder is dropped before the difficulty choice opens, and the player then goes
      // through the character choice as in a first tournament.
      tournament->ResetTournament();
      SetPhase(MenuPhase::Tournament);
      break;
    case ResumeChoice::Resume: {
      if (StatisticsManager* stats = StatisticsManager::InstanceIfExist()) stats->ResetStatistics();
      if (ObjectsSpawner* spawner = Spawner()) {
        // Both characters come from the stored tournament, so resuming skips the difficulty and
        // character phases. They have to be set before ShowVersusOrStart moves on to the match.
        spawner->SetFirstSelectedCharacter(tournament->PlayerCharacter());
        spawner->SetSecondSelectedCharacter(tournament->EnemyCharacter());
      }
      ShowVersusOrStart();
      break;
    }
    case ResumeChoice::None:
      break;
  }
}

void MenuScreen::LockedButton_OnClick(const ItemList& buttons) {
  for (const auto& ref : buttons) {
    engine::vorlUIItem* item = ref.get();
    // Only buttons that are active in the hierarchy shake, which leaves out those of a layout that
    // is not showing.
    if (item && item->gameObject()->activeInHierarchy()) StartRoutine(ShakeLocked(item->transform()));
  }
}

engine::Routine MenuScreen::ShakeLocked(engine::Transform* button) {
  // The button may be destroyed between two frames, so it is looked up through this reference
  // after each wait rather than through the raw pointer.
  engine::Ref<engine::Transform> target(button);
  const engine::Vector3 home = button->localPosition();
  const float duration = lockedShakeDuration;
  for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
    engine::Transform* b = target.get();
    if (!b) co_return;
    // The swing fades out linearly: with 0.4 seconds and a distance of 10, halfway through at t =
    // 0.2 the factor is 0.5 and the button moves at most 5 units to either side.
    const float k = 1 - t / duration;
    b->set_localPosition(home + engine::Vector3{std::sin(t * 60) * lockedShakeDistance * k, 0, 0});
    co_await engine::NextFrame{};
  }
  // The last frame of the loop leaves the button slightly off its place, so the starting position
  // is restored exactly.
  if (engine::Transform* b = target.get()) b->set_localPosition(home);
}

void MenuScreen::TournamentDifficultButton_OnClick(TournamentDifficultType difficult) {
  // Only stored here; the tournament is not started until the player has chosen a character.
  currentTournamentDifficult = difficult;
  SetPhase(MenuPhase::First);
}

void MenuScreen::BackButton_OnClick() {
  switch (currentPhase) {
    case MenuPhase::Second:
      // Back to the first player's choice, which also takes away the marks of the picks made so
      // far.
      SetPhase(MenuPhase::First);
      DeleteMultiplayerChosenSprites();
      break;
    case MenuPhase::First:
      if (currentSelectedMode == GameType::Multiplayer) DeleteMultiplayerChosenSprites();
      // Goes to the mode choice in every mode, so a tournament player passes over the difficulty
      // choice on the way back.
      SetPhase(MenuPhase::Mode);
      break;
    case MenuPhase::Tournament:
      SetPhase(MenuPhase::Mode);
      break;
    case MenuPhase::Mode:
      break;
  }
}

void MenuScreen::SettingsButton_OnClick() {
  SuperSonicManager::RequestInterstitial(InterstitialLocation::SETTINGS);
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  // The target is looked up first, so the menu is not hidden when there is no settings screen to
  // take its place. The interstitial is requested either way.
  if (screens && screens->ScreenWithType(GUIScreenType::Settings))
    screens->HideCurrentAndShow(GUIScreenType::Settings, nullptr, true);
}

void MenuScreen::AchievementButton_OnClick() {
  SuperSonicManager::RequestInterstitial(InterstitialLocation::ACHIEVEMENTS);
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (screens && screens->ScreenWithType(GUIScreenType::Achievements))
    screens->HideCurrentAndShow(GUIScreenType::Achievements, nullptr, true);
}
