/*
 * Ties an object's transform to one bone of a skeleton. In Follow mode the bone's world pose is
 * copied onto the transform at the skeleton's UpdateComplete and again in LateUpdate; in Override
 * mode Drive writes the transform's pose into the bone's local values at UpdateLocal. Both find
 * the bone through bone(), which looks it up again when the skeleton, its generation or the name
 * changes and then puts the stored flips back.
 */
#include "engine/skeleton/BoneFollower.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

SkeletonAnimation* BoneFollower::Skeleton() {
  if (!skeletonAnimation) skeletonAnimation = GetComponentInParent<SkeletonAnimation>();
  return skeletonAnimation.get();
}

Bone* BoneFollower::bone() {
  SkeletonAnimation* sa = Skeleton();
  if (!sa || !sa->skeleton()) {
    bone_ = nullptr;
    return nullptr;
  }
  // The owner and generation tests come first, so name() is not called on a bone kept from another
  // skeleton. A name that was not found is looked up again on each call.
  if (boneOwnerId_ != sa->GetInstanceID() || generation_ != sa->generation() ||
      (bone_ && bone_->name() != boneName) || !bone_) {
    boneOwnerId_ = sa->GetInstanceID();
    generation_ = sa->generation();
    bone_ = boneName.empty() ? nullptr : sa->skeleton()->FindBone(boneName);
    ApplyFlips();
  }
  return bone_;
}

void BoneFollower::SetBone(std::string_view name) {
  boneName = std::string(name);
  bone_ = nullptr;
  bone();
}

void BoneFollower::ApplyFlips() {
  if (!bone_ || !flipsSet_) return;
  bone_->flipX = flipX_;
  bone_->flipY = flipY_;
}

void BoneFollower::set_flipX(bool value) {
  flipX_ = value;
  // The first flip set here takes over the bone's other flip; otherwise ApplyFlips would overwrite
  // that one with a value nobody chose.
  if (!flipsSet_ && bone()) flipY_ = bone_->flipY;
  flipsSet_ = true;
  ApplyFlips();
}

void BoneFollower::set_flipY(bool value) {
  flipY_ = value;
  if (!flipsSet_ && bone()) flipX_ = bone_->flipX;
  flipsSet_ = true;
  ApplyFlips();
}

void BoneFollower::Awake() { bone(); }

void BoneFollower::OnEnable() { Subscribe(); }

void BoneFollower::Subscribe() {
  SkeletonAnimation* sa = Skeleton();
  const int id = sa ? sa->GetInstanceID() : 0;
  // LateUpdate calls this each time, so an unchanged skeleton returns early.
  if (id == subscribedTo_ && !subscriptions_.empty()) return;
  subscriptions_.Clear();
  subscribedTo_ = id;
  if (!sa) return;
  // Follow after the final world pass; drive before the world transforms are made.
  subscriptions_ += sa->UpdateLocal.Add([this](SkeletonAnimation&) {
    if (mode == Mode::Override) Drive();
  });
  subscriptions_ += sa->UpdateComplete.Add([this](SkeletonAnimation&) {
    if (mode == Mode::Follow) Follow();
  });
}

void BoneFollower::OnDisable() {
  // The handlers capture this, so they must be gone before the object is.
  subscriptions_.Clear();
  subscribedTo_ = 0;
}

void BoneFollower::LateUpdate() {
  // The skeleton may be set after this was enabled (builders), or moved or re-posed after its
  // update (setup pose, flips).
  Subscribe();
  if (mode == Mode::Follow) Follow();
}

void BoneFollower::DoUpdate() {
  if (mode == Mode::Follow)
    Follow();
  else
    Drive();
}

bool BoneFollower::SameAsFollowed(const Bone& b, const Transform& self, const Transform& skel) const {
  // Floats are compared exactly, so even the smallest change of the bone is written.
  const Followed& f = followed_;
  return f.valid && f.bone == &b && f.x == b.worldX() && f.y == b.worldY() &&
         f.rotation == b.worldRotation() && f.flipX == b.worldFlipX() && f.flipY == b.worldFlipY() &&
         f.rotate == followBoneRotation && f.keepZ == followZPosition && f.selfVersion == self.version() &&
         f.skeletonVersion == skel.version();
}

