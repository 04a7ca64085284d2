/*
 * Draws a height profile inside the level settings, builds it into placed sprites and then answers
 * position queries. A profile carries only levels and variants, so the build finds each piece kind
 * again from the step between two neighbouring levels. Drawing and building share currentHeight
 * and currentStraightParts, and the build sets both back before it walks the profile. The queries
 * read floorParts, which a build fills from left to right, so before the first build they find no
 * ground. Every random choice comes from one generator, so the order and number of draws are part
 * of the result.
 */
#include "match/Floor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlSlicedSprite.h"

namespace {

bool IsSlope(FloorPartType t) { return t != FloorPartType::Straight && t != FloorPartType::None; }
bool IsSmall(FloorPartType t) {
  return t == FloorPartType::SkewRightSmall || t == FloorPartType::SkewLeftSmall;
}
// These kinds stand on the level they start from, the others on the one they lead to. A SkewLeft
// from 0 to 1 is placed at 0, and a SkewRightSmall from 1 to 0 is placed at 0 too.
bool SitsOnLevelBefore(FloorPartType t) {
  return t == FloorPartType::SkewLeft || t == FloorPartType::SkewLeftSmall;
}
// The finite test is needed because infinity equals its own floor and would pass as whole.
bool IsWhole(float v) { return std::isfinite(v) && v == std::floor(v); }

// Columns of the base row and the filler never exceed this, whatever the width.
constexpr int kMaxBaseTiles = 1024;

}  // namespace

void Floor::Awake() { MeasureTiles(); }

// The first ground tile sets the grid: its scaled height is one level and its scaled width one
// column. Without tiles both are 0, which puts all levels at the same y and leaves the base row
// empty. The build measures again, so a later change of scale or tiles is picked up.
void Floor::MeasureTiles() {
  floorTextureSize = floorTextures.empty() ? engine::Vector2{0, 0} : floorTextures[0].size * spriteScale;
}

int Floor::ChooseVariant(int count) {
  // With one variant or none the roll is skipped and no random number is used up. With three
  // variants and a chance of 20, a roll up to 20 gives 1 or 2, and a higher one gives 0.
  if (count > 1 && randomPossibility >= random.Range(0.0f, 100.0f)) return random.Range(1, count);
  return 0;
}

void Floor::CountPart(const FloorPartInfo& info) {
  currentStraightParts = info.type == FloorPartType::Straight ? currentStraightParts + 1 : 0;
}

// Collects the kinds that stay within the levels and obey the straight-run rules, then draws one
// with equal chances. The choice is recorded for the next call, so each call is one step of a
// profile and not a mere query.
int Floor::ChooseNextPart(int h) {
  possibleTypes.clear();
  const FloorSettings& s = settings;
  const FloorPartType previous =
      previousPartIndex >= 0 ? partsInfo[static_cast<size_t>(previousPartIndex)].type : FloorPartType::None;
  int fallbackStraight = -1, fallbackAny = -1;
  for (int i = 0; i < static_cast<int>(partsInfo.size()); ++i) {
    const FloorPartInfo& info = partsInfo[static_cast<size_t>(i)];
    if (info.parts.empty()) continue;  // a kind without sprites can't be placed
    const int next = h + info.heightOffset;
    if (next < s.minHeight || next > s.maxHeight) continue;
    if (fallbackAny < 0) fallbackAny = i;
    if (info.type == FloorPartType::Straight) {
      if (fallbackStraight < 0) fallbackStraight = i;
      // In the range 0..0 no kind that changes level fits, so the limit on straight pieces is
      // lifted. In other ranges, with a maximum of 5, a sixth straight in a row is no longer
      // offered here.
      if ((s.minHeight == 0 && s.maxHeight == 0) || currentStraightParts < s.maxStraightParts)
        possibleTypes.push_back(i);
    } else if (previousPartIndex < 0 ||
               (currentStraightParts >= s.minStraightParts &&
                (previous == FloorPartType::None || previous == FloorPartType::Straight))) {
      // A slope may be the very first piece after seeding. Later it needs enough straights before
      // it. With a minimum of 0 that count passes even right after a slope, and the test of the
      // previous kind is what keeps two slopes apart.
      possibleTypes.push_back(i);
    }
  }
  int chosen;
  if (!possibleTypes.empty()) {
    chosen = possibleTypes[static_cast<size_t>(random.Range(0, static_cast<int>(possibleTypes.size())))];
  } else {
    // The settings leave no kind (a flat range away from 0 after maxStraightParts, say): another
    // straight piece keeps the strip going; failing that, any kind that stays within the levels.
    chosen = fallbackStraight >= 0 ? fallbackStraight : fallbackAny;
    // Leaves before the run count and the previous kind are touched.
    if (chosen < 0) return -1;
  }
  CountPart(partsInfo[static_cast<size_t>(chosen)]);
  previousPartIndex = chosen;
  return chosen;
}

