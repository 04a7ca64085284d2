/*
 * Hands a skeleton's pose over to physics. Apply builds one proxy object with collider and
 * rigidbody per bone, joins the proxies with hinges and subscribes to the animation's world
 * update. From then on UpdateWorld turns the proxies' poses back into local bone values, blended
 * by mix, until Remove tears everything down. The bone table is the shared state: parents stand
 * before their children, and its raw bone pointers hold only for the skeleton generation it was
 * built from.
 */
#include "combat/fighter/SkeletonRagdoll.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "combat/fighter/BoundingBoxColliders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/skeleton/BoneFollower.h"

using engine::Bone;
using engine::GameObject;
namespace Mathf = engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Mirroring along one axis reverses the sense of rotation; mirroring along both restores it.
bool OneFlip(bool flipX, bool flipY) { return flipX != flipY; }

// The drawn rotation of a bone as its proxy carries it: mirrored when exactly one flip is set.
float ProxyRotation(const Bone& bone) {
  return OneFlip(bone.worldFlipX(), bone.worldFlipY()) ? -bone.worldRotation() : bone.worldRotation();
}

// Adds up the applied rotations from this bone to the root; a null bone gives 0.
float AppliedRotationSum(const Bone* bone) {
  float sum = 0;
  for (; bone; bone = bone->parent()) sum += bone->appliedRotation;
  return sum;
}

bool NamesRagdoll(const std::string& name) {
  std::string lower(name);
  // The cast to unsigned char matters because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("ragdoll") != std::string::npos;
}

// Turns counter-clockwise for positive degrees: (1, 0) by 90 becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A proxy's (or the ragdoll root's) pose in the skeleton's own space, i.e. the ragdoll object's local
// space, whatever the proxy's parent and the object's own scale.
struct Frame {
  Vector2 position;
  float rotation = 0;  // degrees, of the right axis
  Vector2 scale{1, 1};
};

Frame FrameOf(const Transform& t, const engine::Matrix4x4& toSkeleton, Quaternion toSkeletonRotation) {
  const Vector3 p = toSkeleton.MultiplyPoint3x4(t.position());
  // The angle comes from where the right axis points, so it lies between -180 and 180 degrees. The
  // scale is the transform's local one, which works because proxies are direct children of this
  // object and carry their bone's whole world scale themselves.
  const Vector3 right = (toSkeletonRotation * t.rotation()) * Vector3::right();
  const Vector3 s = t.localScale();
  return {{p.x, p.y}, std::atan2(right.y, right.x) * Mathf::Rad2Deg, {s.x, s.y}};
}

void DestroyObject(GameObject* go) {
  if (!go || go->IsDestroying()) return;
  go->SetActive(false);  // out of the physics world before the end of the frame frees it
  engine::Object::Destroy(go);
}

}  // namespace

engine::SkeletonAnimation* SkeletonRagdoll::FindSkeletonAnimation() {
  // Looked up on demand, so Apply also works when it is called before Start.
  if (!skeletonAnimation_) skeletonAnimation_ = GetComponent<engine::SkeletonAnimation>();
  return skeletonAnimation_.get();
}

void SkeletonRagdoll::Start() {
  FindSkeletonAnimation();
  if (applyOnStart) {
    // The lambda object is a temporary, so the component is passed as a parameter, which the
    // coroutine frame keeps. A captured pointer would be gone once the routine resumes.
    StartRoutine([](SkeletonRagdoll* self) -> engine::Routine {
      co_await engine::NextFrame();
      self->Apply();
    }(this));
  }
}

void SkeletonRagdoll::OnDestroy() {
  // Remove also drops the world update subscription, whose callback holds a pointer to this
  // component.
  if (isActive_) Remove();
}

bool SkeletonRagdoll::IsStopBone(const std::string& name) const {
  return std::find(stopBoneNames.begin(), stopBoneNames.end(), name) != stopBoneNames.end();
}

