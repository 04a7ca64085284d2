// The menu's picks: the first and the second player's character, the computer's opponent, the
// way into the match, the online seam, the proposal badges and the coins labels.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/ZuMultiplayerManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "profile/GUICharacter.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "screens/MenuScreen.h"
#include "screens/ProposalBadges.h"
#include "services/BramothIds.h"
#include "services/GameBramoth.h"

namespace {

void SetTextAll(const MenuScreen::LabelList& labels, const std::string& text) {
  for (const auto& ref : labels)
    if (vorlTextMesh* label = ref.get()) label->set_text(text);
}

// An empty pool gives null, so a caller has to test the result; the check comes before the draw
// because there would be no element to index.
ShopItemCharacter* Uniform(const std::vector<ShopItemCharacter*>& pool) {
  if (pool.empty()) return nullptr;
  return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Selections are kept by product id.
bool Is(const ShopItemCharacter* c, const std::string& id) { return c && c->ProductID() == id; }

}  // namespace

// --- picks ---

void MenuScreen::ChooseCharacterSequence() {
  // A pick lasts from here until PickRoutine clears the flag after chooseDelay. A second tap in
  // that time returns at once, so one pick starts one routine.
  if (picking) return;
  if (currentPhase != MenuPhase::First && currentPhase != MenuPhase::Second) return;
  picking = true;
  pickHold = std::make_unique<GUIInputGate::Hold>(GUIInputGate::Kind::Input);
  // Copied because the routine started at the end acts after a delay and must follow the phase in
  // which the tap was made.
  const MenuPhase phase = currentPhase;
  ShopItemCharacter* selected = SelectedCharacter();
  GUICharacter* look = selected ? GUICharacter::Of(*selected) : nullptr;
  // The spawner learns the first character at once, before the delay, since SetSecondCharacter
  // later reads its id back to keep the computer's opponent different.
  if (phase == MenuPhase::First) {
    SetFirstCharacter();
    if (look) {
      look->PlayChooseEffect();
      for (engine::Transform* icon : look->ShopIconTransform()) {
        if (!chosePlayerOneSprite || !icon) continue;
        if (engine::GameObject* mark = engine::Instantiate(chosePlayerOneSprite, icon)) {
          mark->transform()->set_localPosition({0, 0, 1});
          mark->transform()->set_localScale({1, 1, 1});
          // The marks are remembered so that DeleteMultiplayerChosenSprites can destroy them when
          // an online pick is undone.
          firstPlayerChoseSprites.emplace_back(mark);
        }
      }
      // The flags are cleared across the carousel before the new one is set. In the opposite order
      // the loop would also wipe the flag of the character just picked.
      for (ShopItemCharacter* c : shopCharacters)
        if (GUICharacter* other = c ? GUICharacter::Of(*c) : nullptr) other->set_IsChoicedFirstPlayer(false);
      look->set_IsChoicedFirstPlayer(true);
      secondPlayerMustChoose = true;
    }
  } else if (look) {
    look->PlayChooseEffect();
  }
  AudioManager::PlayAudioWithKey(AudioKeys::UI::CHOOSE_CHARACTER);
  AudioManager::PlayAudioWithKey(AudioKeys::UI::CHOOSE_CHARACTER_ADD);
  StartRoutine(PickRoutine(phase));
}

// Finishes a pick once its effect has had chooseDelay seconds to play. A first pick goes online,
// hands over to the second player, or has the opponent chosen at once, depending on the mode; a
// second pick leads straight to the match.
engine::Routine MenuScreen::PickRoutine(MenuPhase phase) {
  co_await engine::WaitForSeconds(chooseDelay);
  // Both locks open before the branches below, because a two-player game moves on to the second
  // phase, where ChooseCharacterSequence must accept a tap again.
  pickHold.reset();
  picking = false;
  if (phase == MenuPhase::First) {
    switch (currentSelectedMode) {
      case GameType::Multiplayer: {
        // The play buttons go off before the match is requested. When the request succeeds they
        // stay off here, and the handlers set up in WireOnline turn them on again, for example
        // after a disconnect or a cancelled search.
        SetItemsEnabled(playButtons, false);
        const ShopItemCharacter* picked = SelectedCharacter();
        const ObjectsSpawner* spawner = Spawner();
        std::string id = picked ? picked->ProductID() : std::string();
        // With nothing selected in the carousel, the id falls back to the first character the
        // spawner already holds.
        if (id.empty() && spawner) id = spawner->FirstSelectedCharacterID();
        engine::Log::Info("[Menu] online pick: ", id);
        MultiplayerManager* online = MultiplayerManager::InstanceIfExist();
        if (multiplayerInvitationReceived) {
          if (online) online->SetLocalPlayerSettings(id);
          // The flag and the stored callback are cleared before the callback runs, so an
          // invitation is answered once, and a new one stored during the call is not wiped
          // afterwards.
          multiplayerInvitationReceived = false;
          std::function<void()> callback = std::move(characterChoosenCallback);
          // A moved-from std::function has an unspecified content, so it is emptied explicitly.
          characterChoosenCallback = nullptr;
          if (callback) callback();
        } else if (!online || !online->CreateMatch(id)) {
          // No internet (or no online manager): the pick is undone.
          SetItemsEnabled(playButtons, true);
          DeleteMultiplayerChosenSprites();
        }
        break;
      }
      case GameType::VSHuman:
        SetPhase(MenuPhase::Second);
        break;
      default:
        SetSecondCharacter();
        ShowVersusOrStart();
        break;
    }
    co_return;
  }
  SetSecondCharacter();
  ShowVersusOrStart();
}

// Switches each item together with its box collider, if it has one, so the two do not disagree.
// References that are no longer alive are skipped.
void MenuScreen::SetItemsEnabled(const ItemList& items, bool on) {
  for (const auto& ref : items)
    if (engine::vorlUIItem* item = ref.get()) {
      item->set_enabled(on);
      if (auto* box = item->gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
    }
}

void MenuScreen::SetFirstCharacter() {
  ObjectsSpawner* spawner = Spawner();
  ShopItemCharacter* selected = SelectedCharacter();
  if (spawner && selected) spawner->SetFirstSelectedCharacter(selected);
}

// Settles the opponent by mode: a tournament supplies its own enemy, a game against the computer
// draws one, and the other modes take the character now selected in the carousel.
void MenuScreen::SetSecondCharacter() {
  ObjectsSpawner* spawner = Spawner();
  ShopItemCharacter* selected = SelectedCharacter();
  ShopItemCharacter* chosen = selected;
  switch (currentSelectedMode) {
    case GameType::Tournament:
      if (TournamentManager* tournament = TournamentManager::InstanceIfExist()) {
        // The tournament is generated around the player's character before its enemy is read.
        // Without a tournament manager the player's own character remains the opponent.
        tournament->GenerateTournament(currentTournamentDifficult, selected);
        chosen = tournament->EnemyCharacter();
      }
      break;
    case GameType::VSComputer:
      chosen = DrawComputerOpponent(spawner ? spawner->FirstSelectedCharacterID() : "");
      break;
    default:
      break;
  }
  // A draw that found nobody leaves the spawner's previous second character in place.
  if (chosen && spawner) spawner->SetSecondSelectedCharacter(chosen);
}

// Draws an opponent whose product id differs from `first`. Early on the pool is the easy
// characters, later those not yet defeated, and otherwise the whole catalogue. Random draws may
// keep hitting the player's own character, so their number is limited and ordered searches follow;
// a mirror duel is accepted only when the catalogue offers nobody else.
ShopItemCharacter* MenuScreen::DrawComputerOpponent(const std::string& first) {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return nullptr;
  const std::vector<ShopItemCharacter*>& all = shop->AvailableCharacters();
  std::vector<ShopItemCharacter*> easy;
  for (const auto& ref : shop->EasyCharacters())
    if (ShopItemCharacter* c = ref.get()) easy.push_back(c);
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  const TutorialManager* tutorials = TutorialManager::InstanceIfExist();
  const int wins = stats ? stats->WinsCount() : 0;
  // Without a tutorial manager the threshold is 0, and no win count is below it, so the easy pool
  // is not used.
  const int easyWins = tutorials ? tutorials->WinsToDisableEasyMatches() : 0;
  const int64_t defeated = stats ? stats->DefeatedCharacters() : 0;
  std::vector<ShopItemCharacter*> undefeated;
  // Bit i of the mask stands for catalogue index i, so the order of the catalogue matters. With
  // four characters and a mask of 5 (bits 0 and 2), indexes 1 and 3 are undefeated. Stopping at 63
  // keeps the shift off the sign bit.
  for (size_t i = 0; i < all.size() && i < 63; ++i)
    if ((defeated & (int64_t{1} << i)) == 0) undefeated.push_back(all[i]);
  auto drawOnce = [&]() -> ShopItemCharacter* {
    if (wins < easyWins && !easy.empty()) return Uniform(easy);
    // A negative mask has the sign bit set, which the loop above does not test; the draw then
    // ignores the mask.
    if (defeated < 0) return Uniform(all);
    // If the one undefeated character is the player's own, drawing from that pool would fail each
    // time, so the whole catalogue is used instead.
    if (undefeated.empty() || (undefeated.size() == 1 && Is(undefeated.front(), first))) return Uniform(all);
    return Uniform(undefeated);
  };
  // The limit matters when a pool can yield only `first`, such as an easy list holding just that
  // character: without it the loop would not end.
  for (int draw = 0; draw < maxOpponentDraws; ++draw) {
    ShopItemCharacter* c = drawOnce();
    if (c && !Is(c, first)) return c;
  }
  // The pools held nothing but the player's own: any other catalogue character will do.
  for (ShopItemCharacter* c : all)
    if (c && !Is(c, first)) return c;
  engine::Log::Warning("[Menu] the catalogue holds no other character than ", first, ": a mirror duel");
  for (ShopItemCharacter* c : all)
    if (Is(c, first)) return c;
  return all.empty() ? nullptr : all.front();
}

// Undoes the visible part of a first pick. The scroll handler is called even when there were no
// marks to remove.
void MenuScreen::DeleteMultiplayerChosenSprites() {
  if (!firstPlayerChoseSprites.empty()) {
    for (const auto& ref : firstPlayerChoseSprites)
      if (engine::GameObject* mark = ref.get()) engine::Object::Destroy(mark);
    firstPlayerChoseSprites.clear();
    secondPlayerMustChoose = false;
  }
  ScrollView_OnContentPositionChange();
}

void MenuScreen::ShowVersusOrStart() {
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (screens && screens->ScreenWithType(GUIScreenType::Versus)) {
    screens->ShowScreen(GUIScreenType::Versus);
    return;
  }
  // No versus screen yet: the match starts from here.
  if (GameManager* game = GameManager::InstanceIfExist()) game->StartGame();
}

// --- online seam ---

void MenuScreen::OnInvitationReceived(std::function<void()> callback) {
  // The callback is stored before the menu reacts, because PickRoutine runs it only after the
  // player has chosen a character. If another screen is active, the invitation just waits in these
  // two fields.
  characterChoosenCallback = std::move(callback);
  multiplayerInvitationReceived = true;
  const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  if (screens && screens->CurrentActiveScreen() == this &&
      !ZuMultiplayerManager::IsCurrentGameVersionNotTheLatest())
    MultiplayerButton_OnClick();
}

// Also entered from OnInvitationReceived. The buttons are enabled first, so they are usable even
// when an unreachable service or an outdated game version ends the call early.
void MenuScreen::MultiplayerButton_OnClick() {
  SetItemsEnabled(playButtons, true);
  if (!MultiplayerManager::IsReachable() || ZuMultiplayerManager::IsCurrentGameVersionNotTheLatest()) return;
  SetMode(GameType::Multiplayer);
  if (GUIScreenManager* screens = GUIScreenManager::InstanceIfExist())
    screens->IsNeedPlayUnlockMultiplayerModeEffect = false;
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  // The statistics never unlock online play; a match service to play on opens it.
  if (IsOnlineOpen() || (stats && stats->IsUnlockedMode(GameType::Multiplayer))) SetPhase(MenuPhase::First);
}

// --- proposals and coins ---

void MenuScreen::UpdateProposals() {
  // With no manager the current type is None, so badges of the other types are put away.
  const ProposalManager* proposals = ProposalManager::InstanceIfExist();
  const ProposalMenuType current = proposals ? proposals->CurrentProposalMenu() : ProposalMenuType::None;
  for (const auto& ref : newProposalsMenu) {
    GUIProposalMenu* badge = ref.get();
    if (!badge) continue;
    if (badge->TypeProposal() == current)
      badge->Activate();
    else
      badge->Deactivate();
  }
  if (current == ProposalMenuType::TryNew)
    if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist())
      popups->ShowPopup(PopupType::TryCharacterProposal);
}

// The clicked badge, if it is the free chest, closes after its own delay; the others close without
// one. Comparing with the sender matters, as a chest that was not clicked takes the ordinary way.
void MenuScreen::Proposal_OnProposalClick(GUIProposalMenu* sender) {
  for (const auto& ref : newProposalsMenu) {
    GUIProposalMenu* badge = ref.get();
    if (!badge) continue;
    auto* chest = dynamic_cast<FreeChestProposalMenu*>(badge);
    if (chest && badge == sender)
      chest->Deactivate(false);
    else
      badge->Deactivate();
  }
  if (ProposalManager* proposals = ProposalManager::InstanceIfExist())
    proposals->GetProposalMenu(ProposalMenuType::None);
}

void MenuScreen::UpdateCoinsLabels() {
  const StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  const std::string coins = std::to_string(stats ? stats->Coins() : 0);
  for (const auto& ref : coinsLabels)
    if (vorlTextMesh* label = ref.get()) label->set_text(coins);
  const std::string keys = std::to_string(RouletteManager::KeysCount());
  for (const auto& ref : keysLabels)
    if (vorlTextMesh* label = ref.get()) label->set_text(keys);
}

// --- the achievement toast ---

// The award as it was credited, with the balance it was added to, placed by the menu's phase.
void MenuScreen::TrackAchievementCoins(int credited, int before) const {
  // Takes the change in the balance rather than the nominal award, so nothing is reported when the
  // wallet did not grow.
  GameBramoth* analytics = GameBramoth::InstanceIfExist();
  if (!analytics || credited <= 0) return;
  using Ids = BramothIds;
  analytics->TrackCurrencyFlow(
      Ids::CurrencyMovement::EARNED, Ids::Context::ACHIEVEMENT, Ids::CurrencyName::COINS, credited,
      currentPhase == MenuPhase::Mode ? Ids::Placement::MAIN_MENU : Ids::Placement::CHARACTER_SELECTION, "", "",
      before);
}

void MenuScreen::ShowAchievement() {
  // One routine empties the whole queue, so calls made while it runs are dropped; entries added
  // meanwhile are picked up by its loop.
  if (toastBusy || !gameObject()->activeInHierarchy()) return;
  MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
  if (!achievements || achievements->QueueAhievements().empty()) return;
  toastBusy = true;
  toastRoutine = StartRoutine(AchievementRoutine());
}

// A stopped routine does not reach its own last lines, so the flag and the toast are reset here.
// An entry not yet paid stays in the queue and is shown again by the next ShowAchievement.
void MenuScreen::HideAchievementAtOnce() {
  if (toastRoutine.running()) StopRoutine(toastRoutine);
  toastBusy = false;
  if (GUIControl* toast = controlAchievement.get()) toast->HideImmediately();
}

engine::Routine MenuScreen::AchievementRoutine() {
  while (true) {
    MicroachievementsManager* achievements = MicroachievementsManager::InstanceIfExist();
    if (!achievements || achievements->QueueAhievements().empty()) break;
    // A copy: the queue may grow while it shows.
    const MicroachievementInfo shown = achievements->QueueAhievements().front();
    if (!shown.localisationName.empty())
      SetTextAll(textsAchievement, shown.LocalisationName(shown.AchievementLevel()));
    for (const auto& ref : countCellsAchievement)
      if (engine::GameObject* cell = ref.get()) cell->SetActive(shown.award > 0);
    // An entry without an award blanks the labels, so the amount from the previous toast does not
    // remain.
    SetTextAll(countLabelsAchiviement, shown.award > 0 ? shown.AwardString() : "");
    AudioManager::PlayAudioWithKey("achievement");
    if (shown.type == MicroachievementType::Headshot || shown.type == MicroachievementType::Bullseye) {
      AudioManager::PlayAudioWithKey(shown.type == MicroachievementType::Headshot ? "headshot" : "bullseye");
      AudioManager::PlayAudioWithKey("achievement_bull_head");
    }
    GUIControl* toast = controlAchievement.get();
    if (toast) {
      toast->ActivateControl();
      toast->Show();
    }
    co_await engine::WaitForSeconds(timeAchievementShowing);
    if (shown.award > 0) co_await engine::WaitForSeconds(delayAddEffect);
    // Paid once: the entry leaves the queue as its award goes to the wallet. An award of nothing
    // leaves too, or it would come back at the head of the queue for ever.
    std::deque<MicroachievementInfo>& queue = achievements->QueueAhievements();
    // The queue may have changed during the waits, so the head is compared with the copy by type
    // and value; a different entry is neither removed nor paid here.
    if (!queue.empty() && queue.front().type == shown.type &&
        queue.front().currentValue == shown.currentValue) {
      queue.pop_front();
      if (shown.award > 0) {
        if (StatisticsManager* stats = StatisticsManager::InstanceIfExist()) {
          // Read before the coins are added, because the report needs both the old balance and the
          // difference. Going from 100 to 150 reports 50 credited on top of 100.
          const int before = stats->Coins();
          stats->AddCoins(shown.award);
          TrackAchievementCoins(stats->Coins() - before, before);
        }
      }
    }
    // The wait before payment is taken off here, so both kinds of toast stay equally long. With a
    // show time of 2 and a delay of 0.5, an award waits 0.5 and then 1.5. The maximum keeps a
    // longer delay from giving a negative wait.
    co_await engine::WaitForSeconds(
        std::max(0.0f, timeAchievementShow - (shown.award > 0 ? delayAddEffect : 0.0f)));
    if (GUIControl* t = controlAchievement.get()) t->Hide();
    co_await engine::WaitForSeconds(timeAchievementHidding);
  }
  if (GUIControl* toast = controlAchievement.get()) toast->HideImmediately();
  toastBusy = false;
}
