// The online match's HUD pieces: the turn timer, the name plates and the emote dock drawn
// offscreen over a desert duel in both orientations (PNGs for a person to look at, into
// $THROWDOWN_SNAPSHOT_DIR or the working directory), and the dock used through taps at the places
// its buttons are drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScriptedPeer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIRoot.h"
#include "match/GameManager.h"
#include "match/online/Emojis.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/MultiplayerNames.h"
#include "match/online/TurnTimer.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using online_test::K;
using online_test::ScriptedPeer;

// The manager with both sides' settings, reached as an invited player reaches them (no network
// needed): the invitation, the pick, the opponent's identifier.
MultiplayerManager* ManagerWithOpponent(ScriptedPeer& peer) {
  // The steps follow the order of a real invitation, because each one needs the state left by the
  // one before: the callback arrives with the accepted invitation, and the opponent's identifier
  // can only decide the roles after the pick.
  auto* manager = GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
  manager->SeedRandom(11);
  // The list has to hold every code a test sends as the opponent's. A code outside it is stored as
  // "XX", and the flag check for "DE" in the snapshot test would then fail.
  manager->knownCountryCodes = {"BY", "DE", "FR"};
  std::function<void()> pick;
  // The lambda writes to pick by reference. Since pick is declared first, it outlives the
  // subscription that refers to it.
  engine::Subscription invited =
      MultiplayerManager::OnInvitationReceived.Add([&](std::function<void()> f) { pick = f; });
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  // The character has to be set before pick() runs, because the identifier sent on the pick
  // carries this ID to the opponent.
  manager->SetLocalPlayerSettings("com.test.local");
  // Calling an empty std::function throws, so the check turns a missing invitation into later
  // failed expectations instead of an exception here.
  if (pick) pick();
  peer.role = ScriptedPeer::Role::GameIsMain;
  // The higher number becomes the main player. With 0 from the peer, any draw above 0 makes the
  // game main, which agrees with the role given to the peer just before.
  peer.SendIdentifier(0.0f, "com.test.peer", "DE", "Wolfgang");
  peer.Deliver();
  return manager;
}

// The name ends up both in the PNG's file name and in the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct Orientation {
  const char* name;
  int width, height;
};
const Orientation kOrientations[] = {{"landscape", 1104, 736}, {"portrait", 736, 1308}};

class OnlineHudSnapshot : public testing_support::WorldTest, public testing::WithParamInterface<Orientation> {
 protected:
  void SetUp() override {
    const Orientation& o = GetParam();
    view = testing_support::MakePixelView(engine, o.width, o.height);
    ASSERT_TRUE(view.render->backend().ok());
    // The scenery is laid out from 0 to the width and height, so the camera looks at half of each:
    // (552, 368) for the landscape size. At z -400 it stands in front of everything placed below.
    view.camera->transform()->set_position({o.width / 2.0f, o.height / 2.0f, -400});
    engine::Screen::SetSize(o.width, o.height);
    // A fatal assertion here ends SetUp, and the test framework then skips the test body, so the
    // body can rely on the texts being loaded.
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    GameObject* managerObject = GameObject::Create("GameManager");
    game = managerObject->AddComponent<GameManager>();
    GameObject::Create("Statistics", managerObject->transform())->AddComponent<StatisticsManager>();
    GameObject::Create("Microachievements", managerObject->transform())
        ->AddComponent<MicroachievementsManager>();
  }

