/*
 * Plays sounds through ZuSoundManager, giving each play a fresh string id and keeping a shared map
 * from id to instance. OnPlay registers the id; a stop report carrying it only clears isPlaying,
 * after which the base LateUpdate sees a finished sound and destroys it. No parameter hook is
 * overridden here: changes just set isDirty and go out as one UpdateSound in LateUpdate.
 */
#include "audio/NativeSoundObject.h"

#include "audio/ZuSoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::map<std::string, NativeSoundObject*>& NativeSoundObject::playingSounds() {
  static std::map<std::string, NativeSoundObject*> sounds;
  return sounds;
}

namespace {
// Every id still naming this instance: a replay takes a new id, and a stop reply for the old one
// must not reach a freed object.
void ForgetInstance(const NativeSoundObject* sound) {
  std::erase_if(NativeSoundObject::playingSounds(),
                [sound](const auto& entry) { return entry.second == sound; });
}
}  // namespace

NativeSoundObject::NativeSoundObject() { EnsureSubscribed(); }

NativeSoundObject::~NativeSoundObject() { ForgetInstance(this); }

void NativeSoundObject::EnsureSubscribed() {
  // One handle serves the whole class, so the handler is added once however many instances exist.
  static engine::Subscription subscription;
  if (!subscription.active())
    subscription = ZuSoundManager::OnStoppedSound.Add(&NativeSoundObject::ZuCallback);
}

std::string NativeSoundObject::NativePath(std::string relativePath) {
  ReplaceAll(relativePath, ".caf", ".ogg");
  ReplaceAll(relativePath, "iOS", "Android");
  return relativePath;
}

void NativeSoundObject::OnPlay() {
  ++globalCounter;
  const std::string clipName = subItem ? subItem->Name() : std::string();
  // With the shared counter at 7, a sub-item named boom gets the id boom__7; a replay or another
  // instance gets a different number.
  uniqueID = clipName + "__" + std::to_string(globalCounter);
  std::string path;
  if (subItem && subItem->clipref) path = NativePath(subItem->clipref->StreamingAssetPathRelative());
  const engine::Vector3 position = transform() ? transform()->position() : engine::Vector3();
  lastPosition = position;
  ZuSoundManager::PlaySound(uniqueID, path, TotalVolume(), pitch, loop, position, minDistance, maxDistance,
                            spatialBlend);
  // Done before the new id goes in, since this drops every entry of the instance. A late stop
  // report for the previous play then finds nothing and cannot end this one.
  ForgetInstance(this);
  auto& sounds = playingSounds();
  if (sounds.count(uniqueID)) {
    engine::Log::Error("register Native Sound Object twice : ", name(), " (", uniqueID, ")");
    return;
  }
  sounds[uniqueID] = this;
}

void NativeSoundObject::ApplyPause() { ZuSoundManager::PauseSound(uniqueID, isPaused); }

void NativeSoundObject::StopSound() {
  SoundObject::StopSound();
  ZuSoundManager::StopSound(uniqueID);
  auto& sounds = playingSounds();
  auto found = sounds.find(uniqueID);
  if (found != sounds.end() && found->second == this) sounds.erase(found);
}

void NativeSoundObject::LateUpdate() {
  const engine::Vector3 position = transform() ? transform()->position() : engine::Vector3();
  if (position != lastPosition) {
    lastPosition = position;
    isDirty = true;
  }
  if (isDirty)
    ZuSoundManager::UpdateSound(uniqueID, TotalVolume(), pitch, loop, position, minDistance, maxDistance,
                                spatialBlend);
  // Must come last: the base clears isDirty, and a change would be lost if that happened before
  // the send above.
  SoundObject::LateUpdate();
}

void NativeSoundObject::OnDestroy() {
  // Stop(0) in the base reaches StopSound here unless the sound was already stopped, so the map
  // entry is dropped separately below.
  SoundObject::OnDestroy();
  ForgetInstance(this);
}

void NativeSoundObject::ZuCallback(const std::string& uid) {
  auto& sounds = playingSounds();
  auto found = sounds.find(uid);
  if (found != sounds.end() && found->second) found->second->isPlaying = false;
}
