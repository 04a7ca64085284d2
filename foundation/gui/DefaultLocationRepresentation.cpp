/*
 * Chooses one of four scales from device kind and orientation, on waking and at every screen size
 * change. The new size itself is ignored, since UpdateScale asks for the orientation again.
 */
#include "foundation/gui/DefaultLocationRepresentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/gui/GUILayouter.h"

bool DefaultLocationRepresentation::IsPad() {
  return engine::SystemInfo::deviceModel().find("iPad") != std::string::npos;
}

void DefaultLocationRepresentation::UpdateScale() {
  const bool landscape = GUILayouter::CurrentRotationType() == GUILayouterRotationType::Landscape;
  const float s = IsPad() ? (landscape ? scalePadLandscape : scalePadPortrait)
                          : (landscape ? scalePhoneLandscape : scalePhonePortrait);
  transform()->set_localScale({s, s, 1});
}

void DefaultLocationRepresentation::Awake() {
  UpdateScale();
  // The handler captures this, so the subscription must not outlive the object; OnDestroy resets
  // it.
  screenChanged_ = engine::Screen::OnSizeChanged.Add([this](int, int) { UpdateScale(); });
}

// Replaces whatever scale the sprites had before, so an earlier setting does not survive Start.
void SpriteRepresentation::Start() {
  // 0.5 on a retina screen, which the game never runs on.
  for (engine::vorlBaseSprite* sprite : GetComponentsInChildren<engine::vorlBaseSprite>(true))
    sprite->set_scale({1, 1, 1});
}
