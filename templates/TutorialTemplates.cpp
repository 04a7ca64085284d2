// The tutorials' templates: "TutorialManager", tuned by content/resources/tutorial/settings.json,
// and the HUD's overlay "Tutorial" with the skeletons of content/resources/tutorial (made by
// content/tools/make_tutorials.py): the aiming tutorial, the weapon kinds' tutorial and the hint
// bubble.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenPosition.h"
#include "foundation/tween/TweenScale.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "screens/GameScreen.h"
#include "templates/ContentFile.h"
#include "templates/GameTemplates.h"
#include "templates/TuningRecord.h"
#include "templates/WeaponNames.h"
#include "templates/screens/ScreenBuilder.h"

namespace {

using namespace screen_builder;

// Held without its extension, as ReadContentFile is given it; TutorialWeapon adds ".json" where
// the full file name is needed.
constexpr std::string_view kSettingsResource = "tutorial/settings";

// The tutorials' tuning.
struct TutorialSettings {
  // One fault puts every member back at its initialiser below. With minTutorialArrowDraggerAngle
  // authored as 95, outside 0 to 90, a valid freeChestsCount of 5 in the same file is dropped too
  // and stays 3.
  static constexpr bool kTuningWhole = true;
  int hintDelayByNoActivationShoot = 3;
  float hintDelayByInactivity = 30;
  // The three weapon names carry no bounds, so a misspelt one passes the read and does not reset
  // the record. It is caught later by TutorialWeapon, which replaces that one name.
  std::string tutorialWeaponDuel = "Arrow";
  std::string tutorialWeaponApple = "Arrow";
  std::string tutorialWeaponBirds = "Arrow";
  int winsToDisableEasyMatches = 0;
  int matchesWithLowHealthEnemies = 0;
  float lowHealthEnemiesCoeff = 0;
  float minTutorialArrowDraggerAngle = 45;
  float maxTutorialArrowDraggerAngle = 65;
  int matchesForFirstReminder = 1;
  int matchesForRepeatReminder = 1;
  int tutorialMatchesCount = 2;
  int freeChestsCount = 3;
  float appearDuration = 0.5f;
  float disappearDuration = 0.5f;
  float maxFadeAlpha = 0.5f;
  float congratulationsDuration = 2.5f;
  float tutorialAnimationTimeScale = 1.15f;

  static const JsonRecordInfo& JsonDescription() {
    using R = TutorialSettings;
    // Ranges shared by the fields of one sort. The speed range starts at 0.1, not 0, so a time
    // scale that would stop the animation is refused along with negative ones.
    const auto count = JsonFieldOptions::Between(0, 1000);
    const auto seconds = JsonFieldOptions::Between(0, 600);
    const auto share = JsonFieldOptions::Between(0, 1);
    const auto degrees = JsonFieldOptions::Between(0, 90);
    const auto speed = JsonFieldOptions::Between(0.1, 10);
    // Built on the first call and shared by reference afterwards. The quoted names are the JSON
    // keys: if one is renamed here but not in the settings file, that file both lacks a field and
    // has an unknown member, and the whole record falls back to its defaults.
    static const JsonRecordInfo info =
        JsonRecord<R>("TutorialSettings")
            .Field("hintDelayByNoActivationShoot", &R::hintDelayByNoActivationShoot, count)
            .Field("hintDelayByInactivity", &R::hintDelayByInactivity, seconds)
            .Field("tutorialWeaponDuel", &R::tutorialWeaponDuel)
            .Field("tutorialWeaponApple", &R::tutorialWeaponApple)
            .Field("tutorialWeaponBirds", &R::tutorialWeaponBirds)
            .Field("winsToDisableEasyMatches", &R::winsToDisableEasyMatches, count)
            .Field("matchesWithLowHealthEnemies", &R::matchesWithLowHealthEnemies, count)
            .Field("lowHealthEnemiesCoeff", &R::lowHealthEnemiesCoeff, share)
            .Field("minTutorialArrowDraggerAngle", &R::minTutorialArrowDraggerAngle, degrees)
            .Field("maxTutorialArrowDraggerAngle", &R::maxTutorialArrowDraggerAngle, degrees)
            .Field("matchesForFirstReminder", &R::matchesForFirstReminder, count)
            .Field("matchesForRepeatReminder", &R::matchesForRepeatReminder, count)
            .Field("tutorialMatchesCount", &R::tutorialMatchesCount, count)
            .Field("freeChestsCount", &R::freeChestsCount, count)
            .Field("appearDuration", &R::appearDuration, seconds)
            .Field("disappearDuration", &R::disappearDuration, seconds)
            .Field("maxFadeAlpha", &R::maxFadeAlpha, share)
            .Field("congratulationsDuration", &R::congratulationsDuration, seconds)
            .Field("tutorialAnimationTimeScale", &R::tutorialAnimationTimeScale, speed)
            .Build();
    return info;
  }
};

// The weapon named, else Arrow (the name was logged).
WeaponType TutorialWeapon(const std::string& name) {
  const std::string file = std::string(kSettingsResource) + ".json";
  if (auto plain = WeaponTypeNamed(name, file)) return *plain;
  return WeaponType::Arrow;
}

// A failed load is logged here and the null pointer is still returned; the callers below hand it
// on to the overlay unchecked, so an entry may exist without a skeleton.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& name) {
  auto data = engine::SkeletonData::LoadResource("tutorial/" + name + ".json");
  if (!data) engine::Log::Error("tutorial/", name, ".json: the tutorial skeleton is missing or faulty");
  return data;
}

