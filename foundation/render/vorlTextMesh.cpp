/*
 * Keeps one label's settings and mesh buffers and turns bursts of changes into a single rebuild.
 * Setters write into `data`, drop the cached formatted text where needed, and queue the mesh with
 * vorlUpdateManager. The commit takes the formatted text, grows the buffers if they are too small,
 * lets vorlTextGeomGen fill them, then snaps, offsets and tints the result before handing it to
 * the mesh. The bounds methods measure from `data` alone, while LastLetterVertices reads the
 * buffers of the last build.
 */
#include "foundation/render/vorlTextMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/resources/Resources.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/render/VORL_RoundShiftExtentions.h"
#include "foundation/render/vorlTextGeomGen.h"
#include "foundation/render/vorlUpdateManager.h"

using engine::Bounds;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {
// The landscape GUI camera the font is made for: 736 virtual pixels high, one unit per pixel.
constexpr float kFontCameraHalfHeight = 368;
}  // namespace

// The returned font object is shared: labels using the same file hold the same instance, so a
// change to it reaches all of them.
std::shared_ptr<engine::vorlFontData> vorlTextMesh::GameFont() {
  static std::map<std::string, std::shared_ptr<engine::vorlFontData>> loaded;
  const auto file = engine::Resources::Locate(kFontResourcePath);
  // When no file is found the resources folder serves as the key, so the failure is remembered for
  // that folder alone.
  const std::string key = file ? file->string() : engine::Resources::ResourcesPath().string();
  if (auto it = loaded.find(key); it != loaded.end()) return it->second;
  std::shared_ptr<engine::vorlFontData> font;
  if (file) font = engine::vorlFontData::LoadResource(kFontResourcePath, kFontPixelsPerUnit);
  if (font) {
    // Pixel-perfect on that camera at the labels' scale.
    font->invOrthoSize = 1 / kFontCameraHalfHeight;
    // MakePixelPerfect multiplies a toolkit camera's size by these two values: 368 * (1 / 368) *
    // 50 gives 50, the default scale.
    font->halfTargetHeight = kFontPixelsPerUnit;
  } else {
    engine::Log::Error("vorlTextMesh: no font at ", kFontResourcePath, "; labels draw nothing");
  }
  loaded[key] = font;  // a missing font is reported once
  return font;
}

void vorlTextMesh::Awake() {
  if (!CachedRenderer()) gameObject()->AddComponent<engine::MeshRenderer>();
  UpdateMaterial();
  SetNeedUpdate(UpdateFlags::UpdateAll);
  // Every label takes the game's font and scale, whatever it was authored with.
  set_font(GameFont());
  // The scale hangs on the exact object name: renaming one of these two objects takes its label
  // from 70 back to 50.
  const std::string& objectName = gameObject()->name();
  const float s = objectName == "AngleLabelValue" || objectName == "StrengthLabelValue" ? kAimingLabelScale
                                                                                        : kDefaultScale;
  set_scale({s, s, s});
}

// --- setters ------------------------------------------------------------------------------------

void vorlTextMesh::Changed(bool discardText) {
  // Nothing is formatted here. The next FormattedText call localises, groups and fits the text
  // again, so several setters in a row cost one formatting.
  if (discardText) data.formattedTextCache.reset();
  SetNeedUpdate(UpdateFlags::UpdateAll);
}

void vorlTextMesh::set_text(std::string value) {
  // The source string is compared, not its translation, so setting the same key again keeps the
  // cached text.
  if (value == data.text) return;
  data.text = std::move(value);
  Changed(true);
}

void vorlTextMesh::set_font(std::shared_ptr<engine::vorlFontData> value) {
  // There is no equality check: handing over the same font again still refreshes the material and
  // formats the text anew.
  data.font = std::move(value);
  UpdateMaterial();
  Changed(true);
}

