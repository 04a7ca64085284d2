// The main menu in a scene as the game builds it: the profile's pieces, the GUI root with its
// camera, the screen and popup managers (the menu from its template, stand-ins for the screens it
// leads to), the offers, tutorials and tournament managers and the match's spawner with the
// roster. Buttons are pressed and the carousel dragged where the GUI camera draws them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/core/Scheduler.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GiftManager.h"
#include "offers/ProposalManager.h"
#include "profile/ProfileFixture.h"
#include "profile/ShopScrollView.h"
#include "screens/MenuScreen.h"
#include "support/DrawnPress.h"
#include "templates/GameTemplates.h"

class MenuTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1104, 736);
    engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>();
    orientation = engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    tutorials = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    levels = engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
    spawner = levels->GetObjectsSpawner();
    spawner->charactersTemplates.clear();
    for (const std::string& name : CharacterTemplateNames())
      if (engine::TemplateRef t = engine::Templates::Find(name)) spawner->charactersTemplates.push_back(t);
    gui = GUIRoot::Build();
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    popups =
        engine::GameObject::Create("GUIPopupManager", gui.root->transform())->AddComponent<GUIPopupManager>();
    screens->screensTemplates.push_back({GUIScreenType::Main, engine::Templates::Find("MainScreen")});
    for (GUIScreenType type : {GUIScreenType::Settings, GUIScreenType::Achievements, GUIScreenType::Game})
      AddStandIn(type);
  }

  void AddStandIn(GUIScreenType type) {
    screens->screensTemplates.push_back(
        {type, engine::MakeTemplate("StandIn" + ToString(type), [type](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = type;
         })});
  }

  MenuScreen* Open() {
    screens->ShowScreen(GUIScreenType::Main);
    Frames(40);
    menu = screens->ScreenAs<MenuScreen>(GUIScreenType::Main);
    return menu;
  }

  void Frames(int n) { engine.StepFrames(n, 0.02f); }
  void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }

  // Where the GUI camera draws the one item of the list that shows now.
  engine::Vector2 DrawnAt(const MenuScreen::ItemList& items) const {
    for (const auto& item : items) {
      if (!item || !item->gameObject()->activeInHierarchy()) continue;
      return DrawnAt(item->transform());
    }
    ADD_FAILURE() << "no item of the list shows";
    return {};
  }
  engine::Vector2 DrawnAt(const engine::Transform* t) const { return testing_support::DrawnAt(*gui.camera, *t); }

  void Press(engine::Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); });
  }
  void Press(const MenuScreen::ItemList& items) { Press(DrawnAt(items)); }
  // Waits out the phase fade.
  void PressAndSettle(const MenuScreen::ItemList& items) {
    Press(items);
    Seconds(0.6f);
  }

  // A finger drag across the screen in `steps` moves, then let go.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
    engine::Input::InjectMouseButton(0, true, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      engine::Input::InjectMouseMove(from + (to - from) * k);
      Frames(1);
    }
    engine::Input::InjectMouseButton(0, false, to);
    Frames(1);
  }

  // The carousel that shows in this orientation.
  ShopScrollView* Carousel() const {
    for (const auto& view : menu->scrollViews)
      if (view && view->gameObject()->activeInHierarchy()) return view.get();
    return nullptr;
  }

  // Played matches, losses and matches against a person, as the counters store them.
  void Played(int matches, int losses, int vsHuman, int wins) {
    // The matches last: each counter's change checks the unlocks.
    stats->set_LosesCount(losses);
    stats->set_MatchesCountVSHuman(vsHuman);
    stats->set_WinsCount(wins);
    stats->set_MathesCount(matches);
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  GUIOrientationManger* orientation = nullptr;
  ProposalManager* proposals = nullptr;
  TutorialManager* tutorials = nullptr;
  TournamentManager* tournament = nullptr;
  LevelsManager* levels = nullptr;
  ObjectsSpawner* spawner = nullptr;
  GUIPopupManager* popups = nullptr;
  MenuScreen* menu = nullptr;
};
