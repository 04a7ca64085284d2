/*
 * Gathers the scene's text meshes into a list rebuilt on each call, and sets their font and scale.
 */
#include "foundation/gui/GUIScreen.h"

#include "engine/core/Engine.h"
#include "foundation/render/vorlTextMesh.h"

void GUIScreen::SetFontDataAll() {
  textLabels.clear();
  for (vorlTextMesh* mesh : engine::Engine::Current().FindObjectsOfType<vorlTextMesh>()) {
    textLabels.emplace_back(mesh);
    SetFontData(mesh);
  }
}

void GUIScreen::SetFontData(vorlTextMesh* mesh) {
  if (!mesh) return;
  mesh->set_font(textFont);
  // Multiplies the present scale, so calls add up: 0.5 becomes 50, and a second call makes it
  // 5000.
  mesh->set_scale(mesh->scale() * 100.0f);
}
