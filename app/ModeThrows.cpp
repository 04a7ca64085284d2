#include "app/ModeThrows.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "combat/aim/ArrowDragger.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/modes/Bird.h"
#include "match/modes/FlyingObject.h"
#include "match/modes/LevelBirdsHunt.h"

namespace {

// Where the drag starts, as shares of the screen: the middle, a little above, as the duel's.
constexpr engine::Vector2 kPressAnchor{0.5f, 0.6f};
// Real seconds from a suggestion to the throw it leads to: the report's age, the player's reading
// and its drag. A bird is led by this much of game time more than the weapon's flight.
constexpr float kRealSecondsToRelease = 0.75f;
constexpr int kFlightRefinements = 4;

Level* CurrentLevel() {
  const LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->CurrentLevel() : nullptr;
}

// Game seconds per real second, measured between the report's frames (the window's clock may
// run faster than real time for scripted players; a pause stops it).
float GameSecondsPerRealSecond() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point lastReal = Clock::now();
  static double lastGame = engine::Time::timeAsDouble();
  static float rate = 1;
  const Clock::time_point now = Clock::now();
  const double game = engine::Time::timeAsDouble();
  const double real = std::chrono::duration<double>(now - lastReal).count();
  if (real > 0.02) {
    const double measured = (game - lastGame) / real;
    if (measured > 0.05) rate = static_cast<float>(std::clamp(measured, 0.25, 16.0));
    lastReal = now;
    lastGame = game;
  }
  return rate;
}

// The nearest flying bird, led by the time until the throw and the weapon's flight.
bool AimAtLeadBird(const LevelBirdsHunt& hunt, Character& shooter, float releaseIn, ShootingInfo& shot) {
  const WeaponGeneral* weapon = hunt.CurrentWeapon();
  if (!weapon) return false;
  const float ownX = shooter.transform()->position().x;
  const FlyingObject* best = nullptr;
  for (const engine::Ref<FlyingObject>& ref : hunt.FlyObjects()) {
    const FlyingObject* bird = ref.get();
    if (!bird || !bird->IsFlying() || !dynamic_cast<const Bird*>(bird)) continue;
    if (!best ||
        std::fabs(bird->transform()->position().x - ownX) < std::fabs(best->transform()->position().x - ownX))
      best = bird;
  }
  if (!best) return false;
  const engine::Vector3 at = best->transform()->position();
  const float direction = best->IsFlipped() ? 1.0f : -1.0f;
  float flight = 1;
  for (int i = 0; i < kFlightRefinements; ++i) {
    const engine::Vector3 target{at.x + direction * best->VelocityX() * (releaseIn + flight), at.y, 0};
    const engine::Vector3 start = shooter.WeaponReleasePosition();
    shot = weapon->GetShootingInfoForMaxForce(start, target, weapon->MaxSpeed());
    const float vx = std::cos(shot.angle * engine::Mathf::Deg2Rad) * shot.velocity;
    flight = std::fabs(vx) > 1 ? std::clamp(std::fabs((target.x - start.x) / vx), 0.1f, 4.0f) : 1;
  }
  shot.type = ShootType::ShootAtTarget;
  shot.autoActivation = false;
  return shot.velocity > 0;
}

// The fruit on the apple boy's head, by the fastest throw.
bool AimAtApple(const Level& level, Character& shooter, ShootingInfo& shot) {
  const WeaponGeneral* weapon = level.CurrentWeapon();
  const std::optional<engine::Vector3> apple = level.ApplePosition();
  if (!weapon || !apple) return false;
  shot = weapon->GetShootingInfoForMaxForce(shooter.WeaponReleasePosition(), *apple, weapon->MaxSpeed());
  shot.type = ShootType::ShootAtTarget;
  shot.autoActivation = false;
  return shot.velocity > 0;
}

}  // namespace

bool IsTargetModeMatch() {
  const Level* level = CurrentLevel();
  return level &&
         (level->GetGameType() == GameType::BirdsHunt || level->GetGameType() == GameType::AppleShoot);
}

std::optional<SuggestedThrow> SuggestTargetThrow() {
  const float rate = GameSecondsPerRealSecond();
  Level* level = CurrentLevel();
  Character* shooter = level ? level->ActiveCharacter() : nullptr;
  auto* aimer = level ? dynamic_cast<ArrowDragger*>(level->arrowDragger.get()) : nullptr;
  const GameManager* game = GameManager::InstanceIfExist();
  if (!shooter || !aimer || (game && game->IsGamePaused()) || !aimer->IsDraggingEnabled() ||
      level->IsWeaponReleased() || level->IsLevelFinished() || !level->CurrentWeapon() ||
      aimer->IsPlayerDragging())
    return std::nullopt;
  ShootingInfo shot;
  if (const auto* hunt = dynamic_cast<const LevelBirdsHunt*>(level)) {
    if (!AimAtLeadBird(*hunt, *shooter, kRealSecondsToRelease * rate, shot)) return std::nullopt;
  } else if (!AimAtApple(*level, *shooter, shot)) {
    return std::nullopt;
  }
  const engine::Vector2 drag = ShotDrag(*level, *aimer, shot);
  const engine::Vector2 from{static_cast<float>(engine::Screen::width()) * kPressAnchor.x,
                             static_cast<float>(engine::Screen::height()) * kPressAnchor.y};
  return SuggestedThrow{from, from + drag};
}
