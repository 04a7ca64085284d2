// The HUD built from its template over a small duel: its health bars follow the fighters, its turn
// banner greets each turn, and the finish-him banner shows with its text and sounds.
#include <gtest/gtest.h>

#include <ios>
#include <memory>
#include <string>
#include <string_view>

#include "combat/FighterWorld.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlFontData.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/LevelsManager.h"
#include "screens/GameScreen.h"

namespace {

using fighter_test::FighterWorld;

// Puts the real HUD in place of the one the fighter fixture made, then plays hits and turn changes
// into it and steps time to watch it react.
class HudDuelTest : public FighterWorld {
 protected:
  void SetUp() override {
    FighterWorld::SetUp();
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1104, 736);
    // The old HUD is destroyed at once, so there is never a moment with two. The inherited pointer
    // is then set to the new one, which the helpers below read.
    engine::Object::DestroyImmediate(hud->gameObject());
    const engine::TemplateRef tmpl = engine::Templates::Find("GameScreen");
    ASSERT_TRUE(tmpl);
    hud = engine::Instantiate(tmpl)->GetComponent<GameScreen>();
    ASSERT_NE(hud, nullptr);
    engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>()->currentLevel = level;
    game->set_CurrentGameType(GameType::VSComputer);
    // Shown without waiting for an opening animation; the two steps after it let the parts run
    // their first updates.
    hud->ShowImmediately();
    Steps(2);
  }

  // Gives an empty string when nothing plays on track 0, so a comparison fails cleanly instead of
  // reading a null entry.
  std::string BannerAnimation() const {
    auto entry = hud->turnsAnimation->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // How far above its place the ribbon hangs: 0 in view, far up when away.
  float BannerLift() const {
    // The label marks the ribbon's place and the ribbon itself moves, so the difference of their
    // heights needs no fixed screen position.
    return hud->turnsLabel->transform()->position().y - hud->turnsAnimation->transform()->position().y;
  }

  LocalisationManager localisation;
};

TEST_F(HudDuelTest, EveryHealthBarOfAFighterFollowsItsHealth) {
  ASSERT_EQ(hud->firstPlayerHealthBars.size(), 2u);  // one per orientation layout
  ASSERT_EQ(hud->secondPlayerHealthBars.size(), 2u);
  const float initial = second->InitialHealth();
  second->ApplyDamage(Hit("body", initial / 4));
  // Read back from the fighter rather than taken as 0.75, since a hit on the body need not cost
  // exactly the damage given. The two assertions keep the value clear of both ends, where a bar
  // that ignored the hit could pass.
  const float expected = second->Health() / initial;
  ASSERT_GT(expected, 0.1f);
  ASSERT_LT(expected, 0.95f);
  Steps(3);
  // Three steps after the hit the bar must still be above its target; by 1.5 s later it must have
  // arrived.
  EXPECT_GT(hud->secondPlayerHealthBars[0]->ActualFill(), expected + 0.01f) << "the bar drains, not jumps";
  StepSeconds(1.5f);
  for (const auto& bar : hud->secondPlayerHealthBars) EXPECT_NEAR(bar->ActualFill(), expected, 1e-4f);
  for (const auto& bar : hud->firstPlayerHealthBars) EXPECT_FLOAT_EQ(bar->ActualFill(), 1);

  second->ApplyDamage(Hit("head", initial * 3));  // far below zero: the bars stop empty
  StepSeconds(2);
  for (const auto& bar : hud->secondPlayerHealthBars) EXPECT_FLOAT_EQ(bar->ActualFill(), 0);
}

TEST_F(HudDuelTest, TheTurnBannerGreetsEachTurnAndLeavesAfterItsTime) {
  EXPECT_GT(BannerLift(), 500) << "it starts away";
  // The event is raised by hand, so the banner is tested apart from the level's own turn logic.
  Level::OnPlayerChanged.Invoke(2);
  EXPECT_EQ(hud->TurnText(), "Player 2 turn");
  EXPECT_EQ(hud->turnsLabel->text(), "Player 2 turn");
  EXPECT_EQ(BannerAnimation(), GameScreen::kTurnAppear);
  // "appear" lasts 0.35 s and ends with "Appear_End"; the banner stays 1.1 s more.
  StepSeconds(1.2f);
  EXPECT_NEAR(BannerLift(), 0, 1);
  // Now 1.5 s have passed, just beyond 0.35 + 1.1 = 1.45 s, so the ribbon is on its way out. At
  // 1.2 s it was still in place.
  StepSeconds(0.3f);
  EXPECT_EQ(BannerAnimation(), GameScreen::kTurnDisappear);
  StepSeconds(0.5f);
  EXPECT_GT(BannerLift(), 500);

  Level::OnPlayerChanged.Invoke(1);
  EXPECT_EQ(hud->TurnText(), "Player 1 turn");
}

TEST_F(HudDuelTest, ATurnChangeWithAFighterAtZeroHealthLeavesTheBannerAlone) {
  // A normal turn comes first, so that its text is there to be kept, and 2.5 s is long enough for
  // its banner to leave.
  Level::OnPlayerChanged.Invoke(1);
  StepSeconds(2.5f);
  ASSERT_GT(BannerLift(), 500);
  second->ApplyDamage(Hit("head", second->InitialHealth() * 2));
  Level::OnPlayerChanged.Invoke(2);
  // The old text shows that the second event was ignored, not just that the ribbon stayed away.
  EXPECT_EQ(hud->TurnText(), "Player 1 turn");
  StepSeconds(0.5f);
  EXPECT_GT(BannerLift(), 500);
}

// Each table's banner texts exist and every one of their characters is drawn by the banner's font.
TEST_F(HudDuelTest, TheFinishHimBannerTextsOfEveryTableAreInItsFont) {
  const std::shared_ptr<engine::vorlFontData> font = vorlTextMesh::GameFont();
  ASSERT_TRUE(font);
  for (const char* file : {"en.csv", "ru.csv"}) {
    LocalisationManager table;  // the fixture's table stays the live one
    ASSERT_TRUE(table.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / file).string()));
    for (std::string_view key : {GameScreen::kFinishHimText, GameScreen::kFinishHerText}) {
      const auto it = table.AllTexts().find(std::string(key));
      ASSERT_NE(it, table.AllTexts().end()) << file << " " << key;
      EXPECT_FALSE(it->second.empty()) << file << " " << key;
      // Decoded to whole characters first: Cyrillic letters take two bytes in UTF-8, and single
      // bytes would look up the wrong glyphs.
      for (const char32_t c : engine::vorlDecodeUtf8(it->second))
        EXPECT_TRUE(font->GetChar(static_cast<int>(c)))
            << file << " " << key << " U+" << std::hex << static_cast<int>(c);
    }
  }
}

