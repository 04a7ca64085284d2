// The in-match offers' popups ("AmmoPopup", "TimePopup", "RevievePopup") and the 3-2-1 count
// ("TimerPopup"): a card with the offer's title, the countdown in a ring, the video button and the
// coin button with its price, in each orientation.
#include <string>

#include "engine/core/Template.h"
#include "offers/AmmoPopup.h"
#include "offers/RevievePopup.h"
#include "offers/TimePopup.h"
#include "offers/TimerPopup.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

// Works for any popup type that has the label and button lists filled below; a type without one of
// them does not compile. Each pass of the loop adds one entry to every list, landscape first, so
// an index means the same orientation in all of them.
template <class Popup>
void BuildOffer(GameObject& go, const std::string& titleKey, Color accent) {
  auto [popup, landscape, portrait] = PopupFrame<Popup>(go, {640, 500}, {620, 600});
  for (GameObject* card : {landscape, portrait}) {
    // The card's identity tells the orientation, and with it the heights of the parts.
    const bool wide = card == landscape;
    const float top = wide ? 190.0f : 240.0f;
    Label(*card, "title", {0, top, -1}, titleKey, 64, Anchor::MiddleCenter, kGold, 580);
    GameObject* clock = Node(*card, "countdown", {0, wide ? 62.0f : 96.0f, -1});
    Disc(*clock, "ring", {0, 0, 0}, 156, accent);
    Disc(*clock, "face", {0, 0, -1}, 128, kPanelColor);
    popup->timerLabel.emplace_back(Label(*clock, "seconds", {0, 0, -2}, "8", 110, Anchor::MiddleCenter, kInk));

    const Button video = MakeButton(*card, "video", {0, wide ? -80.0f : -56.0f, -1}, {440, 86}, kGreen,
                                    "ui.proposal.game.video", 50);
    Disc(*video.object, "play back", {-176, 0, -2}, 54, Color(0, 0, 0, 0.25f));
    Label(*video.object, "play", {-173, 3, -3}, ">", 64, Anchor::MiddleCenter, kInk);
    popup->buttonFree.emplace_back(video.item);

    // The button gets no text of its own, because a price label is added to it. The coin spans
    // -198 to -154 and a price of up to 330 units spans -143 to 187, so the two do not touch
    // within the 440 units.
    const Button coins = MakeButton(*card, "coins", {0, wide ? -186.0f : -170.0f, -1}, {440, 80}, kBlue, "", 46);
    popup->coinsButtonBack.emplace_back(coins.back);
    popup->coinsButtonCoinSprite.emplace_back(Disc(*coins.object, "coin", {-176, 0, -2}, 44, kGold));
    popup->priceLabels.emplace_back(Label(*coins.object, "price", {22, 0, -2}, "", 46, Anchor::MiddleCenter, kInk, 330));
    popup->buttonBuy.emplace_back(coins.item);
  }
}

void BuildTimerPopup(GameObject& go) {
  auto* popup = go.AddComponent<TimerPopup>();
  engine::vorlUIItem* blocker = TouchBlocker(go, "touch blocker", 9);
  // The popup keeps the blocker's collider, not its button, so it is fetched from the object the
  // blocker sits on.
  popup->touchBlocker = blocker->gameObject()->GetComponent<engine::BoxCollider>();
  GameObject* count = Node(go, "count", {0, 40, 0});
  // The layers go from back to front by falling z. The face is 28 units smaller than the ring,
  // which leaves a gold rim 14 units wide.
  Disc(*count, "shadow", {0, -6, 1}, 236, Color(0, 0, 0, 0.4f));
  Disc(*count, "ring", {0, 0, 0.5f}, 228, kGold);
  Disc(*count, "face", {0, 0, 0}, 200, Color(0.10f, 0.13f, 0.24f, 1));
  popup->timerLabel = Label(*count, "digit", {0, 0, -1}, "3", 190, Anchor::MiddleCenter, kInk);
  GrowIn(*popup, *count, 0.15f);
}

}  // namespace

void RegisterInMatchOfferTemplates() {
  // A template's builder takes only the object, so the lambdas here supply the title and the
  // accent colour.
  engine::Templates::Register(engine::MakeTemplate(
      "AmmoPopup", [](GameObject& go) { BuildOffer<AmmoPopup>(go, "ui.proposal.game.ammo.title", kRed); }));
  engine::Templates::Register(engine::MakeTemplate(
      "TimePopup", [](GameObject& go) { BuildOffer<TimePopup>(go, "ui.proposal.game.time.title", kBlue); }));
  engine::Templates::Register(engine::MakeTemplate(
      "RevievePopup", [](GameObject& go) { BuildOffer<RevievePopup>(go, "ui.proposal.game.revieve.title", kGreen); }));
  engine::Templates::Register(engine::MakeTemplate("TimerPopup", BuildTimerPopup));
}
