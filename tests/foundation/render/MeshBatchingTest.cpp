/*
 * Checks how parts that share a root and a material are merged into one combined mesh. Activating
 * a Dynamic or Skinning part registers it with an instance, which is then listed as modified;
 * Flush rebuilds listed instances, and from then on the instance draws in place of its parts. The
 * tests therefore look at two stages, first what registration changed and then what Flush changed.
 * MakePart builds most of the parts, while the settings and the manager are singletons reached
 * through Instance().
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/render/tmBatchObject.h"
#include "foundation/render/tmBatchedInstance.h"
#include "foundation/render/tmBatchingManager.h"
#include "foundation/render/tmSettings.h"
#include "foundation/render/vorlBaseMesh.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A mesh of `count` vertices along x (triangles over the first three when there are enough).
std::shared_ptr<engine::Mesh> Strip(int count, const std::string& name = "strip") {
  // Vertex i lies at x = i, so the position of a combined vertex tells which part and which index
  // it came from. Below three vertices the triangle 0, 1, 2 would point past the list, so none is
  // set.
  auto m = engine::Mesh::Create();
  m->name = name;
  for (int i = 0; i < count; ++i) m->vertices.push_back({static_cast<float>(i), 0, 0});
  if (count >= 3) m->set_triangles({0, 1, 2});
  return m;
}

// The name matters to the tests because it becomes part of the batch object's name, as in
// Batch_Level_wood_False.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  auto m = engine::Material::Create();
  m->name = name;
  return m;
}

// Smallest concrete vorlBaseMesh: the empty override adds no behaviour, so the toolkit test sees
// what the base class does.
class PlainMesh : public vorlBaseMesh {
 public:
  void RoundShiftChanged() override {}
};

}  // namespace

// The settings object is a singleton, so SetUp turns batching on before each test and a test that
// switched it off does not affect the next one through that flag. gtest builds a new fixture per
// test, which gives each test its own two materials.
class MeshBatchingTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    settings_ = tmSettings::Instance();
    settings_->batching = true;
  }

  // A part under `parent` at `position`, registered when `activate` (Dynamic unless said otherwise).
  tmBatchObject* MakePart(const std::string& name, engine::Transform* parent, Vector3 position,
                          std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Mesh> mesh,
                          tmBatchingType type = tmBatchingType::Dynamic, bool activate = true) {
    // The object stays inactive while its components, type and root are filled in. Registration
    // happens on activation, so a part activated earlier would try to join without its mesh,
    // material or root.
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    // This is a world position: the merge test puts a part at x 11 under a parent at x 10 and
    // expects x 11 in the world.
    go->transform()->set_position(position);
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::move(material));
    auto* b = go->AddComponent<tmBatchObject>();
    b->batchingType = type;
    b->root = parent;
    // With activate false the caller can still change the part, such as its forced flag, before it
    // registers.
    if (activate) go->SetActive(true);
    return b;
  }

  tmSettings* settings_ = nullptr;
  std::shared_ptr<engine::Material> wood_ = NamedMaterial("wood");
  std::shared_ptr<engine::Material> stone_ = NamedMaterial("stone");
};

// SetUp replaces the type a part was given. Below 1024 vertices it becomes Dynamic and loses its
// root, from 1024 on it becomes Static and keeps it, and a skinned renderer gives None. Without a
// mesh the type is left as it was.
TEST_F(MeshBatchingTest, SetUpPicksKindByVertexCount) {
  struct Case {
    int vertices;  // < 0: no mesh
    bool skinned;
    tmBatchingType expected;
    bool rootKept;
  };
  const Case cases[] = {{1023, false, tmBatchingType::Dynamic, false},
                        {1024, false, tmBatchingType::Static, true},
                        {10, true, tmBatchingType::None, true},
                        {-1, false, tmBatchingType::Skinning, true}};
  // With batching off no part registers, so the checks see the outcome of SetUp alone.
  settings_->batching = false;
  GameObject* root = GameObject::Create("root");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertices);
    GameObject* go = GameObject::Create("part", root->transform());
    if (c.skinned) {
      go->AddComponent<engine::SkinnedMeshRenderer>()->set_sharedMesh(Strip(c.vertices));
    } else {
      go->AddComponent<engine::MeshRenderer>();
      if (c.vertices >= 0) go->AddComponent<engine::MeshFilter>()->set_sharedMesh(Strip(c.vertices));
    }
    auto* b = go->AddComponent<tmBatchObject>();
    // Skinning is not the expected result of the first three rows, so those pass only if SetUp
    // wrote the type. The last row expects Skinning because nothing was chosen.
    b->batchingType = tmBatchingType::Skinning;
    b->root = root->transform();
    b->SetUp();
    EXPECT_EQ(b->BatchingType(), c.expected);
    EXPECT_EQ(b->Root() != nullptr, c.rootKept);
  }
}

TEST_F(MeshBatchingTest, MergesPerMaterialAtWorldPositions) {
  GameObject* level = GameObject::Create("Level");
  // The offset makes local and world coordinates differ, so vertices combined in the wrong space
  // would fail the position checks.
  level->transform()->set_position({10, 0, 0});
  tmBatchObject* a = MakePart("a", level->transform(), {11, 2, 3}, wood_, Strip(3));
  tmBatchObject* b = MakePart("b", level->transform(), {9, 0, 5}, wood_, Strip(4));
  tmBatchObject* c = MakePart("c", level->transform(), {0, 0, 0}, stone_, Strip(3));

  ASSERT_TRUE(a->BatchInstance());
  EXPECT_EQ(a->BatchInstance(), b->BatchInstance());
  ASSERT_TRUE(c->BatchInstance());
  EXPECT_NE(c->BatchInstance(), a->BatchInstance());
  tmBatchedInstance* instance = a->BatchInstance();
  // The name is built from the root's name, the material's name and whether the instance is
  // skinned.
  EXPECT_EQ(instance->gameObject()->name(), "Batch_Level_wood_False");
  EXPECT_EQ(instance->transform()->parent(), level->transform());
  // Three vertices of a plus four of b, counted at registration although nothing has been combined
  // yet.
  EXPECT_EQ(instance->VertexCount(), 7);
  EXPECT_EQ(instance->SharedMaterial(), wood_);
  // Registered only: the parts still draw themselves and the combined mesh is empty.
  EXPECT_TRUE(a->CachedRenderer()->enabled());
  EXPECT_EQ(instance->Mesh()->vertexCount(), 0);

  // A budget of INT_MAX lets one call rebuild both instances, the wood one and the stone one.
  tmBatchingManager::Instance()->Flush(INT_MAX);
  const auto& combined = instance->Mesh();
  EXPECT_EQ(combined->name, "batch_Batch_Level_wood_False");
  EXPECT_EQ(instance->GetComponent<engine::MeshFilter>()->sharedMesh(), combined);
  ASSERT_EQ(combined->vertexCount(), 7);
  // Largest z first: b (z 5) then a (z 3); vertices in the instance's space.
  const Vector3 inWorld0 = instance->transform()->TransformPoint(combined->vertices[0]);
  const Vector3 inWorld4 = instance->transform()->TransformPoint(combined->vertices[4]);
  EXPECT_EQ(inWorld0, Vector3(9, 0, 5));
  EXPECT_EQ(inWorld4, Vector3(11, 2, 3));
  // Index 6 is past the four vertices of b, so it is vertex 2 of a: 11 + 2 = 13 on x.
  EXPECT_EQ(instance->transform()->TransformPoint(combined->vertices[6]), Vector3(13, 2, 3));
  // The indices of a are shifted by the four vertices of b, so 0, 1, 2 becomes 4, 5, 6. Vertex 3
  // belongs to b and is in no triangle.
  EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_TRUE(a->Batched());
  // The part's own renderer goes off once the combined mesh holds it; otherwise the part would be
  // drawn twice.
  EXPECT_FALSE(a->CachedRenderer()->enabled());
  EXPECT_EQ(c->BatchInstance()->Mesh()->vertexCount(), 3);
}

TEST_F(MeshBatchingTest, ChangedPartRecombinesAndRemovedPartDrawsItself) {
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* a = MakePart("a", level->transform(), {1, 0, 0}, wood_, Strip(3));
  tmBatchObject* b = MakePart("b", level->transform(), {5, 0, 1}, wood_, Strip(3));
  tmBatchedInstance* instance = a->BatchInstance();
  auto* manager = tmBatchingManager::Instance();
  manager->Flush(INT_MAX);
  // Flush clears the flag and empties the list together, so the later checks see changes made
  // after this point.
  EXPECT_FALSE(instance->Modified());
  EXPECT_TRUE(manager->modifiedBatchInstances.empty());

  // A moved part is picked up on its next report.
  a->transform()->set_position({2, 7, 0});
  // The report flags the instance and puts it back on the manager's list; the vertices change at
  // the next Flush.
  a->MarkMeshModified();
  EXPECT_TRUE(instance->Modified());
  ASSERT_EQ(manager->modifiedBatchInstances.size(), 1u);
  manager->Flush(INT_MAX);
  // b has the larger z and takes indices 0 to 2, so index 3 is the first vertex of a, at its new
  // position.
  EXPECT_EQ(instance->transform()->TransformPoint(instance->Mesh()->vertices[3]), Vector3(2, 7, 0));

  // Leaving the batch gives the part its renderer back at once.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(a->BatchInstance(), nullptr);
  EXPECT_FALSE(a->Batched());
  EXPECT_TRUE(a->CachedRenderer()->enabled());
  // The count drops from 6 to 3 as soon as the part leaves, while the combined mesh follows at the
  // next Flush.
  EXPECT_EQ(instance->VertexCount(), 3);
  manager->Flush(INT_MAX);
  EXPECT_EQ(instance->Mesh()->vertexCount(), 3);

  b->set_BatchingType(tmBatchingType::None);
  EXPECT_TRUE(b->CachedRenderer()->enabled());
  manager->Flush(INT_MAX);
  // An instance that lost its last part stays alive with an empty mesh, which is why b can rejoin
  // the same one below.
  EXPECT_EQ(instance->Mesh()->vertexCount(), 0);
  EXPECT_EQ(instance->VertexCount(), 0);

  // Back to Dynamic: it registers again.
  b->set_BatchingType(tmBatchingType::Dynamic);
  EXPECT_EQ(b->BatchInstance(), instance);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(a->BatchInstance(), instance);
  EXPECT_EQ(instance->VertexCount(), 6);
}

TEST_F(MeshBatchingTest, DestroyedPartsAndInstancesAreDropped) {
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* a =
      MakePart("a", level->transform(), {0, 0, 0}, wood_, Strip(3), tmBatchingType::Static, false);
  // Activation alone does not register a Static part. If it did, the BatchObject call below would
  // refuse a as already registered and return null.
  a->gameObject()->SetActive(true);
  tmBatchObject* b = MakePart("b", level->transform(), {0, 0, 0}, wood_, Strip(3));
  auto* manager = tmBatchingManager::Instance();
  // b registered itself when it was activated, so a joins the instance made for b: Static and
  // Dynamic parts of one root and material share it.
  tmBatchedInstance* instance = manager->BatchObject(a, level->transform(), false);
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance, b->BatchInstance());
  engine::Object::Destroy(a->gameObject());
  // Destroyed objects are expected to be gone after a step of the world, so the checks come after
  // it.
  engine.Step(1.0f / 60);
  EXPECT_EQ(instance->Parts().size(), 1u);
  manager->Flush(INT_MAX);
  EXPECT_EQ(instance->Mesh()->vertexCount(), 3);

  engine::Object::Destroy(instance->gameObject());
  engine.Step(1.0f / 60);
  EXPECT_EQ(b->BatchInstance(), nullptr);
  EXPECT_TRUE(b->CachedRenderer()->enabled());
  // Keys may stay in the table, but no list may still hold the destroyed instance, or a later part
  // could be given a dead one.
  for (const auto& [key, list] : manager->batchTable) EXPECT_TRUE(list.empty());
  // The part is not put into a new batch by itself when its instance dies; Rebuild registers it
  // again.
  b->Rebuild();
  ASSERT_TRUE(b->BatchInstance());
}

// An instance holds up to 65534 vertices here: 65000 + 534 still fits, and one vertex more goes to
// a second instance.
TEST_F(MeshBatchingTest, FullInstanceRefusesPartAndANewOneIsMade) {
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* big = MakePart("big", level->transform(), {0, 0, 0}, wood_, Strip(65000));
  tmBatchObject* fits = MakePart("fits", level->transform(), {0, 0, 0}, wood_, Strip(534));
  EXPECT_EQ(fits->BatchInstance(), big->BatchInstance());
  tmBatchObject* over = MakePart("over", level->transform(), {0, 0, 0}, wood_, Strip(1));
  ASSERT_TRUE(over->BatchInstance());
  EXPECT_NE(over->BatchInstance(), big->BatchInstance());
  // Both instances carry the same name under the same root, so a name does not identify an
  // instance.
  EXPECT_EQ(over->BatchInstance()->gameObject()->name(), big->BatchInstance()->gameObject()->name());
  EXPECT_EQ(over->BatchInstance()->transform()->parent(), level->transform());
  EXPECT_FALSE(big->BatchInstance()->CanAdd(over));
}

// Root, material and mesh size are the same for both parts; the batching type alone separates
// them.
TEST_F(MeshBatchingTest, SkinnedAndPlainPartsGoToDifferentInstances) {
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* plain = MakePart("plain", level->transform(), {0, 0, 0}, wood_, Strip(3));
  tmBatchObject* skinned =
      MakePart("skinned", level->transform(), {0, 0, 0}, wood_, Strip(3), tmBatchingType::Skinning);
  ASSERT_TRUE(plain->BatchInstance() && skinned->BatchInstance());
  EXPECT_NE(plain->BatchInstance(), skinned->BatchInstance());
  EXPECT_EQ(skinned->BatchInstance()->gameObject()->name(), "Batch_Level_wood_True");
  EXPECT_TRUE(dynamic_cast<tmSkinnedBatchedInstance*>(skinned->BatchInstance()));
  EXPECT_TRUE(skinned->BatchInstance()->GetComponent<engine::SkinnedMeshRenderer>());
}

TEST_F(MeshBatchingTest, InvalidObjectsAreReportedAndNotRegistered) {
  GameObject* level = GameObject::Create("Level");
  auto* manager = tmBatchingManager::Instance();
  tmBatchObject* registered = MakePart("reg", level->transform(), {0, 0, 0}, wood_, Strip(3));
  // This part and the next are Static, so activation does not try to register them and the error
  // comes from the direct call below.
  tmBatchObject* noMesh =
      MakePart("nomesh", level->transform(), {0, 0, 0}, wood_, nullptr, tmBatchingType::Static);
  tmBatchObject* noMaterial =
      MakePart("nomat", level->transform(), {0, 0, 0}, nullptr, Strip(3), tmBatchingType::Static);
  struct Case {
    tmBatchObject* object;
    const char* text;
  };
  // True marks the reason for the refusal: instance:True means the object is already in a batch,
  // while mesh:True and material:True mean that one is missing.
  const Case cases[] = {
      {registered, "invalid batch object : reg  reason: instance:True, mesh:False, material:False"},
      {noMesh, "invalid batch object : nomesh  reason: instance:False, mesh:True, material:False"},
      {noMaterial, "invalid batch object : nomat  reason: instance:False, mesh:False, material:True"}};
  for (const Case& c : cases) {
    // A fresh capture per row keeps a message logged for an earlier row from satisfying this one.
    engine::LogCapture log;
    EXPECT_EQ(manager->BatchObject(c.object, level->transform(), false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.text)) << c.text;
  }
  EXPECT_EQ(noMesh->BatchInstance(), nullptr);
}

TEST_F(MeshBatchingTest, NothingRegistersWithBatchingOff) {
  settings_->batching = false;
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* a = MakePart("a", level->transform(), {0, 0, 0}, wood_, Strip(3));
  EXPECT_EQ(a->BatchInstance(), nullptr);
  // No empty instance may be left under the root either.
  EXPECT_EQ(level->GetComponentInChildren<tmBatchedInstance>(true), nullptr);
}

TEST_F(MeshBatchingTest, FlushWalksVertexBudgetAndAlwaysTakesForced) {
  auto* manager = tmBatchingManager::Instance();
  std::vector<tmBatchedInstance*> instances;
  for (int i = 0; i < 4; ++i) {
    // Separate roots give four instances; under one root the shared material would merge the parts
    // into one.
    GameObject* root = GameObject::Create("root" + std::to_string(i));
    tmBatchObject* part =
        MakePart("p", root->transform(), {0, 0, 0}, wood_, Strip(3), tmBatchingType::Dynamic, false);
    // The forced flag is set before activation, so the instance takes it over when the part
    // registers.
    part->set_ForcedBatching(i == 3);
    part->gameObject()->SetActive(true);
    instances.push_back(part->BatchInstance());
  }
  ASSERT_EQ(manager->modifiedBatchInstances.size(), 4u);
  EXPECT_TRUE(instances[3]->ForcedBatching());
  // The first instance is rebuilt although its 3 vertices exceed the budget of 1. That uses the
  // budget up, so the next two wait, while the forced one is taken regardless of its place at the
  // end.
  manager->Flush(1);
  EXPECT_FALSE(instances[0]->Modified());
  EXPECT_TRUE(instances[1]->Modified());
  EXPECT_TRUE(instances[2]->Modified());
  EXPECT_FALSE(instances[3]->Modified());
  EXPECT_EQ(instances[3]->Mesh()->vertexCount(), 3);
  // The instances left over keep their order, so the one that has waited longest is next.
  ASSERT_EQ(manager->modifiedBatchInstances.size(), 2u);
  EXPECT_EQ(manager->modifiedBatchInstances[0].get(), instances[1]);
  EXPECT_EQ(manager->modifiedBatchInstances[1].get(), instances[2]);
  manager->Flush(0);  // only forced instances, and none is listed
  EXPECT_EQ(manager->modifiedBatchInstances.size(), 2u);
}

TEST_F(MeshBatchingTest, SkinnedRecombinationBindsEachPartToItsBone) {
  GameObject* level = GameObject::Create("Level");
  tmBatchObject* a = MakePart("a", level->transform(), {1, 0, 2}, wood_, Strip(3), tmBatchingType::Skinning);
  tmBatchObject* b = MakePart("b", level->transform(), {4, 0, 1}, wood_, Strip(3), tmBatchingType::Skinning);
  auto* instance = a->BatchInstance();
  tmBatchingManager::Instance()->Flush(INT_MAX);
  auto* skinned = instance->CachedSkinnedRender();
  ASSERT_TRUE(skinned);
  const auto bones = skinned->bones();
  ASSERT_EQ(bones.size(), 2u);
  EXPECT_EQ(bones[0], a->transform());  // z 2 comes first
  EXPECT_EQ(bones[1], b->transform());
  const auto& mesh = instance->Mesh();
  // Two parts of three vertices give six weights; vertices 0 to 2 belong to bone 0 and 3 to 5 to
  // bone 1.
  ASSERT_EQ(mesh->boneWeights.size(), 6u);
  EXPECT_EQ(mesh->boneWeights[0].boneIndex0, 0);
  EXPECT_EQ(mesh->boneWeights[5].boneIndex0, 1);
  // Full weight on a single bone makes a part move rigidly with its own transform.
  EXPECT_FLOAT_EQ(mesh->boneWeights[5].weight0, 1.0f);
  // Bind pose times the bone's matrix gives back the instance space.
  const Vector3 v = mesh->vertices[4];
  // v is vertex 1 of b. The bind pose takes it from instance space to the space of b, and the
  // matrix of b takes it to the world at (5, 0, 1).
  const Vector3 skinnedPoint =
      b->transform()->localToWorldMatrix().MultiplyPoint3x4(mesh->bindposes[1].MultiplyPoint3x4(v));
  EXPECT_EQ(skinnedPoint, instance->transform()->TransformPoint(v));
  EXPECT_TRUE(skinned->enabled());
}

TEST_F(MeshBatchingTest, ToolkitMeshReachesItsBatchObject) {
  GameObject* level = GameObject::Create("Level");
  GameObject* go = GameObject::Create("sprite", level->transform());
  // Kept inactive until the batch object and its root are in place, so the sprite can find them on
  // activation.
  go->SetActive(false);
  go->AddComponent<engine::MeshFilter>();
  go->AddComponent<engine::MeshRenderer>();
  auto* batch = go->AddComponent<tmBatchObject>();
  batch->root = level->transform();
  auto* sprite = go->AddComponent<PlainMesh>();
  go->SetActive(true);

  EXPECT_EQ(sprite->BatchObject(), batch);
  EXPECT_TRUE(batch->ForcedBatching());
  (void)sprite->CachedMesh();
  sprite->set_CurrentMaterial(wood_);  // mesh and material present: joins as Skinning
  EXPECT_EQ(batch->BatchingType(), tmBatchingType::Skinning);
  tmBatchedInstance* instance = batch->BatchInstance();
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->ForcedBatching());
  auto* manager = tmBatchingManager::Instance();
  // This first Flush clears the flag, so the next Modified check can be put down to the new
  // vertices alone.
  manager->Flush(tmBatchingManager::VERTEX_PER_FRAME_LIMIT);
  EXPECT_FALSE(instance->Modified());

  sprite->set_MeshVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_TRUE(instance->Modified());
  manager->Flush(0);  // forced: recombined even without a budget
  EXPECT_EQ(instance->Mesh()->vertexCount(), 3);

  // The material goes: it leaves the batch and draws itself.
  sprite->set_CurrentMaterial(nullptr);
  EXPECT_EQ(batch->BatchingType(), tmBatchingType::None);
  EXPECT_EQ(batch->BatchInstance(), nullptr);
  EXPECT_TRUE(batch->CachedRenderer()->enabled());
}

TEST_F(MeshBatchingTest, StaticBatchBakesAndRemovesStaticObjects) {
  GameObject* level = GameObject::Create("Level");
  MakePart("rock1", level->transform(), {1, 0, 0}, stone_, Strip(3), tmBatchingType::Static);
  MakePart("rock2", level->transform(), {2, 0, 0}, stone_, Strip(3), tmBatchingType::Static);
  tmBatchingManager::Instance()->StaticBatch(level);
  // The step lets the removal of the rocks and of the batching component take effect before the
  // children are counted.
  engine.Step(1.0f / 60);
  ASSERT_EQ(level->transform()->childCount(), 1);
  GameObject* baked = level->transform()->children()[0]->gameObject();
  // The baked object is a plain mesh without the batching component, so it can no longer take in
  // or release parts.
  EXPECT_EQ(baked->GetComponent<tmBatchedInstance>(), nullptr);
  auto mesh = baked->GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_TRUE(mesh);
  // Both rocks are in it, three vertices each.
  EXPECT_EQ(mesh->vertexCount(), 6);
  EXPECT_EQ(mesh->name, "Level_Level_stone_False");
}
