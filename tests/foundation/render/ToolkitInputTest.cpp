#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/core/Scheduler.h"
#include "foundation/render/VORL_RoundShiftExtentions.h"
#include "foundation/render/vorlBaseMesh.h"
#include "foundation/render/vorlClippedSpriteProgressBar.h"
#include "foundation/render/vorlMySpriteFromTexture.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/render/vorlSliceBorders.h"
#include "foundation/render/vorlSpriteExtension.h"
#include "foundation/render/vorlSystem.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// --- input switch and the scheduler -------------------------------------------------------------

class Counter : public engine::Behaviour {
 public:
  int calls = 0;
  void Fire() { ++calls; }
};

// Two tasks with the same delay are queued, one owned by the manager and one by an unrelated
// component, so a cancel that ignored the owner would show in the second counter.
TEST(ToolkitSchedulerTest, SettingTheInputSwitchCancelsOnlyTheManagersTasks) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  Scheduler* scheduler = Scheduler::Instance();
  engine::vorlUIManager* manager = engine::vorlUIManager::Instance();
  Counter* other = GameObject::Create("other")->AddComponent<Counter>();
  int managerCalls = 0;
  // The lambda holds a reference to a local, so the counter has to outlive the frames in which the
  // task could still fire.
  scheduler->CallMethodWithDelay(manager, SchedulerMethod([&managerCalls] { ++managerCalls; }), 0.1f);
  scheduler->CallMethodWithDelay(other, SchedulerMethod(other, &Counter::Fire), 0.1f);
  engine.Step(kFrame);
  manager->set_InputEnabled(true);  // no change of the switch, still cancels
  // Twenty frames are a third of a second, over three times the 0.1 s delay, so a task that
  // survived the cancel has had time to run.
  engine.StepFrames(20, kFrame);
  EXPECT_EQ(managerCalls, 0);
  EXPECT_EQ(other->calls, 1);
  EXPECT_TRUE(manager->InputEnabled());
}

// --- click sounds -------------------------------------------------------------------------------

const char* kClickConfig = R"({
  "AudioCategories": [
    {"Name": "UI", "volume": 1, "AudioItems": [
      {"Name": "button", "subItems": [{}]}, {"Name": "no_money", "subItems": [{}]}]}
  ]
})";

class ClickSoundTest : public audio_test::AudioTest {};

// The configuration holds just the button and no_money sounds. Button adds a live button sound and
// NodeReward a live no_money one, while OkButton and None must leave both counts alone. The item
// and the sounds already started are kept from case to case, so the order of the rows matters.
TEST_F(ClickSoundTest, ItemClicksPlayTheirSoundThroughTheFacadeWhileItIsActive) {
  Configure(kClickConfig);
  AudioManager* facade = AudioManager::Instance();
  Step(2);
  auto* item = GameObject::Create("button")->AddComponent<engine::vorlUIItem>();
  struct Case {
    UISoundType type;
    size_t buttons, noMoney;
  };
  // Counts are cumulative: each click adds to what the previous ones left playing.
  for (const Case& c : {Case{UISoundType::OkButton, 0, 0}, Case{UISoundType::Button, 1, 0},
                        Case{UISoundType::NodeReward, 1, 1}, Case{UISoundType::None, 1, 1}}) {
    item->soundType = c.type;
    item->SimulateClick();
    Step();
    EXPECT_EQ(Live("button").size(), c.buttons) << static_cast<int>(c.type);
    EXPECT_EQ(Live("no_money").size(), c.noMoney) << static_cast<int>(c.type);
  }
  facade->gameObject()->SetActive(false);
  Step(2);
  // The count is taken after the facade went inactive, not carried over from the loop, so the
  // comparison holds whatever the switch did to the sounds that were already playing.
  const size_t before = Live("button").size();
  item->soundType = UISoundType::Button;
  item->SimulateClick();
  Step();
  EXPECT_EQ(Live("button").size(), before);
}

// --- pixel snapping and the mesh base ----------------------------------------------------------

