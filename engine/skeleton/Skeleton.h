// A posed instance of skeleton data: bones with local and world transforms, slots with their
// current attachment and colour, the active skin and IK constraints.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

class Bone {
 public:
  Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  float length() const { return data_->length; }
  Bone* parent() const { return parent_; }
  const std::vector<Bone*>& children() const { return children_; }
  Skeleton& skeleton() const { return *skeleton_; }

  // Local pose, written by animations, IK, bone followers and ragdolls. appliedRotation is the
  // rotation after constraints: the world transform uses it, and it is reset to `rotation` at the
  // start of each world update.
  float x = 0, y = 0, rotation = 0, appliedRotation = 0, scaleX = 1, scaleY = 1;
  bool flipX = false, flipY = false;

  void SetToSetupPose();
  // World transform from the parent's (or the skeleton's flips for the root) and the local pose.
  void UpdateWorldTransform();

  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }
  Vector2 worldPosition() const { return {worldX_, worldY_}; }
  // Rotation before flips are applied: the drawn direction of a bone flipped on one axis is
  // mirrored (see README.md).
  float worldRotation() const { return worldRotation_; }
  float worldScaleX() const { return worldScaleX_; }
  float worldScaleY() const { return worldScaleY_; }
  bool worldFlipX() const { return worldFlipX_; }
  bool worldFlipY() const { return worldFlipY_; }
  // World matrix (a b / c d): world = (a*x + b*y + worldX, c*x + d*y + worldY).
  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }

  Vector2 LocalToWorld(Vector2 local) const;
  // The inverse; a degenerate (zero-scale) bone gives its origin.
  Vector2 WorldToLocal(Vector2 world) const;

 private:
  const BoneData* data_;
  Skeleton* skeleton_;
  Bone* parent_;
  std::vector<Bone*> children_;
  float worldX_ = 0, worldY_ = 0, worldRotation_ = 0, worldScaleX_ = 1, worldScaleY_ = 1;
  bool worldFlipX_ = false, worldFlipY_ = false;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone, Skeleton& skeleton);

  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }
  Skeleton& skeleton() const { return *skeleton_; }

  Color color = Color::white();
  Attachment* attachment() const { return attachment_; }
  void set_attachment(Attachment* attachment) { attachment_ = attachment; }

  void SetToSetupPose();

 private:
  const SlotData* data_;
  Bone* bone_;
  Skeleton* skeleton_;
  Attachment* attachment_ = nullptr;
};

class IkConstraint {
 public:
  IkConstraint(const IkConstraintData& data, Skeleton& skeleton);

  const IkConstraintData& data() const { return *data_; }
  const std::vector<Bone*>& bones() const { return bones_; }
  Bone* target() const { return target_; }
  float mix = 1;
  int bendDirection = 1;

  // Turns the bones' applied rotations toward the target, by `mix`.
  void Apply();

 private:
  const IkConstraintData* data_;
  std::vector<Bone*> bones_;
  Bone* target_ = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
  const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }
  // Slots in draw order, back to front.
  const std::vector<Slot*>& drawOrder() const { return drawOrder_; }
  const std::vector<std::unique_ptr<IkConstraint>>& ikConstraints() const { return ik_; }
  Bone* rootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

  bool flipX = false, flipY = false;

  Bone* FindBone(std::string_view name) const;
  int FindBoneIndex(std::string_view name) const;
  Slot* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  IkConstraint* FindIkConstraint(std::string_view name) const;

  // Bones, slots and constraints back to the setup pose.
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // World transforms of every bone, with the IK constraints applied.
  void UpdateWorldTransform();

  // The active skin; null means the default skin alone.
  Skin* skin() const { return skin_; }
  // Changes the skin by name ("" or "default" for none). Slots showing the old skin's attachment
  // take the new skin's attachment of the same name; with no old skin, the setup attachments.
  // An unknown name is logged and changes nothing.
  bool SetSkin(std::string_view name);
  void SetSkin(Skin* skin);
  // Looks in the active skin, then the default skin.
  Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
  Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
  // Shows an attachment on a slot ("" hides it). Unknown slot or attachment: logged, false.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Slot*> drawOrder_;
  std::vector<std::unique_ptr<IkConstraint>> ik_;
  Skin* skin_ = nullptr;
};

}  // namespace engine
