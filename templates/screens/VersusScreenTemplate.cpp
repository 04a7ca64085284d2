// The versus screen ("VersusScreen") and its ladder avatar ("GUITournamentAvatar"). Outside a
// tournament the two characters' avatars face each other across a "VS" badge, with their names;
// in a tournament the player's avatar stands on the left and the enemies' tower on the right
// (a column in landscape, a row along the bottom in portrait).
#include <string>

#include "engine/core/Template.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenPosition.h"
#include "screens/GUITournamentAvatar.h"
#include "screens/VersusScreen.h"
#include "templates/CharacterContent.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

constexpr float kAvatarPixels = 64;  // an avatar icon's size on the menu page

engine::vorlSprite* AvatarIcon(GameObject& parent, const std::string& name, Vector3 at, float size) {
  GameObject* icon = Node(parent, name, at);
  auto* sprite = icon->AddComponent<engine::vorlSprite>();
  if (const auto& atlas = CharacterMenuAtlas())
    sprite->SetSprite(atlas, 0);
  else
    sprite->SetSprite(GuiAtlas(), kRoundSprite);
  sprite->set_scale({size / kAvatarPixels, size / kAvatarPixels, 1});
  return sprite;
}

void BuildTournamentAvatar(GameObject& go) {
  auto* avatar = go.AddComponent<GUITournamentAvatar>();
  GameObject* body = Node(go, "layout", {0, 0, 0});
  avatar->internalLayouter = body->AddComponent<GUILayouter>();
  Disc(*body, "ring", {0, 0, 0}, 96, kShade);
  engine::vorlSprite* icon = AvatarIcon(*body, "icon", {0, 0, -1}, 80);
  avatar->avatarSprite = icon;
  auto* color = icon->gameObject()->AddComponent<TweenColor>();
  color->target = icon->gameObject();
  color->set_enabled(false);
  avatar->tweenColor = color;

  GameObject* number = Node(*body, "number", {-38, 34, -3});
  Disc(*number, "badge", {0, 0, 0}, 34, kGold);
  avatar->numberLabel.emplace_back(Label(*number, "label", {0, 0, -1}, "", 36, Anchor::MiddleCenter, kShade));

  GameObject* top = Node(go, "top label", {0, 62, -2});
  avatar->nameLabel.emplace_back(Label(*top, "name", {0, 0, 0}, "", 30, Anchor::MiddleCenter, kInk, 150));
  avatar->topLabelRoot = top;
  GameObject* bottom = Node(go, "bottom label", {0, -62, -2});
  avatar->nameLabel.emplace_back(Label(*bottom, "name", {0, 0, 0}, "", 30, Anchor::MiddleCenter, kInk, 150));
  avatar->bottomLabelRoot = bottom;

  // The beaten enemy's cross grows over the icon.
  GameObject* cross = Node(*body, "cross", {0, 0, -4});
  GameObject* a = Node(*cross, "a", {0, 0, 0});
  Block(*a, "bar", {0, 0, 0}, {96, 14}, kRed);
  a->transform()->set_localEulerAngles({0, 0, 45});
  GameObject* b = Node(*cross, "b", {0, 0, 0});
  Block(*b, "bar", {0, 0, 0}, {96, 14}, kRed);
  b->transform()->set_localEulerAngles({0, 0, -45});
  auto* crossTween = cross->AddComponent<TweenScale>();
  crossTween->beginScale = {0.01f, 0.01f, 1};
  crossTween->endScale = {1, 1, 1};
  crossTween->set_enabled(false);
  cross->transform()->set_localScale(crossTween->beginScale);
  avatar->defeatedCrossAppearTween = crossTween;

  // The flag of a lit avatar: a gold star badge.
  GameObject* flag = Node(*body, "flag", {36, -32, -5});
  Disc(*flag, "back", {0, 0, 0}, 30, kGold);
  Label(*flag, "star", {0, -1, -1}, "*", 50, Anchor::MiddleCenter, kShade);
  auto* flagTween = flag->AddComponent<TweenScale>();
  flagTween->beginScale = {0.01f, 0.01f, 1};
  flagTween->endScale = {1, 1, 1};
  flagTween->set_enabled(false);
  flag->transform()->set_localScale(flagTween->beginScale);
  avatar->flagAppearTween.emplace_back(flagTween);
}

