// The generated terrain of a location: a height profile of levels from left to right, built into
// surface pieces (flat or one-level slopes) with columns of ground tiles under them, a base row, a
// tiled filler below and two invisible walls at the ends. It then answers where the ground is.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/FloorPartType.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "match/FloorSettings.h"
#include "match/Ground.h"

// A sprite template of the terrain and the size of its sprite in units.
struct FloorSprite {
  engine::TemplateRef tmpl;
  engine::Vector2 size{0, 0};
};

// One surface piece kind.
struct FloorPartInfo {
  FloorPartType type = FloorPartType::None;
  std::vector<FloorSprite> parts;  // variant 0 is the usual one
  int heightOffset = 0;            // the change of level one piece makes
  float offsetStep = 0;            // not read
};

class Floor : public engine::Behaviour {
 public:
  // A profile never holds more pieces than this, whatever the width asks for.
  static constexpr int kMaxPieces = 512;

  // Authored.
  std::vector<FloorPartInfo> partsInfo;
  std::vector<FloorSprite> floorTextures;  // ground tiles; variant 0 is the usual one
  FloorSprite floorTiled;                  // the filler below the base row (a tiled sprite), optional
  float randomPossibility = 20;            // percent chance of an unusual variant
  FloorSettings settings;
  float spriteScale = 1;
  float multiplier = 1;
  // Drawn past each end of the strip, so the camera's widest view at an end still shows ground:
  // flat surface art without a body at the end's level, its tiles, and the base row and filler
  // carried on. Nothing there can be hit, and no random draw is spent on it.
  FloorSprite edgeSurface;  // a flat surface picture with no body, optional
  float drawnMargin = 0;    // units on each side

  // Starts the floor afresh on the stream of `seed` (the match's), so one seed makes one terrain:
  // the straight count and the last kind carried between profiles are forgotten too.
  void Seed(std::uint32_t seed) {
    random.Seed(seed);
    currentStraightParts = 0;
    previousPartIndex = -1;
  }

  void Awake() override;

  // A new height profile for a strip of at least `width` units. Entry 0 is (start level, 0); each
  // later entry is (level after the piece, sprite variant of the piece).
  const std::vector<engine::Vector2>& GenerateFloorHeights(const FloorSettings& floorSettings, float width);
  // Builds the strip under `ground` from a new profile, or from `received` (the other side's
  // profile in an online match) when given and valid. False when a received profile was refused
  // (a new one is built instead).
  bool GenerateFloor(engine::Transform* ground, const FloorSettings& floorSettings, float width,
                     const std::vector<engine::Vector2>* received = nullptr);
  // Whether a received profile can be built with these settings and this floor's pieces.
  bool IsValidProfile(const std::vector<engine::Vector2>& profile, const FloorSettings& floorSettings) const;

  engine::Vector3 GroundPositionAtX(float position) const;
  std::vector<float> GetFloorHeightsForRange(float startPosition, float endPosition) const;
  std::vector<engine::Vector3> GetHighChangePositionsForRange(float startPosition, float endPosition) const;
  engine::Vector3 GetCharacterPositionForRange(float startXPosition, float endXPosition);

  const std::vector<engine::Vector2>& GeneratedFloor() const { return generatedFloor; }
  const std::vector<engine::Ref<Ground>>& FloorParts() const { return floorParts; }
  const std::vector<engine::Ref<Ground>>& Walls() const { return walls; }
  engine::Vector2 FloorTextureSize() const { return floorTextureSize; }

 private:
  int ChooseVariant(int count);
  // The index in partsInfo of the next piece from level h, or -1 when no kind fits at all.
  int ChooseNextPart(int h);
  void CountPart(const FloorPartInfo& info);
  engine::GameObject* Place(const FloorSprite& sprite, engine::Transform* ground, engine::Vector3 position);
  // The art past the strip's ends (edgeSurface, drawnMargin); `right` is where the surface ends.
  void PlaceDrawnEdges(engine::Transform* ground, float width, float right);
  void MeasureTiles();
  int FirstPartWithOffset(int offset) const;

  engine::Vector2 floorTextureSize{0, 0};
  int currentHeight = 0;
  int currentStraightParts = 0;
  int previousPartIndex = -1;
  std::vector<int> possibleTypes;
  std::vector<engine::Ref<Ground>> floorParts;
  std::vector<engine::Ref<Ground>> walls;
  std::vector<engine::Ref<engine::GameObject>> built;  // everything the last build made
  std::vector<engine::Vector2> generatedFloor;
  engine::RandomGenerator random{0xF100Du};
};
