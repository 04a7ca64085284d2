// Sprites shown only inside their mask objects, drawn offscreen: plain sprites masked by textured
// masks (one turned), and toolkit sprites masked by atlas regions (one pivoted off-centre, one
// stored turned in the atlas). Each scene is also written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/render/MaskedMaterial.h"
#include "foundation/render/vorlMaskedMaterial.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Rect;
using engine::Texture;
using engine::Vector3;

namespace {

const Color kBackground(0.06f, 0.07f, 0.10f, 1);

class MaskedMaterialTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    render = &engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(240, 160));
    ASSERT_TRUE(render->backend().ok());
    auto* camGo = GameObject::Create("camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = 80;  // one unit per pixel, origin at the bottom-left
    cam->backgroundColor = kBackground;
    camGo->transform()->set_position({120, 80, -10});
  }
  Texture Frame(const char* snapshot = nullptr) {
    engine.Step(1.0f / 60.0f);
    if (snapshot) {
      const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
      const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / snapshot;
      EXPECT_TRUE(render->SaveFramePNG(file));
      std::printf("Snapshot of the masked sprites: %s\n", file.string().c_str());
    }
    Texture t(1, 1);
    EXPECT_TRUE(render->ReadFrame(t));
    return t;
  }
  bool Shown(const Texture& t, int x, int y) const { return !(t.GetPixel32(x, y) == Color32(kBackground)); }

  engine::RenderSystem* render = nullptr;
};

Mask* MakeMask(const std::string& name, Vector3 position, float angle, int size) {
  auto* go = GameObject::Create(name);
  go->transform()->set_position(position);
  go->transform()->set_localEulerAngles({0, 0, angle});
  auto* mask = go->AddComponent<Mask>();
  mask->maskTexture = Texture::Create(size, size);
  mask->maskTexture->Fill(Color32(255, 255, 255, 255));
  mask->maskSprite = engine::Sprite::Create(
      mask->maskTexture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f}, 1.0f);
  return mask;
}

TEST_F(MaskedMaterialTest, SpriteShowsInsideTheUnionOfItsMasks) {
  Mask* a = MakeMask("mask A", {60, 80, 0}, 0, 16);
  Mask* b = MakeMask("mask B", {72, 88, 0}, 30, 16);
  auto picture = Texture::Create(64, 64);
  picture->Fill(Color32(Color(0.2f, 0.9f, 0.3f)));
  MaskedMaterial* masked = nullptr;
  engine::Instantiate(engine::ObjectTemplate{
      "picture", [&](GameObject& go) {
        go.transform()->set_position({70, 80, 0});
        auto* sr = go.AddComponent<engine::SpriteRenderer>();
        sr->set_sprite(engine::Sprite::Create(picture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 1.0f));
        sr->set_color(Color(1, 1, 1, 0.5f));  // half see-through: a part drawn twice shows
        masked = go.AddComponent<MaskedMaterial>();
        masked->masks = {a, b};
      }});
  // The same picture unmasked, for comparison.
  auto* plain = GameObject::Create("unmasked")->AddComponent<engine::SpriteRenderer>();
  plain->set_sprite(engine::Sprite::Create(picture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 1.0f));
  plain->transform()->set_position({170, 80, 0});

  Texture frame = Frame("masked-sprites.png");
  const Color32 once = frame.GetPixel32(55, 75);  // only in A
  EXPECT_TRUE(Shown(frame, 55, 75));
  EXPECT_EQ(frame.GetPixel32(76, 92), once);  // only in B (turned)
  EXPECT_EQ(frame.GetPixel32(66, 84), once);  // in both: drawn once
  EXPECT_FALSE(Shown(frame, 45, 100));        // in the picture, outside both masks
  EXPECT_FALSE(Shown(frame, 79, 95));         // B's square were it not turned ...
  EXPECT_TRUE(Shown(frame, 74, 97));          // ... and its turned corner
  EXPECT_TRUE(Shown(frame, 140, 100));        // the unmasked copy

  auto material = masked->CachedMaterial();
  EXPECT_EQ(material->GetTexture("_Mask0"), a->maskTexture);
  EXPECT_EQ(material->GetTexture("_Mask2"), Texture::blackTexture());
  EXPECT_EQ(material->GetVector("_Mask1_Rect"), engine::Vector4(0, 0, 1, 1));
  EXPECT_EQ(material->GetVector("_MainTex_Rect"), engine::Vector4(0, 0, 1, 1));
  EXPECT_EQ(material->GetFloat("_PixelsPerUnit"), 1);

  // A moved mask is followed (its move is seen in its own late update, so within two frames).
  a->transform()->set_position({60, 60, 0});
  Frame();
  frame = Frame();
  EXPECT_TRUE(Shown(frame, 60, 55));
  EXPECT_FALSE(Shown(frame, 55, 75));
}

