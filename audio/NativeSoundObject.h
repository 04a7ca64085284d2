// A sound instance played by the native Android sound plug-in. With the bridge empty on this
// platform it stays live and silent until stopped, timed out or destroyed, so the game's default
// sound template never carries one.
#pragma once

#include <map>
#include <string>

#include "audio/SoundObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class NativeSoundObject : public SoundObject {
 public:
  NativeSoundObject();
  ~NativeSoundObject() override;

  static inline int globalCounter = 0;
  static std::map<std::string, NativeSoundObject*>& playingSounds();

  std::string uniqueID;
  engine::Vector3 lastPosition;

  void ApplyPause() override;
  void OnPlay() override;
  void StopSound() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The plug-in reported the sound with this id as stopped.
  static void ZuCallback(const std::string& uid);

  // "Sounds/iOS/boom.caf" -> "Sounds/Android/boom.ogg".
  static std::string NativePath(std::string relativePath);

 private:
  static void EnsureSubscribed();
};
