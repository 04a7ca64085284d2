/*
 * Turns local bone poses into world transforms, bends them with IK, and resolves which attachment
 * a slot shows. The constructor builds bones, slots and constraints from shared data, and the code
 * relies on a bone's data index being its position in the list. A world update copies rotation
 * into appliedRotation, runs a parents-first pass, then lets each constraint change
 * appliedRotation and reruns the pass. Attachments found here are raw pointers into skins that the
 * data owns, and the skeleton's shared pointer keeps that data alive.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

float Atan2Deg(float y, float x) { return std::atan2(y, x) * Mathf::Rad2Deg; }

// The rotation a bone's parent hands down (0 for the root or a bone that does not inherit it).
float ParentRotation(const Bone& bone) {
  // Subtracting this from a world angle gives the bone's local angle, the reverse of the sum in
  // UpdateWorldTransform.
  return bone.parent() && bone.data().inheritRotation ? bone.parent()->worldRotation() : 0.0f;
}

// A world vector taken into the bone's unflipped world frame (flips are their own inverse).
Vector2 Unflip(const Bone& bone, Vector2 v) {
  return {bone.worldFlipX() ? -v.x : v.x, bone.worldFlipY() ? -v.y : v.y};
}

}  // namespace

// ---- Bone -------------------------------------------------------------------------------------

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
  // The parent keeps this raw address, so a bone must not move once built; Skeleton holds bones by
  // unique_ptr, and growing its list leaves them in place.
  if (parent_) parent_->children_.push_back(this);
  SetToSetupPose();
}

// Only local values change; the world values stay stale until the next UpdateWorldTransform.
void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = appliedRotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
  flipX = data_->flipX;
  flipY = data_->flipY;
}

void Bone::UpdateWorldTransform() {
  if (parent_) {
    // The position goes through the parent's whole matrix, so it follows the parent's scale and
    // rotation even when inheritScale or inheritRotation is off. The parent must already be
    // updated in this pass.
    worldX_ = x * parent_->a_ + y * parent_->b_ + parent_->worldX_;
    worldY_ = x * parent_->c_ + y * parent_->d_ + parent_->worldY_;
    worldScaleX_ = data_->inheritScale ? parent_->worldScaleX_ * scaleX : scaleX;
    worldScaleY_ = data_->inheritScale ? parent_->worldScaleY_ * scaleY : scaleY;
    worldRotation_ = data_->inheritRotation ? parent_->worldRotation_ + appliedRotation : appliedRotation;
    // Inequality works as exclusive or: a flipped bone under a flipped parent comes out unflipped.
    worldFlipX_ = parent_->worldFlipX_ != flipX;
    worldFlipY_ = parent_->worldFlipY_ != flipY;
  } else {
    // The root has no parent matrix, so the skeleton's flip mirrors its position directly: x = 3
    // becomes -3 under flipX.
    worldX_ = skeleton_->flipX ? -x : x;
    worldY_ = skeleton_->flipY ? -y : y;
    worldScaleX_ = scaleX;
    worldScaleY_ = scaleY;
    worldRotation_ = appliedRotation;
    worldFlipX_ = skeleton_->flipX != flipX;
    worldFlipY_ = skeleton_->flipY != flipY;
  }
  const float rad = worldRotation_ * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Unflipped: rotation times scale. A flip mirrors the result across that world axis.
  a_ = cs * worldScaleX_;
  b_ = -sn * worldScaleY_;
  c_ = sn * worldScaleX_;
  d_ = cs * worldScaleY_;
  // Negating the first row mirrors world x alone: at 0 degrees and scale 1, a becomes -1 and local
  // (1, 0) lands at worldX - 1.
  if (worldFlipX_) {
    a_ = -a_;
    b_ = -b_;
  }
  if (worldFlipY_) {
    c_ = -c_;
    d_ = -d_;
  }
}

Vector2 Bone::LocalToWorld(Vector2 p) const {
  return {p.x * a_ + p.y * b_ + worldX_, p.x * c_ + p.y * d_ + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 p) const {
  // The determinant is the product of the two world scales, negative when just one axis is
  // flipped: scales 2 and 3 give 6 or -6, hence the absolute value in the test.
  const float det = a_ * d_ - b_ * c_;
  if (std::fabs(det) < 1e-12f) return {0, 0};
  const float dx = p.x - worldX_, dy = p.y - worldY_;
  return {(dx * d_ - dy * b_) / det, (dy * a_ - dx * c_) / det};
}

// ---- Slot -------------------------------------------------------------------------------------

Slot::Slot(const SlotData& data, Bone& bone, Skeleton& skeleton)
    : data_(&data), bone_(&bone), skeleton_(&skeleton) {
  SetToSetupPose();
}

void Slot::SetToSetupPose() {
  color = data_->color;
  // The lookup respects the active skin. While the skeleton is being constructed no skin is
  // active, so the default skin decides.
  attachment_ =
      data_->attachmentName.empty() ? nullptr : skeleton_->GetAttachment(data_->index, data_->attachmentName);
}

// ---- IK ---------------------------------------------------------------------------------------

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton)
    : mix(data.mix), bendDirection(data.bendDirection), data_(&data) {
  for (const BoneData* b : data.bones) bones_.push_back(skeleton.bones()[b->index].get());
  target_ = skeleton.bones()[data.target->index].get();
}

// World transforms must be current on entry, since positions are read from them. Only
// appliedRotation of the first one or two bones is written, and the caller must rerun the world
// pass for the result to show.
void IkConstraint::Apply() {
  if (!target_ || bones_.empty() || mix == 0) return;
  const Vector2 target = target_->worldPosition();
  Bone& first = *bones_[0];
  if (bones_.size() == 1) {
    // Point the bone at the target.
    const Vector2 to = Unflip(first, target - first.worldPosition());
    const float local = Atan2Deg(to.y, to.x) - ParentRotation(first);
    // The blend starts from rotation, not appliedRotation, so when two constraints turn the same
    // bone the later one replaces the earlier one's turn.
    first.appliedRotation = first.rotation + Mathf::DeltaAngle(first.rotation, local) * mix;
    return;
  }
  Bone& second = *bones_[1];
  // Work in the first bone's unflipped frame, where the chain is an ordinary rotated triangle.
  const Vector2 toTarget = Unflip(first, target - first.worldPosition());
  // Measured between world positions, so the first link's length already contains the scale; the
  // second link has no child to measure to and uses its data length times its scale.
  const Vector2 toJoint = Unflip(first, second.worldPosition() - first.worldPosition());
  const float l1 = toJoint.magnitude();
  const float l2 = std::fabs(second.length() * second.worldScaleX());
  const float dist = toTarget.magnitude();
  const float targetAngle = Atan2Deg(toTarget.y, toTarget.x);
  float angleAtFirst = 0, turnAtJoint = 0;  // degrees
  // A zero length would divide by zero below; both angles then stay 0 and the chain is laid out
  // straight.
  if (l1 > 1e-6f && l2 > 1e-6f && dist > 1e-6f) {
    // Law of cosines: links 3 and 4 with the target at 5 give cosFirst 0.6 (53.13 degrees) and
    // cosJoint 0, a turn of 90. Out of reach, links 1 and 1 at distance 3 give 1.5 and -3.5; the
    // clamp makes them 1 and -1, so both angles are 0 and the chain points straight at the target.
    const float cosFirst = Mathf::Clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f);
    const float cosJoint = Mathf::Clamp((l1 * l1 + l2 * l2 - dist * dist) / (2 * l1 * l2), -1.0f, 1.0f);
    angleAtFirst = std::acos(cosFirst) * Mathf::Rad2Deg;
    turnAtJoint = 180.0f - std::acos(cosJoint) * Mathf::Rad2Deg;
  }
  // Zero counts as positive. With the 3-4-5 chain and the target at 0 degrees, a bend of 1 puts
  // the first link at -53.13 and the second at 36.87.
  const float bend = bendDirection >= 0 ? 1.0f : -1.0f;
  // Direction of the first link (first bone origin to joint), in the first bone's unflipped frame.
  const float linkWorld = targetAngle - bend * angleAtFirst;
  // The joint sits at a fixed angle in the first bone's local frame.
  const float jointOffset = Atan2Deg(second.y * first.worldScaleY(), second.x * first.worldScaleX());
  // With unit scales, a second bone at local (3, 4) lies 53.13 degrees off the first bone's axis,
  // so the first bone turns that much less than the link.
  const float firstWorld = linkWorld - jointOffset;
  const float firstLocal = firstWorld - ParentRotation(first);
  // The second bone's own direction turns from the link by the joint angle.
  const float secondWorld = linkWorld + bend * turnAtJoint;
  // An inheriting second bone gets the first one's rotation added later, so it is taken off here,
  // at its full-mix value.
  const float secondLocal = second.data().inheritRotation ? secondWorld - firstWorld : secondWorld;
  first.appliedRotation = first.rotation + Mathf::DeltaAngle(first.rotation, firstLocal) * mix;
  second.appliedRotation = second.rotation + Mathf::DeltaAngle(second.rotation, secondLocal) * mix;
}

// ---- Skeleton ---------------------------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Parents must come before their children in the data, because the parent is fetched from the
  // bones built so far.
  for (const auto& bd : data_->bones()) {
    Bone* parent = bd->parent ? bones_[bd->parent->index].get() : nullptr;
    bones_.push_back(std::make_unique<Bone>(*bd, *this, parent));
  }
  for (const auto& sd : data_->slots()) {
    slots_.push_back(std::make_unique<Slot>(*sd, *bones_[sd->boneData->index], *this));
    drawOrder_.push_back(slots_.back().get());
  }
  // Constraints look their bones and target up by index, so they come after every bone exists.
  for (const auto& ik : data_->ikConstraints()) ik_.push_back(std::make_unique<IkConstraint>(*ik, *this));
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) const {
  for (const auto& b : bones_)
    if (b->name() == name) return b.get();
  return nullptr;
}

int Skeleton::FindBoneIndex(std::string_view name) const { return data_->FindBoneIndex(name); }

Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const auto& s : slots_)
    if (s->name() == name) return s.get();
  return nullptr;
}

int Skeleton::FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) const {
  for (const auto& c : ik_)
    if (c->data().name == name) return c.get();
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// Also restores each constraint's mix and bend direction, undoing changes made at run time.
void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b->SetToSetupPose();
  for (auto& c : ik_) {
    c->mix = c->data().mix;
    c->bendDirection = c->data().bendDirection;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.clear();
  for (auto& s : slots_) {
    s->SetToSetupPose();
    drawOrder_.push_back(s.get());
  }
}

void Skeleton::UpdateWorldTransform() {
  // Clears the previous update's IK result; rotation itself is never touched by the constraints.
  for (auto& b : bones_) b->appliedRotation = b->rotation;
  for (auto& b : bones_) b->UpdateWorldTransform();
  if (ik_.empty()) return;
  // Each constraint sees the pose the earlier ones made; bones are stored parents first, so
  // re-running the world pass from the first moved bone updates everything below it.
  for (auto& c : ik_) {
    c->Apply();
    // If the first bone has index 4 of 10, bones 4 to 9 are recomputed. The first bone must
    // therefore have the lowest index in its constraint.
    const int from = c->bones().empty() ? 0 : c->bones()[0]->data().index;
    for (size_t i = static_cast<size_t>(from); i < bones_.size(); ++i) bones_[i]->UpdateWorldTransform();
  }
}

bool Skeleton::SetSkin(std::string_view name) {
  if (name.empty() || name == "default") {
    SetSkin(nullptr);
    return true;
  }
  Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log::Error("Skeleton: skin not found: ", name);
    return false;
  }
  SetSkin(skin);
  return true;
}

void Skeleton::SetSkin(Skin* skin) {
  // The default skin is stored as null, since lookups fall back to it anyway.
  if (skin == data_->defaultSkin()) skin = nullptr;
  // Clearing the skin leaves the slots showing what they had; SetSlotsToSetupPose looks their
  // attachments up again.
  if (skin) {
    for (auto& slot : slots_) {
      const int index = slot->data().index;
      std::string name;
      if (skin_) {
        // Keep what the slot shows, taken from the new skin.
        if (Attachment* current = slot->attachment()) {
          // The pointer comparison picks out attachments that really came from the old skin; one
          // from the default skin is left alone.
          if (skin_->GetAttachment(index, current->name()) == current) name = current->name();
        }
      } else {
        name = slot->data().attachmentName;
      }
      if (name.empty()) continue;
      // A slot keeps its current attachment when the new skin has none of that name.
      if (Attachment* a = skin->GetAttachment(index, name)) slot->set_attachment(a);
    }
  }
  // Assigned last, because the loop still needs the old skin.
  skin_ = skin;
}

Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  const std::string name(attachmentName);
  if (skin_) {
    if (Attachment* a = skin_->GetAttachment(slotIndex, name)) return a;
  }
  Skin* def = data_->defaultSkin();
  return def ? def->GetAttachment(slotIndex, name) : nullptr;
}

Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
  const int index = FindSlotIndex(slotName);
  return index < 0 ? nullptr : GetAttachment(index, attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Error("Skeleton: slot not found: ", slotName);
    return false;
  }
  if (attachmentName.empty()) {
    slot->set_attachment(nullptr);
    return true;
  }
  // A failed lookup returns before the slot is touched, so it goes on showing its old attachment.
  Attachment* a = GetAttachment(slot->data().index, attachmentName);
  if (!a) {
    Log::Error("Skeleton: attachment not found: ", attachmentName, " (slot ", slotName, ")");
    return false;
  }
  slot->set_attachment(a);
  return true;
}

}  // namespace engine
