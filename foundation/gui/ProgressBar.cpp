/*
 * Converts between a logical fill of 0..1 and the bar's own minFill..maxFill range, and moves the
 * bar there at once or through a per-frame routine. Both ways end in the same write of the exact
 * target, followed by the callback.
 */
#include "foundation/gui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/core/Time.h"
#include "foundation/render/vorlProgressBar.h"

// Inverse of the mapping in UpdateFill: with limits 0.1 and 0.9, a stored 0.5 reads as 0.5 and a
// stored 0.3 as 0.25.
float ProgressBar::ActualFill() const {
  const vorlProgressBar* bar = progressBar.get();
  const float range = maxFill - minFill;
  if (!bar || range == 0) return 0;
  return (bar->fillAmount() - minFill) / range;
}

// The floor keeps the speed above zero, since FillRoutine divides by it.
float ProgressBar::SpeedFill() const {
  return fillTime > 0 ? std::max(kMinSpeed, (maxFill - minFill) / fillTime) : kMinSpeed;
}

void ProgressBar::UpdateFill(float fill, bool isIntermediateValue) {
  vorlProgressBar* bar = progressBar.get();
  if (!bar) return;
  const float before = bar->fillAmount();
  bar->set_fillAmount(minFill + (maxFill - minFill) * fill);
  if (isIntermediateValue && bar->fillAmount() > before)
    AudioManager::PlayAudioWithKey(AudioKeys::UI::PROGRESS_BAR_FILLING);
}

void ProgressBar::SetFillAmount(float fill, bool immediately, std::function<void()> onFinished) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (std::fabs(fill - ActualFill()) < 1e-6f) {
    if (onFinished) onFinished();
    return;
  }
  vorlProgressBar* bar = progressBar.get();
  if (!immediately && bar && bar->gameObject()->activeInHierarchy() && isActiveAndEnabled()) {
    // A new target replaces the running animation, whose callback is then not called.
    StopAllRoutines();
    StartRoutine(FillRoutine(fill, std::move(onFinished)));
    return;
  }
  UpdateFill(fill, false);
  if (onFinished) onFinished();
}

engine::Routine ProgressBar::FillRoutine(float fill, std::function<void()> onFinished) {
  float elapsed = 0;
  // The duration is fixed up front, so the loop ends by time and rounding in the steps cannot keep
  // it running.
  const float needed = std::fabs((fill - ActualFill()) / SpeedFill());
  co_await engine::NextFrame{};
  for (;;) {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    if (elapsed >= needed) break;
    const float sign = fill - ActualFill() >= 0 ? 1.0f : -1.0f;
    UpdateFill(ActualFill() + sign * SpeedFill() * dt, true);
    co_await engine::NextFrame{};
  }
  UpdateFill(fill, false);
  if (onFinished) onFinished();
}