void BoneFollower::Follow() {
  Bone* b = bone();
  if (!b) return;
  Transform* skel = skeletonAnimation->transform();
  Transform* self = transform();
  // Written in the skeleton's space, the same bone pose gives the same local values again, exactly;
  // the transform's version tells that nobody else has moved it since.
  if (self->parent() == skel && SameAsFollowed(*b, *self, *skel)) return;
  // One flip reverses the sense of rotation, two cancel out: 30 degrees becomes -30 with flipX
  // alone and stays 30 with both.
  const bool mirrored = b->worldFlipX() != b->worldFlipY();
  const float angle = mirrored ? -b->worldRotation() : b->worldRotation();
  const Vector3 scale = self->localScale();
  // fabs keeps the object's size but takes the sign from the bone, so repeated calls do not toggle
  // it.
  const Vector3 flipped{std::fabs(scale.x) * (b->worldFlipX() ? -1.0f : 1.0f),
                        std::fabs(scale.y) * (b->worldFlipY() ? -1.0f : 1.0f), scale.z};
  if (self->parent() == skel) {
    const float z = followZPosition ? self->localPosition().z : 0.0f;
    self->set_localPosition({b->worldX(), b->worldY(), z});
    if (followBoneRotation) self->set_localRotation(Quaternion::Euler(0, 0, angle));
  } else {
    Vector3 p = skel->TransformPoint({b->worldX(), b->worldY(), 0});
    if (followZPosition) p.z = self->position().z;
    self->set_position(p);
    if (followBoneRotation) self->set_rotation(skel->rotation() * Quaternion::Euler(0, 0, angle));
  }
  if (followBoneRotation) self->set_localScale(flipped);
  // The versions are read after the writes above; read earlier, this method's own changes would
  // look like somebody else's move.
  followed_ = Followed{b,
                       b->worldX(),
                       b->worldY(),
                       b->worldRotation(),
                       b->worldFlipX(),
                       b->worldFlipY(),
                       followBoneRotation,
                       followZPosition,
                       self->version(),
                       skel->version(),
                       self->parent() == skel};
}

void BoneFollower::Drive() {
  Bone* b = bone();
  if (!b) return;
  const ::engine::Skeleton& skeleton = b->skeleton();
  Transform* skel = skeletonAnimation->transform();
  Transform* self = transform();
  // The object's pose in the skeleton's space.
  const Vector3 p = skel->InverseTransformPoint(self->position());
  // The object's x axis as seen from the skeleton; its direction gives the bone's angle.
  const Vector3 axis = skel->InverseTransformVector(self->TransformVector({1, 0, 0}));
  Vector2 local{p.x, p.y};
  float parentRotation = 0;
  bool flipX = skeleton.flipX, flipY = skeleton.flipY;
  if (const Bone* parent = b->parent()) {
    local = parent->WorldToLocal(local);
    if (b->data().inheritRotation) parentRotation = parent->worldRotation();
    flipX = parent->worldFlipX();
    flipY = parent->worldFlipY();
  } else {
    // A root bone has no parent to convert through, so the skeleton's flips are undone by hand.
    if (flipX) local.x = -local.x;
    if (flipY) local.y = -local.y;
  }
  b->x = local.x;
  b->y = local.y;
  if (followBoneRotation) {
    // Undo the bone's world flips to get its unflipped world rotation.
    flipX = flipX != b->flipX;
    flipY = flipY != b->flipY;
    const float ax = flipX ? -axis.x : axis.x, ay = flipY ? -axis.y : axis.y;
    // A zero axis, as from a zero scale, has no direction, so the rotation is kept. Otherwise,
    // without flips, an axis at 75 degrees under a parent at 30 gives 45.
    if (ax != 0 || ay != 0) {
      b->rotation = std::atan2(ay, ax) * Mathf::Rad2Deg - parentRotation;
      b->appliedRotation = b->rotation;
    }
  }
}

}  // namespace engine
