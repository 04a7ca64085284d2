/*
 * Fills the popup from the tournament's stored player character and records which button closed
 * it. Show looks the character up anew and leaves early when there is none. Both buttons store
 * their choice and then hide the popup, and their click handlers are connected from OnEnable to
 * OnDisable.
 */
#include "screens/ResumeTournamentPopup.h"

#include <string>

#include "foundation/render/vorlTextMesh.h"
#include "match/TournamentManager.h"
#include "profile/GUICharacter.h"
#include "profile/ShopItem.h"

void ResumeTournamentPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  item = tournament ? tournament->PlayerCharacter() : nullptr;
  if (!item) {
    // Nothing to resume: the popup shows and goes at once.
    ShowAndLeave(std::move(onFinished), immediately, delay, callInvokes);
    return;
  }
  const GUICharacter* look = GUICharacter::Of(*item.get());
  // -1 stands for no avatar icon; the popup then still shows, with its picture, name and rank left
  // untouched.
  if (look && look->IconAvatarSpriteID() != -1) {
    if (avatarSprite) avatarSprite->set_spriteId(look->IconAvatarSpriteID());
    if (characterNameLabel) characterNameLabel->set_text(item->LocalizedName());
    const TournamentDescription& current = tournament->CurrentTournament();
    // Counts down as the player advances: with 8 enemies, enemy number 0 gives rank 8 and number 5
    // gives rank 3.
    const int rank = static_cast<int>(current.enemiesID.size()) - current.currentEnemyNumber;
    if (rankLabel) rankLabel->set_text(std::to_string(rank));
  }
  GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void ResumeTournamentPopup::NewButton_OnClick() {
  // Set before Hide, so that a listener of the hide already reads the new choice.
  resumeType = TournamentResumeType::New;
  Hide();
}

void ResumeTournamentPopup::ResumeButton_OnClick() {
  resumeType = TournamentResumeType::Resume;
  Hide();
}

void ResumeTournamentPopup::OnEnable() {
  GUIPopup::OnEnable();
  if (newButton) subscriptions += newButton->OnClick.Add([this] { NewButton_OnClick(); });
  if (resumeButton) subscriptions += resumeButton->OnClick.Add([this] { ResumeButton_OnClick(); });
}

void ResumeTournamentPopup::OnDisable() {
  subscriptions.Clear();
  GUIPopup::OnDisable();
}
