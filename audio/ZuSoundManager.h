// Static bridge to the studio's native Android sound plug-in. Every call goes through the plug-in
// bridge, which makes no call on this platform, so nothing here is ever heard or answered.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

// A forward declaration is enough, as the header only returns a reference to it.
struct JsonRecordInfo;

// All state is static and inline, so the whole program shares one initialized flag and one pair of
// events, and no instance is needed. Nothing here locks, so calls from several threads need
// ordering by the caller.
class ZuSoundManager {
 public:
  // Passed as the target of each static call and as the key for the reply callback; it must match
  // the Java class's full name exactly.
  static inline const std::string SOUND_MANAGER = "com.brasslune.android.SoundsManager";
  // The method names below are looked up as text, so renaming a C++ wrapper doesn't change them.
  // This one differs from its wrapper, ZuSoundsManagerInit, while the others equal theirs.
  static inline const std::string SOUND_MANAGER_INIT_OPTIONS = "InitOptions";
  static inline const std::string SOUND_MANAGER_PLAY_SOUND = "ZuSoundsManagerPlaySound";
  static inline const std::string SOUND_MANAGER_UPDATE_SOUND = "ZuSoundsManagerUpdateSound";
  static inline const std::string SOUND_MANAGER_STOP_SOUND = "ZuSoundsManagerStopSound";
  static inline const std::string SOUND_MANAGER_PAUSE_SOUND = "ZuSoundsManagerPauseSound";
  static inline const std::string SOUND_MANAGER_LISTENER_POSITION = "ZuSoundsManagerSetListenerPosition";
  static inline const std::string TestPlayerName = "test_player";

  // Start-up settings, sent once by Initialize; changing a copy later has no effect on the
  // plug-in.
  struct Options {
    // Maps a player name to an integer amount; Initialize fills in a single entry.
    std::map<std::string, int> srcAmounts;
    static const JsonRecordInfo& JsonDescription();
  };
  using ZuCallbackDelegate = std::function<void(const std::string&)>;

  // Turned true by Initialize and not reset by any method here, so the set-up runs once per
  // process.
  static inline bool initialized = false;
  // Raised with the unparsed JSON text, before the reply is examined and before OnStoppedSound.
  static inline engine::Event<std::string> OnCallbackRecieved;
  // Carries the text found under the reply's "stop" key.
  static inline engine::Event<std::string> OnStoppedSound;

  static void Initialize();
  static void PlaySound(const std::string& uid, const std::string& filePath, float volume, float pitch,
                        bool looped, engine::Vector3 position, float minDistance, float maxDistance,
                        float rolloff);
  // Shorthand for a single, unlooped play at full volume and normal pitch, with the file name as
  // uid.
  static void PlaySound(const std::string& fileName);
  // Does not initialize, so it is meant to follow a PlaySound with the same uid.
  static void UpdateSound(const std::string& uid, float volume, float pitch, bool looped,
                          engine::Vector3 position, float minDistance, float maxDistance, float rolloff);
  static void StopSound(const std::string& uid);
  static void PauseSound(const std::string& uid, bool pause);
  static void SetListenerPosition(engine::Vector3 position);
  // The plug-in's reply handler.
  static void ZuSoundsManagerCallback(const std::string& json);

  // The plug-in calls, one per Java method.
  static void ZuSoundsManagerInit(const Options& options);
  // The player name comes second, between the uid and the file path.
  static void ZuSoundsManagerPlaySound(const std::string& uid, const std::string& playerName,
                                       const std::string& filePath, float volume, float pitch, bool looped,
                                       float x, float y, float z, float minDistance, float maxDistance,
                                       float rolloff);
  static void ZuSoundsManagerUpdateSound(const std::string& uid, float volume, float pitch, bool looped,
                                         float x, float y, float z, float minDistance, float maxDistance,
                                         float rolloff);
  static void ZuSoundsManagerStopSound(const std::string& uid);
  static void ZuSoundsManagerPauseSound(const std::string& uid, bool pause);
  static void ZuSoundsManagerSetListenerPosition(float x, float y, float z);
  static void ZuSoundsManagerRegisterCallback(const ZuCallbackDelegate& callback);
};
