/*
 * On Start, finds one label in the scene, remembers it and hands it the font, then the text.
 */
#include "foundation/render/SetMeshRenderer.h"

#include "engine/core/Engine.h"
#include "foundation/render/vorlTextMesh.h"

void SetMeshRenderer::Start() {
  vorlTextMesh* label = engine::Engine::Current().FindObjectOfType<vorlTextMesh>();
  if (!label) return;
  textMesh = static_cast<engine::Behaviour*>(label);
  label->set_font(fontData);
  label->set_text(kText);
}