const std::vector<engine::Vector2>& Floor::GenerateFloorHeights(const FloorSettings& floorSettings,
                                                                float width) {
  settings = floorSettings.Sanitized();
  // The integer Range leaves out its upper bound, so the + 1 makes maxHeight reachable: levels -1
  // to 1 give a start of -1, 0 or 1.
  currentHeight = random.Range(settings.minHeight, settings.maxHeight + 1);
  generatedFloor.clear();
  generatedFloor.push_back({static_cast<float>(currentHeight), 0});
  float w = 0;
  int pieces = 0;
  // The test stands at the end, so even a width of 0 asks for one piece.
  do {
    const int index = ChooseNextPart(currentHeight);
    if (index < 0) {
      engine::Log::Error("Floor: no surface piece fits the levels ", settings.minHeight, "..",
                         settings.maxHeight);
      break;
    }
    const FloorPartInfo& info = partsInfo[static_cast<size_t>(index)];
    currentHeight += info.heightOffset;
    const int variant = ChooseVariant(static_cast<int>(info.parts.size()));
    generatedFloor.push_back({static_cast<float>(currentHeight), static_cast<float>(variant)});
    // Neighbouring pieces overlap by 2 units.
    w += info.parts[static_cast<size_t>(variant)].size.x * spriteScale - 2;
    // Counted apart from the width, because a piece 2 units wide or less adds nothing to w and
    // would keep the loop going. At scale 1 a sprite 10 wide adds 8, so a width of 20 takes three
    // pieces.
    ++pieces;
  } while (width > w && pieces < kMaxPieces);
  if (width > w && pieces >= kMaxPieces)
    engine::Log::Error("Floor: ", kMaxPieces, " pieces cover only ", w, " of ", width,
                       " units; the strip stops there");
  return generatedFloor;
}

// When several kinds share an offset the lowest index wins. Validation and building both look
// kinds up this way, so they agree on the piece meant by a step.
int Floor::FirstPartWithOffset(int offset) const {
  for (int i = 0; i < static_cast<int>(partsInfo.size()); ++i)
    if (partsInfo[static_cast<size_t>(i)].heightOffset == offset) return i;
  return -1;
}

bool Floor::IsValidProfile(const std::vector<engine::Vector2>& profile,
                           const FloorSettings& floorSettings) const {
  const FloorSettings s = floorSettings.Sanitized();
  // One entry more than the pieces, since entry 0 holds only the start level.
  if (profile.empty() || profile.size() > static_cast<size_t>(kMaxPieces) + 1) return false;
  for (size_t i = 0; i < profile.size(); ++i) {
    const engine::Vector2 e = profile[i];
    // Tested before the casts to int below, because casting an infinite or far too large float is
    // undefined.
    if (!IsWhole(e.x) || !IsWhole(e.y) || e.x < static_cast<float>(s.minHeight) ||
        e.x > static_cast<float>(s.maxHeight))
      return false;
    if (i == 0) continue;
    const int index = FirstPartWithOffset(static_cast<int>(e.x) - static_cast<int>(profile[i - 1].x));
    if (index < 0) return false;
    const FloorPartInfo& info = partsInfo[static_cast<size_t>(index)];
    // A kind without sprites refuses every variant here, as y cannot be at least 0 and below 0 at
    // once.
    if (e.y < 0 || e.y >= static_cast<float>(info.parts.size())) return false;
  }
  return true;
}

// All terrain objects are made here and noted in built, which is how the next build finds them to
// destroy. Callers must expect null when there is no usable template.
engine::GameObject* Floor::Place(const FloorSprite& sprite, engine::Transform* ground,
                                 engine::Vector3 position) {
  if (!sprite.tmpl || !sprite.tmpl->valid()) return nullptr;
  engine::GameObject* go = engine::Instantiate(sprite.tmpl, ground);
  if (!go) return nullptr;
  go->transform()->set_localPosition(position);
  go->transform()->set_localScale({spriteScale, spriteScale, 1});
  built.push_back(go);
  return go;
}