void SkeletonRagdoll::Apply() {
  if (isActive_) {
    engine::Log::Warning("SkeletonRagdoll on '", name(), "' is already applied");
    return;
  }
  engine::SkeletonAnimation* animation = FindSkeletonAnimation();
  engine::Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
  if (!skeleton) {
    engine::Log::Error("SkeletonRagdoll on '", name(), "': no skeleton to build a ragdoll from");
    return;
  }
  Bone* start = startingBoneName.empty() ? skeleton->rootBone() : skeleton->FindBone(startingBoneName);
  // A stop bone as start would leave the bone table empty, and the code below relies on its first
  // entry. Up to this check nothing has been changed, so a failed Apply leaves no trace.
  if (!start || IsStopBone(start->name())) {
    engine::Log::Error("SkeletonRagdoll on '", name(), "': starting bone '", startingBoneName,
                       "' is missing or a stop bone; no ragdoll");
    return;
  }

  isActive_ = true;
  // The skeleton and starting bone must be set before the recursion, which reads both.
  skeleton_ = skeleton;
  skeletonGeneration_ = animation->generation();
  // Physics has full say at first, even if an earlier blend left another value here.
  mix = 1;
  startingBone_ = start;
  RecursivelyCreateBoneProxies(start);

  // The recursion enters a bone before its children, so the first entry is the starting bone.
  rootRigidbody_ = boneTable_.front().body;
  rootRigidbody_->set_isKinematic(pinStartBone);
  // Set before the loop because each child's mass is derived from its parent's. With rootMass 10
  // and massFalloffFactor 0.5 a child gets 5 and a grandchild 2.5.
  rootRigidbody_->set_mass(rootMass);

  std::vector<engine::Collider*> colliders;
  for (BoneProxy& entry : boneTable_) {
    GameObject* go = entry.proxy->gameObject();
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) {
      if (material) c->set_material(*material);
      colliders.push_back(c);
    }
    if (entry.parentIndex < 0) {
      MakeRagdollRoot();
      // The world offset from this object to the starting proxy, kept so that the object's place
      // can later be estimated from the body.
      rootOffset_ = entry.proxy->position() - transform()->position();
      continue;
    }
    Transform* parentProxy = boneTable_[static_cast<size_t>(entry.parentIndex)].proxy.get();
    engine::Rigidbody* parentBody = boneTable_[static_cast<size_t>(entry.parentIndex)].body.get();
    if (!parentBody) continue;
    auto* joint = go->AddComponent<engine::HingeJoint>();
    joint->set_connectedBody(parentBody);
    joint->set_autoConfigureConnectedAnchor(false);
    // The anchor is the child proxy's origin in the parent proxy's space, so the hinge sits where
    // the child bone begins.
    joint->set_connectedAnchor(parentProxy->InverseTransformPoint(entry.proxy->position()));
    // The hinge turns about the axis pointing into the screen, matching the planar constraint on
    // the bodies.
    joint->set_axis(Vector3::forward());
    entry.body->set_mass(parentBody->mass() * massFalloffFactor);
    const bool free = std::find(boneNamesWithoutRotationLimit.begin(), boneNamesWithoutRotationLimit.end(),
                                entry.boneName) != boneNamesWithoutRotationLimit.end();
    if (!free) {
      joint->set_limits({-rotationLimit, rotationLimit});
      joint->set_useLimits(true);
    }
    joint->set_enableCollision(enableJointCollision);
  }

  // Visits each pair once: four colliders give six calls. The bodies overlap where bones meet, and
  // those contacts would push the ragdoll apart.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      engine::Physics::IgnoreCollision(colliders[i], colliders[j]);
  // The triggers riding on followers of this skeleton's bones (a standing body's hit parts) lie on
  // the bodies for as long as the ragdoll lasts: each such pair would be a deep overlap for the
  // physics engine to measure every step, and nothing wants to hear of it.
  for (engine::BoneFollower* follower : GetComponentsInChildren<engine::BoneFollower>(true)) {
    if (follower->skeletonAnimation.get() != animation) continue;
    for (engine::Collider* part : follower->GetComponentsInChildren<engine::Collider>(true)) {
      // Solid colliders on followers are left as they are; only triggers are excluded.
      if (!part->isTrigger()) continue;
      for (engine::Collider* c : colliders) engine::Physics::IgnoreCollision(c, part);
    }
  }

  DestroyOverridingFollowers();
  // With a mix of 0 the IK constraints no longer bend the bones away from the pose that physics
  // gives them.
  if (disableIK)
    for (const auto& ik : skeleton->ikConstraints()) ik->mix = 0;

  // Subscribed last, when table, joints and ragdoll root are complete.
  worldUpdate_ = animation->UpdateWorld.Add([this](engine::SkeletonAnimation& s) { UpdateWorld(s); });
}