// The setters that pass true hold values ConvertString measures with or branches on, so a cached
// text would no longer fit them.
void vorlTextMesh::set_scale(Vector3 value) { SetIfChanged(data.scale, value, true); }
void vorlTextMesh::set_Spacing(float value) { SetIfChanged(data.spacing, value, true); }
void vorlTextMesh::set_MaxTextLength(float value) { SetIfChanged(data.maxTextLength, value, true); }
void vorlTextMesh::set_MaxTextHeight(float value) { SetIfChanged(data.maxTextHeight, value, true); }
void vorlTextMesh::set_BreakMode(vorlTextMeshData::LineBreakMode value) {
  SetIfChanged(data.breakMode, value, true);
}
void vorlTextMesh::set_ShouldScaleInCellSize(bool value) {
  SetIfChanged(data.shouldScaleInCellSize, value, true);
}
void vorlTextMesh::set_DisableNumberGrouping(bool value) {
  SetIfChanged(data.disableNumberGrouping, value, true);
}
void vorlTextMesh::set_UseShortNumbers(bool value) { SetIfChanged(data.useShortNumbers, value, true); }
void vorlTextMesh::set_color(engine::Color value) { SetIfChanged(data.color, value, false); }
void vorlTextMesh::set_color2(engine::Color value) { SetIfChanged(data.color2, value, false); }
void vorlTextMesh::set_useGradient(bool value) { SetIfChanged(data.useGradient, value, false); }
void vorlTextMesh::set_anchor(vorlTextMeshData::TextAnchor value) { SetIfChanged(data.anchor, value, false); }
void vorlTextMesh::set_kerning(bool value) { SetIfChanged(data.kerning, value, false); }
void vorlTextMesh::set_textureGradient(int value) { SetIfChanged(data.textureGradient, value, false); }
void vorlTextMesh::set_LineSpacing(float value) { SetIfChanged(data.lineSpacing, value, false); }
void vorlTextMesh::set_prewarmedCharactersCount(int value) {
  SetIfChanged(data.prewarmedCharactersCount, value, false);
}

int vorlTextMesh::SortingOrder() {
  // The renderer's own order wins; renderLayer answers only while there is no renderer.
  engine::Renderer* r = CachedRenderer();
  return r ? r->sortingOrder() : data.renderLayer;
}

void vorlTextMesh::set_SortingOrder(int value) {
  // Compared with the order in effect, so an order changed directly on the renderer is still
  // replaced.
  if (SortingOrder() == value) return;
  data.renderLayer = value;
  if (engine::Renderer* r = CachedRenderer()) r->set_sortingOrder(value);
  SetNeedUpdate(UpdateFlags::UpdateAll);
}

// --- bounds -------------------------------------------------------------------------------------

Bounds vorlTextMesh::GetEstimatedMeshBoundsForString(const std::string& str) {
  // The string is measured as given, without localisation, number grouping or line breaking.
  const Vector2 size = vorlTextGeomGen::GetMeshDimensionsForString(data, engine::vorlDecodeUtf8(str));
  const float lineHeight = data.font ? data.font->lineHeight : 0;
  const Vector3 center{vorlTextGeomGen::XAnchorForWidth(data, size.x) + size.x / 2,
                       vorlTextGeomGen::YAnchorForHeight(data, size.y) + size.y / 2 +
                           (lineHeight + data.lineSpacing) * data.TotalScale().y,
                       0};
  return Bounds(center, {size.x, std::fabs(size.y), 0});
}

// Asking for the formatted text first also brings lineBreakScale up to date before the measurement
// runs.
Bounds vorlTextMesh::CurrentMeshBounds() { return GetEstimatedMeshBoundsForString(FormattedText().Utf8()); }

// --- building -----------------------------------------------------------------------------------

void vorlTextMesh::SetNeedUpdate(UpdateFlags flags) {
  // UpdateAll is always added, so even a call with UpdateNone asks for a full build.
  updateFlags = static_cast<UpdateFlags>(static_cast<int>(updateFlags) | static_cast<int>(flags) |
                                         static_cast<int>(UpdateFlags::UpdateAll));
  // Queued once per burst; a mesh whose build failed (no font) is queued again by its next change.
  if (queued_) return;
  queued_ = true;
  vorlUpdateManager::QueueCommit(this);
}

void vorlTextMesh::RebuildAll() {
  // The cached formatted text is kept, so this rebuilds material and geometry without localising
  // again.
  UpdateMaterial();
  SetNeedUpdate(UpdateFlags::UpdateAll);
}