bool Floor::GenerateFloor(engine::Transform* ground, const FloorSettings& floorSettings, float width,
                          const std::vector<engine::Vector2>* received) {
  // The old terrain goes before the ground is checked, so a call without ground still clears the
  // strip.
  for (const engine::Ref<engine::GameObject>& go : built)
    if (go) engine::Object::Destroy(go.get());
  built.clear();
  floorParts.clear();
  walls.clear();
  MeasureTiles();
  if (!ground) {
    engine::Log::Error("Floor: no ground to build the terrain under");
    return false;
  }
  // The clamps of drawnMargin further on need an upper bound that is not below 0, and the column
  // count needs a finite width.
  if (!std::isfinite(width) || width < 0) width = 0;

  bool accepted = true;
  if (received) {
    if (IsValidProfile(*received, floorSettings)) {
      // The build reads settings.minHeight below, so an accepted profile must bring its settings
      // along. On the other path GenerateFloorHeights stores them.
      settings = floorSettings.Sanitized();
      generatedFloor = *received;
    } else {
      engine::Log::Error("Floor: the received terrain does not fit these settings; a new one is made");
      accepted = false;
      GenerateFloorHeights(floorSettings, width);
    }
  } else {
    GenerateFloorHeights(floorSettings, width);
  }

  const engine::Vector2 T = floorTextureSize;
  // Drawing a profile leaves currentHeight at its last level, so the walk has to start again from
  // entry 0.
  currentHeight = generatedFloor.empty() ? 0 : static_cast<int>(generatedFloor[0].x);
  currentStraightParts = 0;
  float w = 0;
  for (size_t i = 1; i < generatedFloor.size(); ++i) {
    const int c = currentHeight;
    const int d = static_cast<int>(generatedFloor[i].x) - static_cast<int>(generatedFloor[i - 1].x);
    currentHeight += d;
    const int index = FirstPartWithOffset(d);
    if (index < 0) continue;
    const FloorPartInfo& info = partsInfo[static_cast<size_t>(index)];
    // This recount is the run that the next drawn profile continues from, also after a received
    // one.
    CountPart(info);
    if (info.parts.empty()) continue;
    // Every slope sits on its lower level.
    const int k = SitsOnLevelBefore(info.type) ? c : currentHeight;
    // Raised to 0 before the cast, since a negative float has no defined value as size_t.
    size_t variant = static_cast<size_t>(std::max(0.0f, generatedFloor[i].y));
    if (variant >= info.parts.size()) variant = 0;  // the first kind of this step has fewer variants
    const FloorSprite& sprite = info.parts[variant];
    const float pw = sprite.size.x * spriteScale;
    // w is the left edge of the piece. With w 8 and pw 10 it is placed at x 13, and the next one
    // begins at 16.
    if (engine::GameObject* piece = Place(sprite, ground, {w + pw / 2, T.y * static_cast<float>(k), 0})) {
      // A piece without a Ground is drawn, but the position queries do not know it.
      if (Ground* g = piece->GetComponent<Ground>()) floorParts.push_back(g);
    }
    if (!floorTextures.empty()) {
      // Fills from just below the piece down to the lowest level: k 1 with minHeight -1 gives
      // tiles at 0 and -1, and k equal to minHeight gives none.
      for (int level = k - 1; level >= settings.minHeight; --level) {
        if (!IsSlope(info.type)) {
          const FloorSprite& tile =
              floorTextures[static_cast<size_t>(ChooseVariant(static_cast<int>(floorTextures.size())))];
          const float th = tile.size.y * spriteScale;
          if (engine::GameObject* t = Place(tile, ground, {w + pw / 2, th * static_cast<float>(level), 0})) {
            if (random.value() < 0.5f) t->transform()->set_localScale({-spriteScale, spriteScale, 1});
          }
        } else {
          // Several tiles lie side by side under a slope, starting at its left edge. With tiles 4
          // wide they are placed at w + 2, w + 6 and so on.
          const int count = IsSmall(info.type) ? 3 : 4;
          for (int j = 0; j < count; ++j) {
            const FloorSprite& tile =
                floorTextures[static_cast<size_t>(ChooseVariant(static_cast<int>(floorTextures.size())))];
            const engine::Vector2 ts = tile.size * spriteScale;
            Place(tile, ground,
                  {w + (static_cast<float>(j) + 0.5f) * ts.x, ts.y * static_cast<float>(level), 0});
          }
        }
      }
    }
    // Must stay the same step as in GenerateFloorHeights, or the surface would not cover the width
    // the profile was drawn for.
    w += pw - 2;
  }

  // The 2 units lift the base row into the level above it. With T.y 32 and minHeight -1, y0 is -30
  // and the row lies at -62 instead of -64.
  const float y0 = T.y * static_cast<float>(settings.minHeight) + 2;
  // Columns are rounded up, so a width of 100 with tiles 32 wide needs 4. The test of T.x avoids a
  // division by 0 when there are no tiles.
  const int n = T.x > 0 ? std::min(kMaxBaseTiles, static_cast<int>(std::ceil(width / T.x))) : 0;

  // Invisible walls at both ends keep thrown things on the strip.
  for (const FloorPartInfo& info : partsInfo) {
    if (info.type != FloorPartType::Straight || info.parts.empty()) continue;
    // With T.x 32 and 4 columns the walls stand at 16 and 128. The first straight kind that has
    // sprites serves for both, and the break below ends the search.
    for (float x : {T.x / 2, T.x * static_cast<float>(n)}) {
      engine::GameObject* wall = Place(info.parts[0], ground, {x, y0 + T.y, 0});
      if (!wall) continue;
      wall->transform()->set_localScale({spriteScale, 50 * spriteScale, 1});
      for (engine::Renderer* r : wall->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(false);
      // Kept apart from floorParts, so the queries do not take a wall for ground.
      if (Ground* g = wall->GetComponent<Ground>()) walls.push_back(g);
    }
    break;
  }

  if (!floorTextures.empty()) {
    for (int i = 0; i < n; ++i) {
      const FloorSprite& tile =
          floorTextures[static_cast<size_t>(ChooseVariant(static_cast<int>(floorTextures.size())))];
      if (engine::GameObject* t = Place(tile, ground, {(static_cast<float>(i) + 0.5f) * T.x, y0 - T.y, 0})) {
        if (random.value() < 0.5f) t->transform()->set_localScale({-spriteScale, spriteScale, 1});
      }
    }
  }

  const float margin = std::isfinite(drawnMargin) ? std::clamp(drawnMargin, 0.0f, width) : 0.0f;
  if (floorTiled.tmpl) {
    if (engine::GameObject* filler = Place(floorTiled, ground, {-margin, y0 - T.y, 0})) {
      if (auto* tiled = filler->GetComponentInChildren<engine::vorlTiledSprite>(true)) {
        const engine::vorlSpriteDefinition* def = tiled->CurrentSprite();
        const engine::Vector2 texel = def ? def->texelSize : engine::Vector2{1, 1};
        // Place has already scaled the object, so the size is divided by spriteScale, and then by
        // the texel size to get texels. Width 100, margin 10, scale 2 and texel 0.5 give 60 units,
        // or 120 texels across.
        const engine::Vector2 units{(width + 2 * margin) / spriteScale, T.y * 12 * multiplier / spriteScale};
        tiled->set_dimensions(
            {texel.x > 0 ? units.x / texel.x : units.x, texel.y > 0 ? units.y / texel.y : units.y});
      }
    }
  }
  PlaceDrawnEdges(ground, width, w);
  return accepted;
}

void Floor::PlaceDrawnEdges(engine::Transform* ground, float width, float right) {
  const float margin = std::isfinite(drawnMargin) ? std::clamp(drawnMargin, 0.0f, width) : 0.0f;
  const engine::Vector2 T = floorTextureSize;
  if (margin <= 0 || T.x <= 0 || generatedFloor.empty()) return;
  // The build loop has left currentHeight at the level of the last piece, so this must run after
  // it.
  const int first = static_cast<int>(generatedFloor.front().x), last = currentHeight;
  const float y0 = T.y * static_cast<float>(settings.minHeight) + 2;
  // A column of the end's level: its surface and the tiles under it, down to the base row.
  auto column = [&](float x, int level) {
    if (edgeSurface.tmpl) Place(edgeSurface, ground, {x, T.y * static_cast<float>(level), 0});
    if (!floorTextures.empty())
      for (int l = level - 1; l >= settings.minHeight; --l) Place(floorTextures[0], ground, {x, T.y * static_cast<float>(l), 0});
  };
  const float pw = edgeSurface.tmpl && edgeSurface.size.x > 2 ? edgeSurface.size.x * spriteScale : T.x;
  // At least 1, because a piece 2 units wide would give a step of 0 and the loops below would not
  // end.
  const float step = std::max(1.0f, pw - 2);
  // With pw 10 and a margin of 20 the columns stand at -3, -11 and -19, the first reaching 2 units
  // into the strip.
  for (float x = -pw / 2 + 2; x + pw / 2 > -margin; x -= step) column(x, first);
  // No shift is needed on this side, as right already lies 2 units inside the last piece.
  for (float x = right + pw / 2; x - pw / 2 < width + margin; x += step) column(x, last);
  // The base row carried on under both aprons (the filler is already widened).
  if (!floorTextures.empty()) {
    const int n = std::min(kMaxBaseTiles, static_cast<int>(std::ceil(width / T.x)));
    const int extra = static_cast<int>(std::ceil(margin / T.x));
    for (int i = 1; i <= extra; ++i) {
      Place(floorTextures[0], ground, {(0.5f - static_cast<float>(i)) * T.x, y0 - T.y, 0});
      Place(floorTextures[0], ground, {(static_cast<float>(n + i) - 0.5f) * T.x, y0 - T.y, 0});
    }
  }
}

// --- Queries -----------------------------------------------------------------------------------

engine::Vector3 Floor::GroundPositionAtX(float position) const {
  // Where two pieces overlap the left one answers, because it comes first. Outside the strip the
  // result is the zero vector.
  for (const engine::Ref<Ground>& ref : floorParts) {
    const Ground* g = ref.get();
    if (g && g->LeftEdge() <= position && position <= g->RightEdge()) return g->GroundPosition(position);
  }
  return engine::Vector3::zero();
}

std::vector<float> Floor::GetFloorHeightsForRange(float startPosition, float endPosition) const {
  std::vector<float> heights;
  for (const engine::Ref<Ground>& ref : floorParts) {
    Ground* g = ref.get();
    if (!g || g->RightEdge() < startPosition || g->LeftEdge() > endPosition) continue;
    // Heights are compared exactly and kept in the order they are met, so the list is free of
    // duplicates but not sorted.
    for (const engine::Vector3& p : g->FloorHeights())
      if (std::find(heights.begin(), heights.end(), p.y) == heights.end()) heights.push_back(p.y);
  }
  return heights;
}

std::vector<engine::Vector3> Floor::GetHighChangePositionsForRange(float startPosition,
                                                                   float endPosition) const {
  std::vector<engine::Vector3> points;
  for (const engine::Ref<Ground>& ref : floorParts) {
    const Ground* g = ref.get();
    if (!g || !IsSlope(g->Type()) || g->RightEdge() < startPosition || g->LeftEdge() > endPosition) continue;
    const engine::Vector3 p = g->GetHightChangePosition();
    // A slope that only partly overlaps the range is looked at too, so the point itself must lie
    // strictly inside.
    if (p.x > startPosition && p.x < endPosition) points.push_back(p);
  }
  return points;
}

engine::Vector3 Floor::GetCharacterPositionForRange(float startXPosition, float endXPosition) {
  std::vector<const Ground*> inside;
  for (const engine::Ref<Ground>& ref : floorParts) {
    const Ground* g = ref.get();
    // Only flat pieces that lie wholly within the range count. If there are none, the fallback
    // takes any x in the range, which may be on a slope.
    if (g && g->Type() == FloorPartType::Straight && g->LeftEdge() >= startXPosition &&
        g->RightEdge() <= endXPosition)
      inside.push_back(g);
  }
  if (inside.empty()) return GroundPositionAtX(random.Range(startXPosition, endXPosition));
  const Ground* g = inside[static_cast<size_t>(random.Range(0, static_cast<int>(inside.size())))];
  // The lookup searches from the left again, so an x in an overlap gets the ground of the left
  // neighbour.
  return GroundPositionAtX(random.Range(g->LeftEdge(), g->RightEdge()));
}
