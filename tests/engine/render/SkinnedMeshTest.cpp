#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr Color32 kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255);

class SkinnedFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, 200, 100);  // world = pixels
    render = view.render;
    ASSERT_TRUE(render->backend().ok());
    boneA = GameObject::Create("A")->transform();
    boneB = GameObject::Create("B")->transform();
    boneA->set_position({40, 50, 0});
    boneB->set_position({60, 50, 0});
    skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    skin->set_sharedMaterial(Material::Create());
  }
  // A 20x20 quad around (50, 50) in bind pose; the left corners get `left`, the right `right`.
  void Build(BoneWeight left, BoneWeight right) {
    auto m = Mesh::Create();
    m->vertices = {{40, 40, 0}, {60, 40, 0}, {40, 60, 0}, {60, 60, 0}};
    m->colors.assign(4, Color::red());
    m->set_triangles({0, 2, 1, 2, 3, 1});
    m->boneWeights = {left, right, left, right};
    m->bindposes = {boneA->worldToLocalMatrix(), boneB->worldToLocalMatrix()};
    m->RecalculateBounds();
    skin->set_sharedMesh(m);
    skin->set_bones({boneA, boneB});
  }
  Color32 Pixel(int x, int y) {
    render->RenderFrame();
    return view.Pixel(x, y);
  }
  static BoneWeight Only(int bone) {
    BoneWeight w;
    w.boneIndex0 = bone;
    w.weight0 = 1;
    return w;
  }
  testing_support::PixelView view;
  RenderSystem* render = nullptr;
  Transform *boneA = nullptr, *boneB = nullptr;
  SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(SkinnedFixture, QuadFollowsItsBone) {
  Build(Only(0), Only(0));
  EXPECT_EQ(Pixel(50, 50), kRed) << "bind pose: where the mesh says";
  boneA->set_position({140, 70, 0});
  EXPECT_EQ(Pixel(50, 50), kBlack);
  EXPECT_EQ(Pixel(150, 70), kRed);
  // Turned a quarter about z round the bone: the quad (10 right of the bone) swings above it.
  boneA->set_rotation(Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(Pixel(140, 80), kRed);
  EXPECT_EQ(Pixel(155, 65), kBlack);
  // The bounds are measured in the root bone's space and travel with it.
  skin->set_rootBone(boneA);
  skin->set_localBounds(Bounds({10, 0, 0}, {20, 20, 0}));
  EXPECT_NEAR(skin->bounds().center.x, boneA->TransformPoint({10, 0, 0}).x, 1e-3);
}

TEST_F(SkinnedFixture, WeightsBlendBonesAndQualityKeepsTheHeaviest) {
  // Left corners on A; right corners 60 % on B and 40 % on A.
  BoneWeight mixed;
  mixed.boneIndex0 = 0, mixed.weight0 = 0.4f, mixed.boneIndex1 = 1, mixed.weight1 = 0.6f;
  Build(Only(0), mixed);
  boneB->set_position({160, 50, 0});  // B moves 100 right: the right edge moves 60
  EXPECT_EQ(Pixel(115, 50), kRed);
  EXPECT_EQ(Pixel(125, 50), kBlack);
  skin->quality = SkinQuality::Bone1;  // only B: the right edge moves the full 100
  EXPECT_EQ(Pixel(155, 50), kRed);
  EXPECT_EQ(Pixel(165, 50), kBlack);
}

TEST_F(SkinnedFixture, MissingBoneOrBadIndexStaysWithTheRendererAndWarns) {
  BoneWeight bad = Only(7);
  Build(Only(0), bad);
  LogCapture log;
  boneA->set_position({30, 50, 0});
  EXPECT_EQ(Pixel(35, 50), kRed) << "the left edge follows A, the right stays";
  EXPECT_TRUE(log.Contains("names no bone"));
  Object::DestroyImmediate(boneA->gameObject());
  EXPECT_EQ(Pixel(35, 50), kBlack) << "a vanished bone leaves its vertices in place";
  EXPECT_EQ(Pixel(50, 50), kRed);
  skin->set_enabled(false);
  EXPECT_EQ(Pixel(50, 50), kBlack);
}

}  // namespace
}  // namespace engine
