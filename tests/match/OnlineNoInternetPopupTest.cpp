// The popup that tells the player their own connection is lost: built from its template, it reads
// as such and closes where its button is drawn, and its hide is what ends the online match.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "foundation/render/vorlTextMesh.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

// Builds a small GUI world in which the popup can be shown, drawn and tapped without the rest of
// the game.
class NoInternetPopupTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::InputSystem>(false);
    engine::Screen::SetSize(1280, 720);
    // The title check below compares with English text, so set-up stops here if the keys cannot be
    // loaded.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    gui = GUIRoot::Build();
    GameObject* popupsObject = GameObject::Create("GUIPopupManager", gui.root->transform());
    // The object stays inactive until the manager has its template, so activation finds the list
    // already filled.
    popupsObject->SetActive(false);
    popups = popupsObject->AddComponent<GUIPopupManager>();
    popups->popupsTemplates.push_back({PopupType::NoInternet, engine::Templates::Find("NoInternetPopup")});
    popupsObject->SetActive(true);
  }
  // Each step is 1/50 s, so 30 frames are 0.6 s.
  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  GUIPopupManager* popups = nullptr;
};

TEST_F(NoInternetPopupTest, ShowsTheLostConnectionAndClosesWhereItsButtonIsDrawn) {
  ASSERT_NE(engine::Templates::Find("NoInternetPopup"), nullptr);
  GUIPopup* popup = popups->ShowPopup(PopupType::NoInternet, true);
  ASSERT_NE(popup, nullptr);
  // Captured by reference in the handler, so it must outlive the subscription declared after it.
  int hides = 0;
  const engine::Subscription hidden = popup->OnPopupHide.Add([&](GUIPopup*) { ++hides; });
  Frames(30);
  ASSERT_EQ(popups->ActivePopup(), popup);
  bool titled = false;
  // Searches every text under the popup, so the test doesn't depend on which child holds the
  // title.
  for (const vorlTextMesh* text : popup->gameObject()->GetComponentsInChildren<vorlTextMesh>())
    titled = titled || LocalisationManager::LocalizedStringOrSource(text->text()) == "NO CONNECTION";
  EXPECT_TRUE(titled);
  const engine::vorlUIItem* button = popup->closeButton.get();
  ASSERT_NE(button, nullptr);
  // The tap point is projected from the button's world position through the GUI camera, so it
  // follows the layout instead of a fixed pixel.
  const engine::Vector3 p = gui.camera->WorldToScreenPoint(button->transform()->position());
  engine::Input::InjectTouchDown(1, {p.x, p.y});
  // A frame between down and up lets the input system see the press before the release.
  Frames(1);
  engine::Input::InjectTouchUp(1, {p.x, p.y});
  // Gives the popup 0.8 s to finish closing before the manager is asked for its active popup.
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  // Exactly one: a repeated hide would count 2 and fail as surely as a missing one.
  EXPECT_EQ(hides, 1) << "the online match ends on this hide";
}

}  // namespace
