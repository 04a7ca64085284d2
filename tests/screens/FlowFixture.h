// The game's shell as the app builds it — the GUI root and camera, the orientation manager, the
// screen manager and the popup manager with the game's own templates — over the profile's pieces,
// with presses injected at the places the GUI camera draws the buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "offers/ProposalManager.h"
#include "profile/ProfileFixture.h"
#include "support/DrawnPress.h"

// Each test gets a full GUI shell in SetUp and then drives it by stepping frames. The profile
// pieces, such as the screen manager, the stats and the engine, come from the base fixture, so a
// derived SetUp must run this one first.
class FlowTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    // A table that fails to load ends SetUp here, and gtest then skips the test body. The tests
    // compare labels with the English texts, so the table is loaded before any screen is made.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    // Set before the orientation manager and the GUI root are created, so both start with a
    // landscape frame.
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    offers = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    gui = GUIRoot::Build();
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    for (const auto& [type, name] : {std::pair{GUIScreenType::Game, "GameScreen"},
                                     std::pair{GUIScreenType::Pause, "PauseScreen"},
                                     std::pair{GUIScreenType::Settings, "SettingsScreen"},
                                     std::pair{GUIScreenType::Versus, "VersusScreen"}})
      screens->screensTemplates.push_back({type, engine::Templates::Find(name)});
    engine::GameObject* popupsObject = engine::GameObject::Create("GUIPopupManager", gui.root->transform());
    // The manager is added and its list filled while its object is inactive; whatever it does on
    // activation then finds all the templates.
    popupsObject->SetActive(false);
    popups = popupsObject->AddComponent<GUIPopupManager>();
    for (const auto& [type, name] : {std::pair{PopupType::Timer, "TimerPopup"}, std::pair{PopupType::Ammo, "AmmoPopup"},
                                     std::pair{PopupType::Time, "TimePopup"}, std::pair{PopupType::Revieve, "RevievePopup"},
                                     std::pair{PopupType::ResumeTournament, "ResumeTournamentPopup"},
                                     std::pair{PopupType::LeavingTournament, "LeavingTournamentPopup"},
                                     std::pair{PopupType::LeavingBattle, "LeavingBattlePopup"}})
      popups->popupsTemplates.push_back({type, engine::Templates::Find(name)});
    popupsObject->SetActive(true);
    popupsObject->transform()->set_localPosition({0, 0, -300});
    // The event is static and the handler captures this, so the subscription is a member and not a
    // local of SetUp.
    clicks = engine::vorlUIItem::OnStaticClick.Add([this](engine::UISoundType) { ++clickCount; });
  }

  // A stand-in main menu (the menu is built elsewhere).
  void AddMenu() {
    // Call it before anything leads to the main screen.
    screens->screensTemplates.push_back(
        {GUIScreenType::Main, engine::MakeTemplate("Main", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
         })});
  }

  // The default step is 0.02 s, so 50 frames make one second; the waits in the tests are counted
  // that way.
  void Frames(int n, float dt = 1.0f / 50) { engine.StepFrames(n, dt); }

  // Where the GUI camera draws the item.
  engine::Vector2 DrawnAt(const engine::vorlUIItem* item) const {
    EXPECT_NE(item, nullptr);
    // A function that returns a value can't use ASSERT, so a null item records a failure and
    // yields a default point.
    if (!item) return {};
    EXPECT_TRUE(item->gameObject()->activeInHierarchy()) << item->gameObject()->name() << " does not show";
    return testing_support::DrawnAt(*gui.camera, *item);
  }
  // The one item of the list that shows in this orientation.
  engine::Vector2 DrawnAt(const std::vector<engine::Ref<engine::vorlUIItem>>& items) const {
    return testing_support::DrawnAtShown(*gui.camera, items);
  }

  // The helper steps frames itself through the callback, so a press also moves game time on.
  void Press(engine::Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); });
  }
  // The argument's type picks the DrawnAt overload: a raw item pointer or a list of references. A
  // single reference is therefore passed with get().
  template <class Item>
  void Click(const Item& item) {
    Press(DrawnAt(item));
  }
  // Down and up each get a frame of their own, so calls in a row count as separate presses and the
  // key ends released.
  void BackKey() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(1);
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  GUIPopupManager* popups = nullptr;
  ProposalManager* offers = nullptr;
  engine::Subscription clicks;
  int clickCount = 0;
};
