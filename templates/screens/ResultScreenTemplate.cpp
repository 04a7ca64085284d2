// The result screen ("ResultScreen") with its chest ("GUIChest"): one layout per orientation, each
// with the outcome flag, the character, the coins, the chest with its key and continue buttons,
// and the tournament's cup and buttons; the achievement toast over them.
#include "templates/screens/ResultScreenTemplate.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/tween/TweenScale.h"
#include "screens/GUIChest.h"
#include "screens/ResultScreen.h"
#include "templates/AtlasPage.h"
#include "templates/screens/AchievementIcons.h"
#include "templates/screens/ScreenBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace screen_builder;

constexpr std::string_view kSpritesResource = "offers/result_sprites";
constexpr std::string_view kChestSkeleton = "offers/chest/chest";
constexpr float kButtonAppear = 0.3f;
constexpr float kToastIconSize = 48;  // the badge inside its 76-unit back disc

// These colours are local to the result screen; the gold, ink and shade used beside them are not
// defined here.
const Color kBackdrop(0.07f, 0.09f, 0.17f, 1);
const Color kPanel(0.12f, 0.15f, 0.27f, 0.96f);
const Color kGreen(0.22f, 0.62f, 0.30f, 1);
const Color kOrange(0.93f, 0.55f, 0.16f, 1);
const Color kBlue(0.22f, 0.44f, 0.80f, 1);
const Color kRed(0.78f, 0.26f, 0.22f, 1);

// The page is read on the first call and kept for the rest of the run. Whatever that read gives is
// kept, even null, so users test the pointer before they set a sprite.
const std::shared_ptr<engine::vorlSpriteCollectionData>& ResultSprites() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> sprites =
      ReadAtlasPage(kSpritesResource, "result_sprites");
  return sprites;
}

// The component is made and returned even when there is no sprite page, so callers can store it or
// reach its object without a test. The scale is set on the sprite and not on the transform.
engine::vorlSprite* Picture(GameObject& parent, const std::string& name, Vector3 at, std::string_view sprite,
                            float scale = 1) {
  GameObject* go = Node(parent, name, at);
  auto* picture = go->AddComponent<engine::vorlSprite>();
  if (const auto& sprites = ResultSprites()) picture->SetSprite(sprites, sprite);
  picture->set_scale({scale, scale, 1});
  return picture;
}

// A button of w x h: a coloured panel, its text, a collider; it grows in when `tweens` is given.
engine::vorlUIItem* Button(GameObject& parent, const std::string& name, Vector3 at, Vector2 size, Color color,
                           const std::string& text, std::vector<engine::Ref<Tweener>>* tweens = nullptr) {
  // The parts hang under one node at the button's centre, so moving or scaling that node carries
  // the panel, text and collider together.
  GameObject* button = Node(parent, name, at);
  button->set_layer(engine::LayerMask::NameToLayer("UI"));
  Panel(*button, "edge", {0, 0, 0.5f}, {size.x + 8, size.y + 8}, Color(1, 1, 1, 0.85f));
  Panel(*button, "back", {0, 0, 0}, size, color);
  // The text is limited to 24 less than the width, a margin of 12 on each side: 276 for a button
  // of 300.
  Label(*button, "text", {0, 0, -1}, text, 46, Anchor::MiddleCenter, kInk, size.x - 24);
  // The touch area matches the coloured back and leaves out the 4-unit rim around it.
  button->AddComponent<engine::BoxCollider>()->set_size({size.x, size.y, 10});
  // Without a list the button gets no tween and simply stands at full size, as the tournament's
  // buttons do.
  if (tweens) {
    auto* grow = button->AddComponent<TweenScale>();
    grow->beginScale = {0.01f, 0.01f, 1};
    grow->endScale = {1, 1, 1};
    grow->duration = kButtonAppear;
    // The tween stays off until something enables it through the list it is added to, so building
    // the screen does not start the animation.
    grow->set_enabled(false);
    tweens->emplace_back(grow);
  }
  return button->AddComponent<engine::vorlUIItem>();
}

