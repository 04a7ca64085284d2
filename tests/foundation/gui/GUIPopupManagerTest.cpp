/*
 * Takes a popup manager through queueing, refusing, forcing, overlaying and clearing, and checks
 * which popup is active, how many wait and how many copies remain alive. The fixture registers
 * templates for three popup types and records each activation the manager announces. Tests make
 * requests directly and then run the engine for a while, because tweens and the removal of popups
 * need frames to finish. A run of 0.5 s outlasts the 0.3 s tween, while 0.1 s is used where a
 * popup goes at once.
 */
#include "foundation/gui/GUIPopupManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIInputGate.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

using gui_test::kFrame;

// A popup whose show and hide take 0.3 s.
engine::TemplateRef PopupTemplate(PopupType type) {
  // The type is captured by value because the builder runs later, when the manager makes a copy,
  // and by then this function's parameter is gone.
  return engine::MakeTemplate("Popup" + ToString(type), [type](GameObject& go) {
    auto* popup = go.AddComponent<GUIPopup>();
    popup->typePopup = type;
    gui_test::AddFactorTween(go, *popup, 0.3f);
  });
}

// Owns the manager under test and the record of activations. PopupType::Ammo is deliberately given
// no template, which a test below relies on.
class GUIPopupManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto* go = GameObject::Create("GUIPopupManager");
    manager = go->AddComponent<GUIPopupManager>();
    for (PopupType type : {PopupType::Rate, PopupType::NoInternet, PopupType::Timer})
      manager->popupsTemplates.push_back({type, PopupTemplate(type)});
    activated_ =
        manager->OnPopupActivated.Add([this](GUIPopup* p) { activations.push_back(p->TypePopup()); });
  }
  void Run(float seconds) { gui_test::RunFor(engine, seconds); }
  // Counts queued popups as well as the active one, so a copy that was refused or hidden but not
  // destroyed shows up as an extra.
  size_t PopupsUnderManager() const { return manager->GetComponentsInChildren<GUIPopup>(true).size(); }

  GUIPopupManager* manager = nullptr;
  std::vector<PopupType> activations;
  // Declared after activations and so destroyed before it, which means the callback can't outlive
  // the vector it writes to.
  engine::Subscription activated_;
};

TEST_F(GUIPopupManagerTest, QueuedPopupFollowsWhenTheActiveOneHides) {
  GUIPopup* rate = manager->ShowPopup(PopupType::Rate);
  GUIPopup* timer = manager->ShowPopup(PopupType::Timer);
  ASSERT_NE(rate, nullptr);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(manager->ActivePopup(), rate);
  EXPECT_EQ(manager->QueueCount(), 1u);
  EXPECT_EQ(activations, std::vector<PopupType>{PopupType::Rate});
  int hides = 0;
  // The event also fires for an ordinary hide: no popup is overlaid in this test, and one call is
  // still expected.
  auto token = GUIPopupManager::OnOverlayedPopupHide.Add([&] { ++hides; });
  Run(0.5f);
  // Passing false keeps the queue, so the timer popup can take over.
  manager->HideActivePopup(false);
  Run(0.5f);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(manager->ActivePopup(), timer);
  EXPECT_EQ(manager->QueueCount(), 0u);
  EXPECT_EQ(activations, (std::vector<PopupType>{PopupType::Rate, PopupType::Timer}));
  EXPECT_EQ(PopupsUnderManager(), 1u) << "the hidden popup is destroyed";
  EXPECT_TRUE(engine::vorlUIManager::Instance()->InputEnabled());
}

TEST_F(GUIPopupManagerTest, RefusedRequestReturnsNothingAndLeavesNoCopy) {
  manager->ShowPopup(PopupType::Rate);
  manager->ShowPopup(PopupType::Timer);
  // Each refusal has its own cause, and none may disturb the popup already active or the one
  // waiting.
  EXPECT_EQ(manager->ShowPopup(PopupType::Rate), nullptr) << "already active";
  EXPECT_EQ(manager->ShowPopup(PopupType::Timer), nullptr) << "already queued";
  EXPECT_EQ(manager->ShowPopup(PopupType::Ammo), nullptr) << "no template";
  Run(0.1f);
  EXPECT_EQ(PopupsUnderManager(), 2u);
  EXPECT_EQ(manager->QueueCount(), 1u);
}