class SnapMesh : public vorlBaseMesh {
 public:
  int rebuilds = 0;
  Vector3 source{3.6f, 0.4f, 0};
  // Counts the call and writes one snapped vertex, so a test can see both how often the base asked
  // for a rebuild and which shift was applied.
  void RoundShiftChanged() override {
    ++rebuilds;
    set_MeshVertices({SnapVertex(source)});
  }
};

// The fractional part is measured from the floor, so it is positive for negative positions too:
// -0.5 counts as 0.5. With the child itself, x is 0.25 + 0.5 and y is 0.5 + 0.25, both 0.75;
// without it only the root's 0.25 and 0.5 remain. z takes no part, as the result is
// two-dimensional.
TEST(RoundShiftTest, SumsFractionalPartsUpTheHierarchy) {
  testing_support::TestWorld world;
  GameObject* root = GameObject::Create("root");
  root->transform()->set_localPosition({10.25f, -0.5f, 7.9f});
  GameObject* child = GameObject::Create("child", root->transform());
  child->transform()->set_localPosition({1.5f, 2.25f, 0});
  const Vector2 withSelf = VORL_RoundShiftExtentions::RoundShift(child->transform(), true);
  const Vector2 parentsOnly = VORL_RoundShiftExtentions::RoundShift(child->transform(), false);
  EXPECT_FLOAT_EQ(withSelf.x, 0.75f);
  EXPECT_FLOAT_EQ(withSelf.y, 0.75f);
  EXPECT_FLOAT_EQ(parentsOnly.x, 0.25f);
  EXPECT_FLOAT_EQ(parentsOnly.y, 0.5f);
  // Flooring goes towards minus infinity, so -1.5 becomes -2, where a cast to int would give -1.
  EXPECT_EQ(VORL_RoundShiftExtentions::FloorVector(Vector3{-1.5f, 2.7f, 0.2f}), (Vector3{-2, 2, 0}));
  EXPECT_EQ(VORL_RoundShiftExtentions::RoundVector(Vector2{-1.6f, 2.4f}), (Vector2{-2, 2}));
}

// The parent stands a quarter unit off the grid. The vertex at 3.6 must land at local 2.75, which
// is 3 less the shift of 0.25, so that its world x is 10.25 + 2.75 = 13. In y there is no shift
// and 0.4 simply becomes 0.
TEST(vorlBaseMeshTest, SnappedVerticesLandOnWholeUnits) {
  testing_support::TestWorld testWorld;
  engine::Engine& engine = testWorld.engine();
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_localPosition({10.25f, 0, 0});
  GameObject* go = GameObject::Create("mesh", parent->transform());
  auto* mesh = go->AddComponent<SnapMesh>();
  engine.Step(kFrame);
  EXPECT_EQ(mesh->rebuilds, 0);  // snapping is off unless asked for
  EXPECT_EQ(mesh->TotalShift(), Vector3::zero());

  mesh->isRoundShiftDisabled = false;
  // Assigning the field above does not touch the transform, so its change flag is raised by hand
  // to make the mesh look at its position again.
  go->transform()->hasChanged = true;
  engine.Step(kFrame);
  EXPECT_EQ(mesh->rebuilds, 1);
  EXPECT_FLOAT_EQ(mesh->TotalShift().x, 0.25f);
  ASSERT_EQ(mesh->MeshVertices().size(), 1u);
  EXPECT_FLOAT_EQ(mesh->MeshVertices()[0].x, 2.75f);
  const Vector3 world = go->transform()->TransformPoint(mesh->MeshVertices()[0]);
  EXPECT_FLOAT_EQ(world.x, 13.0f);
  EXPECT_FLOAT_EQ(world.y, 0.0f);

  engine.StepFrames(3, kFrame);  // nothing moved
  EXPECT_EQ(mesh->rebuilds, 1);

  // This switch is static and reaches beyond this mesh. The checks up to the reset have to stay
  // EXPECTs: a failing ASSERT would return early and leave snapping off for the tests that follow.
  vorlBaseMesh::globalDisableRoundShift = true;
  parent->transform()->set_localPosition({10.5f, 0, 0});
  engine.Step(kFrame);
  EXPECT_EQ(mesh->rebuilds, 1);
  vorlBaseMesh::globalDisableRoundShift = false;
  // The parent moved while snapping was off. That move must not be lost: the first frame after the
  // switch returns picks it up, giving the second rebuild and a shift of 0.5.
  engine.Step(kFrame);
  EXPECT_EQ(mesh->rebuilds, 2);
  EXPECT_FLOAT_EQ(mesh->TotalShift().x, 0.5f);
}

