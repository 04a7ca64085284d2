#include "foundation/actions/ActionMove.h"

#include <cmath>

namespace Actions {

ActionMove::ActionMove(engine::Transform* transform, engine::Vector3 position, float time,
                       std::optional<engine::AnimationCurve> curve)
    : target(transform), finishPosition(position), timeAction(time), curveTrajectory(std::move(curve)) {
  startPosition = transform ? transform->localPosition() : engine::Vector3::zero();
}

engine::Vector3 ActionMove::Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
  t = engine::Mathf::Clamp01(t);
  const float lenA = a.magnitude();
  const float lenB = b.magnitude();
  if (lenA < 1e-6f || lenB < 1e-6f) return engine::Vector3::Lerp(a, b, t);
  const engine::Vector3 dirA = a / lenA;
  const engine::Vector3 dirB = b / lenB;
  const float cosAngle = engine::Mathf::Clamp(engine::Vector3::Dot(dirA, dirB), -1.0f, 1.0f);
  if (cosAngle > 0.9999f) return engine::Vector3::Lerp(a, b, t);
  const float angle = std::acos(cosAngle) * t;
  engine::Vector3 ortho = dirB - dirA * cosAngle;
  if (ortho.sqrMagnitude() < 1e-10f) {
    // Opposite directions: any perpendicular will do.
    ortho = engine::Vector3::Cross(
        dirA, std::fabs(dirA.x) < 0.9f ? engine::Vector3::right() : engine::Vector3::up());
  }
  ortho.Normalize();
  const engine::Vector3 dir = dirA * std::cos(angle) + ortho * std::sin(angle);
  return dir * (lenA + (lenB - lenA) * t);
}

StepRoutine ActionMove::Action() {
  while (passTime < timeAction) {
    passTime += deltaTime;
    float k = passTime / timeAction;
    if (curveTrajectory) k = curveTrajectory->Evaluate(k);
    if (!target) {
      passTime = 0.0f;
      co_return;
    }
    target->set_localPosition(Slerp(startPosition, finishPosition, k));
    co_yield true;
  }
  passTime = 0.0f;
  if (target) target->set_localPosition(finishPosition);
}

}  // namespace Actions