  // A larger z lies farther from the camera. Desert uses this to stack its layers: sky 900, sun
  // 880, mesas 860, dunes 850, filler 845 and the ground's top 840, all behind the screen at 100.
  void Picture(const char* name, float x, float y, float z, float sx = 1, float sy = 1) {
    auto texture = engine::Texture::LoadResource(std::string("match/desert/") + name);
    // A fatal assertion in a helper returns from the helper only. A missing picture therefore
    // fails the test, but the rest of the scene is still drawn and saved.
    ASSERT_TRUE(texture) << name;
    auto* sprite = GameObject::Create(name)->AddComponent<engine::vorlSprite>();
    sprite->SetSprite(engine::vorlSpriteCollectionData::CreateFromTexture(texture, 1, {0, 0}), 0);
    sprite->set_scale({sx, sy, 1});
    sprite->transform()->set_position({x, y, z});
  }
  void Desert(float ground) {
    const auto w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    Picture("sky.png", 0, 0, 900, w / 64 + 1, h / 64 + 1);
    Picture("sun.png", w * 0.68f, h * 0.62f, 880);
    // The rows start left of 0 and go on until x reaches the width. For 1104 the mesas stand at
    // -100 and 540, and the dunes at -60, 500 and 1060.
    for (float x = -100; x < w; x += 640) Picture("mesas.png", x, ground + 30, 860);
    for (float x = -60; x < w; x += 560) Picture("dunes.png", x, ground + 20, 850);
    for (float x = 0; x < w; x += 62) {
      Picture("straight_0.png", x, ground - 30, 840);
      // The filler runs down past the lower edge, so no gap shows under the ground. With ground
      // 170 it is placed at y 20 and -100; with ground 320 at 170, 50 and -70.
      for (float y = ground - 150; y > -120; y -= 120) Picture("filler.png", x, y, 845);
    }
  }
  void Save(const std::string& name) {
    const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
    // An unset variable gives a null pointer, which is replaced by the working directory. The path
    // is made absolute so that the printed line is enough to find the picture.
    const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / name;
    EXPECT_TRUE(view.render->SaveFramePNG(file));
    std::printf("Snapshot: %s\n", file.string().c_str());
  }

  testing_support::PixelView view;
  LocalisationManager localisation;
  GameManager* game = nullptr;
  ScriptedPeer peer;
};

TEST_P(OnlineHudSnapshot, TheTurnTimerNamePlatesAndEmoteDockOverADuel) {
  const Orientation& o = GetParam();
  const bool landscape = o.width > o.height;
  Desert(landscape ? 170 : 320);
  ManagerWithOpponent(peer);
  // The opponent and the game type are in place before the screen is created, so the HUD is an
  // online one from its first frame.
  game->set_CurrentGameType(GameType::Multiplayer);
  GameObject* go = engine::Instantiate(engine::Templates::Find("GameScreen"));
  // The screen is centred, which is why the pixel checks further down are written as offsets from
  // half the width and half the height.
  go->transform()->set_position({o.width / 2.0f, o.height / 2.0f, 100});
  auto* hud = go->GetComponent<GameScreen>();
  hud->ShowImmediately();
  engine.StepFrames(2, 0.02f);
  GameObject* dockObject = hud->Emojis();
  ASSERT_NE(dockObject, nullptr);
  auto* dock = dockObject->GetComponent<Emojis>();
  ASSERT_NE(hud->TurnTimer(), nullptr);
  ASSERT_NE(hud->PlayerNamesForMultiplayer(), nullptr);
  // The dock is opened by a direct call, because this fixture adds no input system. Opening it by
  // touch is covered by the EmoteDock tests.
  dock->DockButton_OnClick();
  dock->ShowBubblesWithEmojiOfType(EmojiType::Scared, false);  // the opponent's, on the right
  // 30 frames of 0.02 s make 0.6 s. The dock needs less than 0.5 s to go from "show" to "shown",
  // so the picture is not taken halfway through its opening.
  engine.StepFrames(30, 0.02f);
  Save(std::string("online_hud_") + o.name + ".png");

  // The name plates: the local player ("Player", BY) left, the opponent right.
  std::vector<std::string> names;
  std::vector<int> flags;
  // The false argument leaves inactive objects out. Only the plate of the current orientation is
  // collected, and the count below depends on that.
  for (MultiplayerNames* plate :
       hud->PlayerNamesForMultiplayer()->GetComponentsInChildren<MultiplayerNames>(false)) {
    names.push_back(plate->firstPlayerName->text() + "|" + plate->secondPlayerName->text());
    flags.push_back(plate->secondPlayerFlagSprite->spriteId());
  }
  // This has to be a fatal check, since the lines after it index element 0 of both lists.
  ASSERT_EQ(names.size(), 1u) << "one plate per orientation shows";
  EXPECT_EQ(names[0], ZuMultiplayerManager::LocalPlayerNickname() + "|Wolfgang");
  const auto& atlas = hud->PlayerNamesForMultiplayer()
                          ->GetComponentsInChildren<MultiplayerNames>(false)[0]
                          ->secondPlayerFlagSprite->Collection();
  // The expected sprite is looked up by name in the plate's own collection, so a reordered atlas
  // does not break the test.
  EXPECT_EQ(flags[0], atlas->GetSpriteIdByName("DE"));
  // The timer's bar is full and gold on the main player's first turn.
  const engine::Color32 bar = view.Pixel(o.width / 2 + 20, o.height / 2 + 165);
  // Gold means strong red and green with little blue. Limits are used instead of exact values, so
  // small changes in shading or blending do not matter.
  EXPECT_GT(bar.r, 200);
  EXPECT_GT(bar.g, 150);
  EXPECT_LT(bar.b, 100);
  // The right bubble shows (white beside its face); the left stays away.
  EXPECT_GT(view.Pixel(o.width / 2 + 260 + 66, o.height / 2 + 40).b, 220);
  // Both probes sit 66 to the right of a point 260 from the centre. In landscape that is x 878 on
  // the right and x 358 on the left, both at y 408. Blue tells white from the scenery, which has
  // less of it.
  EXPECT_LT(view.Pixel(o.width / 2 - 260 + 66, o.height / 2 + 40).b, 220);
  // An opponent's emote leaves the dock open, whereas choosing an own one closes it, as the tap
  // tests show.
  EXPECT_TRUE(dock->IsDockShown());
}

