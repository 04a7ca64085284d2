/*
 * Forwards sound commands to a Java class through static AndroidPlugin calls and turns its JSON
 * replies into events. Playing a sound first runs Initialize, which sends the options and
 * registers the reply handler once; the update, stop, pause and listener calls go straight through
 * without it. The public methods split vectors into plain floats, and the ZuSoundsManager methods
 * beneath them pack the arguments for the bridge. A string uid chosen by the caller ties later
 * commands to the sound it started.
 */
#include "audio/ZuSoundManager.h"

#include "engine/core/Log.h"
#include "foundation/device/AndroidPlugin.h"
#include "foundation/data/Json.h"

const JsonRecordInfo& ZuSoundManager::Options::JsonDescription() {
  // Built on the first call and reused, so the returned reference stays valid. The field text is
  // the JSON key and is independent of the C++ member's name.
  static const JsonRecordInfo info =
      JsonRecord<Options>("ZuSoundManager.Options").Field("srcAmounts", &Options::srcAmounts).Build();
  return info;
}

void ZuSoundManager::Initialize() {
  if (initialized) return;
  Options options;
  // Keyed by the same player name that PlaySound sends with each sound.
  options.srcAmounts[TestPlayerName] = 28;
  ZuSoundsManagerInit(options);
  ZuSoundsManagerRegisterCallback(&ZuSoundManager::ZuSoundsManagerCallback);
  // Set last, so an exception in either call above leaves the next PlaySound to try again.
  initialized = true;
}

void ZuSoundManager::PlaySound(const std::string& uid, const std::string& filePath, float volume, float pitch,
                               bool looped, engine::Vector3 position, float minDistance, float maxDistance,
                               float rolloff) {
  Initialize();
  ZuSoundsManagerPlaySound(uid, TestPlayerName, filePath, volume, pitch, looped, position.x, position.y,
                           position.z, minDistance, maxDistance, rolloff);
}

// The file name doubles as the uid, so StopSound(fileName) addresses this sound, and playing the
// same file twice sends the same uid twice.
void ZuSoundManager::PlaySound(const std::string& fileName) {
  PlaySound(fileName, fileName, 1, 1, false, engine::Vector3(), 1, 10000, 1);
}

// Sends the full set of values each time, so a caller changing only the volume must repeat the
// rest. The file path and the player name are fixed by PlaySound and can't be changed here.
void ZuSoundManager::UpdateSound(const std::string& uid, float volume, float pitch, bool looped,
                                 engine::Vector3 position, float minDistance, float maxDistance,
                                 float rolloff) {
  ZuSoundsManagerUpdateSound(uid, volume, pitch, looped, position.x, position.y, position.z, minDistance,
                             maxDistance, rolloff);
}

void ZuSoundManager::StopSound(const std::string& uid) { ZuSoundsManagerStopSound(uid); }
void ZuSoundManager::PauseSound(const std::string& uid, bool pause) { ZuSoundsManagerPauseSound(uid, pause); }
void ZuSoundManager::SetListenerPosition(engine::Vector3 position) {
  ZuSoundsManagerSetListenerPosition(position.x, position.y, position.z);
}

void ZuSoundManager::ZuSoundsManagerCallback(const std::string& json) {
  // Raw listeners get every reply, even one that does not parse as a map of strings.
  OnCallbackRecieved.Invoke(json);
  std::map<std::string, std::string> reply;
  if (!Json::Deserialize(json, reply)) return;
  // A stop entry takes precedence: {"stop":"a1"} raises OnStoppedSound with "a1", {"error":"x"}
  // logs x, and a reply holding both only raises the event. Replies with neither key end here
  // quietly.
  if (auto stop = reply.find("stop"); stop != reply.end()) {
    OnStoppedSound.Invoke(stop->second);
  } else if (auto error = reply.find("error"); error != reply.end()) {
    engine::Log::Error(error->second);
  }
}

void ZuSoundManager::ZuSoundsManagerInit(const Options& options) {
  // The options travel as one JSON string argument, not as separate values.
  AndroidPlugin::Instance().CallStatic(SOUND_MANAGER, SOUND_MANAGER_INIT_OPTIONS, {Json::Serialize(options)});
}

void ZuSoundManager::ZuSoundsManagerPlaySound(const std::string& uid, const std::string& playerName,
                                              const std::string& filePath, float volume, float pitch,
                                              bool looped, float x, float y, float z, float minDistance,
                                              float maxDistance, float rolloff) {
  // Arguments are passed by position, so their order and types form the contract with the Java
  // method.
  AndroidPlugin::Instance().CallStatic(
      SOUND_MANAGER, SOUND_MANAGER_PLAY_SOUND,
      {uid, playerName, filePath, volume, pitch, looped, x, y, z, minDistance, maxDistance, rolloff});
}

void ZuSoundManager::ZuSoundsManagerUpdateSound(const std::string& uid, float volume, float pitch,
                                                bool looped, float x, float y, float z, float minDistance,
                                                float maxDistance, float rolloff) {
  // The same order as for playing, but without the player name and file path after the uid.
  AndroidPlugin::Instance().CallStatic(
      SOUND_MANAGER, SOUND_MANAGER_UPDATE_SOUND,
      {uid, volume, pitch, looped, x, y, z, minDistance, maxDistance, rolloff});
}

void ZuSoundManager::ZuSoundsManagerStopSound(const std::string& uid) {
  AndroidPlugin::Instance().CallStatic(SOUND_MANAGER, SOUND_MANAGER_STOP_SOUND, {uid});
}

void ZuSoundManager::ZuSoundsManagerPauseSound(const std::string& uid, bool pause) {
  AndroidPlugin::Instance().CallStatic(SOUND_MANAGER, SOUND_MANAGER_PAUSE_SOUND, {uid, pause});
}

void ZuSoundManager::ZuSoundsManagerSetListenerPosition(float x, float y, float z) {
  AndroidPlugin::Instance().CallStatic(SOUND_MANAGER, SOUND_MANAGER_LISTENER_POSITION, {x, y, z});
}

void ZuSoundManager::ZuSoundsManagerRegisterCallback(const ZuCallbackDelegate& callback) {
  // Registered under the class name, the same key the outgoing calls use.
  AndroidPlugin::Instance().RegisterCallback(SOUND_MANAGER, callback);
}