void vorlTextMesh::UpdateMaterial() {
  // Without a font the current material stays in place.
  if (data.font) set_CurrentMaterial(data.font->material);
}

// Snapping is applied while the vertices are built, so switching it needs new geometry, but the
// formatted text can stay.
void vorlTextMesh::RoundShiftChanged() { SetNeedUpdate(UpdateFlags::UpdateAll); }

void vorlTextMesh::CommitQueued() {
  queued_ = false;
  DoNotUse__CommitInternal();
}

bool vorlTextMesh::DoNotUse__CommitInternal() {
  // Cleared here too because this method can be called without CommitQueued, and before the font
  // check so that a failed build does not block later queueing.
  queued_ = false;
  if (!data.font) return false;
  const engine::vorlFontData& font = *data.font;
  const vorlColoredText& formatted = data.FormattedText();
  // The count never shrinks: with 12 quads allocated, 5 characters visible and 8 prewarmed it
  // stays 12, and the spare quads are degenerate. A shorter text therefore needs no new buffers or
  // indices.
  const int required = std::max(
      currentNumberOfCharacters_,
      std::max(vorlTextGeomGen::VisibleCharacterCount(formatted, font), data.prewarmedCharactersCount));
  const bool resized = required != currentNumberOfCharacters_;
  if (resized) {
    const size_t n = static_cast<size_t>(required) * 4;
    vertices.resize(n);
    uvs.resize(n);
    // uv2 has to be as long as the vertices, or SetTextMeshGeom writes no gradient coordinates.
    if (font.textureGradients)
      uv2.resize(n);
    else
      uv2.clear();
    colors.resize(n);
    untintedColors.resize(n);
    currentNumberOfCharacters_ = required;
    vorlTextGeomGen::SetTextMeshIndices(triangles, required);
    MeshClear();
  }
  // With no growth and no pending change the mesh is left as it is, and the call still returns
  // true.
  if (resized || updateFlags == UpdateFlags::UpdateAll) {
    vorlTextGeomGen::SetTextMeshGeom(vertices, uvs, uv2, untintedColors, {&data, currentNumberOfCharacters_});
    if (!globalDisableRoundShift && !isRoundShiftDisabled)
      for (Vector3& v : vertices) v = SnapVertex(v);
    // The offset is added after snapping, so it moves the snapped vertices by its exact value,
    // without rounding.
    if (font.spriteCollectionOffset.x != 0 || font.spriteCollectionOffset.y != 0)
      for (Vector3& v : vertices)
        v += Vector3{font.spriteCollectionOffset.x, font.spriteCollectionOffset.y, 0};

    // A packed font's colours are channel masks; tinting would change which channel the shader
    // reads, so the label's own colours are not applied.
    if (font.isPacked) {
      colors = untintedColors;
    } else {
      const Color32 top = data.color;
      const Color32 bottom = data.useGradient ? Color32(data.color2) : top;
      auto tint = [&](Color32 c, Color32 t) {
        // The products are computed as int, so 255 * 255 does not overflow a byte. A tint of 255
        // keeps the value, and 128 with 128 gives 16384 / 255 = 64.
        Color32 out(static_cast<std::uint8_t>(c.r * t.r / 255), static_cast<std::uint8_t>(c.g * t.g / 255),
                    static_cast<std::uint8_t>(c.b * t.b / 255), static_cast<std::uint8_t>(c.a * t.a / 255));
        // Uses the alpha that is already tinted: red 200 with alpha 128 becomes 100.
        if (font.premultipliedAlpha) {
          out.r = static_cast<std::uint8_t>(out.r * out.a / 255);
          out.g = static_cast<std::uint8_t>(out.g * out.a / 255);
          out.b = static_cast<std::uint8_t>(out.b * out.a / 255);
        }
        return out;
      };
      // Corners 0 and 1 of a quad are its top edge, so v % 4 < 2 selects the top colour.
      for (size_t v = 0; v < colors.size(); ++v)
        colors[v] = tint(untintedColors[v], v % 4 < 2 ? top : bottom);
    }
    set_MeshVertices(vertices);
    set_MeshUV(uvs);
    set_MeshUV2(uv2);
    set_MeshColors32(colors);
    // Indices depend only on the quad count, so they are handed over only after growth, and after
    // the vertices they refer to.
    if (resized) set_MeshTriangles(triangles);
    MeshRecalculateBounds();
  }
  updateFlags = UpdateFlags::UpdateNone;
  return true;
}