INSTANTIATE_TEST_SUITE_P(Orientations, OnlineHudSnapshot, testing::ValuesIn(kOrientations),
                         [](const testing::TestParamInfo<Orientation>& info) {
                           return std::string(info.param.name);
                         });

// --- the dock through taps ---

class EmoteDock : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // Injected touches are handled while frames are stepped, so the input system has to be there
    // before the first Tap.
    engine.AddSystem<engine::InputSystem>(false);
    engine::Screen::SetSize(1280, 720);
    orientation = GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    gui = GUIRoot::Build();
    manager = ManagerWithOpponent(peer);
    GameObject* go = engine::Instantiate(engine::Templates::Find("Emojis"), gui.root->transform());
    ASSERT_NE(go, nullptr);
    dock = go->GetComponent<Emojis>();
    ASSERT_NE(dock, nullptr);
    Frames(2);
  }
  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }
  // Adding 0.5 before the cast rounds to the nearest frame. The cast alone would cut a product
  // such as 54.99999 down to 54; with the rounding 1.1 s gives 55 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f)); }
  // The button's world position is projected through the GUI camera, so a tap lands where the
  // button is at that moment and misses if it has moved away. Down and up need the same finger
  // number, with a frame after each. One tap therefore takes 2 frames, or 0.04 s.
  void Tap(const engine::vorlUIItem* button) {
    const engine::Vector3 p = gui.camera->WorldToScreenPoint(button->transform()->position());
    engine::Input::InjectTouchDown(3, {p.x, p.y});
    Frames(1);
    engine::Input::InjectTouchUp(3, {p.x, p.y});
    Frames(1);
  }
  // An animation with nothing on track 0 yields an empty string, so a comparison fails with a
  // readable message instead of dereferencing null.
  std::string Current(const engine::SkeletonAnimation* animation) const {
    const auto track = animation->state()->GetCurrent(0);
    return track ? track->animationName() : "";
  }
  int Emotes() const { return peer.Count(K::Emoji); }

  ScriptedPeer peer;
  GUIOrientationManger* orientation = nullptr;
  GUIRoot::Parts gui;
  MultiplayerManager* manager = nullptr;
  Emojis* dock = nullptr;
};