// Stands in for a batch object and records what the mesh tells it. The start values are None and
// false, so a test can tell that the mesh itself wrote the type and the forced flag.
class FakeBatchObject : public engine::Behaviour, public vorlBatchTarget {
 public:
  tmBatchingType type = tmBatchingType::None;
  bool forced = false;
  int meshChanges = 0, rebuilds = 0;
  tmBatchingType BatchingType() const override { return type; }
  void set_BatchingType(tmBatchingType t) override { type = t; }
  void set_ForcedBatching(bool f) override { forced = f; }
  void MarkMeshModified() override { ++meshChanges; }
  void Rebuild() override { ++rebuilds; }
};

// The batch object is added before the mesh, which is expected to know it as soon as it is added.
// Batching turns on once there are both a mesh and a material; from then on a mesh change raises
// meshChanges and a material change asks for a rebuild.
TEST(vorlBaseMeshTest, ReportsMeshAndMaterialChangesToItsBatchObject) {
  testing_support::TestWorld world;
  GameObject* go = GameObject::Create("batched");
  go->AddComponent<engine::MeshRenderer>();
  auto* batch = go->AddComponent<FakeBatchObject>();
  auto* mesh = go->AddComponent<SnapMesh>();
  ASSERT_EQ(mesh->BatchObject(), batch);
  EXPECT_TRUE(batch->forced);
  EXPECT_FALSE(mesh->BatchObjectIsActive());

  mesh->set_MeshVertices({{1, 2, 0}});  // a mesh but no material yet
  EXPECT_EQ(batch->type, tmBatchingType::None);
  EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh->CachedMesh());

  mesh->set_CurrentMaterial(std::make_shared<engine::Material>());
  EXPECT_EQ(batch->type, tmBatchingType::Skinning);
  EXPECT_EQ(batch->rebuilds, 0);  // turning batching on is the change itself
  mesh->set_MeshUV({{0, 0}});
  EXPECT_EQ(batch->meshChanges, 1);
  mesh->MarkMaterialModified();
  EXPECT_EQ(batch->rebuilds, 1);
  EXPECT_FALSE(mesh->UpdateBatchObjectIsActive());

  // The filter is a component of its own and stays on the object when the mesh component goes. It
  // is fetched first, and must drop its mesh at the moment of destruction instead of keeping a
  // pointer to it.
  engine::MeshFilter* filter = go->GetComponent<engine::MeshFilter>();
  engine::Object::DestroyImmediate(mesh);
  EXPECT_EQ(filter->sharedMesh(), nullptr);
}

// Both calls that would report to a batch object are made with none present, so they have to cope
// with a null one.
TEST(vorlBaseMeshTest, WithoutABatchObjectBatchingStaysOff) {
  testing_support::TestWorld world;
  GameObject* go = GameObject::Create("plain");
  go->AddComponent<engine::MeshRenderer>();
  auto* mesh = go->AddComponent<SnapMesh>();
  mesh->set_CurrentMaterial(std::make_shared<engine::Material>());
  mesh->MeshClear();
  EXPECT_EQ(mesh->BatchObject(), nullptr);
  EXPECT_FALSE(mesh->BatchObjectIsActive());
  EXPECT_FALSE(mesh->UpdateBatchObjectIsActive());
}

// --- progress bars -------------------------------------------------------------------------------

// A 100x100 texel sprite at 100 texels per unit, centred: a 1x1 quad from (-0.5, -0.5).
std::shared_ptr<engine::vorlSpriteCollectionData> SquareCollection() {
  auto texture = engine::Texture::Create(100, 100);
  return engine::vorlSpriteCollectionData::CreateFromTexture(texture, 100.0f, {0.5f, 0.5f});
}