// The skeleton sits on a child, so its 1.3 scale leaves the chest's root untouched. The bone
// followers are children of that scaled node and share its scale.
void BuildChest(GameObject& go) {
  auto* chest = go.AddComponent<GUIChest>();
  GameObject* look = Node(go, "skeleton", {0, 0, 0});
  look->transform()->set_localScale({1.3f, 1.3f, 1});
  auto* skeleton = look->AddComponent<engine::SkeletonAnimation>();
  skeleton->set_skeletonDataAsset(engine::SkeletonData::LoadResource(kChestSkeleton));
  skeleton->ignoreFrameUpdate = true;  // the result screen advances it
  chest->chestAnimation = skeleton;
  // Makes a node that follows one bone of the chest. The skeleton is assigned before the bone is
  // named, since the name has meaning only within a skeleton. Rotation is not followed, so what
  // hangs on the node does not turn with the bone.
  auto follower = [&](const char* bone) {
    GameObject* node = Node(*look, bone, {0, 0, 0});
    auto* follow = node->AddComponent<engine::BoneFollower>();
    follow->skeletonAnimation = skeleton;
    follow->SetBone(bone);
    follow->followBoneRotation = false;
    return follow;
  };
  chest->boneLockedLeft = follower("lock_left");
  chest->boneLockedCenter = follower("lock_center");
  chest->boneLockedRight = follower("lock_right");
  chest->boneCenterChest = follower("center");
}

// One orientation's half extents and the places of its parts, measured from the screen's centre.
// The table in BuildResultScreenInto fills it by position, and the places share one type, so
// reordering the fields here would silently swap parts there.
struct Layout {
  const char* name;
  GUILayouterRotationType rotation;
  float halfWidth, halfHeight;
  Vector3 flag, coins, coinsWon, avatar, chest, key, next, leaderboard, cup, tournamentText, tournamentButtons;
};

