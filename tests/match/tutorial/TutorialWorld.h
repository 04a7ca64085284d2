// The versus-computer match of the match tests with the tutorial manager made from the game's
// template on a fresh profile, and the HUD's overlay made on its first request (or none, for the
// tests of the rules alone).
#pragma once

#include "../MatchWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialManager.h"

namespace tutorial_test {

class TutorialWorld : public match_test::MatchWorld {
 protected:
  void SetUp() override {
    MatchWorld::SetUp();
    tutorials = MakeManager();
    ASSERT_NE(tutorials, nullptr);
  }

  TutorialManager* MakeManager() {
    engine::GameObject* go = engine::Instantiate(engine::Templates::Find("TutorialManager"));
    auto* manager = go ? go->GetComponent<TutorialManager>() : nullptr;
    if (!manager) return nullptr;
    // The HUD's overlay, made when first asked for; none while withOverlay is off.
    hud->tutorialTemplate = engine::Templates::Find("Tutorial");
    manager->tutorialSource = [this]() -> Tutorial* {
      if (!withOverlay) return nullptr;
      engine::GameObject* overlay = hud->Tutorial();
      return overlay ? overlay->GetComponent<Tutorial>() : nullptr;
    };
    return manager;
  }

  Tutorial* Overlay() {
    engine::GameObject* overlay = hud->Tutorial();
    return overlay ? overlay->GetComponent<Tutorial>() : nullptr;
  }

  TutorialManager* tutorials = nullptr;
  bool withOverlay = true;
};

}  // namespace tutorial_test
