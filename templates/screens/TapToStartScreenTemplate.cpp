// The tap-to-start overlay ("TapToStartScreen"): the start-up picture covering the view (loaded by
// the overlay), a full-view tap area, the pulsing "tap to start" label on a band and a pointing
// hand that bobs toward it, in each orientation.
#include <string>

#include "engine/core/Template.h"
#include "foundation/tween/TweenPosition.h"
#include "screens/TapToStartScreen.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

const Color kSkin(0.98f, 0.84f, 0.70f, 1);

// A hand pointing up: palm, raised finger and a cuff, bobbing up and down.
GameObject* Hand(GameObject& parent, Vector3 at) {
  GameObject* hand = Node(parent, "hand", at);
  GameObject* body = Node(*hand, "body", {0, 0, 0});
  Panel(*body, "finger outline", {0, 40, 0}, {34, 74}, kShade);
  Panel(*body, "finger", {0, 40, -1}, {26, 66}, kSkin);
  Panel(*body, "palm outline", {4, -8, 0}, {74, 66}, kShade);
  Panel(*body, "palm", {4, -8, -1}, {66, 58}, kSkin);
  Panel(*body, "cuff", {4, -48, -2}, {70, 22}, kFirstIcon);
  auto* bob = body->AddComponent<TweenPosition>();
  bob->beginPosition = {0, 0, 0};
  bob->endPosition = {0, 18, 0};
  bob->duration = 0.5f;
  bob->style = Tweener::Style::PingPong;
  bob->method = Tweener::Method::EaseInOut;
  hand->SetActive(false);
  return hand;
}

void BuildTapToStartScreen(GameObject& go) {
  auto* overlay = go.AddComponent<TapToStartScreen>();
  overlay->labelTweenerDuration = 0.9f;
  // Up and back: one pulse per run.
  overlay->labelTweenerCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
  for (const Frame& f : kFrames) {
    GameObject* layout = OrientationLayout(go, f.name, f.rotation);
    GameObject* picture = Node(*layout, "picture", {0, 0, 10});
    auto* sprite = picture->AddComponent<engine::vorlSprite>();
    sprite->SetSprite(GuiAtlas(), kSquareSprite);
    sprite->set_color(Color::white());
    sprite->set_scale({f.halfWidth * 2 / 12, f.halfHeight * 2 / 12, 1});  // until the picture loads
    overlay->loaderSprite.emplace_back(sprite);

    engine::vorlUIItem* tap = TouchBlocker(*layout, "tap", -5, {f.halfWidth * 2 + 400, f.halfHeight * 2 + 400});
    tap->soundType = engine::UISoundType::Button;
    overlay->loaderButton.emplace_back(tap);

    const float bandY = -f.halfHeight + (f.landscape() ? 130 : 260);
    Block(*layout, "band", {0, bandY, 0}, {4000, 96}, Color(0.03f, 0.04f, 0.09f, 0.62f));
    GameObject* label = Node(*layout, "label root", {0, bandY, -1});
    Label(*label, "label", {0, 0, 0}, "ui.taptostart.label", 78, Anchor::MiddleCenter, kGold);
    auto* pulse = label->AddComponent<TweenScale>();
    pulse->beginScale = {1, 1, 1};
    pulse->endScale = {1.12f, 1.12f, 1};
    pulse->style = Tweener::Style::Once;
    pulse->set_enabled(false);
    overlay->labelTweener.emplace_back(pulse);
    overlay->animationHand.emplace_back(Hand(*layout, {f.landscape() ? 300.0f : 230.0f, bandY - 84, -2}));
  }
}

}  // namespace

void RegisterTapToStartScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("TapToStartScreen", BuildTapToStartScreen));
}
