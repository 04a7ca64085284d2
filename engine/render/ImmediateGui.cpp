#include "engine/render/ImmediateGui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlTextMesh.h"

namespace engine {

namespace {

// The built-in font: 5x7 dots, capitals, digits and common marks (small letters show as capitals).
struct BuiltInGlyph {
  char c;
  std::array<const char*, 7> rows;
};
constexpr BuiltInGlyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ### "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {',', {"     ", "     ", "     ", "     ", "     ", "  #  ", " #   "}},
    {':', {"     ", "  #  ", "     ", "     ", "     ", "  #  ", "     "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'[', {" ### ", " #   ", " #   ", " #   ", " #   ", " #   ", " ### "}},
    {']', {" ### ", "   # ", "   # ", "   # ", "   # ", "   # ", " ### "}},
    {'<', {"   # ", "  #  ", " #   ", "#    ", " #   ", "  #  ", "   # "}},
    {'>', {" #   ", "  #  ", "   # ", "    #", "   # ", "  #  ", " #   "}},
    {'\'', {"  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "}},
    {'"', {" # # ", " # # ", "     ", "     ", "     ", "     ", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'#', {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "}},
    {'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
    {'*', {"     ", "# # #", " ### ", "#####", " ### ", "# # #", "     "}},
    {'|', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
};

std::shared_ptr<vorlFontData> MakeBuiltInFont() {
  constexpr int kCellW = 6, kCellH = 8, kPerRow = 16;
  constexpr int n = static_cast<int>(std::size(kGlyphs));
  const int tw = kCellW * kPerRow, th = kCellH * ((n + kPerRow - 1) / kPerRow);
  auto tex = std::make_shared<Texture>(tw, th);
  tex->filterMode = FilterMode::Point;
  tex->Fill(Color32(255, 255, 255, 0));
  auto font = std::make_shared<vorlFontData>();
  font->name = "built-in";
  font->lineHeight = 9;
  font->baseLine = 8;
  for (int i = 0; i < n; ++i) {
    const int x = (i % kPerRow) * kCellW, y = (i / kPerRow) * kCellH;  // texels from the top
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c)
        if (kGlyphs[i].rows[static_cast<size_t>(r)][c] == '#')
          tex->SetPixel(x + c, th - 1 - (y + r), Color32(255, 255, 255, 255));
    vorlFontChar g;
    g.p0 = {0, -1, 0};
    g.p1 = {5, -8, 0};
    g.uv0 = {static_cast<float>(x) / tw, 1.0f - static_cast<float>(y) / th, 0};
    g.uv1 = {static_cast<float>(x + 5) / tw, 1.0f - static_cast<float>(y + 7) / th, 0};
    g.advance = 6;
    font->charDict[static_cast<unsigned char>(kGlyphs[i].c)] = g;
  }
  vorlFontChar space;
  space.advance = 6;
  font->charDict[' '] = space;
  font->material = Material::Create();
  font->material->set_mainTexture(tex);
  return font;
}

const vorlFontData& BuiltInFont() {
  static const std::shared_ptr<vorlFontData> font = MakeBuiltInFont();
  return *font;
}

}  // namespace

ImmediateGui::ImmediateGui() = default;

ImmediateGui::~ImmediateGui() { hot_ = 0; }

ImmediateGui* ImmediateGui::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<ImmediateGui>() : nullptr;
}

const vorlFontData& ImmediateGui::Font() const { return font ? *font : BuiltInFont(); }

float ImmediateGui::TextScale() const {
  const vorlFontData& f = Font();
  if (fontSize > 0 && f.lineHeight > 0) return fontSize / f.lineHeight;
  return font ? 1.0f : 2.0f;  // the built-in dots are tiny
}

ImmediateGui::Pointer ImmediateGui::ReadPointer() const {
  Pointer p;
  const float h = static_cast<float>(Screen::height());
  // The left mouse button shows as touch 0 on the desktop, so touches cover both.
  if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    p.position = {t.position.x, h - t.position.y};
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.canceled = t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
  const Vector3 m = Input::mousePosition();
  p.position = {m.x, h - m.y};
  p.down = Input::GetMouseButtonDown(0);
  p.up = Input::GetMouseButtonUp(0);
  p.held = Input::GetMouseButton(0);
  return p;
}

void ImmediateGui::OnFrameBegin() {
  if (!overlay_.active())
    if (RenderSystem* rs = RenderSystem::Current())
      overlay_ = rs->OnOverlay.Add([this](RenderBackend& b) { RunPass(&b); });
  pointer_ = ReadPointer();
  // Claim the press now, so this frame's Update already knows the GUI has it.
  if (pointer_.down && hot_ == 0)
    for (auto it = lastRects_.rbegin(); it != lastRects_.rend(); ++it)
      if (it->second.Contains(pointer_.position)) {
        hot_ = it->first;
        break;
      }
}

void ImmediateGui::OnRender() {
  if (!overlay_.active()) RunPass(nullptr);
}

void ImmediateGui::RunPass(RenderBackend* backend) {
  backend_ = backend;
  nextId_ = 0;
  hotSeen_ = false;
  rects_.clear();
  columns_.clear();
  const int hotBefore = hot_;
  OnGUI.Invoke(*this);
  // A hot control that was not drawn again, or whose press ended, lets go.
  if (hot_ != 0 && hot_ == hotBefore && (!hotSeen_ || pointer_.up)) hot_ = 0;
  lastRects_.swap(rects_);
  // Edges count once, should a second frame be drawn before input moves on.
  pointer_.down = pointer_.up = false;
  backend_ = nullptr;
}

bool ImmediateGui::Press(const Rect& r, int id) {
  rects_.emplace_back(id, r);
  const bool over = r.Contains(pointer_.position);
  if (pointer_.down && over && (hot_ == 0 || hot_ == id)) hot_ = id;
  if (hot_ != id) return false;
  hotSeen_ = true;
  if (!pointer_.up) return false;
  hot_ = 0;
  return over && !pointer_.canceled;
}

Rect ImmediateGui::NextRow() {
  if (columns_.empty()) {
    // Outside a column: rows from the screen's top-left.
    BeginVertical(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  }
  Column& c = columns_.back();
  const Rect r(c.area.x, c.y, c.area.width, c.rowHeight);
  c.y += c.rowHeight + c.spacing;
  return r;
}

void ImmediateGui::BeginVertical(const Rect& area, float rowHeight, float spacing) {
  const float h = rowHeight > 0 ? rowHeight : std::ceil(Font().lineHeight * TextScale()) + 8;
  columns_.push_back({area, h, spacing, area.y});
}

void ImmediateGui::EndVertical() {
  if (!columns_.empty()) columns_.pop_back();
}

void ImmediateGui::FillRect(const Rect& r, Color c) {
  if (!backend_) return;
  const Color32 col = c;
  verts_ = {{r.xMin(), r.yMin(), col, 0, 0},
            {r.xMax(), r.yMin(), col, 0, 0},
            {r.xMin(), r.yMax(), col, 0, 0},
            {r.xMax(), r.yMax(), col, 0, 0}};
  indices_ = {0, 2, 1, 2, 3, 1};
  backend_->Draw(nullptr, BlendMode::Alpha, verts_, indices_);
}

Vector2 ImmediateGui::CalcSize(std::string_view text) const {
  const vorlFontData& f = Font();
  const float s = TextScale();
  float w = 0, widest = 0;
  int lines = 1;
  for (char32_t ch : vorlDecodeUtf8(text)) {
    if (ch == U'\n') {
      widest = std::max(widest, w);
      w = 0;
      ++lines;
      continue;
    }
    int code = static_cast<int>(ch);
    if (!font && code >= 'a' && code <= 'z') code -= 'a' - 'A';
    const vorlFontChar* g = f.GetChar(code);
    if (!g && !font) g = f.GetChar('?');
    if (g) w += g->advance * s;
  }
  return {std::max(widest, w), lines * f.lineHeight * s};
}

void ImmediateGui::DrawText(const Rect& r, std::string_view text, bool centreX, bool centreY) {
  if (!backend_ || text.empty()) return;
  const vorlFontData& f = Font();
  const float s = TextScale();
  const std::shared_ptr<Texture> tex = f.material ? f.material->mainTexture() : nullptr;
  if (!tex) return;
  const BlendMode blend = f.material->blendMode;
  const Color32 col = contentColor;
  // Line by line so each can be centred.
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  const float lineH = f.lineHeight * s;
  float top = centreY ? r.y + (r.height - lineH * lines.size()) * 0.5f : r.y + 2;
  verts_.clear();
  indices_.clear();
  for (std::string_view line : lines) {
    float x = centreX ? r.x + (r.width - CalcSize(line).x) * 0.5f : r.x + 4;
    x = std::round(x);
    const float y = std::round(top);
    for (char32_t ch : vorlDecodeUtf8(line)) {
      int code = static_cast<int>(ch);
      if (!font && code >= 'a' && code <= 'z') code -= 'a' - 'A';
      const vorlFontChar* g = f.GetChar(code);
      if (!g && !font) g = f.GetChar('?');
      if (!g) continue;
      const float x0 = x + g->p0.x * s, x1 = x + g->p1.x * s;
      const float y0 = y - g->p0.y * s, y1 = y - g->p1.y * s;  // glyphs are y up
      if (x1 > x0 && y1 > y0) {
        const int b = static_cast<int>(verts_.size());
        const float u0 = g->uv0.x, u1 = g->uv1.x, v0 = 1.0f - g->uv0.y, v1 = 1.0f - g->uv1.y;
        // Bottom corners first, as the meshes do: the software renderer's quad fast path reads
        // them in this order.
        if (g->flipped) {
          verts_.insert(
              verts_.end(),
              {{x0, y1, col, u0, v1}, {x1, y1, col, u0, v0}, {x0, y0, col, u1, v1}, {x1, y0, col, u1, v0}});
        } else {
          verts_.insert(
              verts_.end(),
              {{x0, y1, col, u0, v1}, {x1, y1, col, u1, v1}, {x0, y0, col, u0, v0}, {x1, y0, col, u1, v0}});
        }
        indices_.insert(indices_.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
      }
      x += g->advance * s;
    }
    top += lineH;
  }
  if (!indices_.empty()) backend_->Draw(tex.get(), blend, verts_, indices_);
}

void ImmediateGui::Label(const Rect& r, std::string_view text) { DrawText(r, text, false, false); }

void ImmediateGui::Box(const Rect& r, std::string_view text) {
  FillRect(r, backgroundColor);
  DrawText(r, text, true, true);
}

bool ImmediateGui::Button(const Rect& r, std::string_view text) {
  const int id = ++nextId_;
  const bool clicked = Press(r, id);
  FillRect(r, hot_ == id ? pressedColor : backgroundColor);
  DrawText(r, text, true, true);
  return clicked;
}

bool ImmediateGui::Toggle(const Rect& r, bool value, std::string_view text) {
  const int id = ++nextId_;
  if (Press(r, id)) value = !value;
  const float box = std::max(4.0f, std::min(r.height, 24.0f) - 4);
  const Rect mark(r.x + 2, r.y + (r.height - box) * 0.5f, box, box);
  FillRect(mark, hot_ == id ? pressedColor : backgroundColor);
  if (value) FillRect(Rect(mark.x + box * 0.25f, mark.y + box * 0.25f, box * 0.5f, box * 0.5f), contentColor);
  DrawText(Rect(mark.xMax() + 2, r.y, r.width - box - 4, r.height), text, false, true);
  return value;
}

}  // namespace engine
