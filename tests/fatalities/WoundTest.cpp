/*
 * Checks how hits and finishing moves mark a fighter: decals placed on masks, cuts, and body parts
 * faded out through their slot's alpha. The fixture loads a real skeleton, gives two bones
 * followers with colliders, and registers masks with the manager by hand. A test describes its
 * masks, calls AddMask for each, then Start, which must come before decals are added because it
 * readies the masks and hooks them to the manager. Decals are then added directly, through
 * ApplyDamage, or by a FatalityMask strategy chosen by name. Results are read from the masks'
 * decal lists, the filled places of their slot masks and the slots' colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/weapon/WeaponColliders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "fatalities/FatalityMask.h"
#include "fatalities/WoundManager.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

const char* kBrawler = THROWDOWN_CONTENT_DIR "/resources/characters/brawler/brawler.json";

// A fighter with a wound manager kept alive (its component stays disabled, so it never starts)
// and a mask on the body and on the head, each with a bone follower holding the part's collider.
class WoundTest : public testing_support::WorldTest {
 protected:
  // The order matters: the skeleton has to be loaded before followers can look up bones by name
  // and before the manager's slot list can be filled.
  void SetUp() override {
    engine.AddSystem<PhysicsWorld>();
    auto texture = std::make_shared<Texture>(4, 4);
    collection = vorlSpriteCollectionData::CreateFromTexture(texture, 1.0f);

    auto* go = GameObject::Create("fighter");
    fighter = go->AddComponent<SkeletonAnimation>();
    fighter->set_skeletonDataAsset(SkeletonData::LoadFile(kBrawler));
    ASSERT_TRUE(fighter->valid());
    auto* utility = GameObject::Create("utility", go->transform());
    for (const char* bone : {"body", "head"}) {
      auto* followerGo = GameObject::Create(bone, utility->transform());
      auto* follower = followerGo->AddComponent<BoneFollower>();
      follower->skeletonAnimation = fighter;
      follower->SetBone(bone);
      // Updated by hand because no frame has run yet and the tests read the follower's position.
      follower->DoUpdate();
      auto* colliderGo = GameObject::Create("collider", followerGo->transform());
      // A 20-unit cube reaches 10 units from its centre, the distance the hit test later expects
      // between centre and entry point.
      colliderGo->AddComponent<BoxCollider>()->set_size({20, 20, 20});
      (std::string(bone) == "body" ? bodyBone : headBone) = follower;
    }

    auto* managerGo = GameObject::Create("wounds", go->transform());
    // A layer other than the default, so a mask made by the manager can be shown to have taken it
    // over.
    managerGo->set_layer(5);
    manager = managerGo->AddComponent<MaskManager>();
    manager->set_enabled(false);
    manager->characterAnimation = fighter;
    manager->characterUtility = utility;
    manager->shaderMaskSlot = Shader::Find("Sprites/SlotMask");
    // These are plain pointers into the skeleton's own slots, so they are valid only while the
    // fighter's skeleton lives.
    for (const auto& slot : fighter->skeleton()->slots()) manager->cachedSlots.push_back(slot.get());
  }

  // Builds a template whose decal has one masked sprite, stored as either the cut or the fill. The
  // counter gives each template its own name, which keeps them apart in logs.
  DecalTemplate MakeDecal(DecalType type, bool cut = false) {
    const std::string name = "decal" + std::to_string(++decalCount);
    // A local copy lets the builder hold its own share of the collection instead of reaching
    // through the fixture.
    auto sprites = collection;
    TemplateRef object = MakeTemplate(name, [sprites, type, cut](GameObject& root) {
      auto* decal = root.AddComponent<Decal>();
      decal->decalType = type;
      auto* spriteGo = GameObject::Create("sprite", root.transform());
      spriteGo->AddComponent<vorlSprite>()->SetSprite(sprites, 0);
      (cut ? decal->maskedCut : decal->maskedFill) = spriteGo->AddComponent<SlotMaskedSprite>();
    });
    // The two flags mirror the choice made in the builder: a fill template is (true, false) and a
    // cut template (false, true).
    return {object, type, !cut, cut};
  }
  // Makes separate templates rather than repeating one, because a mask uses a template once; the
  // count therefore limits how many decals a mask can receive.
  std::vector<DecalTemplate> Decals(DecalType type, int count, bool cut = false) {
    std::vector<DecalTemplate> out;
    for (int i = 0; i < count; ++i) out.push_back(MakeDecal(type, cut));
    return out;
  }

  // What a mask is given before it is initialised. Decals and cuts are templates to draw from; the
  // string lists name slots that get masks of their own, are hidden by a cut, or fade along with
  // the mask.
  struct MaskSetup {
    std::vector<DecalTemplate> decals, cuts;
    std::vector<std::string> additional, additionalCut, cutSlots, fadeSlots;
  };
  static MaskSetup WithDecals(std::vector<DecalTemplate> decals, std::vector<DecalTemplate> cuts = {}) {
    MaskSetup setup;
    setup.decals = std::move(decals);
    setup.cuts = std::move(cuts);
    return setup;
  }
  // Puts a slot mask and a MaskBase on one object under the manager and registers it. Call it
  // before Start, as masks are initialised from the manager's list there.
  MaskBase* AddMask(const std::string& slot, const MaskSetup& setup) {
    auto* shader = manager->shaderMaskSlot.get();
    SkeletonAnimation* animation = fighter;
    // The builder captures slot, setup and shader by reference, so it may only run while this call
    // lasts.
    GameObject* go = Instantiate(*MakeTemplate(slot, [&, animation](GameObject& root) {
      SlotMask::CreateMask(root, Shader::Find(shader->name), animation, slot);
      auto* mask = root.AddComponent<MaskBase>();
      mask->characterAnimation = animation;
      mask->templatesDecal = setup.decals;
      mask->templatesCutDecal = setup.cuts;
      mask->additionalMasks = setup.additional;
      mask->additionalMasksCut = setup.additionalCut;
      mask->additionalCutSlots = setup.cutSlots;
      mask->additionalFadeSlots = setup.fadeSlots;
    }), manager->transform());
    auto* mask = go->GetComponent<MaskBase>();
    // The disabled manager does not collect its masks itself, so the list is filled here; later
    // lookups by slot or collider depend on it.
    manager->currentMasks.emplace_back(mask);
    return mask;
  }
  // The masks' first frame, then the hook-up a fighter would make.
  void Start() {
    // InitMask comes after a frame so that the slot masks created by AddMask have had their first
    // update.
    engine.Step(1.0f / 60);
    for (MaskBase* mask : manager->CurrentMasks()) mask->InitMask(*manager);
  }

  Slot* SlotNamed(const char* name) { return fighter->skeleton()->FindSlot(name); }
  // Hidden means fully transparent. A slot keeps its attachment when it fades, so the attachment
  // would not tell.
  static bool Hidden(const Slot* slot) { return slot->color.a == 0; }
  // Counts the places that hold a sprite. Empty places stay in the list as null entries, so its
  // size alone is not the answer.
  static int FilledPlaces(const MaskBase& mask) {
    int n = 0;
    for (const auto& p : mask.CachedSlotMask()->CurrentMaskedFill()) n += p ? 1 : 0;
    return n;
  }

  std::shared_ptr<vorlSpriteCollectionData> collection;
  SkeletonAnimation* fighter = nullptr;
  BoneFollower* bodyBone = nullptr;
  BoneFollower* headBone = nullptr;
  MaskManager* manager = nullptr;
  int decalCount = 0;
};

TEST_F(WoundTest, TheManagerRemovesItselfAndItsMasksWhenItStarts) {
  MaskBase* body = AddMask("body", WithDecals(Decals(DecalType::Blood, 3)));
  Ref<MaskBase> mask(body);
  Ref<MaskManager> alive(manager);
  Start();
  ASSERT_TRUE(mask);
  // While a mask is in place the slot shows something other than the skeleton's own region; the
  // same comparison is turned round after the mask has gone.
  ASSERT_NE(SlotNamed("body")->attachment(), fighter->skeleton()->GetAttachment("body", "body"));
  // Enabling lets the component start on the next frame, and that start is what removes it
  // together with its masks.
  manager->set_enabled(true);
  engine.Step(1.0f / 60);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(mask);
  // The body part shows its own region again.
  EXPECT_EQ(SlotNamed("body")->attachment(), fighter->skeleton()->GetAttachment("body", "body"));

  // A fatality's strategies then find no masks.
  auto* fatality = GameObject::Create("fatality")->AddComponent<FatalityMask>();
  // The Ref has already gone false, so the fatality works without a live manager. The calls below
  // must return with empty lists and leave the body visible.
  fatality->characterMaskManager = alive.get();
  fatality->MaskRemoveAll();
  fatality->DecalOnAll();
  fatality->Activate(nullptr, bodyBone);
  EXPECT_TRUE(fatality->CurrentMasks().empty());
  EXPECT_TRUE(fatality->CurrentDecals().empty());
  EXPECT_FALSE(Hidden(SlotNamed("body")));
}

TEST_F(WoundTest, AMaskKeepsThreeDecalsWithoutCutsAndDropsTheOldest) {
  // Five blood templates are exactly enough: three to fill the mask, one to push out the oldest,
  // and one more after the cut.
  MaskBase* body = AddMask("body", WithDecals(Decals(DecalType::Blood, 5), Decals(DecalType::None, 1, true)));
  Start();
  std::vector<Ref<Decal>> placed;
  for (int i = 0; i < 3; ++i) {
    body->AddDecal(DecalType::Blood, {0, 120});
    placed.push_back(body->CurrentDecals().back());
  }
  EXPECT_EQ(FilledPlaces(*body), 3);
  body->AddDecal(DecalType::Blood, {0, 120});
  ASSERT_EQ(body->CurrentDecals().size(), 3u);
  // The dropped decal leaves the list at once, but its object is gone only after a frame has run.
  engine.Step(1.0f / 60);
  EXPECT_FALSE(placed[0]) << "the oldest decal is destroyed";
  // The remaining decals move forward, so the former second one is now the oldest and next in line
  // to be dropped.
  EXPECT_EQ(body->CurrentDecals()[0], placed[1]);
  EXPECT_EQ(FilledPlaces(*body), 3);

  // A cut decal is never the one dropped.
  body->AddCutDecal({0, 120}, {1, 0});
  Ref<Decal> cut = body->CurrentDecals().back();
  ASSERT_TRUE(cut && cut->IsCut());
  // Before the cut the list held placed[1], placed[2] and the fourth decal. Now it holds the
  // fourth, the cut and the fifth, so both older fills have left while the cut stayed between its
  // neighbours.
  body->AddDecal(DecalType::Blood, {0, 120});
  ASSERT_EQ(body->CurrentDecals().size(), 3u);
  EXPECT_EQ(body->CurrentDecals()[1], cut);
  engine.Step(1.0f / 60);
  EXPECT_FALSE(placed[2]);
  // Each decal sits on the body's bone follower.
  EXPECT_EQ(body->CurrentDecals()[0]->transform()->parent(), bodyBone->transform());
}

TEST_F(WoundTest, EachTemplateServesAMaskOnceAndOnlyItsKind) {
  MaskSetup setup;
  // Both masks below are given this same set, which lets the end of the test tell a record kept
  // per mask from one kept per template.
  setup.decals = Decals(DecalType::Blood, 2);
  const auto scorch = Decals(DecalType::Scorch, 1);
  setup.decals.insert(setup.decals.end(), scorch.begin(), scorch.end());
  setup.decals.push_back(MakeDecal(DecalType::None));  // a decal of no kind is never used
  MaskBase* body = AddMask("body", setup);
  MaskBase* head = AddMask("head", setup);
  Start();
  for (int i = 0; i < 3; ++i) body->AddDecal(DecalType::Blood, {0, 120});
  EXPECT_EQ(body->CurrentDecals().size(), 2u) << "two blood templates: a third blood draws nothing";
  // No acid template exists, so nothing is placed. For None a template does exist, and the request
  // must still be refused.
  body->AddDecal(DecalType::Acid, {0, 120});
  body->AddDecal(DecalType::None, {0, 120});
  EXPECT_EQ(body->CurrentDecals().size(), 2u);
  body->AddDecal(DecalType::Scorch, {0, 120});
  ASSERT_EQ(body->CurrentDecals().size(), 3u);
  EXPECT_EQ(body->CurrentDecals().back()->decalType, DecalType::Scorch);
  // Another mask has its own record.
  head->AddDecal(DecalType::Blood, {0, 170});
  EXPECT_EQ(head->CurrentDecals().size(), 1u);
}

TEST_F(WoundTest, ASecondCutFadesTheMaskOutInsteadOfCutting) {
  MaskSetup setup;
  // The first template becomes a real cut. The second is spent by the fade that replaces a second
  // cut, which is why no cut template is left at the end.
  setup.cuts = Decals(DecalType::None, 2, true);
  setup.cutSlots = {"head"};
  setup.fadeSlots = {"upper_arm_l"};
  MaskBase* body = AddMask("body", setup);
  Start();
  body->AddCutDecal({0, 120}, {1, 0});
  ASSERT_EQ(body->CurrentDecals().size(), 1u);
  EXPECT_TRUE(body->CurrentDecals()[0]->IsCut());
  EXPECT_TRUE(body->CachedSlotMask()->CurrentMaskedCut()[0]);
  EXPECT_TRUE(Hidden(SlotNamed("head"))) << "the cut hides its cut slots";
  // A first cut hides the listed cut slots but not the part it was made on; that part disappears
  // with the second.
  EXPECT_FALSE(Hidden(SlotNamed("body")));
  EXPECT_FALSE(body->CanAddCutDecal());

  body->AddCutDecal({0, 130}, {1, 0});
  EXPECT_EQ(body->CurrentDecals().size(), 1u);
  EXPECT_TRUE(Hidden(SlotNamed("body"))) << "the body part fades out";
  EXPECT_TRUE(Hidden(SlotNamed("upper_arm_l")));
  // This slot is in neither list and is not the mask's own, so it shows that the fade does not
  // spread over the whole fighter.
  EXPECT_FALSE(Hidden(SlotNamed("thigh_l")));
  EXPECT_EQ(body->GetRandomCutDecal(), nullptr) << "the fading cut used up its template";
}

TEST_F(WoundTest, FadeInRemoveDecalsAndTheSkeletonSlot) {
  // Listing the body slot here makes it a skeleton slot, which FadeOut and FadeIn touch only when
  // their argument is true.
  manager->cachedSlotsSkeleton = {SlotNamed("body")};
  MaskSetup setup;
  setup.decals = Decals(DecalType::Blood, 2);
  setup.fadeSlots = {"upper_arm_l"};
  MaskBase* body = AddMask("body", setup);
  Start();
  body->FadeOut(false);
  EXPECT_FALSE(Hidden(SlotNamed("body"))) << "the skeleton slot stays unless asked";
  EXPECT_TRUE(Hidden(SlotNamed("upper_arm_l")));
  body->FadeIn(false);
  // The two checks differ on purpose: fading in with false empties the record of hidden slots, yet
  // the arm's alpha stays 0.
  EXPECT_TRUE(body->CurrentHideSlots().empty());
  EXPECT_TRUE(Hidden(SlotNamed("upper_arm_l"))) << "fading in keeps the other slots' colour";

  body->FadeOut(true);
  EXPECT_TRUE(Hidden(SlotNamed("body")));
  body->FadeIn(true);
  EXPECT_FALSE(Hidden(SlotNamed("body")));
  // With true, the body slot regains its alpha and leaves the record, while the arm stays both
  // hidden and recorded.
  EXPECT_EQ(body->CurrentHideSlots(), std::vector<Slot*>{SlotNamed("upper_arm_l")});

  body->AddDecal(DecalType::Blood, {0, 120});
  Ref<Decal> decal = body->CurrentDecals()[0];
  // Unlike dropping the oldest decal, this clears the list and the mask's places without
  // destroying the decal objects. It also shows the recorded slots again, so the arm comes back.
  body->RemoveDecals();
  EXPECT_TRUE(body->CurrentDecals().empty());
  EXPECT_EQ(FilledPlaces(*body), 0);
  EXPECT_TRUE(decal) << "the decal objects stay";
  EXPECT_TRUE(body->CurrentHideSlots().empty());
  EXPECT_FALSE(Hidden(SlotNamed("upper_arm_l")));
}

TEST_F(WoundTest, AdditionalMasksAreMadeForMissingSlotsAndShareTheDecals) {
  MaskSetup setup;
  setup.decals = Decals(DecalType::Blood, 1);
  // No mask is added for this slot, so initialising the body mask has to make one and register it
  // with the manager.
  setup.additional = {"upper_arm_l"};
  MaskBase* body = AddMask("body", setup);
  Start();
  MaskBase* arm = manager->GetMask("upper_arm_l");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(manager->CurrentMasks().back(), arm);
  EXPECT_EQ(arm->gameObject()->name(), "upper_arm_l");
  EXPECT_EQ(arm->transform()->parent(), manager->transform());
  EXPECT_EQ(arm->gameObject()->layer(), 5);
  EXPECT_EQ(arm->CharacterAnimation(), fighter);
  engine.Step(1.0f / 60);  // the new slot mask readies itself
  ASSERT_TRUE(arm->CachedSlotMask()->IsReady());

  body->AddDecal(DecalType::Blood, {0, 120});
  EXPECT_EQ(body->CurrentDecals().size(), 1u);
  // The arm's set of templates is empty, so the decal it received must come from the template the
  // body drew.
  EXPECT_EQ(arm->CurrentDecals().size(), 1u) << "the same template, though the arm has none of its own";
  // Removal is passed on as well: clearing the body also empties the list of the arm.
  body->RemoveDecals();
  EXPECT_TRUE(arm->CurrentDecals().empty());
}

TEST_F(WoundTest, AHitDecoratesTheMaskOfItsColliderAndAStrongKnockBackAlsoCuts) {
  MaskSetup setup;
  setup.decals = Decals(DecalType::Acid, 3);
  setup.cuts = Decals(DecalType::None, 1, true);
  MaskBase* body = AddMask("body", setup);
  MaskBase* head = AddMask("head", setup);
  // The force of a knock-back must be greater than this value to cut, so 10 itself is not enough.
  manager->collisionForceCut = 10;
  Start();
  // Initialising the mask finds the collider below the follower of its bone; hits are matched to
  // masks by that collider.
  ASSERT_EQ(body->CachedMaskCollider(), bodyBone->GetComponentInChildren<Collider>());
  EXPECT_EQ(manager->FindMaskWithCollider(head->CachedMaskCollider()), head);

  auto* weapon = GameObject::Create("weapon");
  auto* weaponCollider = weapon->AddComponent<BoxCollider>();
  CollisionInfo hit;
  // The weapon's collider is the one that strikes and the mask's collider the one struck; the mask
  // is looked up from otherCollider.
  hit.collider = weaponCollider;
  hit.otherCollider = body->CachedMaskCollider();
  hit.decalType = DecalType::Acid;
  const Vector3 centre = bodyBone->transform()->position();
  hit.position = centre;
  hit.direction = {1, 0, 0};
  // The decal goes where the hit's line enters the collider.
  const Vector2 surface = manager->GetClossestPont(hit);
  EXPECT_NEAR(surface.x, centre.x - 10, 0.05f);
  EXPECT_NEAR(surface.y, centre.y, 0.05f);

  manager->ApplyDamage(hit);  // no knock-back colliders: no cut
  ASSERT_EQ(body->CurrentDecals().size(), 1u);
  EXPECT_FALSE(body->CurrentDecals()[0]->IsCut());
  EXPECT_TRUE(head->CurrentDecals().empty());

  // The knock-back collider hangs below the weapon, so it is found by way of the collider that
  // struck.
  auto* knock = GameObject::Create("knock", weapon->transform())->AddComponent<WeaponBowlDownCollider>();
  knock->collisionForce = 10;  // not above the threshold
  manager->ApplyDamage(hit);
  EXPECT_EQ(body->CurrentDecals().size(), 2u);
  knock->collisionForce = 11;
  manager->ApplyDamage(hit);
  // A force of 11 is above 10, so the newest decal after this hit is a cut.
  ASSERT_EQ(body->CurrentDecals().size(), 3u);
  EXPECT_TRUE(body->CurrentDecals().back()->IsCut());

  // A hit on no mask's collider, or on nothing, changes nothing.
  hit.otherCollider = weaponCollider;
  manager->ApplyDamage(hit);
  hit.otherCollider = nullptr;
  manager->ApplyDamage(hit);
  EXPECT_EQ(body->CurrentDecals().size(), 3u);
  EXPECT_TRUE(head->CurrentDecals().empty());
}

TEST_F(WoundTest, EachNamedStrategyWoundsItsMasks) {
  // One row per strategy and struck bone, with the fades and decal counts expected on the two
  // masks. The shin stands for a part without a mask, so it separates strategies that react to any
  // hit from those that need a certain part.
  const struct {
    const char* name;
    const char* hitBone;
    bool bodyFades, headFades;
    int bodyDecals, headDecals;
  } cases[] = {
      {"MaskRemoveAll", "shin_l", true, true, 0, 0},
      {"MaskRemoveHeadByHitHead", "head", false, true, 0, 0},
      {"MaskRemoveHeadByHitHead", "body", false, false, 0, 0},
      {"MaskRemoveBodyByHitBody", "body", true, false, 0, 0},
      {"MaskRemoveBodyByHitBody", "head", false, false, 0, 0},
      {"MaskRemoveHeadOrBodyByHitHeadOrBody", "head", false, true, 0, 0},
      {"MaskRemoveHeadOrBodyByHitHeadOrBody", "body", true, false, 0, 0},
      {"MaskRemoveHeadOrBodyByHitHeadOrBody", "shin_l", false, false, 0, 0},
      {"MaskRemovePartByHitPart", "body", true, false, 0, 0},
      {"MaskRemovePartByHitPart", "shin_l", false, false, 0, 0},
      {"DecalOnAll", "shin_l", false, false, 1, 1},
      {"DecalOnBody", "head", false, false, 1, 0},
      {"DecalOnBodyX3", "shin_l", false, false, 3, 0},
      {"DecalOnBodyByHitHead", "head", false, false, 1, 0},
      {"DecalOnBodyByHitHead", "body", false, false, 0, 0},
      {"DecalOnBodyOrHeadByHitBodyOrHead", "head", false, false, 0, 1},
      {"DecalOnBodyOrHeadByHitBodyOrHead", "body", false, false, 1, 0},
      {"DecalOnBodyOrHeadByHitBodyOrHead", "shin_l", false, false, 0, 0},
  };
  MaskSetup setup;
  // Three templates are the least that allow the strategy that places three decals on the body in
  // one go.
  setup.decals = Decals(DecalType::Blood, 3);
  auto* shin = GameObject::Create("shin_l")->AddComponent<BoneFollower>();
  shin->skeletonAnimation = fighter;
  shin->SetBone("shin_l");
  for (const auto& c : cases) {
    // Fresh masks for every case: a mask uses each of its templates once.
    for (MaskBase* mask : manager->CurrentMasks()) Object::DestroyImmediate(mask->gameObject());
    manager->currentMasks.clear();
    // White has full alpha, so a part faded in the previous case does not count as hidden in this
    // one.
    for (const auto& slot : fighter->skeleton()->slots()) slot->color = Color::white();
    MaskBase* body = AddMask("body", setup);
    MaskBase* head = AddMask("head", setup);
    Start();

    const std::string name = c.name;
    auto* fatality = GameObject::Create("fatality")->AddComponent<FatalityMask>();
    fatality->characterMaskManager = manager;
    fatality->decalType = DecalType::Blood;
    (name.starts_with("Mask") ? fatality->maskMethodName : fatality->decalMethodName) = name;
    // The names must be set before this frame, because the component resolves them when it starts.
    engine.Step(1.0f / 60);  // starts, and calls its selector
    ASSERT_TRUE(name.starts_with("Mask") ? fatality->HasMaskMethod() : fatality->HasDecalMethod()) << name;
    const std::string hitBone = c.hitBone;
    BoneFollower* bone = hitBone == "head" ? headBone : hitBone == "body" ? bodyBone : shin;
    fatality->Activate(nullptr, bone);
    const std::string what = name + " on " + hitBone;
    EXPECT_EQ(Hidden(SlotNamed("body")), c.bodyFades) << what;
    EXPECT_EQ(Hidden(SlotNamed("head")), c.headFades) << what;
    EXPECT_EQ(static_cast<int>(body->CurrentDecals().size()), c.bodyDecals) << what;
    EXPECT_EQ(static_cast<int>(head->CurrentDecals().size()), c.headDecals) << what;

    // Deactivating undoes the fade's record and the decals.
    fatality->Deactivate();
    EXPECT_TRUE(body->CurrentDecals().empty()) << what;
    // This checks the record of hidden slots, not their colours; the colours are reset at the top
    // of the loop.
    EXPECT_TRUE(body->CurrentHideSlots().empty() && head->CurrentHideSlots().empty()) << what;
    Object::DestroyImmediate(fatality->gameObject());
  }
}

TEST_F(WoundTest, AnUnknownStrategyNameIsLoggedAndIgnored) {
  // A single template is enough here, because the decal strategy that does resolve places one
  // decal on the one mask.
  AddMask("body", WithDecals(Decals(DecalType::Blood, 1)));
  Start();
  auto* fatality = GameObject::Create("fatality")->AddComponent<FatalityMask>();
  fatality->characterMaskManager = manager;
  fatality->maskMethodName = "MaskRemoveTail";
  fatality->decalMethodName = "DecalOnAll";
  // The capture has to exist before the frame in which the component starts, as the error is
  // logged there.
  LogCapture log;
  engine.Step(1.0f / 60);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "MaskRemoveTail"));
  EXPECT_FALSE(fatality->HasMaskMethod());
  EXPECT_TRUE(fatality->HasDecalMethod());
  // An unresolved mask strategy must not block the other: the body stays visible and one decal is
  // still placed.
  fatality->Activate(nullptr, bodyBone);
  EXPECT_FALSE(Hidden(SlotNamed("body")));
  EXPECT_EQ(fatality->CurrentDecals().size(), 1u);
}

TEST_F(WoundTest, ATemplateThatMakesNoDecalIsLoggedAndLeavesNothingBehind) {
  // The builder adds nothing, so the instance is an object without a Decal component although the
  // template claims to be blood.
  const DecalTemplate broken{MakeTemplate("broken", [](GameObject&) {}), DecalType::Blood, true, false};
  MaskBase* body = AddMask("body", WithDecals({broken}));
  Start();
  LogCapture log;
  body->AddDecal(DecalType::Blood, {0, 120});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
  EXPECT_TRUE(body->CurrentDecals().empty());
  // The frame lets the removal of the failed instance finish; otherwise the follower could still
  // count it as a child.
  engine.Step(1.0f / 60);
  EXPECT_EQ(bodyBone->transform()->childCount(), 1) << "only the body's collider";
}

}  // namespace
