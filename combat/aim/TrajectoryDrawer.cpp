/*
 * Lays a row of reusable dots along the flight curve of the aimed throw. Init makes the dots once;
 * UpdateTrajectory only stores the aim and the number of dots, and the next CustomUpdate turns
 * both into positions and sizes. A slot whose dot could not be made stays null and is skipped.
 */
#include "combat/aim/TrajectoryDrawer.h"

#include <algorithm>
#include <cmath>

#include "combat/Arena.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void TrajectoryDrawer::Init() {
  if (initialized_) return;
  // Set before the template test, so a drawer without a template logs its error once and is not
  // tried again.
  initialized_ = true;
  const int count = std::max(maxDotsCount, 0);
  dots.assign(static_cast<size_t>(count), {});
  if (!dotTemplate) {
    engine::Log::Error("TrajectoryDrawer: ", name(), " has no dot template; the preview stays empty");
    return;
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject* dot = engine::Instantiate(dotTemplate, transform());
    if (!dot) continue;
    dot->transform()->set_position({kInitialDotSpacing * static_cast<float>(i), 0, 0});
    dot->SetActive(false);
    auto* sprite = dot->GetComponent<engine::vorlBaseSprite>();
    if (!sprite) {
      engine::Log::Error("TrajectoryDrawer: the dot template ", dotTemplate->name, " holds no sprite");
      engine::Object::Destroy(dot);
      continue;
    }
    dots[static_cast<size_t>(i)] = sprite;
  }
}

void TrajectoryDrawer::UpdateTrajectory(engine::Vector3 start, float angleRadians, float launchSpeed,
                                        float ratio) {
  startPosition = start;
  angle = angleRadians;
  strength = launchSpeed;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  const float n = static_cast<float>(maxDotsCount - minDotsCount) * ratio;
  dotsCount = minDotsCount + static_cast<int>(n);
  // With 8 to 20 dots and a ratio of 0.55, n is 6.6: 14 dots show, each moved on by 0.6 of an
  // interval. As n passes 7 the fraction drops to 0 while one dot is added, so the row grows
  // without a jump.
  timeOffset = n - std::floor(n);
}

engine::Vector3 TrajectoryDrawer::PointAtTime(float t, float gravity) const {
  return {startPosition.x + strength * std::cos(angle) * t,
          startPosition.y + strength * std::sin(angle) * t - 0.5f * gravity * t * t, 0};
}

float TrajectoryDrawer::CurrentGravity() const {
  const Arena* level = arena.get();
  const WeaponGeneral* weapon = level ? level->CurrentWeapon() : nullptr;
  return weapon ? weapon->Gravity() : WeaponGeneral::GRAVITY_ACCELERATION;
}

void TrajectoryDrawer::CustomUpdate(float deltaTime) {
  if (!gameObject()->activeInHierarchy()) return;
  moveTimeOffset += dotsMoveSpeed * deltaTime;
  // Wrapping hardly shows, since each dot drops back to where the one before it stood. One
  // subtraction is enough while a step adds no more than one interval.
  if (moveTimeOffset >= 1) moveTimeOffset -= 1;
  const float gravity = CurrentGravity();
  const int count = std::min(maxDotsCount, static_cast<int>(dots.size()));
  for (int i = 0; i < count; ++i) {
    engine::vorlBaseSprite* dot = dots[static_cast<size_t>(i)].get();
    if (!dot) continue;
    const bool shown = i < dotsCount;
    engine::GameObject* object = dot->gameObject();
    if (object->activeSelf() != shown) object->SetActive(shown);
    if (!shown) continue;
    const float phase = timeOffset + static_cast<float>(i) + moveTimeOffset;
    engine::Transform* t = dot->transform();
    // The added 1 puts the nearest dot one interval, 0.05 s by default, away from the launch point
    // even at phase 0.
    t->set_position(PointAtTime(dotsTimeInterval * (phase + 1), gravity));
    const engine::Vector3 local = t->localPosition();
    t->set_localPosition({local.x, local.y, 0});
    // Far dots would turn inside out once the shrink passes zero: they end at nothing.
    float s = std::max(1 - kDotShrinkPerInterval * phase, 0.0f);
    if (IsTutorialDrawer) s *= kTutorialDotScale;
    dot->set_scale({s, s, 0});
  }
}

void TrajectoryDrawer::PaintDots(engine::Color color) {
  for (const engine::Ref<engine::vorlBaseSprite>& ref : dots)
    if (engine::vorlBaseSprite* dot = ref.get()) dot->set_color(color);
}

void TrajectoryDrawer::SetTrajectoryActive(bool active) { gameObject()->SetActive(active); }

bool TrajectoryDrawer::IsTrajectoryActive() const { return gameObject()->activeSelf(); }
