// Templates of online play: the online match controller, the manager with its authored lengths,
// the HUD's turn timer, name plate and emote dock, and the online popups.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/core/GameType.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/ProgressBar.h"
#include "foundation/render/vorlProgressBar.h"
#include "match/FloorSettings.h"
#include "match/LevelsManager.h"
#include "match/online/Emojis.h"
#include "match/online/LevelMultiplayer.h"
#include "match/online/MultiplayerBuildVersionPopup.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/MultiplayerNames.h"
#include "match/online/TurnTimer.h"
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/screens/ScreenBuilder.h"

namespace {

// Assembles the objects of an online match in build functions that are registered as templates.
// RegisterOnlineTemplates reads the tuning first and hands copies of it to the builders, so the
// numbers a builder uses are fixed at registration. Animated widgets share one scheme: a skeleton
// written as JSON text moves bones, nodes made by OnBone follow them, and the drawn pieces hang
// under those nodes. Pieces not shown are parked far away by their bone's rest position rather
// than switched off. The turn timer, the emote dock and the popups switch their root off, wire
// every reference, and switch it on last.
constexpr const char* kOnlineResource = "match/online";
constexpr const char* kFloorSettingsResource = "match/floor_settings.json";
constexpr const char* kAimerTemplate = "ArrowDragger";
constexpr float kFlightMinScale = 1.3f;

// The authored numbers of online play.
struct OnlineTuning {
  float turnTimerDuration = 20;
  float finishHimTimerDuration = 10;
  float menuDisconnectDelay = 5;
  int maxElectionRounds = 8;
  float dockInactiveTimeAfterChoosingEmoji = 2;
  // Each border is range-checked alone by the description below; that the left one does not exceed
  // the right one is checked in Tuning.
  float leftCharacterPositionLeftBorder = -2500;
  float leftCharacterPositionRightBorder = -1500;
  static const JsonRecordInfo& JsonDescription() {
    using T = OnlineTuning;
    // The static is built on the first call and then reused, so the returned reference stays valid
    // for the whole run.
    static const JsonRecordInfo info =
        JsonRecord<T>("OnlineTuning")
            .Field("turnTimerDuration", &T::turnTimerDuration, JsonFieldOptions::Between(1, 600))
            .Field("finishHimTimerDuration", &T::finishHimTimerDuration, JsonFieldOptions::Between(1, 600))
            .Field("menuDisconnectDelay", &T::menuDisconnectDelay, JsonFieldOptions::Between(0, 60))
            .Field("maxElectionRounds", &T::maxElectionRounds, JsonFieldOptions::Between(1, 100))
            .Field("dockInactiveTimeAfterChoosingEmoji", &T::dockInactiveTimeAfterChoosingEmoji,
                   JsonFieldOptions::Between(0, 60))
            .Field("leftCharacterPositionLeftBorder", &T::leftCharacterPositionLeftBorder,
                   JsonFieldOptions::Between(-10000, 10000))
            .Field("leftCharacterPositionRightBorder", &T::leftCharacterPositionRightBorder,
                   JsonFieldOptions::Between(-10000, 10000))
            .Build();
    return info;
  }
};

// The country codes the name plate has flags for.
std::vector<std::string> FlagCodes();

// Gives a usable record whatever the content holds: the file's numbers, or the defaults above
// where they cannot be used.
OnlineTuning Tuning() {
  OnlineTuning tuning;
  // A failed read may have filled some fields already, so the whole record is put back to its
  // defaults instead of mixing both.
  if (!ReadContentFile(kOnlineResource, tuning)) tuning = OnlineTuning{};
  // Equal borders pass and pin the fighter to one spot. A reversed pair is replaced as a pair:
  // -1000 and -2000 become -2500 and -1500, while the other numbers from the file are kept.
  if (tuning.leftCharacterPositionLeftBorder > tuning.leftCharacterPositionRightBorder) {
    engine::Log::Error(kOnlineResource, ".json: the left fighter's range is reversed; the defaults are used");
    tuning.leftCharacterPositionLeftBorder = OnlineTuning{}.leftCharacterPositionLeftBorder;
    tuning.leftCharacterPositionRightBorder = OnlineTuning{}.leftCharacterPositionRightBorder;
  }
  return tuning;
}

// The floor list is loaded once here and copied into the builder, so making a level does not read
// the file again.
engine::TemplateRef LevelTemplate(const OnlineTuning& tuning) {
  const std::vector<FloorSettings> floors = FloorSettings::LoadList(kFloorSettingsResource);
  return engine::MakeTemplate(
      LevelsData::TemplateName(GameType::Multiplayer), [floors, tuning](engine::GameObject& root) {
        auto* level = root.AddComponent<LevelMultiplayer>();
        level->gameType = GameType::Multiplayer;
        level->isSecondArcherEnabled = true;
        level->leftCharacterPositionLeftBorder = tuning.leftCharacterPositionLeftBorder;
        level->leftCharacterPositionRightBorder = tuning.leftCharacterPositionRightBorder;
        // The three parents are children of the level's root, which keeps fighters, weapons and
        // effects apart under one object.
        level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
        level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
        level->fxsTransform = engine::GameObject::Create("FXs", root.transform())->transform();
        level->floorSettings = floors;
        level->cameraSettings.minX = -3000;
        level->cameraSettings.maxX = 3000;
        level->cameraSettings.minScale = kFlightMinScale;
        // The aimer is looked up by name when the builder runs, so its template has to be
        // registered by then.
        level->arrowDraggerTemplate = engine::Templates::Find(kAimerTemplate);
      });
}

// The level template is passed in and captured, not looked up by name, so it must exist before
// this one is made.
engine::TemplateRef ManagerTemplate(const OnlineTuning& tuning, engine::TemplateRef level) {
  return engine::MakeTemplate("MultiplayerManager", [tuning, level](engine::GameObject& root) {
    auto* manager = root.AddComponent<MultiplayerManager>();
    manager->turnTimerDuration = tuning.turnTimerDuration;
    manager->finishHimTimerDuration = tuning.finishHimTimerDuration;
    manager->menuDisconnectDelay = tuning.menuDisconnectDelay;
    manager->maxElectionRounds = tuning.maxElectionRounds;
    manager->knownCountryCodes = FlagCodes();
    // The controller's template object the level settings are drawn with.
    engine::GameObject* probe = engine::Instantiate(level, root.transform());
    // The probe stays under the manager only to carry settings; switched off, it does not run as a
    // match of its own beside the real level.
    probe->SetActive(false);
    manager->levelMultiplayer = probe->GetComponent<LevelMultiplayer>();
  });
}

using namespace screen_builder;

// --- the flags of the name plate: three stripes each, "XX" for a country without one ---

struct Flag {
  // The first stripe is the top or the left one. Two equal neighbours make a wider band: UA has
  // blue twice and then yellow, so blue fills about two thirds of the flag.
  const char* code;
  bool vertical;
  Color stripes[3];
};
// The position in this array is also the flag's column in the atlas, and the code is its sprite
// name. The entry for MultiplayerNames::kUnknownFlag has to stay, because each name plate starts
// with that sprite.
const Flag kFlags[] = {
    {"BY",
     false,
     {Color(0.80f, 0.10f, 0.15f, 1), Color(0.80f, 0.10f, 0.15f, 1), Color(0.0f, 0.55f, 0.25f, 1)}},
    {"DE", false, {Color(0.05f, 0.05f, 0.05f, 1), Color(0.86f, 0.0f, 0.0f, 1), Color(1.0f, 0.80f, 0.0f, 1)}},
    {"RU", false, {Color(1, 1, 1, 1), Color(0.0f, 0.22f, 0.65f, 1), Color(0.84f, 0.17f, 0.12f, 1)}},
    {"UA", false, {Color(0.0f, 0.36f, 0.73f, 1), Color(0.0f, 0.36f, 0.73f, 1), Color(1.0f, 0.84f, 0.0f, 1)}},
    {"FR", true, {Color(0.0f, 0.14f, 0.58f, 1), Color(1, 1, 1, 1), Color(0.93f, 0.16f, 0.22f, 1)}},
    {"IT", true, {Color(0.0f, 0.57f, 0.27f, 1), Color(1, 1, 1, 1), Color(0.81f, 0.17f, 0.22f, 1)}},
    {"PL", false, {Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(0.86f, 0.08f, 0.24f, 1)}},
    {"NL", false, {Color(0.68f, 0.11f, 0.16f, 1), Color(1, 1, 1, 1), Color(0.13f, 0.27f, 0.55f, 1)}},
    {"XX",
     false,
     {Color(0.45f, 0.47f, 0.52f, 1), Color(0.62f, 0.64f, 0.70f, 1), Color(0.45f, 0.47f, 0.52f, 1)}},
};
// The size of one flag in pixels. The width divides by three, giving upright stripes of 16; the
// height does not, so level stripes differ by one row.
constexpr int kFlagW = 48, kFlagH = 32;

// Paints all flags side by side into one texture on the first call; later calls return the same
// atlas, so every name plate shares it.
const std::shared_ptr<engine::vorlSpriteCollectionData>& FlagAtlas() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> atlas = [] {
    const int count = static_cast<int>(std::size(kFlags));
    auto texture = engine::Texture::Create(kFlagW * count, kFlagH);
    std::vector<engine::vorlSpriteRegion> regions;
    for (int i = 0; i < count; ++i) {
      const Flag& flag = kFlags[i];
      for (int y = 0; y < kFlagH; ++y)
        for (int x = 0; x < kFlagW; ++x) {
          // Stripes top to bottom (or left to right); y counts from the bottom.
          const int stripe = flag.vertical ? x * 3 / kFlagW : 2 - y * 3 / kFlagH;
          // Worked for a level flag: rows 0 to 10 give 2 - 0, the last stripe at the bottom; rows
          // 11 to 21 give the middle one; rows 22 to 31 give stripe 0 at the top. The integer
          // division keeps the index within 0 to 2.
          const Color c = flag.stripes[stripe];
          // The outermost pixels are darkened to form a frame: a white channel is written as 150
          // there and as 255 inside.
          const bool edge = x == 0 || y == 0 || x == kFlagW - 1 || y == kFlagH - 1;
          texture->SetPixel(i * kFlagW + x, y,
                            {static_cast<std::uint8_t>(c.r * (edge ? 150.0f : 255.0f)),
                             static_cast<std::uint8_t>(c.g * (edge ? 150.0f : 255.0f)),
                             static_cast<std::uint8_t>(c.b * (edge ? 150.0f : 255.0f)), 255});
        }
      // Flag i begins at x = i * 48, so DE, the second entry, covers 48 to 95; the nine flags make
      // a texture 432 wide.
      regions.push_back({flag.code, engine::Rect(static_cast<float>(i * kFlagW), 0, kFlagW, kFlagH)});
    }
    texture->Apply();
    texture->set_name("online_flags");
    return engine::vorlSpriteCollectionData::CreateFromTexture(texture, regions, 1.0f, "flags");
  }();
  return atlas;
}