TEST_F(HudDuelTest, OnlineTurnsShowTheNicknamesOrGodAndDevil) {
  game->set_CurrentGameType(GameType::Multiplayer);
  struct Case {
    std::string left, right;
    int player;
    const char* shown;
  };
  // Each side falls back on its own: with "Ann" on the left and nobody on the right, player 2 is
  // still DEVIL.
  for (const Case& c : {Case{"", "", 1, "GOD"}, Case{"", "", 2, "DEVIL"}, Case{"Ann", "", 1, "Ann"},
                        Case{"Ann", "Bob", 2, "Bob"}, Case{"Ann", "", 2, "DEVIL"}}) {
    // Set before the turn is announced, because the banner's text is made when the event arrives.
    hud->SetMultiplayerNicknames(c.left, c.right);
    Level::OnPlayerChanged.Invoke(c.player);
    EXPECT_EQ(hud->TurnText(), c.shown) << c.left << "/" << c.right << " player " << c.player;
  }
}

TEST_F(HudDuelTest, TheFinishHimBannerShowsItsTextAndSoundsThenGoes) {
  GUIControl* banner = hud->finishHimControl.get();
  ASSERT_FALSE(banner->gameObject()->activeSelf());
  // The banner is triggered through the fighter and not by calling the HUD, so the link between
  // the two is tested as well.
  second->set_IsFinishHim(true);  // the second fighter speaks with a woman's voice
  EXPECT_TRUE(banner->gameObject()->activeSelf());
  EXPECT_EQ(hud->finish->text(), "FINISH HER!") << "the English table's text";
  EXPECT_EQ(hud->finishHimAnimation->skeletonDataAsset(), hud->finishHimAnimationWoman);
  EXPECT_EQ(hud->finishHimAnimation->AnimationName(), GameScreen::ANIMATION_FINISH_HIM);
  EXPECT_TRUE(hud->finish->font()) << "the banner's font is loaded when it has none";
  // One step passes before the sounds are counted. The voice line must be the woman's alone, next
  // to the shared appearing sound.
  Steps(1);
  EXPECT_EQ(Playing("finish_her"), 1);
  EXPECT_EQ(Playing("finish_him_appear"), 1);
  EXPECT_EQ(Playing("finish_him"), 0);

  // A second banner for the same voice keeps the skeleton as it is.
  const int generation = hud->finishHimAnimation->generation();
  hud->ShowFinishHim(false);
  EXPECT_EQ(hud->finishHimAnimation->generation(), generation);
  hud->ShowFinishHim(true);
  EXPECT_EQ(hud->finish->text(), "FINISH HIM!");
  EXPECT_EQ(hud->finishHimAnimation->skeletonDataAsset(), hud->finishHimAnimationMan);
  EXPECT_NE(hud->finishHimAnimation->generation(), generation);

  // Waits out the banner's own show time, plus 1.5 s for it to hide and be switched off.
  StepSeconds(hud->finishHimShowTime + 1.5f);
  EXPECT_FALSE(banner->gameObject()->activeSelf()) << "put away once hidden";
}

}  // namespace