void SkeletonRagdoll::RecursivelyCreateBoneProxies(Bone* bone) {
  // Returning here leaves out the stop bone and everything below it, so those bones keep following
  // their parent by animation.
  if (IsStopBone(bone->name())) return;
  GameObject* go = GameObject::Create(bone->name(), transform());
  go->set_layer(colliderLayer);
  Transform* t = go->transform();
  // A bone's world values are in skeleton space, which is this object's local space, so they can
  // be used directly for a direct child.
  t->set_localPosition({bone->worldX(), bone->worldY(), 0});
  t->set_localRotation(Quaternion::Euler(0, 0, ProxyRotation(*bone)));
  t->set_localScale({bone->worldScaleX(), bone->worldScaleY(), 1});

  int parentIndex = -1;
  // The starting bone keeps -1 even when it has a parent in the skeleton. For other bones the
  // parent is already in the table.
  if (bone != startingBone_)
    for (size_t i = 0; i < boneTable_.size(); ++i)
      if (boneTable_[i].bone == bone->parent()) parentIndex = static_cast<int>(i);

  // The box or sphere derived from the bone's length is used only when the skin gives this bone no
  // usable ragdoll box.
  if (AttachBoundingBoxRagdollColliders(*bone, *go) == 0) AddDefaultCollider(*bone, *go);
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->set_constraints(engine::RigidbodyConstraints::Planar);  // moves in the screen plane only
  boneTable_.push_back({bone, bone->name(), t, body, parentIndex});

  for (Bone* child : bone->children()) RecursivelyCreateBoneProxies(child);
}

// Adds a collider for each usable box attachment in the bone's slots and returns how many were
// made. The default skin is consulted only when no skin is set.
int SkeletonRagdoll::AttachBoundingBoxRagdollColliders(Bone& bone, GameObject& proxy) {
  const engine::Skin* skin = skeleton_->skin() ? skeleton_->skin() : skeleton_->data().defaultSkin();
  if (!skin) return 0;
  int made = 0;
  for (const auto& slot : skeleton_->slots()) {
    if (&slot->bone() != &bone) continue;
    for (engine::Attachment* attachment : skin->GetAttachments(slot->data().index)) {
      const auto* box = dynamic_cast<const engine::BoundingBoxAttachment*>(attachment);
      if (!box || !NamesRagdoll(box->name())) continue;
      const std::vector<Vector2> points = bounding_box::Points(*box);
      if (auto problem = bounding_box::ProblemWith(points)) {
        engine::Log::Warning("Ragdoll box '", box->name(), "' gives no collider: ", *problem);
        continue;
      }
      // Boxes and spheres: the physics engine collides them far more cheaply than convex meshes, and
      // a ragdoll's contacts (lying on the ground after every knock-down) are most of a match's cost.
      const auto mirrored = [&](Vector2 c) {
        // Only the centre needs mirroring, since a sphere or box is symmetric about it. Under
        // flipX a centre of (3, 1) becomes (-3, 1).
        return Vector3{bone.worldFlipX() ? -c.x : c.x, bone.worldFlipY() ? -c.y : c.y, 0};
      };
      if (auto circle = bounding_box::RoundOutline(points)) {
        auto* ball = proxy.AddComponent<engine::SphereCollider>();
        ball->set_radius(circle->radius);
        ball->set_center(mirrored(circle->center));
      } else {
        // The box covers the outline's whole extent along the bone's own axes, so an irregular
        // outline gets a somewhat larger collider.
        const engine::Rect extent = bounding_box::Extent(points);
        auto* cube = proxy.AddComponent<engine::BoxCollider>();
        cube->set_size({extent.width, extent.height, 2 * thickness});
        cube->set_center(mirrored(extent.center()));
      }
      ++made;
    }
  }
  return made;
}

void SkeletonRagdoll::AddDefaultCollider(Bone& bone, GameObject& proxy) {
  const float length = bone.length();
  // A bone without length has no direction to lay a box along, so it gets a small ball at its
  // origin.
  if (length <= 0) {
    proxy.AddComponent<engine::SphereCollider>()->set_radius(thickness * 0.5f);
    return;
  }
  auto* box = proxy.AddComponent<engine::BoxCollider>();
  box->set_size({length, thickness, thickness});
  // The box starts at the bone's origin and runs along it: a length of 40 puts the centre at 20,
  // or at -20 when flipped in x.
  box->set_center({bone.worldFlipX() ? -length * 0.5f : length * 0.5f, 0, 0});
}

