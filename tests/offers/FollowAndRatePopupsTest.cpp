// The follow-us popup (the scheduler's network, its follow button where it is drawn, nothing without
// a connection, closed at once without a network to show) and the rate popup's two buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OffersFixture.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/SocialPopup.h"
#include "services/RatePopup.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

// Builds the GUI root with a popup manager holding the two popups' own templates, and a private
// folder that stands in for the system's root so that a test can switch the network on and off.
// The helpers work in frames of 0.02 s.
class FollowAndRatePopupsTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    engine::Screen::SetSize(1280, 720);
    GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    gui = GUIRoot::Build();
    GameObject* popupsObject = GameObject::Create("GUIPopupManager", gui.root->transform());
    // Inactive while the component and its templates are added, so the manager first comes alive
    // with both entries in its list.
    popupsObject->SetActive(false);
    popups = popupsObject->AddComponent<GUIPopupManager>();
    popups->popupsTemplates.push_back({PopupType::SocialPopup, engine::Templates::Find("SocialPopup")});
    popups->popupsTemplates.push_back({PopupType::Rate, engine::Templates::Find("RatePopup")});
    popupsObject->SetActive(true);
    root = testing_support::MakeTestFolder();
    // The interface files are written before the system root is pointed at the folder, so the
    // first look finds a network that is up.
    Network(true);
    engine::SystemInfo::SetSystemRoot(root);
  }
  void TearDown() override {
    // The system root is a process-wide setting: it goes back to "/" before the folder is deleted,
    // or a later test would look into a folder that no longer exists.
    engine::SystemInfo::SetSystemRoot("/");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // One network interface, up or down.
  void Network(bool up) {
    // Can be called again during a test: existing folders are no error and each ofstream truncates
    // its file. The two flag values differ in the lowest bit alone.
    std::filesystem::create_directories(root / "sys/class/net/eth0");
    std::ofstream(root / "sys/class/net/eth0/flags") << (up ? "0x1003\n" : "0x1002\n");
    std::ofstream(root / "sys/class/net/eth0/operstate") << (up ? "up\n" : "down\n");
  }
  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }
  // Touches the point where the GUI camera draws the button. One frame runs between down and up so
  // that they arrive as separate states, and the 40 frames after it (0.8 s) let a closing popup
  // go, which is why tests check ActivePopup() right after a press.
  void Press(const engine::vorlUIItem& button) {
    const engine::Vector3 p = gui.camera->WorldToScreenPoint(button.transform()->position());
    engine::Input::InjectTouchDown(1, {p.x, p.y});
    Frames(1);
    engine::Input::InjectTouchUp(1, {p.x, p.y});
    Frames(40);
  }
  template <class T>
  T* Open(PopupType type) {
    // Null when the manager shows nothing or a popup of another class, so callers assert on it
    // before use.
    auto* popup = dynamic_cast<T*>(popups->ShowPopup(type));
    Frames(30);
    return popup;
  }

  GUIRoot::Parts gui;
  GUIPopupManager* popups = nullptr;
  std::filesystem::path root;
};

// One network with what the popup must show for it: the sprite's name, the key of its title and
// the link it carries.
struct FollowCase {
  SocialType network;
  const char* sprite;
  const char* titleKey;
  const char* link;
};

class FollowPopupTest : public FollowAndRatePopupsTest, public testing::WithParamInterface<FollowCase> {};

TEST_P(FollowPopupTest, ShowsTheSchedulersNetworkAndFollowsItOnce) {
  const FollowCase& c = GetParam();
  // Set before the popup opens, since the popup is given no network of its own to show.
  proposals->GeneratedSocialPopupType = c.network;
  std::vector<SocialType> followed;
  const engine::Subscription s = SocialPopup::OnSocialButtonClick.Add([&](SocialType t) { followed.push_back(t); });
  auto* popup = Open<SocialPopup>(PopupType::SocialPopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popups->ActivePopup(), popup);
  EXPECT_EQ(popup->topLabel->text(), LocalisationManager::LocalizedStringOrSource(c.titleKey));
  const engine::vorlSpriteDefinition* shown = popup->socialSprite->CurrentSprite();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name, c.sprite);
  ASSERT_NE(popup->SocialInfo(), nullptr);
  EXPECT_EQ(popup->SocialInfo()->socialLink, c.link);
  Press(*popup->followButton);
  // Comparing the whole list checks the network and the count together: a second announcement
  // would make it two entries long.
  EXPECT_EQ(followed, std::vector<SocialType>{c.network});
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, FollowPopupTest,
    testing::Values(FollowCase{SocialType::Facebook, "social_facebook", "ui.popup.social.facebook", "https://www.facebook.com"},
                    FollowCase{SocialType::Instagram, "social_instagram", "ui.popup.social.instagram",
                               "https://www.instagram.com"},
                    FollowCase{SocialType::Twitter, "social_twitter", "ui.popup.social.twitter", "https://twitter.com"}));

TEST_F(FollowAndRatePopupsTest, WithoutAConnectionTheFollowButtonDoesNothing) {
  proposals->GeneratedSocialPopupType = SocialType::Twitter;
  int followed = 0;
  const engine::Subscription s = SocialPopup::OnSocialButtonClick.Add([&](SocialType) { ++followed; });
  auto* popup = Open<SocialPopup>(PopupType::SocialPopup);
  ASSERT_NE(popup, nullptr);
  // The connection drops after the popup has opened, so what is tested is the check at the press,
  // not one at opening.
  Network(false);
  Press(*popup->followButton);
  EXPECT_EQ(followed, 0);
  EXPECT_EQ(popups->ActivePopup(), popup) << "still there, to close or try again";
  Press(*popup->closeButton);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

TEST_F(FollowAndRatePopupsTest, WithoutANetworkToShowTheFollowPopupClosesAtOnce) {
  proposals->GeneratedSocialPopupType = SocialType::None;
  // Not through Open: the popup is created even with no network, and what matters is that it has
  // gone 40 frames later without a press.
  ASSERT_NE(popups->ShowPopup(PopupType::SocialPopup), nullptr);
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr) << "gone by itself";
}

TEST_F(FollowAndRatePopupsTest, TheRatePopupRatesOnceOrLetsGo) {
  // Both buttons in one test, so the second pass also proves that the popup opens again after it
  // was closed.
  for (const bool rate : {true, false}) {
    SCOPED_TRACE(rate ? "rate it" : "no thanks");
    auto* popup = Open<RatePopup>(PopupType::Rate);
    ASSERT_NE(popup, nullptr);
    int rated = 0;
    // Set once the popup exists; the counter is new in each pass, so "no thanks" must leave it at
    // 0.
    popup->rateDelegate = [&rated] { ++rated; };
    Press(rate ? *popup->buttonRateIt : *popup->buttonNoThanks);
    EXPECT_EQ(rated, rate ? 1 : 0);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
  }
}

}  // namespace