// Called once per orientation, it appends its parts to the screen's lists. The order of calls
// therefore sets the indices: 0 is landscape and 1 is portrait for lists that gain one entry per
// layout. A part added to one layout alone would shift that pairing.
void BuildLayout(GameObject& root, ResultScreen& screen, const Layout& l) {
  GameObject* layout = OrientationLayout(root, l.name, l.rotation);
  // The extra 400 reaches 200 past each side, so landscape gets 1504 by 1136 for its 1104 by 736
  // area.
  Block(*layout, "backdrop", {0, 0, 20}, {2 * l.halfWidth + 400, 2 * l.halfHeight + 400}, kBackdrop);
  Disc(*layout, "glow", {l.avatar.x, l.avatar.y, 19}, 520, Color(0.16f, 0.22f, 0.40f, 0.55f));

  // The coin balance, in every mode.
  GameObject* coins = Node(*layout, "coins", l.coins);
  Panel(*coins, "back", {0, 0, 0}, {190, 52}, kShade);
  Disc(*coins, "coin", {-66, 0, -1}, 36, kGold);
  // Anchored on the left, the number grows to the right, away from the coin, whose edge is at -48.
  screen.coinsLabels.emplace_back(Label(*coins, "label", {-40, 0, -1}, "0", 52, Anchor::MiddleLeft, kGold));
  GameObject* leaderboard = Node(*layout, "leaderboard", l.leaderboard);
  leaderboard->set_layer(engine::LayerMask::NameToLayer("UI"));
  Disc(*leaderboard, "disc", {0, 0, 0}, 64, kBlue);
  // The bars differ in height and centre so that they share a foot at -14: -6 - 8, -2 - 12 and -10
  // - 4.
  Block(*leaderboard, "bar 1", {-14, -6, -1}, {8, 16}, kInk);
  Block(*leaderboard, "bar 2", {0, -2, -1}, {8, 24}, kInk);
  Block(*leaderboard, "bar 3", {14, -10, -1}, {8, 8}, kInk);
  leaderboard->AddComponent<engine::BoxCollider>()->set_size({64, 64, 10});
  screen.gameCenterButtons.emplace_back(leaderboard->AddComponent<engine::vorlUIItem>());

  // The character.
  GameObject* avatar = Node(*layout, "avatar", l.avatar);
  Disc(*avatar, "back", {0, 40, 5}, 300, Color(0.20f, 0.27f, 0.48f, 1));
  Panel(*avatar, "shadow", {0, -112, 4}, {150, 34}, Color(0, 0, 0, 0.35f));
  // Only an empty cell is made for the character, and the screen gets it through avatarCells. It
  // stands at nearly the height of the shadow, so the shadow lies at the character's feet.
  GameObject* cell = Node(*avatar, "cell", {0, -110, 0});
  cell->transform()->set_localScale({1.15f, 1.15f, 1});
  screen.avatarCells.emplace_back(cell->AddComponent<GUILayoutCell>());

  // The outcome: a flag, or the score's record and ordinary flags of the score modes.
  GameObject* flagRoot = Node(*layout, "flag", l.flag);
  engine::vorlSprite* flag = Picture(*flagRoot, "sprite", {0, 0, 0}, ResultScreen::EPIC_WIN, 1.4f);
  screen.flagSprites.emplace_back(flag);
  // The text is a child of the flag's own object, so deactivating that object hides both.
  screen.flagTexts.emplace_back(Label(*flag->gameObject(), "text", {0, 0, -1}, "", 46, Anchor::MiddleCenter, kInk, 180));
  GameObject* record = Node(*flagRoot, "record", {0, 0, 0});
  Picture(*record, "ribbon", {0, 0, 0}, ResultScreen::TOURNAMENT_WIN, 1.4f);
  screen.recordFlagLabels.emplace_back(Label(*record, "label", {0, 0, -1}, "", 50, Anchor::MiddleCenter, kInk, 300));
  screen.recordFlags.emplace_back(record);
  GameObject* usual = Node(*flagRoot, "usual", {0, 0, 0});
  Panel(*usual, "back", {0, 0, 0}, {360, 110}, kPanel);
  screen.usualFlagBestLabels.emplace_back(Label(*usual, "best", {0, 22, -1}, "", 44, Anchor::MiddleCenter, kGold, 320));
  screen.usualFlagCurrentLabels.emplace_back(
      Label(*usual, "current", {0, -22, -1}, "", 44, Anchor::MiddleCenter, kInk, 320));
  screen.usualFlags.emplace_back(usual);

  // Every mode but the tournament: the coins won, the chest and its buttons.
  GameObject* main = Node(*layout, "main", {0, 0, 0});
  // Handing over the common root lets the screen switch this whole group at once; the tournament
  // group below occupies much of the same area.
  screen.mainLayouter.emplace_back(main);
  GameObject* won = Node(*main, "coins won", l.coinsWon);
  Panel(*won, "back", {0, 0, 0}, {300, 56}, kShade);
  Label(*won, "title", {-136, 0, -1}, "ui.result.coins.reward", 40, Anchor::MiddleLeft, Color(0.72f, 0.78f, 0.95f, 1), 170);
  // Anchored on the right at 126, the number grows to the left, towards the title, which is
  // limited to end at 34.
  screen.coinsRewardLabel.emplace_back(Label(*won, "label", {126, 0, -1}, "+0", 52, Anchor::MiddleRight, kGold));
  screen.coinsRewardRootCell.emplace_back(won);

  GameObject* chestPlace = Node(*main, "chest place", l.chest);
  Disc(*chestPlace, "light", {0, 10, 6}, 330, Color(0.95f, 0.80f, 0.35f, 0.12f));
  // Two empty markers give the chest its start and end places. It is created under the first, and
  // the second is 40 higher.
  GameObject* begin = Node(*chestPlace, "begin", {0, 0, 0});
  GameObject* end = Node(*chestPlace, "end", {0, 40, 0});
  // The chest comes from its own template, so "GUIChest" has to be registered before this runs. If
  // no object or no GUIChest component results, the layout is finished without a chest and the
  // list gains no entry.
  GameObject* chestObject = engine::Instantiate(engine::Templates::Find("GUIChest"), begin->transform());
  if (auto* chest = chestObject ? chestObject->GetComponent<GUIChest>() : nullptr) {
    chest->beginRootTransform = begin->transform();
    chest->endRootTransform = end->transform();
    screen.chests.emplace_back(chest);
  }

  engine::vorlUIItem* key =
      Button(*main, "key", l.key, {300, 84}, kOrange, "", &screen.keyButtonTweener);
  Picture(*key->gameObject(), "key icon", {-116, 0, -2}, "key", 0.9f);
  // The lookup depends on Button naming its label "text". A rename there must be repeated here,
  // because the result is used without a test. The text then moves 24 to the right to make room
  // for the key icon.
  auto* keyText = key->gameObject()->transform()->Find("text")->gameObject()->GetComponent<vorlTextMesh>();
  keyText->transform()->set_localPosition({24, 0, -1});
  screen.keyDescriptionLabels.emplace_back(keyText);
  screen.keyButtons.emplace_back(key);
  screen.nextButtons.emplace_back(
      Button(*main, "continue", l.next, {300, 84}, kGreen, "ui.result.button_play", &screen.nextButtonTweener));

  // The tournament: the cup and the buttons of each outcome.
  GameObject* tournament = Node(*layout, "tournament", {0, 0, 0});
  // The three outcome groups below hang under this root, so they can be switched one by one or all
  // together.
  screen.tournamentLayouter.emplace_back(tournament);
  GameObject* cupRoot = Node(*tournament, "cup", l.cup);
  Disc(*cupRoot, "light", {0, 0, 6}, 240, Color(0.95f, 0.80f, 0.35f, 0.15f));
  screen.cupSprite.emplace_back(Picture(*cupRoot, "sprite", {0, 0, 0}, ResultScreen::CUP_EASY_SOCKET, 1.6f));
  // A single button stands at this point, while a pair is set 50 above and below it. In landscape
  // -220 becomes -170 and -270, which leaves 20 between buttons 80 high.
  const Vector3 b = l.tournamentButtons;
  GameObject* ended = Node(*tournament, "ended", {0, 0, 0});
  Label(*ended, "text", l.tournamentText, "ui.result.tournament.champion", 60, Anchor::MiddleCenter, kGold);
  screen.claimRewardButton.emplace_back(
      Button(*ended, "claim", b, {320, 84}, kGreen, "ui.result.tournament.claim"));
  screen.tournamentEndLayouter.emplace_back(ended);
  GameObject* battleWon = Node(*tournament, "battle won", {0, 0, 0});
  Label(*battleWon, "text", l.tournamentText, "ui.result.tournament.battle_won", 60, Anchor::MiddleCenter, kInk);
  screen.nextBattleButton.emplace_back(
      Button(*battleWon, "next battle", {b.x, b.y + 50, b.z}, {320, 80}, kGreen, "ui.result.tournament.next_battle"));
  screen.saveAndExitButton.emplace_back(
      Button(*battleWon, "save and exit", {b.x, b.y - 50, b.z}, {320, 80}, kBlue, "ui.result.tournament.save_exit"));
  screen.tournamentBattleWinLayouter.emplace_back(battleWon);
  GameObject* lost = Node(*tournament, "lost", {0, 0, 0});
  Label(*lost, "text", l.tournamentText, "ui.result.tournament.battle_lost", 60, Anchor::MiddleCenter, kInk);
  screen.leaveTournamentButton.emplace_back(
      Button(*lost, "leave", b, {320, 84}, kRed, "ui.result.tournament.leave"));
  screen.tournamentLoseLayouter.emplace_back(lost);
}

}  // namespace