// UpdateWorld measures the starting bone against this object, as the other bones are measured
// against their parent's proxy. It has no body, so it keeps its place relative to this object
// while the proxies fall.
void SkeletonRagdoll::MakeRagdollRoot() {
  GameObject* go = GameObject::Create("RagdollRoot", transform());
  ragdollRoot_ = go->transform();
  // It stands for the frame the starting bone's local pose is measured in: its parent bone's world
  // frame, written the way the proxies are (mirrored rotation under one flip, the bone's world
  // scale), or the skeleton's own origin when the starting bone is the root.
  const Bone* parent = startingBone_->parent();
  if (!parent) return;
  ragdollRoot_->set_localPosition({parent->worldX(), parent->worldY(), 0});
  ragdollRoot_->set_localRotation(Quaternion::Euler(0, 0, ProxyRotation(*parent)));
  ragdollRoot_->set_localScale({parent->worldScaleX(), parent->worldScaleY(), 1});
}

// Followers in Override mode write to their bones and would compete with the pose from
// UpdateWorld. Inactive ones are included, as they could be switched on later.
void SkeletonRagdoll::DestroyOverridingFollowers() {
  std::string names;
  for (engine::BoneFollower* follower : GetComponentsInChildren<engine::BoneFollower>(true)) {
    if (follower->mode != engine::BoneFollower::Mode::Override || follower->IsDestroying()) continue;
    if (!names.empty()) names += ",";
    names += follower->gameObject()->name();
    follower->set_enabled(false);  // stops writing its bone now; freed at the end of the frame
    engine::Object::Destroy(follower);
  }
  if (!names.empty()) engine::Log::Warning("Destroyed Utility Bones: ", names);
}

// Entries are held by reference and checked, as a proxy may already be gone. Clearing the raw
// pointers and the subscription keeps later updates away from the old skeleton.
void SkeletonRagdoll::Remove() {
  isActive_ = false;
  for (BoneProxy& entry : boneTable_)
    if (Transform* t = entry.proxy.get()) DestroyObject(t->gameObject());
  if (Transform* root = ragdollRoot_.get()) DestroyObject(root->gameObject());
  boneTable_.clear();
  ragdollRoot_.reset();
  rootRigidbody_.reset();
  startingBone_ = nullptr;
  skeleton_ = nullptr;
  worldUpdate_.Reset();
}

engine::Rigidbody* SkeletonRagdoll::GetRigidbody(std::string_view boneName) const {
  for (const BoneProxy& entry : boneTable_)
    if (entry.boneName == boneName) return entry.body.get();
  // Also the answer for stop bones, for bones below them and while no ragdoll is applied.
  return nullptr;
}

std::vector<engine::Rigidbody*> SkeletonRagdoll::GetRigidbodyArray() const {
  std::vector<engine::Rigidbody*> bodies;
  if (!isActive_) return bodies;
  bodies.reserve(boneTable_.size());
  for (const BoneProxy& entry : boneTable_)
    if (engine::Rigidbody* body = entry.body.get()) bodies.push_back(body);
  return bodies;
}

Vector3 SkeletonRagdoll::EstimatedSkeletonPosition() const {
  if (!rootRigidbody_) return transform()->position();
  // If the object stood at x 2 and the starting proxy at 2.5, the offset is 0.5; a body now at 9.5
  // puts the skeleton at 9. The offset is not turned with the body.
  return rootRigidbody_->position() - rootOffset_;
}

void SkeletonRagdoll::SetSkeletonPosition() {
  if (!isActive_ || !rootRigidbody_) return;
  // Computed once, before the object moves, because the estimate does not account for the proxies
  // being carried along.
  const Vector3 offset = EstimatedSkeletonPosition() - transform()->position();
  transform()->set_position(transform()->position() + offset);
  // The proxies are children and moved with the object, so the same offset is taken off again to
  // keep the bodies where they were in the world.
  for (BoneProxy& entry : boneTable_)
    if (Transform* t = entry.proxy.get()) t->set_position(t->position() - offset);
}

void SkeletonRagdoll::SmoothMix(float target, float duration) {
  // Two blends running together would both write mix.
  StopRoutine(smoothMix_);
  smoothMix_ = StartRoutine(SmoothMixRoutine(target, duration));
}

