#include "foundation/DebugMenu.h"

#include "engine/prefs/PreferencesStore.h"
#include "match/GameSettings.h"

void DebugMenu::OnGUI(IImmediateGUI& gui) {
  if (!GameSettings::NeedShowDebug) return;
  if (gui.Button(engine::Rect(0, 0, cellSize, cellSize), isVisible ? "Hide" : "Show")) isVisible = !isVisible;
  if (!isVisible) return;
  // Wipes the whole profile in memory; the next save makes it stick.
  if (gui.Button(engine::Rect(cellSize * 2, cellSize, cellSize, cellSize), "RESET\nPREFS"))
    engine::PlayerPrefs::DeleteAll();
  if (gui.Button(engine::Rect(cellSize * 2, cellSize * 2, cellSize, cellSize), "destroy\n debug"))
    engine::Object::Destroy(gameObject());
}