TEST_F(EmoteDock, ATapOnAnEmoteSendsItShowsItInTheOwnBubbleAndRestsTheDock) {
  EXPECT_EQ(Current(dock->emojiDockAnimation.get()), "hidden");
  Tap(dock->emojiButtonHello.get());
  EXPECT_EQ(Emotes(), 0) << "the closed dock's buttons are out of reach";
  Tap(dock->dockButton.get());
  EXPECT_TRUE(dock->IsDockShown());
  EXPECT_EQ(Current(dock->emojiDockAnimation.get()), "show");
  Seconds(0.5f);
  EXPECT_EQ(Current(dock->emojiDockAnimation.get()), "shown");

  Tap(dock->emojiButtonHello.get());
  // The count is fatal because the next line dereferences the last emote message.
  ASSERT_EQ(Emotes(), 1);
  EXPECT_EQ(peer.Last<MultiplayerMessageEmoji>(K::Emoji)->emojiType, EmojiType::Hello);
  EXPECT_EQ(Current(dock->leftEmojiBubbleAnimation.get()), "show");
  EXPECT_EQ(Current(dock->leftEmojiAnimation.get()), "hello");
  EXPECT_FALSE(dock->IsDockShown());
  EXPECT_TRUE(dock->dockTouchBlocker->enabled());
  Seconds(0.5f);
  EXPECT_EQ(Current(dock->leftEmojiBubbleAnimation.get()), "idle");
  // Resting: the dock button takes no tap.
  Tap(dock->dockButton.get());
  EXPECT_FALSE(dock->IsDockShown());
  // 82 frames have passed since the emote's tap by the end of this wait: 25, then 2 for the
  // refused tap, then 55. That is 1.64 s, and the moment matters, because the next check needs
  // "hide" to be the current animation still.
  Seconds(1.1f);  // the emote's "Hide_Bubble" has just come
  EXPECT_EQ(Current(dock->leftEmojiBubbleAnimation.get()), "hide");
  // The whole rest is waited out from here although part of it may have passed already, so the
  // check holds for whatever value the field has.
  Seconds(dock->dockInactiveTimeAfterChoosingEmoji);
  EXPECT_FALSE(dock->dockTouchBlocker->enabled());
  Tap(dock->dockButton.get());
  EXPECT_TRUE(dock->IsDockShown());
  Seconds(0.5f);
  Tap(dock->emojiButtonBye.get());
  // The count is a running total that includes the first "hello", so 2 means one new message.
  EXPECT_EQ(Emotes(), 2);
  EXPECT_EQ(peer.Last<MultiplayerMessageEmoji>(K::Emoji)->emojiType, EmojiType::Bye);
}

TEST_F(EmoteDock, TheDockButtonDoesNothingDuringItsOwnTransition) {
  Tap(dock->dockButton.get());
  ASSERT_TRUE(dock->IsDockShown());
  Tap(dock->dockButton.get());  // still showing
  EXPECT_TRUE(dock->IsDockShown());
  Seconds(0.5f);
  Tap(dock->dockButton.get());
  // The shown flag drops as soon as closing begins, while the "hide" animation is still playing.
  EXPECT_FALSE(dock->IsDockShown());
  EXPECT_EQ(Current(dock->emojiDockAnimation.get()), "hide");
}

TEST_F(EmoteDock, AReceivedEmotePlaysInTheOpponentsBubbleBesideTheOwn) {
  Tap(dock->dockButton.get());
  Seconds(0.5f);
  Tap(dock->emojiButtonHappy.get());
  ASSERT_EQ(Emotes(), 1);
  // The event is raised directly, without a message passing through the manager, so the state of
  // the match plays no part in this test.
  MultiplayerManager::OnEmojiReceived.Invoke(EmojiType::Bye);
  EXPECT_EQ(Current(dock->rightEmojiAnimation.get()), "bye_flipped");
  EXPECT_EQ(Current(dock->rightEmojiBubbleAnimation.get()), "show");
  EXPECT_EQ(Current(dock->leftEmojiAnimation.get()), "happy") << "both show at once";
  // The second argument is true for the player's own side. Only the "bye" emote has a separate
  // mirrored animation for the opponent; the loop below checks that the others share one name.
  EXPECT_STREQ(Emojis::EmojiAnimationName(EmojiType::Bye, true), "bye");
  for (EmojiType other : {EmojiType::Happy, EmojiType::Hello, EmojiType::Scared})
    EXPECT_STREQ(Emojis::EmojiAnimationName(other, true), Emojis::EmojiAnimationName(other, false));
}

TEST_F(EmoteDock, SwitchedOffAndOnAgainOneTapSendsOneEmote) {
  // Two rounds of off and on would leave extra click handlers behind if switching off did not
  // remove what switching on had added, and the single tap would then send several emotes.
  dock->gameObject()->SetActive(false);
  dock->gameObject()->SetActive(true);
  dock->gameObject()->SetActive(false);
  dock->gameObject()->SetActive(true);
  Frames(1);
  Tap(dock->dockButton.get());
  Seconds(0.5f);
  Tap(dock->emojiButtonScared.get());
  EXPECT_EQ(Emotes(), 1);
}