engine::Routine SkeletonRagdoll::SmoothMixRoutine(float target, float duration) {
  const float from = mix;
  const double began = engine::Time::timeAsDouble();
  while (mix > 0) {
    // Progress is measured from the start time, not summed per frame. A blend from 1 to 0 over 2
    // seconds is at 0.5 after 1 second; a duration of 0 or less reaches the target in the first
    // step.
    const float t =
        duration > 0 ? static_cast<float>((engine::Time::timeAsDouble() - began) / duration) : 1.0f;
    mix = Mathf::SmoothStep(from, target, t);
    if (t >= 1) break;  // at the target
    co_await engine::NextFrame();
  }
}

void SkeletonRagdoll::UpdateWorld(engine::SkeletonAnimation& animation) {
  if (!isActive_) return;
  // The table's bone pointers belong to the old skeleton and must not be followed after a rebuild.
  // The generation is compared as well, since a new skeleton could sit at the same address.
  if (animation.generation() != skeletonGeneration_ || animation.skeleton() != skeleton_) {
    engine::Log::Warning("SkeletonRagdoll on '", name(), "': the skeleton was rebuilt; ragdoll removed");
    Remove();
    // Remove has emptied the table and cleared the skeleton pointer, so the code below must not
    // run.
    return;
  }
  const engine::Matrix4x4 toSkeleton = transform()->worldToLocalMatrix();
  const Quaternion toSkeletonRotation = transform()->rotation().Inverse();
  for (const BoneProxy& entry : boneTable_) {
    const Transform* proxy = entry.proxy.get();
    const bool isStart = entry.parentIndex < 0;
    const Transform* parentFrame =
        isStart ? ragdollRoot_.get() : boneTable_[static_cast<size_t>(entry.parentIndex)].proxy.get();
    if (!proxy || !parentFrame) continue;
    Bone& bone = *entry.bone;
    const Bone* parent = bone.parent();
    // A root bone has no parent to inherit flips from and takes those of the skeleton.
    const bool parentFlipX = parent ? parent->worldFlipX() : skeleton_->flipX;
    const bool parentFlipY = parent ? parent->worldFlipY() : skeleton_->flipY;

    // The parent's frame with its flips: the space the bone's local values live in.
    Frame helper = FrameOf(*parentFrame, toSkeleton, toSkeletonRotation);
    if (parentFlipX) helper.scale.x = -helper.scale.x;
    if (parentFlipY) helper.scale.y = -helper.scale.y;
    const Frame self = FrameOf(*proxy, toSkeleton, toSkeletonRotation);

    // A zero scale cannot be divided by; the bone then keeps its position and only its rotation is
    // updated.
    if (helper.scale.x != 0 && helper.scale.y != 0) {
      // Undoes the parent's frame: subtract, turn back, divide by scale. With the parent at (10,
      // 0), turned 90 degrees, scale 2, a proxy at (10, 6) gives (0, 6), then (6, 0), then x 3.
      const Vector2 d = Rotate(self.position - helper.position, -helper.rotation);
      // A mix of 0 keeps the animated value and 1 takes the physics value.
      bone.x = Mathf::LerpUnclamped(bone.x, d.x / helper.scale.x, mix);
      bone.y = Mathf::LerpUnclamped(bone.y, d.y / helper.scale.y, mix);
    }

    // The proxy's direction in the parent's frame (rotation only), in the bone's flip convention.
    float a = self.rotation - helper.rotation;
    const bool boneOneFlip = OneFlip(bone.worldFlipX(), bone.worldFlipY());
    if (boneOneFlip) a = -a;
    // When only one of bone and parent is mirrored, the parent's rotation enters twice and is
    // taken out here. With a parent sum of 30 and a mirrored bone at 10, self is -40 and helper
    // 30: a is -70, negated 70, less 60 gives 10.
    if (parent && OneFlip(parentFlipX, parentFlipY) != boneOneFlip) a -= 2 * AppliedRotationSum(parent);
    // Blends along the shorter arc: from 170 to -170 is a step of 20, not -340.
    bone.rotation += Mathf::DeltaAngle(bone.rotation, a) * mix;
    // Kept in step with rotation because AppliedRotationSum reads it for the children, which come
    // later in the table.
    bone.appliedRotation += Mathf::DeltaAngle(bone.appliedRotation, a) * mix;
  }
}