// --- layout and helpers -------------------------------------------------------------------------

void vorlTextMesh::RepositionForCell(const LayoutCellInfo& info) {
  const float w = info.cellRect.width, h = info.cellRect.height;
  // The cell's size becomes the limit for fitting the text, and anchor and position then move
  // together so that the text meets the cell's edge. In a cell 200 wide, Left puts x at -100 and
  // Right at 100.
  set_MaxTextLength(w);
  set_MaxTextHeight(h);
  engine::Transform* t = CachedTransform();
  Vector3 p = t->localPosition();
  using A = vorlTextMeshData::TextAnchor;
  // Top and Bottom change only y, Left and Right only x, and z is kept in all cases. The other
  // coordinate keeps its present value.
  switch (info.anchor) {
    case AnchorType::Top:
      set_anchor(A::UpperCenter);
      p.y = h / 2;
      break;
    case AnchorType::Bottom:
      set_anchor(A::LowerCenter);
      p.y = -h / 2;
      break;
    case AnchorType::Left:
      set_anchor(A::MiddleLeft);
      p.x = -w / 2;
      break;
    case AnchorType::Right:
      set_anchor(A::MiddleRight);
      p.x = w / 2;
      break;
    case AnchorType::Center:
      set_anchor(A::MiddleCenter);
      p.x = 0;
      p.y = 0;
      break;
  }
  t->set_localPosition(p);
}

std::array<Vector3, 4> vorlTextMesh::LastLetterVertices() const {
  std::array<Vector3, 4> out{};
  // Formats nothing itself: until the text has been formatted the result is four zero vectors.
  if (!data.formattedTextCache) return out;
  const auto& text = data.formattedTextCache->text;
  // Line feeds take no quad, so "AB\nC" draws 3 characters and its last quad starts at vertex 8.
  // The cap keeps the index within the quads built so far if the text has grown since.
  const int drawn = std::min(
      currentNumberOfCharacters_,
      static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c != U'\n'; })));
  if (drawn <= 0 || vertices.size() < static_cast<size_t>(drawn) * 4) return out;
  std::copy_n(vertices.begin() + (drawn - 1) * 4, 4, out.begin());
  return out;
}

void vorlTextMesh::MakePixelPerfect() {
  if (!data.font) return;
  const engine::vorlFontData& font = *data.font;
  if (font.version <= 0) CustomDebug::LogError("Need to rebuild font.", this);
  float s = 1;
  const Vector3 position = CachedTransform()->position();
  // The toolkit camera of the object's layer is tried first, then the main camera. With neither, s
  // stays 1.
  if (engine::vorlCamera* camera = engine::vorlCamera::CameraForLayer(gameObject()->layer())) {
    engine::Camera* screen = camera->ScreenCamera();
    const float depth = screen ? position.z - screen->transform()->position().z : 0;
    s = camera->CameraSizeAtDepth(depth) * font.invOrthoSize * font.halfTargetHeight;
  } else if (engine::Camera* main = engine::Camera::main()) {
    // orthographicSize is half the view's height, so the perspective frustum height is halved to
    // match it.
    const float size =
        main->orthographic
            ? main->orthographicSize
            : main->FrustumHeightAtDistance(position.z - main->transform()->position().z) * 0.5f;
    s = size * font.invOrthoSize;
  }
  const Vector3 old = data.scale;
  // Only the size is replaced, so a mirrored label stays mirrored: (-50, 50, 50) with s = 40
  // becomes (-40, 40, 40).
  set_scale({std::copysign(s, old.x), std::copysign(s, old.y), std::copysign(s, old.z)});
}

bool vorlTextMesh::UsesSpriteCollection(const engine::vorlSpriteCollectionData* collection) const {
  // A label without a font, or whose font has no collection, counts as a user of whichever
  // collection is asked about.
  if (!data.font || !data.font->spriteCollection) return true;
  return data.font->spriteCollection.get() == collection;
}