// The overlay's pieces, laid out for the HUD's middle (both orientations hold the 600-unit panel).
constexpr float kPanelHalfWidth = 300;
constexpr float kPanelHalfHeight = 170;
// Used in two directions: downward for the animation's start, at y -900, and to the right for the
// close button's.
constexpr float kSlideDistance = 900;
// The overlay's pieces are layered by z: the fade at -30, the animation and the hint at -40, the
// close button at -50, the banner at -60. A new piece needs a depth that fits this order.
constexpr Vector3 kHintPlace{-330, -200, -40};

GameObject* UiNode(GameObject& parent, const std::string& name, Vector3 local) {
  GameObject* go = Node(parent, name, local);
  go->set_layer(engine::LayerMask::NameToLayer("UI"));
  return go;
}

// Prepares a slide without starting it: the end points are set before ResetTween, so the reset
// works on them, and the tween is then left disabled for its user to enable. Callers pass as
// `from` the position the object was created at, so it does not jump when the slide begins. No
// duration is set here; the authored ones are handed to the overlay.
TweenPosition* Slide(GameObject& go, Vector3 from, Vector3 to) {
  auto* tween = go.AddComponent<TweenPosition>();
  tween->beginPosition = from;
  tween->endPosition = to;
  tween->method = Tweener::Method::EaseOut;
  tween->ResetTween();
  tween->set_enabled(false);
  return tween;
}