// Both orientations are built at once and the lists are only appended to, so this should run once
// per screen; a second call would add a second set of parts. Taking the component as a reference
// lets a derived screen be wired by the same code.
void BuildResultScreenInto(GameObject& go, ResultScreen& screen) {
  // The values follow the field order of Layout. Landscape puts the character on the left and the
  // chest on the right, while portrait stacks them. For example, portrait's key at -460 and
  // continue at -570, both 84 high, leave a gap of 26.
  const Layout layouts[] = {
      {"landscape", GUILayouterRotationType::Landscape, 552, 368, {0, 270, -2}, {440, 322, -2}, {240, 170, -2},
       {-300, -10, 0}, {240, -20, -1}, {80, -270, -3}, {380, -270, -3}, {-500, 322, -2}, {240, 20, -1},
       {240, 170, -2}, {240, -220, -3}},
      {"portrait", GUILayouterRotationType::Portrait, 368, 654, {0, 500, -2}, {250, 608, -2}, {0, 380, -2},
       {0, 130, 0}, {0, -250, -1}, {0, -460, -3}, {0, -570, -3}, {-316, 608, -2}, {0, -220, -1},
       {0, 380, -2}, {0, -470, -3}},
  };
  for (const Layout& l : layouts) BuildLayout(go, screen, l);

  // The achievement toast, over both layouts.
  GameObject* toast = Node(go, "achievement", {0, 60, -25});
  // GrowingControl also sets the toast to its starting scale, so it stays shrunk until the control
  // shows it.
  screen.controlAchievement = GrowingControl(*toast, 0.25f);
  Panel(*toast, "back", {0, 0, 0}, {500, 100}, Color(0.09f, 0.11f, 0.20f, 0.94f));
  Panel(*toast, "edge", {0, 0, 0.5f}, {512, 112}, kGold);
  Disc(*toast, "icon back", {-196, 0, -1}, 76, Color(0.30f, 0.36f, 0.58f, 1));
  // Either branch adds exactly one sprite, so the list has an entry even without the icon page,
  // when a plain gold disc takes the badge's place.
  if (const auto& icons = AchievementIcons()) {
    // The toast names its badge from this page.
    auto* icon = Node(*toast, "icon", {-196, 0, -2})->AddComponent<engine::vorlSprite>();
    // Sprite 0 is only the first picture, there until another is chosen.
    icon->SetSprite(icons, 0);
    icon->set_scale({kToastIconSize / kAchievementIconPixels, kToastIconSize / kAchievementIconPixels, 1});
    screen.iconsAchievement.emplace_back(icon);
  } else {
    screen.iconsAchievement.emplace_back(Disc(*toast, "icon", {-196, 0, -2}, kToastIconSize, kGold));
  }
  Label(*toast, "title", {-144, 22, -1}, "ui.achievements.title", 36, Anchor::MiddleLeft, Color(0.72f, 0.78f, 0.95f, 1));
  // The name starts at -144 and may run 230, ending at 86, short of the award panel that begins at
  // 114.
  screen.textsAchievement.emplace_back(Label(*toast, "name", {-144, -14, -1}, "", 50, Anchor::MiddleLeft, kInk, 230));
  GameObject* award = Node(*toast, "award", {176, 0, -1});
  Panel(*award, "back", {0, 0, 0}, {124, 56}, Color(0.20f, 0.16f, 0.06f, 1));
  Disc(*award, "coin", {-38, 0, -1}, 30, kGold);
  screen.countLabelsAchiviement.emplace_back(Label(*award, "label", {-18, 0, -1}, "", 48, Anchor::MiddleLeft, kGold, 76));
  screen.countCellsAchievement.emplace_back(award);
  // The showing and hiding times equal the 0.25 given to the toast's control above; change them
  // together to keep the growth and the timing in step.
  screen.timeAchievementShowing = 0.25f;
  screen.timeAchievementShow = 2;
  screen.timeAchievementHidding = 0.25f;
  screen.delayAddEffect = 0.5f;
}

void RegisterResultScreenTemplate() {
  // Building a result screen looks up the chest template by name, so both are registered here
  // together.
  engine::Templates::Register(engine::MakeTemplate("GUIChest", BuildChest));
  engine::Templates::Register(engine::MakeTemplate("ResultScreen", [](GameObject& go) {
    BuildResultScreenInto(go, *go.AddComponent<ResultScreen>());
  }));
}
