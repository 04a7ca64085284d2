/*
 * Looks up skeleton parts by name and loads skeleton data from disk. Lookups scan a list in order
 * and give the first exact match, or null or -1 when there is none; the pointers stay owned by the
 * data. LoadResource locates a file and passes it to LoadFile, which reads and parses it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Needs a `name` field; skins and animations expose name() as a method, so they have loops of
// their own.
template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  for (const auto& item : list)
    if (item->name == name) return item.get();
  return nullptr;
}
}  // namespace

void Skin::AddAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
  // Null is dropped, so a stored entry always has an attachment. Adding the same slot and name
  // again replaces the earlier one.
  if (!attachment) return;
  attachments_[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::GetAttachment(int slotIndex, const std::string& name) const {
  auto it = attachments_.find({slotIndex, name});
  return it == attachments_.end() ? nullptr : it->second.get();
}

std::vector<Attachment*> Skin::GetAttachments(int slotIndex) const {
  std::vector<Attachment*> out;
  // Keys sort by slot, then name, and no name sorts before an empty one, so the scan starts at the
  // slot's first entry and stops at the next slot.
  for (auto it = attachments_.lower_bound({slotIndex, std::string()});
       it != attachments_.end() && it->first.first == slotIndex; ++it)
    out.push_back(it->second.get());
  return out;
}

BoneData* SkeletonData::FindBone(std::string_view name) const { return FindByName(bones_, name); }

int SkeletonData::FindBoneIndex(std::string_view name) const {
  const BoneData* b = FindBone(name);
  return b ? b->index : -1;
}

SlotData* SkeletonData::FindSlot(std::string_view name) const { return FindByName(slots_, name); }

int SkeletonData::FindSlotIndex(std::string_view name) const {
  const SlotData* s = FindSlot(name);
  return s ? s->index : -1;
}

Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s->name() == name) return s.get();
  return nullptr;
}

EventData* SkeletonData::FindEvent(std::string_view name) const { return FindByName(events_, name); }

Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a->name() == name) return a.get();
  return nullptr;
}

IkConstraintData* SkeletonData::FindIkConstraint(std::string_view name) const {
  return FindByName(ik_, name);
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& file) {
  FileRead read = ReadRegularFile(file, Resources::kMaxFileBytes);
  if (read.status != FileRead::Status::Ok) {
    Log::Error("Skeleton ", file.string(), ": ",
               read.status == FileRead::Status::Missing ? "missing" : read.error);
    return nullptr;
  }
  auto data = FromJson(read.bytes, file.string());
  // The atlas page is found relative to this folder; without it no texture is loaded.
  if (data) data->folder_ = file.parent_path();
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::LoadResource(std::string_view path) {
  auto file = Resources::Locate(path);
  if (!file) {
    Log::Error("Skeleton ", path, ": missing");
    return nullptr;
  }
  return LoadFile(*file);
}

}  // namespace engine
