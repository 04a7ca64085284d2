// Shared, read-only description of a skeleton: bones, slots, skins, IK constraints, event kinds
// and animations, loaded from our JSON format (see README.md). Many skeletons use one data.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

struct BoneData {
  int index = 0;
  std::string name;
  BoneData* parent = nullptr;
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  bool flipX = false, flipY = false;
  bool inheritScale = true, inheritRotation = true;
};

struct SlotData {
  int index = 0;
  std::string name;
  BoneData* boneData = nullptr;
  Color color = Color::white();
  std::string attachmentName;  // setup attachment; empty for none
};

struct IkConstraintData {
  std::string name;
  std::vector<BoneData*> bones;  // one or two, parent first
  BoneData* target = nullptr;
  float mix = 1;
  int bendDirection = 1;  // 1 bends counter-clockwise, -1 clockwise
};

// An event kind. Fired events point at their kind, so listeners compare kinds by identity.
struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// Attachments by (slot index, attachment name).
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Adds or replaces.
  void AddAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
  Attachment* GetAttachment(int slotIndex, const std::string& name) const;
  // Every attachment of a slot, in name order.
  std::vector<Attachment*> GetAttachments(int slotIndex) const;
  const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>>& attachments() const {
    return attachments_;
  }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> attachments_;
};

class SkeletonData {
 public:
  // Parses the JSON text. Malformed data is logged (with `sourceName`) and gives null.
  static std::shared_ptr<SkeletonData> FromJson(std::string_view json, std::string_view sourceName = "");
  // Reads a file; the atlas image path is kept relative to the file's folder.
  static std::shared_ptr<SkeletonData> LoadFile(const std::filesystem::path& file);
  // Reads a packaged resource (content/resources/...).
  static std::shared_ptr<SkeletonData> LoadResource(std::string_view path);

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<BoneData>>& bones() const { return bones_; }
  const std::vector<std::unique_ptr<SlotData>>& slots() const { return slots_; }
  const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
  const std::vector<std::unique_ptr<IkConstraintData>>& ikConstraints() const { return ik_; }
  const std::vector<std::unique_ptr<EventData>>& events() const { return events_; }
  const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }
  Skin* defaultSkin() const { return defaultSkin_; }
  const Atlas& atlas() const { return atlas_; }
  // Folder the atlas image path is relative to (empty for in-memory data).
  const std::filesystem::path& folder() const { return folder_; }

  BoneData* FindBone(std::string_view name) const;
  int FindBoneIndex(std::string_view name) const;
  SlotData* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  Skin* FindSkin(std::string_view name) const;
  EventData* FindEvent(std::string_view name) const;
  Animation* FindAnimation(std::string_view name) const;
  IkConstraintData* FindIkConstraint(std::string_view name) const;

 private:
  friend class SkeletonJsonReader;
  std::string name_;
  std::vector<std::unique_ptr<BoneData>> bones_;
  std::vector<std::unique_ptr<SlotData>> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;
  Skin* defaultSkin_ = nullptr;
  std::vector<std::unique_ptr<IkConstraintData>> ik_;
  std::vector<std::unique_ptr<EventData>> events_;
  std::vector<std::unique_ptr<Animation>> animations_;
  Atlas atlas_;
  std::filesystem::path folder_;
};

}  // namespace engine