void BuildVersusScreen(GameObject& go) {
  auto* screen = go.AddComponent<VersusScreen>();
  Block(go, "backdrop", {0, 0, 20}, {4000, 4000}, Color(0.06f, 0.08f, 0.15f, 1));
  // The menu stays on the stack below (back from here returns to it): its buttons take no press.
  TouchBlocker(go, "touch blocker", 19);
  screen->tournamentAvatarTemplate = engine::Templates::Find("GUITournamentAvatar");
  for (const Frame& f : kFrames) {
    const bool wide = f.landscape();
    GameObject* layout = OrientationLayout(go, f.name, f.rotation);
    // The two halves of the duel, split by a gold band.
    Block(*layout, "first half", {-f.halfWidth / 2, 0, 15}, {f.halfWidth, 4000}, Color(0.12f, 0.24f, 0.48f, 1));
    Block(*layout, "second half", {f.halfWidth / 2, 0, 15}, {f.halfWidth, 4000}, Color(0.46f, 0.14f, 0.14f, 1));
    Block(*layout, "band", {0, 0, 14}, {14, 4000}, kGold);

    GameObject* duel = Node(*layout, "duel", {0, 0, 0});
    screen->charactersRoots.emplace_back(duel);
    const float x = wide ? 290 : 185;
    const float size = wide ? 250 : 210;
    for (const bool first : {true, false}) {
      GameObject* side = Node(*duel, first ? "first" : "second", {first ? -x : x, 30, 0});
      Disc(*side, "ring", {0, 0, 0}, size + 22, kGold);
      Disc(*side, "face", {0, 0, -1}, size, first ? kFirstIcon : kSecondIcon);
      engine::vorlSprite* icon = AvatarIcon(*side, "icon", {0, 0, -2}, size * 0.86f);
      if (!first) icon->set_scale({-icon->scale().x, icon->scale().y, 1});  // faces the first
      (first ? screen->firstCharacterSprites : screen->secondCharacterSprites).emplace_back(icon);
      Panel(*side, "name back", {0, -size / 2 - 60, -1}, {size + 80, 66}, kShade);
      (first ? screen->firstCharacterLabels : screen->secondCharacterLabels)
          .emplace_back(Label(*side, "name", {0, -size / 2 - 60, -2}, "", 54, Anchor::MiddleCenter, kInk, size + 60));
      (first ? screen->firstCharacterMultiplayerLabels : screen->secondCharacterMultiplayerLabels)
          .emplace_back(Label(*side, "nickname", {0, -size / 2 - 60, -2}, "", 50, Anchor::MiddleCenter, kGold, size + 60));
    }
    GameObject* vs = Node(*layout, "vs", {0, 30, -4});
    Disc(*vs, "ring", {0, 0, 0}, 150, kInk);
    Disc(*vs, "face", {0, 0, -1}, 134, kRed);
    Label(*vs, "text", {0, 0, -2}, "VS", 96, Anchor::MiddleCenter, kInk);

    // The tournament: the player's avatar, and the enemies' tower for this orientation.
    // The layout cells sit inside anchors that carry the places (a cell's own place is the
    // layout's).
    GameObject* mineAnchor = Node(*layout, "player avatar", wide ? Vector3{-x, 0, -1} : Vector3{0, 200, -1});
    GameObject* mine = Node(*mineAnchor, "cell", {0, 0, 0});
    screen->firstPlayerHandlerCell.emplace_back(mine->AddComponent<GUILayoutCell>());
    screen->firstPlayerContainer.emplace_back(mine->transform());
    GameObject* towerAnchor = Node(*layout, "tower", wide ? Vector3{x, 0, -1} : Vector3{0, -360, -1});
    GameObject* towerRoot = Node(*towerAnchor, "cell", {0, 0, 0});
    GameObject* tower = Node(*towerRoot, "container", {0, 0, 0});
    auto* move = tower->AddComponent<TweenPosition>();
    move->set_enabled(false);
    if (wide) {
      screen->secondPlayerLandscapeHandlerCell = towerRoot->AddComponent<GUILayoutCell>();
      screen->secondPlayerLandscapeContainer = tower->transform();
      screen->secondPlayerLandscapeTweener = move;
    } else {
      screen->secondPlayerPortraitHandlerCell = towerRoot->AddComponent<GUILayoutCell>();
      screen->secondPlayerPortraitContainer = tower->transform();
      screen->secondPlayerPortraitTweener = move;
    }
  }
  screen->avatarsIntervalLandscape = 150;
  screen->avatarsIntervalPortrait = 150;
  // The player's big avatar stands only outside tournaments; the ladder only inside one (the
  // screen switches the sides' roots; the ladder's objects exist only when it places them).
}

}  // namespace

void RegisterVersusScreenTemplate() {
  engine::Templates::Register(engine::MakeTemplate("GUITournamentAvatar", BuildTournamentAvatar));
  engine::Templates::Register(engine::MakeTemplate("VersusScreen", BuildVersusScreen));
}
