/*
 * Draws the overlay through the small IImmediateGUI interface, which keeps OnGUI independent of
 * the engine's GUI class. While the menu is enabled, each engine pass is wrapped in a short-lived
 * adapter and handed to OnGUI.
 */
#include "foundation/debug/DebugMenu.h"

#include "engine/prefs/PreferencesStore.h"
#include "engine/render/ImmediateGui.h"
#include "match/GameSettings.h"

void DebugMenu::OnGUI(IImmediateGUI& gui) {
  if (!GameSettings::NeedShowDebug) return;
  // The flip comes before the visibility test, so pressing "Show" brings up the other buttons in
  // the same pass.
  if (gui.Button(engine::Rect(0, 0, cellSize, cellSize), isVisible ? "Hide" : "Show")) isVisible = !isVisible;
  if (!isVisible) return;
  // Wipes the whole profile in memory; the next save makes it stick.
  if (gui.Button(engine::Rect(cellSize * 2, cellSize, cellSize, cellSize), "RESET\nPREFS"))
    engine::PlayerPrefs::DeleteAll();
  if (gui.Button(engine::Rect(cellSize * 2, cellSize * 2, cellSize, cellSize), "destroy\n debug"))
    engine::Object::Destroy(gameObject());
}

namespace {
class EngineGuiPass final : public IImmediateGUI {
 public:
  // Holds a reference only, so an adapter must not outlive the pass it wraps.
  explicit EngineGuiPass(engine::ImmediateGui& gui) : gui_(gui) {}
  bool Button(const engine::Rect& r, std::string_view label) override { return gui_.Button(r, label); }

 private:
  engine::ImmediateGui& gui_;
};
}  // namespace

void DebugMenu::OnEnable() {
  // With no current GUI nothing is subscribed, and the next try is the next OnEnable.
  if (engine::ImmediateGui* gui = engine::ImmediateGui::Current()) {
    guiPass_ = gui->OnGUI.Add([this](engine::ImmediateGui& pass) {
      EngineGuiPass adapter(pass);
      OnGUI(adapter);
    });
  }
}

// The handler captures this, so the subscription has to end with the enabled state.
void DebugMenu::OnDisable() { guiPass_.Reset(); }
