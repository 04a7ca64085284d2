// The immediate-mode GUI for the debug menu and test panels: every frame, after the cameras,
// each OnGUI listener issues its controls (labels, boxes, buttons, toggles), which draw at once
// and answer from this frame's touches or mouse. Rectangles are in screen pixels from the
// top-left. A control pressed and not yet released is the hot control; gameplay and toolkit
// input ignore touches while there is one.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/vorl/vorlFontData.h"

namespace engine {

class ImmediateGui : public System {
 public:
  ImmediateGui();
  ~ImmediateGui() override;
  // The current engine's GUI, or null.
  static ImmediateGui* Current();

  // The control being pressed, 0 when none. Set as soon as a press lands on a control drawn in
  // the last pass, so the same frame's gameplay already sees it.
  static int hotControl() { return hot_; }
  static void set_hotControl(int id) { hot_ = id; }

  Event<ImmediateGui&> OnGUI;

  // Text: `font` when set, else the built-in one; fontSize 0 uses the font's line height.
  std::shared_ptr<vorlFontData> font;
  int fontSize = 0;
  Color contentColor = Color::white();
  Color backgroundColor{0.15f, 0.15f, 0.15f, 0.85f};
  Color pressedColor{0.4f, 0.4f, 0.45f, 0.95f};

  void Label(const Rect& r, std::string_view text);
  void Box(const Rect& r, std::string_view text = {});
  // True in the pass where a press that began on it ends on it.
  bool Button(const Rect& r, std::string_view text);
  // The value, flipped by a click.
  bool Toggle(const Rect& r, bool value, std::string_view text);

  // A column of controls inside `area`, each `rowHeight` high (0: one text line and a margin).
  void BeginVertical(const Rect& area, float rowHeight = 0, float spacing = 4);
  void EndVertical();
  void Label(std::string_view text) { Label(NextRow(), text); }
  void Box(std::string_view text) { Box(NextRow(), text); }
  bool Button(std::string_view text) { return Button(NextRow(), text); }
  bool Toggle(bool value, std::string_view text) { return Toggle(NextRow(), value, text); }

  // Width and height in pixels of the text at the current size.
  Vector2 CalcSize(std::string_view text) const;
  // Runs one pass now (the render system calls it; tests without one can too).
  void RunPass(RenderBackend* backend);

  void OnFrameBegin() override;
  void OnRender() override;

 private:
  struct Pointer {
    Vector2 position;  // top-left origin
    bool down = false, up = false, held = false, canceled = false;
  };
  struct Column {
    Rect area;
    float rowHeight, spacing, y;
  };
  Pointer ReadPointer() const;
  bool Press(const Rect& r, int id);  // the button logic; true on click
  Rect NextRow();
  void FillRect(const Rect& r, Color c);
  void DrawText(const Rect& r, std::string_view text, bool centreX, bool centreY);
  const vorlFontData& Font() const;
  float TextScale() const;

  static inline int hot_ = 0;
  RenderBackend* backend_ = nullptr;
  Subscription overlay_;
  Pointer pointer_;
  int nextId_ = 0;
  bool hotSeen_ = false;
  std::vector<std::pair<int, Rect>> lastRects_, rects_;
  std::vector<Column> columns_;
  std::vector<ScreenVertex> verts_;
  std::vector<int> indices_;
};

}  // namespace engine