// Sums half the absolute cross product of the triangle edges in the xy plane. Taking the absolute
// value makes winding irrelevant, and overlapping triangles count twice, so a mesh that covers a
// spot two times shows up as too large. The full quad gives 0.5 + 0.5 = 1.
float MeshArea(const engine::Mesh& m) {
  const std::vector<int> tris = m.triangles();
  float area = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector3 a = m.vertices[tris[i]], b = m.vertices[tris[i + 1]], c = m.vertices[tris[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(vorlProgressBarTest, FillsEachModeToItsAmount) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  auto* bar = GameObject::Create("bar")->AddComponent<vorlProgressBar>();
  bar->SetSprite(SquareCollection(), 0);
  EXPECT_EQ(bar->fillDirection(), vorlProgressBar::FillDirection::Radial360);
  EXPECT_NEAR(MeshArea(*bar->mesh()), 1.0f, 1e-4f);  // a new bar is full

  using D = vorlProgressBar::FillDirection;
  // One setting of the bar with the area and bounds it must produce. The sprite measures 1 x 1, so
  // the area equals the amount in these rows, and the bounds tell which side was kept: horizontal
  // 0.3 spans -0.5 to -0.2, and inverted 0.2 to 0.5.
  struct Case {
    D direction;
    float amount;
    bool invert;
    float area, minX, maxX, minY, maxY;
  };
  const Case cases[] = {
      {D::Horizontal, 0.3f, false, 0.3f, -0.5f, -0.2f, -0.5f, 0.5f},
      {D::Horizontal, 0.3f, true, 0.3f, 0.2f, 0.5f, -0.5f, 0.5f},
      {D::Vertical, 0.25f, false, 0.25f, -0.5f, 0.5f, -0.5f, -0.25f},
      {D::Vertical, 0.25f, true, 0.25f, -0.5f, 0.5f, 0.25f, 0.5f},
      {D::Radial90, 0.5f, false, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f},  // the lower-right triangle
      {D::Radial90, 1.0f, false, 1.0f, -0.5f, 0.5f, -0.5f, 0.5f},
      {D::Radial180, 0.5f, false, 0.5f, -0.5f, 0.0f, -0.5f, 0.5f},  // the left half
      {D::Radial180, 0.5f, true, 0.5f, 0.0f, 0.5f, -0.5f, 0.5f},
      {D::Radial360, 0.25f, false, 0.25f, 0.0f, 0.5f, 0.0f, 0.5f},  // clockwise from the top
      {D::Radial360, 0.25f, true, 0.25f, -0.5f, 0.0f, 0.0f, 0.5f},
      {D::Radial360, 0.0f, false, 0.0f, 0, 0, 0, 0},
  };
  // The same bar goes through the rows, so a row also shows that nothing is left over from the
  // mesh before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.direction) << " " << c.amount << " " << c.invert);
    bar->set_fillDirection(c.direction);
    bar->set_fillAmount(c.amount);
    bar->set_invert(c.invert);
    engine.Step(kFrame);
    EXPECT_FALSE(bar->changed);
    const engine::Mesh& m = *bar->mesh();
    EXPECT_NEAR(MeshArea(m), c.area, 1e-4f);
    // With nothing filled there must be no triangles at all. Bounds mean nothing for an empty
    // mesh, so the zeros in that row are not compared.
    if (c.area == 0) {
      EXPECT_TRUE(m.triangles().empty());
      continue;
    }
    const engine::Bounds b = m.bounds();
    EXPECT_NEAR(b.min().x, c.minX, 1e-4f);
    EXPECT_NEAR(b.max().x, c.maxX, 1e-4f);
    EXPECT_NEAR(b.min().y, c.minY, 1e-4f);
    EXPECT_NEAR(b.max().y, c.maxY, 1e-4f);
    // An ASSERT, because the loop below uses one index for both arrays.
    ASSERT_EQ(m.uv.size(), m.vertices.size());
    for (size_t i = 0; i < m.uv.size(); ++i) {  // uvs cut like the quad
      // The quad starts at -0.5 and is one unit wide, so adding 0.5 to a position gives its
      // texture coordinate. A cut that moved vertices without their uvs would squeeze the picture.
      EXPECT_NEAR(m.uv[i].x, m.vertices[i].x + 0.5f, 1e-4f);
      EXPECT_NEAR(m.uv[i].y, m.vertices[i].y + 0.5f, 1e-4f);
    }
  }
}

// Clamping comes before the comparison with the present value. On a full bar 7 becomes 1, which is
// no change, while -2 becomes 0 and marks the bar; the next frame rebuilds it and clears the mark.
TEST(vorlProgressBarTest, OnlyAChangedValueMarksTheBarForRebuildAndAmountsAreClamped) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  auto* bar = GameObject::Create("bar")->AddComponent<vorlProgressBar>();
  bar->SetSprite(SquareCollection(), 0);
  bar->set_fillAmount(1.0f);
  bar->set_invert(false);
  bar->set_fillDirection(vorlProgressBar::FillDirection::Radial360);
  EXPECT_FALSE(bar->changed);
  bar->set_fillAmount(7.0f);
  EXPECT_FALSE(bar->changed);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  bar->set_fillAmount(-2.0f);
  EXPECT_TRUE(bar->changed);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
  engine.Step(kFrame);
  EXPECT_FALSE(bar->changed);
  EXPECT_TRUE(bar->mesh()->triangles().empty());
}

