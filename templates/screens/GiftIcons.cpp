/*
 * Paints six small pictures side by side into one 384 x 64 texture and cuts it into named sprites,
 * once, on the first call. A painter works on one 64-pixel cell at a time and blends each shape
 * over what the cell already holds, so later shapes cover earlier ones. The coin helpers are just
 * a few such shapes in a fixed order. The order of the painted cells must match the order of the
 * gift types in the list that names the regions, since a region's place is only a running cell
 * count.
 */
#include "templates/screens/GiftIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "offers/GUIGift.h"

namespace {

struct Rgba {
  float r, g, b, a;
};

// Paints over the texture with anti-aliased shapes in one 64-pixel cell.
class Painter {
 public:
  // The painter holds a reference, so the texture must outlive it. Cell 3, for example, starts at
  // pixel column 192.
  Painter(engine::Texture& texture, int cell) : texture_(texture), x0_(cell * 64) {}

  void Disc(float cx, float cy, float radius, Rgba c) {
    // The lambda gives the distance to the edge in pixels: positive inside, zero on the edge,
    // negative outside.
    Shape([&](float x, float y) { return radius - std::hypot(x - cx, y - cy); }, c);
  }
  void Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    Shape(
        [&](float x, float y) {
          const float dx = (x - cx) / rx, dy = (y - cy) / ry;
          // An approximate distance, scaled by the shorter radius. For radii 15 and 7 a point one
          // pixel past the long end gives about -0.47, so the edge fades more softly there than at
          // the short end.
          return (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
        },
        c);
  }
  void Box(float left, float bottom, float right, float top, Rgba c) {
    Shape([&](float x, float y) { return std::min({x - left, right - x, y - bottom, top - y}); }, c);
  }

 private:
  template <class Distance>
  void Shape(Distance inside, Rgba c) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Samples the pixel's centre. Half is added so that a pixel centred on the edge is half
        // covered, and one 0.5 or more outside is skipped.
        const float coverage =
            std::clamp(inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) + 0.5f, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        const engine::Color32 under = texture_.GetPixel32(x0_ + x, y);
        const float a = c.a * coverage;
        const float ua = static_cast<float>(under.a) / 255;
        // Colours are weighted by alpha and divided by the result's alpha again. Over a clear
        // pixel this returns the shape's own colour even at half coverage, so the clear white
        // never shows in the edges.
        const float outA = a + ua * (1 - a);
        auto mix = [&](float top, std::uint8_t bottom) {
          const float v = outA > 0 ? (top * a + static_cast<float>(bottom) / 255 * ua * (1 - a)) / outA : 0;
          return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255);
        };
        texture_.SetPixel(
            x0_ + x, y,
            {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), static_cast<std::uint8_t>(outA * 255)});
      }
    }
  }

  engine::Texture& texture_;
  int x0_;
};

const Rgba kGoldRim{0.80f, 0.55f, 0.10f, 1}, kGoldFace{1.0f, 0.82f, 0.22f, 1},
    kGoldShine{1.0f, 0.95f, 0.65f, 1};

// A coin seen from the side, lying in a pile.
void Coin(Painter& p, float cx, float cy) {
  p.Ellipse(cx, cy - 2, 15, 7, kGoldRim);
  p.Ellipse(cx, cy, 15, 7, kGoldFace);
  p.Ellipse(cx - 4, cy + 1.5f, 5, 2, kGoldShine);
}

// A coin seen from the front.
void FaceCoin(Painter& p, float cx, float cy, float r) {
  p.Disc(cx, cy, r, kGoldRim);
  p.Disc(cx, cy, r - 3, kGoldFace);
  p.Disc(cx - r / 3, cy + r / 3, r / 4, kGoldShine);
}

}  // namespace

const std::shared_ptr<engine::vorlSpriteCollectionData>& GiftIcons() {
  static const std::shared_ptr<engine::vorlSpriteCollectionData> icons = [] {
    auto texture = engine::Texture::Create(6 * 64, 64);
    texture->Fill({255, 255, 255, 0});
    {
      Painter p(*texture, 0);  // a single coin
      FaceCoin(p, 32, 32, 20);
    }
    {
      Painter p(*texture, 1);  // two coins
      FaceCoin(p, 24, 28, 16);
      FaceCoin(p, 40, 36, 16);
    }
    {
      Painter p(*texture, 2);  // a stack
      // Centres go 16, 24, 32, 40: painted from the lowest up, each coin covers part of the one
      // beneath.
      for (int i = 0; i < 4; ++i) Coin(p, 32, 16 + static_cast<float>(i) * 8);
    }
    {
      Painter p(*texture, 3);  // two stacks and a coin on top
      for (int i = 0; i < 4; ++i) Coin(p, 22, 14 + static_cast<float>(i) * 8);
      for (int i = 0; i < 3; ++i) Coin(p, 44, 12 + static_cast<float>(i) * 8);
      FaceCoin(p, 40, 48, 11);
    }
    {
      Painter p(*texture, 4);  // a chest
      p.Box(8, 10, 56, 36, {0.50f, 0.28f, 0.12f, 1});
      p.Box(10, 12, 54, 34, {0.68f, 0.40f, 0.18f, 1});
      p.Ellipse(32, 38, 24, 14, {0.50f, 0.28f, 0.12f, 1});
      p.Ellipse(32, 38, 22, 12, {0.76f, 0.46f, 0.20f, 1});
      p.Box(8, 33, 56, 39, {0.95f, 0.75f, 0.20f, 1});
      p.Box(28, 24, 36, 40, {0.95f, 0.75f, 0.20f, 1});
      p.Disc(32, 29, 2.5f, {0.30f, 0.16f, 0.06f, 1});
    }
    {
      Painter p(*texture, 5);  // a fighter's bust
      p.Ellipse(32, 14, 22, 16, {0.20f, 0.45f, 0.85f, 1});
      p.Disc(32, 40, 14, {0.96f, 0.78f, 0.62f, 1});
      p.Ellipse(32, 50, 15, 7, {0.40f, 0.24f, 0.12f, 1});
      p.Disc(27, 40, 2, {0.1f, 0.1f, 0.1f, 1});
      p.Disc(37, 40, 2, {0.1f, 0.1f, 0.1f, 1});
    }
    texture->Apply();
    texture->set_name("gift_icons");
    std::vector<engine::vorlSpriteRegion> regions;
    int cell = 0;
    // Coins1 gets the region at x 0, Chest at 256 and Archer at 320. A new type needs its own
    // painted cell at the same index and a wider texture.
    for (GiftType type : {GiftType::Coins1, GiftType::Coins2, GiftType::Coins3, GiftType::Coins4,
                          GiftType::Chest, GiftType::Archer})
      regions.push_back(
          {std::string(GUIGift::IconName(type)), engine::Rect(static_cast<float>(cell++ * 64), 0, 64, 64)});
    return engine::vorlSpriteCollectionData::CreateFromTexture(texture, regions, 1.0f, "gift icons");
  }();
  return icons;
}