// Builds the pieces under `root` and gives the Tutorial component pointers to them. The animation,
// its tween and the close button's collider, item and tween go into separate lists, one entry
// each; a second animation or button would need its entry in every matching list.
void BuildOverlay(GameObject& root, const TutorialSettings& settings) {
  root.set_layer(engine::LayerMask::NameToLayer("UI"));
  auto* overlay = root.AddComponent<Tutorial>();
  overlay->appearDuration = settings.appearDuration;
  overlay->disappearDuration = settings.disappearDuration;
  overlay->maxFadeAlpha = settings.maxFadeAlpha;
  overlay->congratulationsDuration = settings.congratulationsDuration;
  overlay->tutorialAnimationTimeScale = settings.tutorialAnimationTimeScale;

  // The dimmed field, clear until a tutorial animation comes in.
  engine::vorlSprite* fade = Block(root, "fade", {0, 0, -30}, {3000, 3000}, Color(0, 0, 0, 0));
  // The tween starts at the sprite's own clear black, so enabling it causes no flash. Its end
  // alpha is the same maxFadeAlpha the overlay received above: with the default 0.5 the field ends
  // half dimmed.
  auto* fadeTween = fade->gameObject()->AddComponent<TweenColor>();
  fadeTween->beginColor = Color(0, 0, 0, 0);
  fadeTween->endColor = Color(0, 0, 0, settings.maxFadeAlpha);
  fadeTween->set_enabled(false);
  overlay->tutorialFadeTweener = fadeTween;

  // The tutorial animation, below the screen until it slides in.
  GameObject* stage = UiNode(root, "tutorial animation", {0, -kSlideDistance, -40});
  TweenPosition* slide = Slide(*stage, {0, -kSlideDistance, -40}, {0, 0, -40});
  overlay->tutorialAnimationTweeners.emplace_back(slide);
  // The overlay counts as shown (it takes the back key) once the animation is all the way in.
  GUIControl::TweenData shown;
  // This is the same tween that tutorialAnimationTweeners holds, not a second one.
  shown.tween = slide;
  overlay->tweensData.push_back(shown);
  // No skeleton is assigned here, unlike the hint's below: which one plays depends on the kind,
  // and those are listed in tutorialAnimationInfo.
  auto* animation = stage->AddComponent<engine::SkeletonAnimation>();
  animation->ignoreFrameUpdate = true;
  overlay->tutorialAnimations.emplace_back(animation);

  // The close button at the panel's top right corner, out of view until it slides in.
  const Vector3 closeAt{kPanelHalfWidth - 10, kPanelHalfHeight - 10, -50};
  // closeAt is (290, 160, -50), so closeAway is (1190, 160, -50) and the button moves only
  // sideways.
  const Vector3 closeAway{closeAt.x + kSlideDistance, closeAt.y, closeAt.z};
  GameObject* close = UiNode(root, "close", closeAway);
  Disc(*close, "back", {0, 0, 0}, 76, kSecond);
  Label(*close, "cross", {0, 2, -1}, "X", 64, Anchor::MiddleCenter, kInk);
  auto* closeBox = close->AddComponent<engine::BoxCollider>();
  closeBox->set_size({76, 76, 10});
  // Off while the button is out of view, so it takes no touches until the collider is enabled.
  closeBox->set_enabled(false);
  overlay->tutorialCloseColliders.emplace_back(closeBox);
  overlay->tutorialCloseButtons.emplace_back(close->AddComponent<engine::vorlUIItem>());
  overlay->tutorialCloseTweeners.emplace_back(Slide(*close, closeAway, closeAt));

  // The kinds that can be asked for, and their hint pictures.
  const auto aiming = Skeleton("aiming");
  // Each skeleton is loaded once and shared by all the entries that use it, so a missing file is
  // logged once per overlay, not once per kind.
  const auto activation = Skeleton("activation");
  overlay->tutorialAnimationInfo.push_back({TutorialType::Aiming, "", aiming});
  overlay->tutorialAnimationInfo.push_back({TutorialType::Shooting, "", aiming});
  // Relies on the enum's order and includes both ends, Card and Dog. A kind declared between them
  // gets the activation skeleton by itself; one declared outside needs its own entry. Aiming and
  // Shooting are skipped because they were added above and would otherwise be listed twice if they
  // fall in the range.
  for (int kind = static_cast<int>(TutorialType::Card); kind <= static_cast<int>(TutorialType::Dog); ++kind) {
    const auto type = static_cast<TutorialType>(kind);
    if (type == TutorialType::Aiming || type == TutorialType::Shooting) continue;
    overlay->tutorialAnimationInfo.push_back({type, "", activation});
  }

  // The hint bubble: its skeleton, the weapon's picture in it, its label and its button.
  GameObject* hint = UiNode(root, "hint", kHintPlace);
  auto* hintSkeleton = hint->AddComponent<engine::SkeletonAnimation>();
  hintSkeleton->set_skeletonDataAsset(Skeleton("hint"));
  hintSkeleton->ignoreFrameUpdate = true;
  overlay->hintAnimation = hintSkeleton;
  overlay->hintWeaponSprite = Disc(*hint, "weapon", {-6, 8, -1}, 44, kGold);
  overlay->hintLabel = Label(*hint, "label", {0, -100, -1}, "ui.tutorial.hint", 40, Anchor::MiddleCenter, kInk, 220);
  auto* hintBox = hint->AddComponent<engine::BoxCollider>();
  // Reaches 70 units each way from the hint's centre, which covers the weapon's picture but not
  // the label, centred at y -100. This collider stays enabled, since the whole hint is switched
  // off below.
  hintBox->set_size({140, 140, 10});
  overlay->hintButton = hint->AddComponent<engine::vorlUIItem>();
  hint->SetActive(false);

  // The congratulations banner, grown from nothing.
  GameObject* banner = UiNode(root, "congratulations", {0, 120, -60});
  Panel(*banner, "back", {0, 0, 0}, {620, 170}, Color(0.10f, 0.13f, 0.22f, 0.95f));
  // Smaller than the back by 24 units each way, which leaves a dark border of 12 on every side.
  Panel(*banner, "stripe", {0, 0, -1}, {596, 146}, kGold);
  overlay->congratulationsTopLabel =
      Label(*banner, "top", {0, 30, -2}, "", 70, Anchor::MiddleCenter, Color(0.12f, 0.10f, 0.16f, 1), 560);
  overlay->congratulationsBottomLabel =
      Label(*banner, "bottom", {0, -34, -2}, "", 44, Anchor::MiddleCenter, Color(0.12f, 0.10f, 0.16f, 1), 560);
  auto* grow = banner->AddComponent<TweenScale>();
  // The z scale is 1 at both ends, so the small depth steps between back, stripe and labels hold
  // while the banner grows.
  grow->beginScale = {0, 0, 1};
  grow->endScale = {1, 1, 1};
  grow->duration = 0.3f;
  grow->method = Tweener::Method::EaseOut;
  grow->ResetTween();
  grow->set_enabled(false);
  overlay->congratulationsTweener = grow;
}

}  // namespace