TEST_F(MaskedMaterialTest, ThreeSlotsAtMost) {
  Mask* masks[4];
  for (int i = 0; i < 4; ++i) masks[i] = MakeMask("mask" + std::to_string(i), {20.0f + 40 * i, 80, 0}, 0, 8);
  MaskedMaterial* masked = nullptr;
  engine::Instantiate(
      engine::ObjectTemplate{"picture", [&](GameObject& go) {
                               go.transform()->set_position({120, 80, 0});
                               auto texture = Texture::Create(240, 40);
                               texture->Fill(Color32(200, 60, 60, 255));
                               go.AddComponent<engine::SpriteRenderer>()->set_sprite(
                                   engine::Sprite::Create(texture, Rect(0, 0, 240, 40), {0.5f, 0.5f}, 1.0f));
                               masked = go.AddComponent<MaskedMaterial>();
                             }});
  masked->set_Masks({masks[0]});
  auto m = masked->CachedMaterial();
  EXPECT_EQ(m->GetTexture("_Mask0"), masks[0]->maskTexture);
  EXPECT_EQ(m->GetTexture("_Mask1"), Texture::blackTexture());
  EXPECT_EQ(m->GetTexture("_Mask2"), Texture::blackTexture());

  masked->set_Masks({masks[0], masks[1], masks[2], masks[3]});
  EXPECT_EQ(m->GetTexture("_Mask2"), masks[2]->maskTexture);
  Texture frame = Frame();
  EXPECT_TRUE(Shown(frame, 100, 80));
  EXPECT_FALSE(Shown(frame, 140, 80));  // the fourth mask is ignored

  // A listed mask that is gone leaves its slot as it was.
  const std::shared_ptr<Texture> second = masks[1]->maskTexture;
  engine::Object::DestroyImmediate(masks[1]->gameObject());
  masked->UpdateMasks();
  EXPECT_EQ(m->GetTexture("_Mask1"), second);
}

TEST_F(MaskedMaterialTest, ToolkitSpritesMaskedByAtlasRegions) {
  // An atlas: a checked picture, a square hole pivoted at its lower-left, a 40 x 20 slot stored
  // turned (20 x 40) in the atlas, and a region turned the other way.
  auto atlas = Texture::Create(160, 64);
  atlas->Fill(Color32(255, 255, 255, 255));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      atlas->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color32(255, 150, 40, 255) : Color32(250, 220, 90, 255));
  using Flip = engine::vorlSpriteDefinition::FlipMode;
  auto collection = engine::vorlSpriteCollectionData::CreateFromTexture(
      atlas,
      {{"picture", Rect(0, 0, 60, 40)},
       {"hole", Rect(64, 0, 20, 20), {0, 0}},
       {"slot", Rect(96, 0, 20, 40), {0.5f, 0.5f}, Flip::Tk2d},
       {"other", Rect(128, 0, 20, 40), {0.5f, 0.5f}, Flip::TPackerCW}},
      1.0f, "masks");
  auto makeMask = [&](const char* region, Vector3 position) {
    auto* go = GameObject::Create(region);
    go->transform()->set_position(position);
    auto* sprite = go->AddComponent<engine::vorlSprite>();
    sprite->SetSprite(collection, region);
    sprite->renderer()->set_enabled(false);  // a mask is not drawn itself
    return go->AddComponent<Mask>();
  };
  Mask* hole = makeMask("hole", {95, 65, 0});   // covers 95..115 x 65..85
  Mask* slot = makeMask("slot", {135, 88, 0});  // covers 115..155 x 78..98
  vorlMaskedMaterial* masked = nullptr;
  engine::Instantiate(
      engine::ObjectTemplate{"picture", [&](GameObject& go) {
                               go.transform()->set_position({120, 80, 0});  // covers 90..150 x 60..100
                               go.AddComponent<engine::vorlSprite>()->SetSprite(collection, "picture");
                               masked = go.AddComponent<vorlMaskedMaterial>();
                               masked->shader = engine::Shader::Find("vorl/MaskedSprite");
                               masked->masks = {hole, slot};
                             }});
  // The same picture unmasked, for comparison.
  auto* plain = GameObject::Create("unmasked")->AddComponent<engine::vorlSprite>();
  plain->SetSprite(collection, "picture");
  plain->transform()->set_position({45, 80, 0});
  Texture frame = Frame("masked-toolkit-sprites.png");
  EXPECT_TRUE(Shown(frame, 45, 80));
  EXPECT_TRUE(Shown(frame, 100, 70));
  EXPECT_TRUE(Shown(frame, 112, 83));  // the hole is its drawn square, not one centred on its pivot
  EXPECT_FALSE(Shown(frame, 92, 80));
  EXPECT_FALSE(Shown(frame, 125, 70));
  EXPECT_TRUE(Shown(frame, 147, 90));  // the slot lies as drawn: 40 wide ...
  EXPECT_TRUE(Shown(frame, 135, 96));  // ... and 20 high
  EXPECT_FALSE(Shown(frame, 135, 75));
  auto m = masked->CachedMaterial();
  EXPECT_EQ(m->shader()->name, "vorl/MaskedSprite");
  EXPECT_EQ(m->GetFloat("_PixelsPerUnit"), vorlMaskedMaterial::PIXEL_PER_UNIT);
  EXPECT_EQ(m->GetVector("_MainTex_Rect"), engine::Vector4(0, 0, 60 / 160.0f, 40 / 64.0f));

  // The turned slot moves: it is followed with its turn and centre kept.
  slot->transform()->set_position({135, 68, 0});
  Frame();
  frame = Frame();
  EXPECT_TRUE(Shown(frame, 147, 62));
  EXPECT_FALSE(Shown(frame, 147, 90));

  engine::LogCapture log;
  Mask* other = makeMask("other", {120, 80, 0});
  masked->set_Masks({other});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not implemented"));
  EXPECT_EQ(m->GetTexture("_Mask0"), atlas);
}

}  // namespace
