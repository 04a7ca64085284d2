// The pause screen ("PauseScreen") and the settings screen ("SettingsScreen"): a dim backdrop (the
// paused match stays in sight behind the pause screen) and one card, fitting both orientations,
// with the title, the switches and the ways on.
#include <string>

#include "engine/core/Template.h"
#include "screens/PauseScreen.h"
#include "screens/SettingsScreen.h"
#include "templates/screens/FlowBuilder.h"
#include "templates/screens/ScreenTemplates.h"

namespace {

using namespace flow_builder;

// A switch's icon: a note for music, a speaker for sound, a bell for notifications.
void SwitchIcon(GameObject& button, const std::string& kind, float x) {
  // Lower z is nearer the viewer, so the icon goes to -2 in front of the button's face, and its
  // pieces sit at -1 in front of their own round back.
  GameObject* icon = Node(button, "icon", {x, 0, -2});
  Disc(*icon, "back", {0, 0, 0}, 56, Color(0, 0, 0, 0.25f));
  if (kind == "music") {
    Disc(*icon, "head", {-6, -10, -1}, 18, kInk);
    Block(*icon, "stem", {2, 4, -1}, {4, 30}, kInk);
    Block(*icon, "flag", {8, 16, -1}, {12, 5}, kInk);
  } else if (kind == "sound") {
    Block(*icon, "body", {-8, 0, -1}, {12, 16}, kInk);
    Block(*icon, "cone", {0, 0, -1}, {8, 26}, kInk);
    Block(*icon, "wave", {12, 0, -1}, {4, 18}, kInk);
  } else {
    // Any kind other than "music" and "sound" ends here, so a misspelt kind draws a bell and
    // reports nothing.
    Disc(*icon, "bell", {0, 3, -1}, 28, kInk);
    Block(*icon, "rim", {0, -9, -1}, {32, 5}, kInk);
    Disc(*icon, "clapper", {0, -15, -1}, 8, kInk);
  }
}

// The component is added first so that the parts can be wired into it as they are made. Positions
// on the card are measured from its centre and worked out from its size.
void BuildPauseScreen(GameObject& go) {
  auto* screen = go.AddComponent<PauseScreen>();
  // At 0.62 alpha the block darkens what lies behind it without hiding it. The touch blocker at 19
  // stands just in front of it and behind the card.
  Block(go, "dim", {0, 0, 20}, {4000, 4000}, Color(0.02f, 0.03f, 0.08f, 0.62f));
  TouchBlocker(go, "touch blocker", 19);
  // One card fits both orientations.
  GameObject* card = Node(go, "card", {0, 0, 0});
  const Vector2 size{560, 600};
  // The edge lies behind the back and is 10 units larger each way, which leaves a rim of 5 on
  // every side.
  Panel(*card, "edge", {0, 0, 1}, {size.x + 10, size.y + 10}, kPanelEdge);
  Panel(*card, "back", {0, 0, 0}, size, kPanelColor);
  GrowIn(*screen, *card);
  // With a height of 600 this is 234, so the four buttons stand at 122, 10, -102 and -214. The
  // last one ends at -254, inside the card's lower edge at -300.
  const float top = size.y / 2 - 66;
  Label(*card, "title", {0, top, -1}, "ui.pause.title", 80, Anchor::MiddleCenter, kGold);
  constexpr float kStep = 112;
  const Button resume = MakeButton(*card, "resume", {0, top - kStep, -1}, {420, 88}, kGreen, "ui.pause.resume", 56);
  const Button music = MakeButton(*card, "music", {0, top - 2 * kStep, -1}, {420, 80}, kBlue, "", 46);
  SwitchIcon(*music.object, "music", -168);
  const Button sound = MakeButton(*card, "sound", {0, top - 3 * kStep, -1}, {420, 80}, kBlue, "", 46);
  SwitchIcon(*sound.object, "sound", -168);
  const Button menu = MakeButton(*card, "menu", {0, top - 4 * kStep, -1}, {420, 80}, kRed, "ui.pause.menu", 50);
  screen->buttonResume = resume.item;
  screen->buttonMusic = music.item;
  screen->buttonSound = sound.item;
  screen->buttonMenu = menu.item;
  // The state texts start empty, for the screen to fill. Centred at 24 with a limit of 300 they
  // reach left to -126, clear of the icon's back, which ends at -140.
  screen->labelMusic = Label(*music.object, "state", {24, 0, -2}, "", 46, Anchor::MiddleCenter, kInk, 300);
  screen->labelSound = Label(*sound.object, "state", {24, 0, -2}, "", 46, Anchor::MiddleCenter, kInk, 300);
  // The menu button also hands over its panel and text, with a disabled colour for each, so the
  // screen can recolour both.
  screen->menuButtonBack = menu.back;
  screen->menuButtonLabel = menu.label;
  screen->menuButtonDisabledColor = Color(0.36f, 0.36f, 0.40f, 1);
  screen->menuButtonLabelDisabledColor = Color(0.62f, 0.62f, 0.66f, 1);
}

void BuildSettingsScreen(GameObject& go) {
  auto* screen = go.AddComponent<SettingsScreen>();
  // Unlike the pause screen's dim, this backdrop is opaque.
  Block(go, "backdrop", {0, 0, 20}, {4000, 4000}, Color(0.06f, 0.08f, 0.15f, 1));
  TouchBlocker(go, "touch blocker", 19);
  // One card fits both orientations.
  GameObject* card = Node(go, "card", {0, 0, 0});
  const Vector2 size{600, 640};
  Panel(*card, "edge", {0, 0, 1}, {size.x + 10, size.y + 10}, kPanelEdge);
  Panel(*card, "back", {0, 0, 0}, size, kPanelColor);
  GrowIn(*screen, *card);
  // This gives 260, with the switches at 148, 36 and -76 and the back button at -200, a slightly
  // wider gap that sets it apart.
  const float top = size.y / 2 - 60;
  // The title is moved 40 to the left to make room for the coin panel, which spans 120 to 280 in
  // the same row.
  Label(*card, "title", {-40, top, -1}, "ui.settings.title", 74, Anchor::MiddleCenter, kGold);
  GameObject* coins = Node(*card, "coins", {size.x / 2 - 100, top, -1});
  Panel(*coins, "back", {0, 0, 0}, {160, 48}, kShade);
  Disc(*coins, "coin", {-56, 0, -1}, 34, kGold);
  screen->labelCoins = Label(*coins, "label", {-30, 0, -1}, "0", 48, Anchor::MiddleLeft, kGold);
  const Button music = MakeButton(*card, "music", {0, top - 112, -1}, {480, 86}, kBlue, "", 48);
  SwitchIcon(*music.object, "music", -190);
  const Button sound = MakeButton(*card, "sound", {0, top - 224, -1}, {480, 86}, kBlue, "", 48);
  SwitchIcon(*sound.object, "sound", -190);
  const Button notify = MakeButton(*card, "notify", {0, top - 336, -1}, {480, 86}, kBlue, "", 48);
  SwitchIcon(*notify.object, "notify", -190);
  const Button back = MakeButton(*card, "back", {0, top - 460, -1}, {300, 80}, kGreen, "ui.settings.back", 52);
  screen->musicButton = music.item;
  screen->soundButton = sound.item;
  screen->notifyButton = notify.item;
  // The back button is wired to the field named buttonResume.
  screen->buttonResume = back.item;
  screen->labelSettingMusic = Label(*music.object, "state", {24, 0, -2}, "", 48, Anchor::MiddleCenter, kInk, 340);
  screen->labelSettingSound = Label(*sound.object, "state", {24, 0, -2}, "", 48, Anchor::MiddleCenter, kInk, 340);
  screen->labelSettingNotify = Label(*notify.object, "state", {24, 0, -2}, "", 48, Anchor::MiddleCenter, kInk, 340);
}

}  // namespace

// The builders are local to this file, so other code reaches them through the template names
// registered here.
void RegisterPauseScreenTemplates() {
  engine::Templates::Register(engine::MakeTemplate("PauseScreen", BuildPauseScreen));
  engine::Templates::Register(engine::MakeTemplate("SettingsScreen", BuildSettingsScreen));
}