TEST(vorlClippedSpriteProgressBarTest, SetsTheClipRectangleForEachDirection) {
  testing_support::TestWorld world;
  GameObject* go = GameObject::Create("clipped");
  auto* sprite = go->AddComponent<engine::vorlClippedSprite>();
  auto* bar = go->AddComponent<vorlClippedSpriteProgressBar>();
  bar->clippedSprite = sprite;
  using P = vorlClippedSpriteProgressBar::ProgressDirection;
  // An inverted bar starts at the far edge and has a negative size: horizontal 0.4 gives x = 1 and
  // width -0.4, which covers 0.6 to 1. The last row's amount of 3 is cut to 1.
  struct Case {
    P direction;
    bool inversed;
    float amount;
    engine::Rect expected;
  };
  const Case cases[] = {{P::Horizontal, false, 0.4f, {0, 0, 0.4f, 1}},
                        {P::Horizontal, true, 0.4f, {1, 0, -0.4f, 1}},
                        {P::Vertical, false, 0.7f, {0, 0, 1, 0.7f}},
                        {P::Vertical, true, 0.7f, {0, 1, 1, -0.7f}},
                        {P::Horizontal, false, 3.0f, {0, 0, 1, 1}}};
  // The rectangle is read straight after the amount is set, with no frame between. Direction and
  // inversion are plain fields, so they have to be in place before that call.
  for (const Case& c : cases) {
    bar->direction = c.direction;
    bar->isInversed = c.inversed;
    bar->set_FillAmount(c.amount);
    const engine::Rect r = sprite->ClipRect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

// --- small pieces --------------------------------------------------------------------------------

TEST(vorlSliceBordersTest, UnknownSpritesGetFortyPercentOnEverySide) {
  vorlSliceBordersCollector collector;
  // The sides are given as top, bottom, left, right. They all differ, so a pair of swapped sides
  // would be noticed.
  collector.borders.pairData.push_back({"frame", vorlSliceBorders{0.1f, 0.2f, 0.3f, 0.25f}});
  const vorlSliceBorders stored = collector.GetBordersForID("frame");
  EXPECT_FLOAT_EQ(stored.borderTop, 0.1f);
  EXPECT_FLOAT_EQ(stored.borderBottom, 0.2f);
  EXPECT_FLOAT_EQ(stored.borderLeft, 0.3f);
  EXPECT_FLOAT_EQ(stored.borderRight, 0.25f);
  const vorlSliceBorders missing = collector.GetBordersForID("nothing");
  for (float v : {missing.borderTop, missing.borderBottom, missing.borderLeft, missing.borderRight})
    EXPECT_FLOAT_EQ(v, 0.4f);
}

TEST(vorlSliceBordersTest, ReadsAuthoredBorders) {
  auto fields = SettingsFields::Parse(
      R"({"borders": [{"pairKey": "panel", "pairValue": {"borderTop": 0.05}}, {"pairValue": {}}]})", "test");
  ASSERT_TRUE(fields);
  // The authored pair names just the top border. The sides it leaves out keep 0.4, the same value
  // an unknown sprite gets.
  vorlSliceBordersCollector collector;
  collector.ReadFields(*fields);
  ASSERT_EQ(collector.borders.pairData.size(), 1u);  // a pair without a key is skipped
  EXPECT_FLOAT_EQ(collector.GetBordersForID("panel").borderTop, 0.05f);
  EXPECT_FLOAT_EQ(collector.GetBordersForID("panel").borderLeft, 0.4f);
}

// The current platform is static, so the default is put back before the test ends. The platform
// list, by contrast, belongs to the instance, and a name that is not in it gives null.
TEST(vorlSystemTest, ThePlatformIsTwoXAndNeverRetina) {
  EXPECT_EQ(vorlSystem::CurrentPlatform(), "2x");
  EXPECT_TRUE(vorlSystem::currentPlatformInitialized);
  EXPECT_FALSE(vorlSystem::IsRetina());
  vorlSystem::set_CurrentPlatform("4x");
  EXPECT_TRUE(vorlSystem::IsRetina());
  vorlSystem::set_CurrentPlatform(vorlSystem::defaultPlatform);
  vorlSystem system;
  system.assetPlatforms = {{"1x", 1}, {"2x", 2}};
  ASSERT_NE(system.GetAssetPlatform("2x"), nullptr);
  EXPECT_FLOAT_EQ(system.GetAssetPlatform("2x")->scale, 2.0f);
  EXPECT_EQ(system.GetAssetPlatform("4x"), nullptr);
}

TEST(vorlSpriteFromTextureTest, BuildsAOneSpriteCollectionAndARectFromIt) {
  testing_support::TestWorld world;
  GameObject* go = GameObject::Create("picture");
  auto* fromTexture = go->AddComponent<vorlMySpriteFromTexture>();
  EXPECT_FALSE(fromTexture->IsSpriteCollectionExist());
  auto texture = engine::Texture::Create(64, 32);
  texture->set_name("avatar");
  // The anchor is a plain field, set before the texture because the sprite is built when the
  // texture arrives. With the lower left corner as origin the bounds start at 0, and 64 x 32
  // texels measure 0.64 x 0.32 units.
  fromTexture->anchor = engine::vorlBaseSprite::Anchor::LowerLeft;
  fromTexture->set_Texture(texture);
  ASSERT_TRUE(fromTexture->IsSpriteCollectionExist());
  EXPECT_EQ(fromTexture->SpriteCollection()->spriteCollectionName, "SpriteFromTexture avatar");
  engine::vorlBaseSprite* sprite = fromTexture->Sprite();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->CurrentSprite(), nullptr);
  EXPECT_EQ(sprite->CurrentSprite()->name, "unnamed");
  const engine::Bounds b = sprite->GetBounds();
  EXPECT_NEAR(b.min().x, 0.0f, 1e-5f);
  EXPECT_NEAR(b.max().x, 0.64f, 1e-5f);
  EXPECT_NEAR(b.max().y, 0.32f, 1e-5f);
  const engine::Rect r = vorlSpriteExtension::GetRect(*sprite);
  EXPECT_FLOAT_EQ(r.x, 0.0f);
  EXPECT_FLOAT_EQ(r.y, 0.0f);
  EXPECT_NEAR(r.width, 0.64f, 1e-5f);
  EXPECT_NEAR(r.height, 0.32f, 1e-5f);

  auto other = engine::Texture::Create(16, 16);
  // A second texture replaces the collection's content, so slot 0 must no longer hold the first
  // one.
  fromTexture->set_Texture(other);
  EXPECT_NE(fromTexture->SpriteCollection()->textures.at(0), texture);
  fromTexture->Clear();
  EXPECT_FALSE(fromTexture->IsSpriteCollectionExist());
}

}  // namespace