// Reads the settings once and copies them into both templates, which outlive this call. An edit to
// the file therefore reaches neither until this runs again.
void RegisterTutorialTemplates() {
  TutorialSettings settings;
  // A fresh record replaces whatever a failed read may have left behind, so both templates start
  // from plain defaults.
  if (!ReadContentFile(kSettingsResource, settings)) settings = TutorialSettings{};
  engine::Templates::Register(engine::MakeTemplate("TutorialManager", [settings](engine::GameObject& root) {
    auto* manager = root.AddComponent<TutorialManager>();
    manager->hintDelayByNoActivationShoot = settings.hintDelayByNoActivationShoot;
    manager->hintDelayByInactivity = settings.hintDelayByInactivity;
    // Names are resolved when a manager is built, not when the file is read, so a bad one is
    // reported at each build.
    manager->tutorialWeaponDuel = TutorialWeapon(settings.tutorialWeaponDuel);
    manager->tutorialWeaponApple = TutorialWeapon(settings.tutorialWeaponApple);
    manager->tutorialWeaponBirds = TutorialWeapon(settings.tutorialWeaponBirds);
    manager->winsToDisableEasyMatches = settings.winsToDisableEasyMatches;
    manager->matchesWithLowHealthEnemies = settings.matchesWithLowHealthEnemies;
    manager->lowHealthEnemiesCoeff = settings.lowHealthEnemiesCoeff;
    manager->minTutoiralArrowDraggerAngle = settings.minTutorialArrowDraggerAngle;
    manager->maxTutorialArrowDraggerAngle = settings.maxTutorialArrowDraggerAngle;
    manager->matchesForFirstReminder = settings.matchesForFirstReminder;
    manager->matchesForRepeatReminder = settings.matchesForRepeatReminder;
    manager->tutorialMatchesCount = settings.tutorialMatchesCount;
    manager->freeChestsCount = settings.freeChestsCount;
    // The overlay is the HUD's, made on its first request.
    manager->tutorialSource = [] () -> Tutorial* {
      // Looked up anew on each call, with nothing kept between calls. Any link may be absent (no
      // screen manager, no game screen, no overlay), and the result is then null, which the caller
      // must expect.
      GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
      GameScreen* hud = screens ? screens->ScreenAs<GameScreen>(GUIScreenType::Game) : nullptr;
      engine::GameObject* overlay = hud ? hud->Tutorial() : nullptr;
      return overlay ? overlay->GetComponent<Tutorial>() : nullptr;
    };
  }));
  engine::Templates::Register(
      engine::MakeTemplate("Tutorial", [settings](engine::GameObject& root) { BuildOverlay(root, settings); }));
}