TEST_F(EmoteDock, EachCellIsTheBannerTallerInPortraitThanInLandscape) {
  const float landscapeDock = dock->dockAnchorCell->SizeValue();
  const float landscapeBlocker = dock->touchBlockerAnchorCell->SizeValue();
  ASSERT_EQ(dock->CurrentRotation(), GUILayouterRotationType::Landscape);
  GUIOrientationManger::OnDeviceOrientationChanged.Invoke(GUILayouterRotationType::Portrait);
  // The comparison is exact on purpose: the height is added once on the way to portrait and is
  // gone again on the way back, with no remainder left after the round trip.
  EXPECT_EQ(dock->dockAnchorCell->SizeValue(), landscapeDock + Emojis::BANNER_HEIGHT);
  GUIOrientationManger::OnDeviceOrientationChanged.Invoke(GUILayouterRotationType::Portrait);  // no change
  EXPECT_EQ(dock->touchBlockerAnchorCell->SizeValue(), landscapeBlocker + Emojis::BANNER_HEIGHT);
  GUIOrientationManger::OnDeviceOrientationChanged.Invoke(GUILayouterRotationType::Landscape);
  EXPECT_EQ(dock->dockAnchorCell->SizeValue(), landscapeDock);
  EXPECT_EQ(dock->touchBlockerAnchorCell->SizeValue(), landscapeBlocker);
}

}  // namespace

namespace {

// The inviting device waits while the invited player picks; closing the wait stops the match.
class OnlineWait : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::InputSystem>(false);
    engine::Screen::SetSize(1280, 720);
    GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    gui = GUIRoot::Build();
    GameObject* popupsObject = GameObject::Create("GUIPopupManager", gui.root->transform());
    // The manager's object stays inactive until its template list is filled, so nothing that runs
    // on activation meets an empty list.
    popupsObject->SetActive(false);
    popups = popupsObject->AddComponent<GUIPopupManager>();
    popups->popupsTemplates.push_back(
        {PopupType::WaitForOpponentChoosing, engine::Templates::Find("WaitForOpponentChoosingPopup")});
    popupsObject->SetActive(true);
    manager = GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
    manager->SetLocalPlayerSettings("com.test.local");
    ZuMultiplayerManager::AllOpponentsFound("");  // this device found the match and invited
    ASSERT_EQ(peer.Count(K::MainPlayerIdentifier), 1);
    peer.SendBare(K::PlayerAcceptedInvite);
    peer.Deliver();
    // 30 frames, or 0.6 s, give the popup time to open before the tests rely on it being active.
    Frames(30);
    ASSERT_NE(popups->ActivePopup(), nullptr);
    ASSERT_EQ(popups->ActivePopup()->TypePopup(), PopupType::WaitForOpponentChoosing);
  }
  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }

  ScriptedPeer peer;
  GUIRoot::Parts gui;
  GUIPopupManager* popups = nullptr;
  MultiplayerManager* manager = nullptr;
};

TEST_F(OnlineWait, ClosingTheWaitWhereItsButtonIsDrawnStopsTheMatch) {
  const engine::vorlUIItem* button = popups->ActivePopup()->closeButton.get();
  ASSERT_NE(button, nullptr);
  // The position is read before the touch, because the popup that owns the button closes in
  // response. The pointer is not used after that.
  const engine::Vector3 p = gui.camera->WorldToScreenPoint(button->transform()->position());
  engine::Input::InjectTouchDown(1, {p.x, p.y});
  Frames(1);
  engine::Input::InjectTouchUp(1, {p.x, p.y});
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  // The stop count separates the two ways of closing: the player's button stops the match once,
  // while the opponent's pick in the next test closes the same popup and leaves the count at 0.
  EXPECT_EQ(peer.matchStops, 1);
}

TEST_F(OnlineWait, TheOpponentsPickClosesTheWaitAndTheMatchGoesOn) {
  peer.role = ScriptedPeer::Role::PeerIsMain;
  // The identifier is what tells this device that the opponent has picked. It both closes the wait
  // and decides the roles.
  peer.SendIdentifier(1.0f);
  peer.Deliver();
  Frames(40);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_EQ(peer.matchStops, 0);
  EXPECT_TRUE(manager->IsRoleDecided());
}

}  // namespace