// Lists the countries that have a flag of their own, for the manager. The code is wrapped in
// std::string so that the text is compared and not the pointer, and the unknown flag is left out
// since it stands for no country.
std::vector<std::string> FlagCodes() {
  std::vector<std::string> codes;
  for (const Flag& flag : kFlags)
    if (std::string(flag.code) != MultiplayerNames::kUnknownFlag) codes.emplace_back(flag.code);
  return codes;
}

// --- skeletons: bones that move the drawn pieces (BoneFollower) ---

std::shared_ptr<const engine::SkeletonData> Skeleton(const char* name, const std::string& json) {
  return engine::SkeletonData::FromJson(json, name);
}

// Off the view: where a piece waits while it is not shown.
constexpr const char* kAway = "10000";

// Translate keys are offsets from the bone's rest position, here y 10000. A key of -10000
// therefore shows the panel at 0, and -9760 puts it 240 higher. It drops in from 240, bobs by 4
// while idle, and leaves through 240; the last key, 0, parks it at 10000 again.
std::shared_ptr<const engine::SkeletonData> TimerSkeleton() {
  static const auto data = Skeleton(
      "turn_timer",
      std::string(R"({"name": "turn_timer",
    "bones": [{"name": "root"}, {"name": "panel", "parent": "root", "y": )") +
          kAway + R"(}],
    "animations": {
      "appear": {"bones": {"panel": {"translate": [{"time": 0, "y": -9760, "curve": [0.2, 0.9, 0.4, 1]}, {"time": 0.3, "y": -)" +
          kAway + R"(}]}}},
      "idle": {"bones": {"panel": {"translate": [{"time": 0, "y": -)" +
          kAway + R"(}, {"time": 0.6, "y": -9996}, {"time": 1.2, "y": -)" + kAway + R"(}]}}},
      "disappear": {"bones": {"panel": {"translate": [{"time": 0, "y": -)" +
          kAway + R"(, "curve": [0.6, 0, 0.8, 0.4]}, {"time": 0.25, "y": -9760}, {"time": 0.26, "y": 0}]}}}
    }})");
  return data;
}

// Stepped keys make the hand jump a quarter turn every 0.25 seconds instead of gliding. The stated
// duration of 1 gives the last angle, set at 0.75, its own quarter second before the loop starts
// over.
std::shared_ptr<const engine::SkeletonData> ClockSkeleton() {
  static const auto data = Skeleton("turn_clock", R"({"name": "turn_clock",
    "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
    "animations": {"tick": {"bones": {"hand": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 0.25, "angle": -90, "curve": "stepped"},
      {"time": 0.5, "angle": -180, "curve": "stepped"}, {"time": 0.75, "angle": -270, "curve": "stepped"}]}}, "duration": 1}}})");
  return data;
}

// The dock's tray of emote buttons slides up out of the dock button and back.
std::shared_ptr<const engine::SkeletonData> DockSkeleton() {
  // The tray is parked sideways, so x decides whether it is seen and y carries the slide of 60. In
  // "hide" the slide ends at 0.2 and x returns to 0 at 0.21, which sends the tray away only after
  // it is down. "shown" and "hidden" hold the two end states.
  static const auto data = Skeleton(
      "emoji_dock", std::string(R"({"name": "emoji_dock",
    "bones": [{"name": "root"}, {"name": "tray", "parent": "root", "x": )") +
                        kAway + R"(}],
    "animations": {
      "show": {"bones": {"tray": {"translate": [{"time": 0, "x": -)" +
                        kAway + R"(, "y": -60, "curve": [0.2, 0.9, 0.4, 1]}, {"time": 0.25, "x": -)" + kAway +
                        R"(, "y": 0}]}}},
      "shown": {"bones": {"tray": {"translate": [{"time": 0, "x": -)" +
                        kAway + R"(}]}}},
      "hide": {"bones": {"tray": {"translate": [{"time": 0, "x": -)" +
                        kAway + R"(, "y": 0}, {"time": 0.2, "x": -)" + kAway +
                        R"(, "y": -60}, {"time": 0.21, "x": 0, "y": 0}]}}},
      "hidden": {"bones": {"tray": {"translate": [{"time": 0, "x": 0}]}}}
    }})");
  return data;
}

// The bubble rises 40 into place, bobs by 5 and leaves upwards by 30 before it is parked. The idle
// keys begin and end at the same height, so the loop has no jump.
std::shared_ptr<const engine::SkeletonData> BubbleSkeleton() {
  static const auto data = Skeleton(
      "emoji_bubble", std::string(R"({"name": "emoji_bubble",
    "bones": [{"name": "root"}, {"name": "bubble", "parent": "root", "x": )") +
                          kAway + R"(}],
    "animations": {
      "show": {"bones": {"bubble": {"translate": [{"time": 0, "x": -)" +
                          kAway + R"(, "y": -40, "curve": [0.2, 0.9, 0.4, 1]}, {"time": 0.3, "x": -)" +
                          kAway + R"(, "y": 0}]}}},
      "idle": {"bones": {"bubble": {"translate": [{"time": 0, "x": -)" +
                          kAway + R"(, "y": 0}, {"time": 0.7, "x": -)" + kAway +
                          R"(, "y": 5}, {"time": 1.4, "x": -)" + kAway + R"(, "y": 0}]}}},
      "hide": {"bones": {"bubble": {"translate": [{"time": 0, "x": -)" +
                          kAway + R"(, "y": 0}, {"time": 0.2, "x": -)" + kAway +
                          R"(, "y": 30}, {"time": 0.21, "x": 0, "y": 0}]}}}
    }})");
  return data;
}

// One emote drawing per bone; an emote's animation brings its own in, fires "Hide_Bubble" and
// sends it away again.
std::shared_ptr<const engine::SkeletonData> EmoteSkeleton(bool right) {
  const auto make = [](const char* name, const char* bye) {
    std::string animations;
    for (const char* emote : {"bye", "happy", "hello", "scared"}) {
      // On the right side only the animation of the farewell has another name; the bone is still
      // "bye", which lets both sides hang their faces on the same bone names.
      const std::string animation = std::string(emote) == "bye" ? bye : emote;
      // JSON allows no trailing comma, so the separator is written before each entry except the
      // first.
      if (!animations.empty()) animations += ",";
      // Each animation moves just its own bone, so the other three drawings stay parked. The event
      // at 1.6 leaves room for the bubble's "hide": started then, it parks the bubble 0.21 later,
      // at 1.81, the moment at which the emote is parked too.
      animations +=
          "\"" + animation + "\": {\"bones\": {\"" + emote + "\": {\"translate\": [{\"time\": 0, \"x\": -" +
          kAway + ", \"y\": -20, \"curve\": [0.2, 0.9, 0.4, 1]}," + "{\"time\": 0.3, \"x\": -" + kAway +
          ", \"y\": 0}, {\"time\": 1.3, \"x\": -" + kAway + ", \"y\": 6}," + "{\"time\": 1.8, \"x\": -" +
          kAway + ", \"y\": 0}, {\"time\": 1.81, \"x\": 0, \"y\": 0}]}}," +
          "\"events\": [{\"time\": 1.6, \"name\": \"Hide_Bubble\"}]}";
    }
    // The root comes first because the emote bones name it as their parent.
    std::string bones = "{\"name\": \"root\"}";
    for (const char* emote : {"bye", "happy", "hello", "scared"})
      bones += std::string(", {\"name\": \"") + emote + "\", \"parent\": \"root\", \"x\": " + kAway + "}";
    return Skeleton(name, std::string("{\"name\": \"") + name + "\", \"bones\": [" + bones +
                              "], \"events\": {\"Hide_Bubble\": {}}, \"animations\": {" + animations + "}}");
  };
  // Both sides are built on the first call, whichever one is asked for, and are shared from then
  // on.
  static const auto left = make("emotes_left", "bye");
  static const auto right_ = make("emotes_right", "bye_flipped");
  return right ? right_ : left;
}

// The new node takes the bone's name and follows its position only. With z left alone, a piece
// keeps its own depth in the drawing order; rotation is off unless the caller turns it on, as the
// clock's hand does.
GameObject* OnBone(GameObject& parent, engine::SkeletonAnimation* skeleton, const std::string& bone) {
  GameObject* go = Node(parent, bone, {0, 0, 0});
  auto* follower = go->AddComponent<engine::BoneFollower>();
  follower->skeletonAnimation = skeleton;
  follower->boneName = bone;
  follower->followBoneRotation = false;
  follower->followZPosition = false;
  return go;
}

// The skeleton data is shared and constant, so several objects can be driven from one set while
// each has its own animation component.
engine::SkeletonAnimation* Animated(GameObject& parent, const std::string& name, Vector3 at,
                                    std::shared_ptr<const engine::SkeletonData> data) {
  GameObject* go = Node(parent, name, at);
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->set_skeletonDataAsset(std::move(data));
  return skeleton;
}

// --- the HUD's widgets ---

void BuildTurnTimer(GameObject& root) {
  root.SetActive(false);  // configured before it wakes
  auto* timer = root.AddComponent<TurnTimer>();
  engine::SkeletonAnimation* skeleton = Animated(root, "timer", {0, 165, -15}, TimerSkeleton());
  timer->timerAnimation = skeleton;
  GameObject* panel = OnBone(*skeleton->gameObject(), skeleton, "panel");
  Panel(*panel, "back", {0, 0, 0}, {300, 58}, kShade);
  // The back and the fill both take their width from this value, so they change together.
  const float barWidth = 200;
  Block(*panel, "bar back", {20, 0, -1}, {barWidth, 22}, Color(0.22f, 0.16f, 0.05f, 1));
  GameObject* fill = Node(*panel, "fill", {20, 0, -2});
  auto* bar = fill->AddComponent<vorlProgressBar>();
  bar->SetSprite(GuiAtlas(), kSquareSprite);
  bar->set_scale({barWidth / 12, 22.0f / 12, 1});
  bar->set_color(kGold);
  bar->set_fillDirection(vorlProgressBar::FillDirection::Horizontal);
  // The drawn bar is wrapped in a ProgressBar with fills from 0 to 1, and the timer is given this
  // wrapper, not the sprite.
  auto* cell = fill->AddComponent<ProgressBar>();
  cell->progressBar = bar;
  cell->minFill = 0;
  cell->maxFill = 1;
  timer->turnTimerProgressBar = cell;
  engine::SkeletonAnimation* clock = Animated(*panel, "clock", {-112, 0, -1}, ClockSkeleton());
  // The clock is set looping here on track 0, so it has an animation from the start; the timer
  // gets the skeleton as clockAnimation.
  clock->state()->SetAnimation(0, "tick", true);
  timer->clockAnimation = clock;
  Disc(*clock->gameObject(), "face", {0, 0, 0}, 40, kInk);
  GameObject* hand = OnBone(*clock->gameObject(), clock, "hand");
  // OnBone switches rotation off, and the hand would stand still without this. The block below is
  // raised by 7, half its length of 14, so it turns about its end and not its middle.
  hand->GetComponent<engine::BoneFollower>()->followBoneRotation = true;
  Block(*hand, "hand", {0, 7, -1}, {4, 14}, Color(0.12f, 0.10f, 0.16f, 1));
  timer->turnTimerLabel =
      Label(*panel, "label", {20, 42, -3}, "ui.online.your_turn", 30, Anchor::MiddleCenter, kInk);
  root.SetActive(true);
}

// Builds one fighter's plate and stores its flag and name in the matching fields of names. The
// second plate mirrors the first: flag at the outer side, text aligned away from it. The texts
// given here are what shows until the name is set.
void NamePlate(GameObject& parent, MultiplayerNames& names, bool first, Vector3 at) {
  GameObject* plate = Node(parent, first ? "first name" : "second name", at);
  Panel(*plate, "back", {0, 0, 0}, {250, 50}, kShade);
  auto* flag = Node(*plate, "flag", {first ? -92.0f : 92.0f, 0, -1})->AddComponent<engine::vorlSprite>();
  flag->SetSprite(FlagAtlas(), MultiplayerNames::kUnknownFlag);
  vorlTextMesh* name = Label(*plate, "name", {first ? -60.0f : 60.0f, 0, -1}, first ? "GOD" : "DEVIL", 36,
                             first ? Anchor::MiddleLeft : Anchor::MiddleRight, kInk, 160);
  (first ? names.firstPlayerFlagSprite : names.secondPlayerFlagSprite) = flag;
  (first ? names.firstPlayerName : names.secondPlayerName) = name;
}

void BuildNames(GameObject& root) {
  struct Frame {
    const char* name;
    GUILayouterRotationType rotation;
    float halfWidth, y;
  };
  // Each orientation gets a layout with a MultiplayerNames of its own, so each component refers
  // just to the two plates in its layout.
  for (const Frame& f : {Frame{"landscape", GUILayouterRotationType::Landscape, 552, 240},
                         Frame{"portrait", GUILayouterRotationType::Portrait, 368, 420}}) {
    GameObject* layout = OrientationLayout(root, f.name, f.rotation);
    layout->transform()->set_localPosition({0, 0, -12});
    auto* names = layout->AddComponent<MultiplayerNames>();
    // In landscape the plates sit at -552 + 150 = -402 and at 402. Being 250 wide, the left one
    // spans -527 to -277 and keeps 25 from the frame's edge; in portrait the centres are -218 and
    // 218.
    NamePlate(*layout, *names, true, {-f.halfWidth + 150, f.y, 0});
    NamePlate(*layout, *names, false, {f.halfWidth - 150, f.y, 0});
  }
}

struct EmoteLook {
  const char* bone;
  Color face;
  const char* text;
};
// The order matters: BuildEmojis pairs these rows with its button slots by index and draws row 1
// on the dock button. The bone names must match those listed in EmoteSkeleton.
const EmoteLook kEmotes[] = {{"bye", Color(0.55f, 0.78f, 0.98f, 1), "BYE!"},
                             {"happy", Color(1.0f, 0.82f, 0.22f, 1), "HAHA"},
                             {"hello", Color(0.55f, 0.92f, 0.50f, 1), "HI!"},
                             {"scared", Color(0.82f, 0.72f, 0.98f, 1), "EEK!"}};

// A face: the emote's colour, two eyes and its word.
void Face(GameObject& parent, const EmoteLook& look, float size) {
  // Everything scales with size: at 100 the eyes are 12 wide, 18 to each side and 12 up, and the
  // word is 34 high, 20 below the centre.
  Disc(parent, "face", {0, 0, 0}, size, look.face);
  Disc(parent, "eye left", {-size * 0.18f, size * 0.12f, -1}, size * 0.12f, Color(0.12f, 0.10f, 0.16f, 1));
  Disc(parent, "eye right", {size * 0.18f, size * 0.12f, -1}, size * 0.12f, Color(0.12f, 0.10f, 0.16f, 1));
  Label(parent, "word", {0, -size * 0.2f, -1}, look.text, size * 0.34f, Anchor::MiddleCenter,
        Color(0.12f, 0.10f, 0.16f, 1));
}

// Makes the touch area only, with a square collider on the UI layer; the caller draws what is seen
// on it.
engine::vorlUIItem* Button(GameObject& parent, const std::string& name, Vector3 at, float size) {
  GameObject* button = Node(parent, name, at);
  button->set_layer(engine::LayerMask::NameToLayer("UI"));
  button->AddComponent<engine::BoxCollider>()->set_size({size, size, 10});
  return button->AddComponent<engine::vorlUIItem>();
}

// A collider that takes the touches over its area while it is enabled (a press there presses
// nothing else), with no sound.
engine::BoxCollider* Blocker(GameObject& parent, const std::string& name, Vector3 at, Vector3 size) {
  GameObject* go = Node(parent, name, at);
  go->set_layer(engine::LayerMask::NameToLayer("UI"));
  auto* collider = go->AddComponent<engine::BoxCollider>();
  collider->set_size(size);
  go->AddComponent<engine::vorlUIItem>()->soundType = engine::UISoundType::None;
  return collider;
}

void BuildEmojis(GameObject& root, float inactiveTime) {
  root.SetActive(false);  // configured before it wakes
  auto* dock = root.AddComponent<Emojis>();
  dock->dockInactiveTimeAfterChoosingEmoji = inactiveTime;
  const Vector3 dockAt{-290, -250, -18};
  GameObject* dockRoot = Node(root, "dock", dockAt);
  // The layout cells that place the dock and its blocker: taller in portrait by the banner.
  auto* dockCell = Node(*dockRoot, "dock cell", {0, 0, 0})->AddComponent<GUILayoutCell>();
  dockCell->set_SizeValue(120);
  auto* blockerCell = Node(*dockRoot, "blocker cell", {0, 0, 0})->AddComponent<GUILayoutCell>();
  blockerCell->set_SizeValue(320);
  dock->dockAnchorCell = dockCell;
  dock->touchBlockerAnchorCell = blockerCell;

  engine::SkeletonAnimation* tray = Animated(*dockRoot, "tray", {0, 0, 0}, DockSkeleton());
  dock->emojiDockAnimation = tray;
  GameObject* trayNode = OnBone(*tray->gameObject(), tray, "tray");
  Panel(*trayNode, "back", {0, 202, 2}, {96, 300}, kShade);
  // The slots follow the order of kEmotes. A new emote needs a row there, a slot here, a higher
  // loop bound, and its name in both lists of EmoteSkeleton.
  engine::Ref<engine::vorlUIItem>* slots[] = {&dock->emojiButtonBye, &dock->emojiButtonHappy,
                                              &dock->emojiButtonHello, &dock->emojiButtonScared};
  for (int i = 0; i < 4; ++i) {
    // The centres are 95, 167, 239 and 311. With a height of 64 the buttons leave gaps of 8 and
    // span 63 to 343, inside the back panel's 52 to 352.
    engine::vorlUIItem* button = Button(*trayNode, std::string("emote ") + kEmotes[i].bone,
                                        {0, 95.0f + 72.0f * static_cast<float>(i), 0}, 64);
    Face(*button->gameObject(), kEmotes[i], 60);
    *slots[i] = button;
  }
  // Behind the buttons, catching what misses them while the dock is open.
  dock->dockContentTouchBlocker = Blocker(*trayNode, "content blocker", {0, 202, 5}, {100, 300, 2});

  engine::vorlUIItem* toggle = Button(*dockRoot, "dock button", {0, 0, -1}, 76);
  Disc(*toggle->gameObject(), "back", {0, 0, 0}, 76, kShade);
  Face(*toggle->gameObject(), kEmotes[1], 52);
  dock->dockButton = toggle;
  // In front of everything of the dock while it rests after a choice.
  dock->dockTouchBlocker = Blocker(*dockRoot, "dock blocker", {0, 170, -10}, {110, 420, 2});

  // The two bubbles mirror each other, and the tail sits towards the outer side of each.
  for (const bool left : {true, false}) {
    engine::SkeletonAnimation* bubble = Animated(root, left ? "left bubble" : "right bubble",
                                                 {left ? -260.0f : 260.0f, 40, -16}, BubbleSkeleton());
    (left ? dock->leftEmojiBubbleAnimation : dock->rightEmojiBubbleAnimation) = bubble;
    GameObject* bubbleNode = OnBone(*bubble->gameObject(), bubble, "bubble");
    Panel(*bubbleNode, "back", {0, 0, 0}, {150, 130}, Color(1, 1, 1, 0.95f));
    Disc(*bubbleNode, "tail", {left ? -40.0f : 40.0f, -70, 0}, 26, Color(1, 1, 1, 0.95f));
    // The emote skeleton is a child of the bubble's node, so the face moves along with the bubble
    // while playing its own animation.
    engine::SkeletonAnimation* emotes = Animated(*bubbleNode, "emotes", {0, 0, -1}, EmoteSkeleton(!left));
    (left ? dock->leftEmojiAnimation : dock->rightEmojiAnimation) = emotes;
    // All four faces are made up front, one on each bone; the bones' rest position keeps them out
    // of view until an animation brings one in.
    for (const EmoteLook& look : kEmotes) Face(*OnBone(*emotes->gameObject(), emotes, look.bone), look, 100);
  }
  root.SetActive(true);
}

// --- the popups ---

GUIPopup* PopupFrame(GameObject& root, PopupType type, const std::string& title, const std::string& text) {
  // The caller switches the root off before this call and on after it, so the popup wakes with its
  // blocker and button set. Smaller z lies in front: the shade is at 5, the blocker at 4, and the
  // gold edge at 0.5 shows as a border of 6 around the back panel.
  auto* popup = root.AddComponent<GUIPopup>();
  popup->typePopup = type;
  GrowingControl(root, 0.2f);
  Panel(root, "shade", {0, 0, 5}, {2400, 2400}, Color(0, 0, 0, 0.55f));
  popup->touchBlocker = Blocker(root, "blocker", {0, 0, 4}, {2400, 2400, 2});
  Panel(root, "back", {0, 0, 0}, {560, 300}, Color(0.09f, 0.11f, 0.20f, 0.96f));
  Panel(root, "edge", {0, 0, 0.5f}, {572, 312}, kGold);
  Label(root, "title", {0, 90, -1}, title, 56, Anchor::MiddleCenter, kGold, 500);
  Label(root, "text", {0, 20, -1}, text, 36, Anchor::MiddleCenter, kInk, 500);
  return popup;
}

engine::vorlUIItem* PopupButton(GameObject& root, const std::string& text) {
  // Button makes square areas only, so the size of 1 is a filler; the next line replaces it with
  // the 220 by 70 of the drawn panel.
  engine::vorlUIItem* button = Button(root, "button", {0, -90, -2}, 1);
  button->GetComponent<engine::BoxCollider>()->set_size({220, 70, 10});
  Panel(*button->gameObject(), "back", {0, 0, 0}, {220, 70}, kFirst);
  Label(*button->gameObject(), "label", {0, 0, -1}, text, 44, Anchor::MiddleCenter,
        Color(0.05f, 0.12f, 0.05f, 1));
  return button;
}

engine::TemplateRef MessagePopup(PopupType type, const std::string& title, const std::string& text,
                                 const std::string& button) {
  // The template's name is derived from the popup type, so each type can have one message popup.
  // The builder copies the texts, since the parameters are references that may be gone when it
  // runs.
  const std::string name = ToString(type) + "Popup";
  return engine::MakeTemplate(name, [type, title, text, button](GameObject& root) {
    root.SetActive(false);
    GUIPopup* popup = PopupFrame(root, type, title, text);
    popup->closeButton = PopupButton(root, button);
    root.SetActive(true);
  });
}

engine::TemplateRef BuildVersionPopup() {
  return engine::MakeTemplate("MultiplayerBuildVersionPopup", [](GameObject& root) {
    root.SetActive(false);
    // The frame is drawn here and not by PopupFrame, which would add a plain GUIPopup to the root.
    // This popup has no shade or touch blocker, and its button is stored as updateButton.
    auto* popup = root.AddComponent<MultiplayerBuildVersionPopup>();
    popup->typePopup = PopupType::MultiplayerBuildVersion;
    GrowingControl(root, 0.2f);
    Panel(root, "back", {0, 0, 0}, {560, 300}, Color(0.09f, 0.11f, 0.20f, 0.96f));
    Label(root, "title", {0, 90, -1}, "ui.online.update.title", 56, Anchor::MiddleCenter, kGold, 500);
    Label(root, "text", {0, 20, -1}, "ui.online.update.text", 36, Anchor::MiddleCenter, kInk, 500);
    popup->updateButton = PopupButton(root, "ui.online.update.button");
    root.SetActive(true);
  });
}

}  // namespace

void RegisterOnlineTemplates() {
  const OnlineTuning tuning = Tuning();
  // The level comes first because the manager's builder captures this reference and makes its
  // probe from it.
  engine::TemplateRef level = LevelTemplate(tuning);
  engine::Templates::Register(level);
  engine::Templates::Register(ManagerTemplate(tuning, level));
  engine::Templates::Register(
      engine::MakeTemplate("TurnTimer", [](GameObject& root) { BuildTurnTimer(root); }));
  engine::Templates::Register(
      engine::MakeTemplate("MultiplayerNames", [](GameObject& root) { BuildNames(root); }));
  engine::Templates::Register(engine::MakeTemplate("Emojis", [tuning](GameObject& root) {
    BuildEmojis(root, tuning.dockInactiveTimeAfterChoosingEmoji);
  }));
  engine::Templates::Register(MessagePopup(PopupType::WaitForOpponentChoosing, "ui.online.wait.title",
                                           "ui.online.wait.text", "ui.online.wait.button"));
  engine::Templates::Register(MessagePopup(PopupType::NoInternetOpponent, "ui.online.opponent_left.title",
                                           "ui.online.opponent_left.text", "ui.online.ok"));
  // The local player's own drop: the match ends when the player closes it.
  engine::Templates::Register(MessagePopup(PopupType::NoInternet, "ui.online.no_internet.title",
                                           "ui.online.no_internet.text", "ui.online.ok"));
  engine::Templates::Register(BuildVersionPopup());
}