TEST_F(GUIPopupManagerTest, ForcedOverlayReturnsTheOverlaidPopupWithItsSound) {
  GUIPopup* rate = manager->ShowPopup(PopupType::Rate);
  manager->ShowPopup(PopupType::Timer);
  Run(0.5f);
  // Forcing with overlay is allowed for a type that is already active, which a plain request would
  // be refused. The first popup is set aside, not destroyed.
  GUIPopup* overlay = manager->ShowPopup(PopupType::Rate, true, nullptr, true);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(manager->ActivePopup(), overlay);
  EXPECT_EQ(manager->OverlaidPopup(), rate);
  Run(0.5f);
  overlay->Hide();
  Run(0.5f);
  EXPECT_EQ(manager->ActivePopup(), rate) << "the queue waits for the overlaid popup";
  EXPECT_EQ(manager->QueueCount(), 1u);
  // Three entries: the first show, the overlay, and the overlaid popup becoming active again. The
  // waiting timer popup is not among them.
  EXPECT_EQ(activations, (std::vector<PopupType>{PopupType::Rate, PopupType::Rate, PopupType::Rate}));
}

TEST_F(GUIPopupManagerTest, OverlaidPopupSwitchedOffMeanwhileIsDestroyed) {
  GUIPopup* rate = manager->ShowPopup(PopupType::Rate);
  GUIPopup* overlay = manager->ShowPopup(PopupType::NoInternet, true, nullptr, true);
  // A popup switched off while it lies under the overlay can't be brought back, so the manager
  // must drop it when the overlay goes.
  rate->gameObject()->SetActive(false);
  overlay->HideImmediately();
  Run(0.1f);
  EXPECT_EQ(manager->ActivePopup(), nullptr);
  EXPECT_EQ(PopupsUnderManager(), 0u);
}

TEST_F(GUIPopupManagerTest, ForcedWithoutOverlayReplacesAndDestroysTheActivePopup) {
  manager->ShowPopup(PopupType::Rate);
  GUIPopup* forced = manager->ShowPopup(PopupType::NoInternet, true);
  EXPECT_EQ(manager->ActivePopup(), forced);
  EXPECT_EQ(manager->OverlaidPopup(), nullptr);
  EXPECT_TRUE(engine::vorlUIManager::Instance()->InputEnabled()) << "the immediate hide gave input back";
  Run(0.1f);
  EXPECT_EQ(PopupsUnderManager(), 1u);
}

TEST_F(GUIPopupManagerTest, ClearingDropsTheQueueAndHidesAtOnce) {
  manager->ShowPopup(PopupType::Rate);
  manager->ShowPopup(PopupType::Timer);
  manager->ShowPopup(PopupType::NoInternet);
  // No frame has run since the requests, so clearing has to cope with a popup whose show has
  // barely begun.
  manager->ClearAll();
  Run(0.1f);
  EXPECT_EQ(manager->ActivePopup(), nullptr);
  EXPECT_EQ(manager->QueueCount(), 0u);
  EXPECT_EQ(PopupsUnderManager(), 0u);
  // Holds are counted, so one left behind by the cut-short show would keep input off.
  EXPECT_EQ(GUIInputGate::InputHolds(), 0);
}

TEST_F(GUIPopupManagerTest, HideWithClearedQueueLeavesNothingToFollow) {
  manager->ShowPopup(PopupType::Rate);
  manager->ShowPopup(PopupType::Timer);
  manager->HidePopup(PopupType::Timer, true);  // not the active one: nothing happens
  EXPECT_EQ(manager->QueueCount(), 1u);
  manager->HidePopup(PopupType::Rate, true);
  Run(0.5f);
  EXPECT_EQ(manager->ActivePopup(), nullptr);
  EXPECT_EQ(PopupsUnderManager(), 0u);
}

}  // namespace
