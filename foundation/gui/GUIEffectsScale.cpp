/*
 * Scales an effect once, on waking, by the inverse of GuiScale; each run would multiply the values
 * again. With 768 virtual rows on 1536 screen rows GuiScale is 0.5, so a start speed of 3 becomes
 * 6.
 */
#include "foundation/gui/GUIEffectsScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/gui/ScreenDimentions.h"

float GUIEffectsScale::GuiScale() {
  return static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(engine::Screen::height());
}

void GUIEffectsScale::Awake() {
  const float gui = GuiScale();
  const float s = gui > 0 ? 1.0f / gui : 1.0f;  // 2 / scale on a retina screen, which never occurs
  engine::Vector3 scale = transform()->localScale();
  scale.x *= s;
  scale.y *= s;
  if (isZScale) scale.z *= s;
  transform()->set_localScale(scale);
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    const bool playing = system->isPlaying();
    system->startSpeed *= s;
    system->startSize *= s;
    // Dividing cancels the parent's new scale: a direct child at 10 moves to 5, which a scale of 2
    // puts back at 10.
    if (!isChildrenPositionScale)
      system->transform()->set_localPosition(system->transform()->localPosition() / s);
    if (playing) {
      // Restarting clears particles already emitted with the old size and speed.
      system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      system->Play(false);
    }
  }
  for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>(true)) {
    trail->startWidth *= s;
    trail->endWidth *= s;
  }
}
