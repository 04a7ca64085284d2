// The follow-us popup ("SocialPopup": the picked network's picture, its invitation and a follow
// button) and the older rate bridge's popup ("RatePopup": rate it, or no thanks), one card each.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "offers/SocialPopup.h"
#include "services/RatePopup.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

// One row feeds three places: the logo atlas (sprite name and colour), the popup's first picture,
// and the popup's list of networks (type, text key, sprite name). A new row therefore reaches the
// atlas and the list by itself, but the links are separate fields of the popup, set by hand in the
// builder.
struct Network {
  SocialType type;
  const char* sprite;
  const char* key;
  Color color;
};
constexpr int kLogo = 96;
const Network kNetworks[] = {
    {SocialType::Facebook, "social_facebook", "ui.popup.social.facebook", Color(0.23f, 0.35f, 0.60f, 1)},
    {SocialType::Instagram, "social_instagram", "ui.popup.social.instagram", Color(0.80f, 0.26f, 0.52f, 1)},
    {SocialType::Twitter, "social_twitter", "ui.popup.social.twitter", Color(0.11f, 0.63f, 0.95f, 1)}};

// One square of each network's colour, by its sprite name.
const std::shared_ptr<engine::vorlSpriteCollectionData>& NetworkLogos() {
  // Built on the first call and kept for the life of the program, so later popups share one
  // texture.
  static const std::shared_ptr<engine::vorlSpriteCollectionData> atlas = [] {
    constexpr int n = static_cast<int>(std::size(kNetworks));
    // Three networks give 3 * 96 + 2 * 4 = 296 texels across. The 4-texel gaps stay transparent,
    // so filtering at a square's edge does not pick up its neighbour's colour.
    auto texture = engine::Texture::Create(kLogo * n + 4 * (n - 1), kLogo);
    texture->Fill({0, 0, 0, 0});
    std::vector<engine::vorlSpriteRegion> rects;
    for (int i = 0; i < n; ++i) {
      const Color c = kNetworks[i].color;
      const int x0 = i * (kLogo + 4);
      for (int y = 0; y < kLogo; ++y)
        for (int x = 0; x < kLogo; ++x)
          texture->SetPixel(x0 + x, y,
                            {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                             static_cast<std::uint8_t>(c.b * 255), 255});
      // The region carries the sprite name that also goes into the popup's list, so a logo can be
      // set by name, as the builder does with the first one.
      rects.push_back({kNetworks[i].sprite,
                       engine::Rect(static_cast<float>(x0), 0, static_cast<float>(kLogo), static_cast<float>(kLogo))});
    }
    texture->Apply();
    return engine::vorlSpriteCollectionData::CreateFromTexture(texture, rects, 1.0f, "social");
  }();
  return atlas;
}

// The single-card counterpart of PopupFrame: one card serves both orientations, so there is no
// orientation layout. The popup component must already exist, since its touch blocker and its
// grow-in tween are stored on it. Larger z lies further back: dim at 10, blocker at 9, card at 0.
GameObject* Card(GameObject& go, GUIPopup& popup, Vector2 size) {
  Block(go, "dim", {0, 0, 10}, {4000, 4000}, Color(0, 0, 0, 0.55f));
  popup.touchBlocker = TouchBlocker(go, "touch blocker", 9)->gameObject()->GetComponent<engine::BoxCollider>();
  GameObject* card = Node(go, "card", {0, 0, 0});
  Panel(*card, "edge", {0, 0, 1}, {size.x + 10, size.y + 10}, kPanelEdge);
  Panel(*card, "back", {0, 0, 0}, size, kPanelColor);
  GrowIn(popup, *card);
  return card;
}

void BuildSocialPopup(GameObject& go) {
  auto* popup = go.AddComponent<SocialPopup>();
  GameObject* card = Card(go, *popup, {580, 400});
  GameObject* logo = Node(*card, "logo", {0, 80, -1});
  auto* sprite = logo->AddComponent<engine::vorlSprite>();
  sprite->SetSprite(NetworkLogos(), kNetworks[0].sprite);
  popup->socialSprite = sprite;
  popup->topLabel = Label(*card, "title", {0, -20, -1}, "", 46, Anchor::MiddleCenter, kInk, 520);
  const Button follow = MakeButton(*card, "follow", {0, -120, -1}, {280, 86}, kGreen, "ui.popup.social.follow", 50);
  popup->followButton = follow.item;
  popup->followButtonLabel = follow.label;
  // Centred at (260, 170) with a side of 64, it reaches 292 by 202 on a card whose half size is
  // 290 by 200, so it sits on the corner and just over the rim.
  popup->closeButton = MakeButton(*card, "close", {260, 170, -2}, {64, 64}, kRed, "x", 56).item;
  for (const Network& network : kNetworks)
    popup->socialPopupInfo.push_back({network.type, "", network.key, "ui.popup.social.follow", network.sprite});
  popup->facebookLink = "https://www.facebook.com";
  popup->instagramLink = "https://www.instagram.com";
  popup->twitterLink = "https://twitter.com";
}

void BuildRatePopup(GameObject& go) {
  auto* popup = go.AddComponent<RatePopup>();
  GameObject* card = Card(go, *popup, {580, 330});
  Label(*card, "title", {0, 70, -1}, "ui.popup.rate.title", 54, Anchor::MiddleCenter, kInk, 520);
  // Two 220-wide buttons centred at -130 and 130 leave a gap of 40 between them and 50 to each
  // side of the 580-wide card.
  popup->buttonNoThanks =
      MakeButton(*card, "no thanks", {-130, -70, -1}, {220, 86}, kGrey, "ui.popup.rate.later", 46).item;
  popup->buttonRateIt = MakeButton(*card, "rate it", {130, -70, -1}, {220, 86}, kGreen, "ui.popup.rate.ok", 46).item;
}

}  // namespace

void RegisterFollowAndRatePopupTemplates() {
  engine::Templates::Register(engine::MakeTemplate("SocialPopup", BuildSocialPopup));
  engine::Templates::Register(engine::MakeTemplate("RatePopup", BuildRatePopup));
}
