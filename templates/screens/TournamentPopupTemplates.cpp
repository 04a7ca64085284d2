// The tournament's popups: the resume-or-new choice ("ResumeTournamentPopup") with the player's
// character and rank, and the leaving confirmations of a tournament battle
// ("LeavingTournamentPopup") and of an online match ("LeavingBattlePopup"), one card in each
// orientation.
#include <string>

#include "engine/core/Template.h"
#include "profile/GUICharacter.h"
#include "screens/LeavingTournamentPopup.h"
#include "screens/ResumeTournamentPopup.h"
#include "templates/CharacterContent.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

// Shared by both leaving popups: the caller's title key and popup type are the only differences,
// so a change to the layout here shows in both.
void BuildLeaving(GameObject& go, const std::string& titleKey, PopupType type) {
  auto* popup = go.AddComponent<LeavingTournamentPopup>();
  popup->typePopup = type;
  Block(go, "dim", {0, 0, 10}, {4000, 4000}, Color(0, 0, 0, 0.55f));
  // The popup keeps the collider, not the touch item, so it is fetched from the object the helper
  // made. Depth 9 puts the blocker just in front of the dim at 10 and behind the card and its
  // buttons.
  popup->touchBlocker = TouchBlocker(go, "touch blocker", 9)->gameObject()->GetComponent<engine::BoxCollider>();
  // One card fits both orientations.
  GameObject* card = Node(go, "card", {0, 0, 0});
  // The edge is 10 pixels larger each way and one step deeper, which leaves a 5-pixel rim around
  // the back panel.
  Panel(*card, "edge", {0, 0, 1}, {590, 330}, kPanelEdge);
  Panel(*card, "back", {0, 0, 0}, {580, 320}, kPanelColor);
  // Only the card is handed over to grow; the dim and the touch blocker are its siblings, not its
  // children, so the card's scale doesn't reach them.
  GrowIn(*popup, *card);
  Label(*card, "title", {0, 70, -1}, titleKey, 58, Anchor::MiddleCenter, kInk, 520);
  // Centres at -130 and 130 with a width of 220 leave a 40-pixel gap: yes ends at -20 and no
  // starts at 20.
  popup->yesButton = MakeButton(*card, "yes", {-130, -70, -1}, {220, 86}, kRed, "ui.popup.yes", 56).item;
  popup->noButton = MakeButton(*card, "no", {130, -70, -1}, {220, 86}, kGreen, "ui.popup.no", 56).item;
}

void BuildResumeTournament(GameObject& go) {
  auto* popup = go.AddComponent<ResumeTournamentPopup>();
  Block(go, "dim", {0, 0, 10}, {4000, 4000}, Color(0, 0, 0, 0.55f));
  popup->touchBlocker = TouchBlocker(go, "touch blocker", 9)->gameObject()->GetComponent<engine::BoxCollider>();
  GameObject* card = Node(go, "card", {0, 0, 0});
  Panel(*card, "edge", {0, 0, 1}, {610, 470}, kPanelEdge);
  Panel(*card, "back", {0, 0, 0}, {600, 460}, kPanelColor);
  GrowIn(*popup, *card);
  Label(*card, "title", {0, 180, -1}, "ui.tournament.resume.title", 64, Anchor::MiddleCenter, kGold, 540);
  GameObject* avatar = Node(*card, "avatar", {-150, 50, -1});
  // Ring 150, face 136 and icon 128 nest with a 7-pixel gold rim and a 4-pixel margin, each one
  // step nearer than the last.
  Disc(*avatar, "ring", {0, 0, 0}, 150, kGold);
  Disc(*avatar, "face", {0, 0, -1}, 136, kFirstIcon);
  GameObject* icon = Node(*avatar, "icon", {0, 0, -2});
  auto* sprite = icon->AddComponent<engine::vorlSprite>();
  // Without an atlas the sprite stays unset, but the component still exists, so the popup gets a
  // valid pointer. Sprite 0 is only the starting picture.
  if (const auto& atlas = CharacterMenuAtlas()) sprite->SetSprite(atlas, 0);
  sprite->set_scale({2, 2, 1});  // a 64-pixel avatar at 128
  popup->avatarSprite = sprite;
  // Starts empty, as the rank does; the popup holds the pointers to both. From x 30 the 250 limit
  // ends at 280, inside the card's half width of 300.
  popup->characterNameLabel = Label(*card, "name", {30, 80, -1}, "", 54, Anchor::MiddleLeft, kInk, 250);
  Label(*card, "rank title", {30, 20, -1}, "ui.tournament.rank", 44, Anchor::MiddleLeft, Color(0.72f, 0.78f, 0.95f, 1));
  popup->rankLabel = Label(*card, "rank", {190, 20, -1}, "", 54, Anchor::MiddleLeft, kGold);
  popup->newButton = MakeButton(*card, "new", {-140, -150, -1}, {240, 86}, kBlue, "ui.tournament.resume.new", 50).item;
  popup->resumeButton =
      MakeButton(*card, "resume", {140, -150, -1}, {240, 86}, kGreen, "ui.tournament.resume.resume", 50).item;
  // Overhangs the card's top right corner by 2 pixels. Its left side, at 238, can meet a title of
  // full length, which reaches 270, so it sits at -2, in front of the title's -1.
  popup->closeButton = MakeButton(*card, "close", {270, 200, -2}, {64, 64}, kRed, "x", 56).item;
}

}  // namespace

void RegisterTournamentPopupTemplates() {
  engine::Templates::Register(engine::MakeTemplate("ResumeTournamentPopup", BuildResumeTournament));
  // A template's builder takes just the object, so the lambda supplies the title and type. Both
  // names build the same component, told apart by typePopup.
  engine::Templates::Register(engine::MakeTemplate("LeavingTournamentPopup", [](GameObject& go) {
    BuildLeaving(go, "ui.tournament.leaving.title", PopupType::LeavingTournament);
  }));
  engine::Templates::Register(engine::MakeTemplate("LeavingBattlePopup", [](GameObject& go) {
    BuildLeaving(go, "ui.battle.leaving.title", PopupType::LeavingBattle);
  }));
}
