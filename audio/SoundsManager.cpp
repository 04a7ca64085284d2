/*
 * Turns play requests into sound objects and controls the ones already running. A request finds
 * its item by name, passes the gates for disabled audio, repeat interval and instance count, lets
 * the item choose sub-items, and creates one object from the template for each sub-item that is
 * audible. Running sounds are not stored in the manager, apart from the music slot: stop, pause
 * and query calls filter a fresh snapshot of the live instances. Awake has to supply the template
 * and the configuration before anything can play, and Update advances the clock on which the
 * repeat interval is measured.
 */
#include "audio/SoundsManager.h"

#include <algorithm>

#include "audio/StreamingAudioBuffer.h"
#include "audio/ZuSoundManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {
// A sound with both flags set counts as paused, not as playing.
bool IsActivelyPlaying(const SoundObject* s) { return s->isPlaying && !s->isPaused; }

// Copies the live list so that callers can stop or pause sounds in a loop without depending on the
// registry staying unchanged meanwhile.
std::vector<SoundObject*> LiveSnapshot() {
  std::vector<SoundObject*> out;
  for (SoundObject* s : SoundObject::LiveInstances())
    if (engine::IsAlive(s)) out.push_back(s);
  return out;
}
}  // namespace

// The global qualifier is needed because the member SoundSettings hides the type of the same name.
// The clock is static, so it is set back here; otherwise a new manager would carry on with the
// time of the previous one.
SoundsManager::SoundsManager() : SoundSettings(std::make_shared<::SoundSettings>()) {
  systemTime = -1;
  systemDeltaTime = -1;
  lastSystemTime = -1;
}

// --- lifecycle -------------------------------------------------------------------------------------

void SoundsManager::Awake() {
  SceneSingleton<SoundsManager>::Awake();
  // A template assigned beforehand wins over the registered one.
  if (!SimpleSoundTemplate) SimpleSoundTemplate = engine::Templates::Find(SIMPLE_SOUND_TEMPLATE);
  if (!SimpleSoundTemplate)
    engine::Log::Error("SoundsManager: no template '", SIMPLE_SOUND_TEMPLATE,
                       "' is registered; no sound can play");
  // Categories supplied before Awake suppress the default file.
  if (AudioCategories.empty()) LoadConfigurationResource(DEFAULT_CONFIGURATION);
}

void SoundsManager::Start() {
  if (engine::Camera* camera = engine::Camera::main()) AudioListenerReference = camera->transform();
}

void SoundsManager::Update() {
  UpdateListenerPosition();
  UpdateSystemTime();
}

void SoundsManager::OnApplicationPause(bool paused) { PauseAllSounds(paused, APPLICATION_PAUSE_SOURCE); }

void SoundsManager::OnDestroy() {
  // Stops paused sounds as well, without a fade, before the base class does its own teardown.
  StopAllSounds(0);
  SceneSingleton<SoundsManager>::OnDestroy();
}

void SoundsManager::UpdateSystemTime() {
  const double reading = engine::Time::realtimeAsDouble();
  // A negative lastSystemTime marks the first frame, which only records a reading. With readings
  // of 5.0 and then 5.5, systemTime goes from 0 to 0.5, so the time before the first frame is not
  // counted.
  if (lastSystemTime < 0) {
    systemTime = 0;
    systemDeltaTime = 0;
  } else {
    systemDeltaTime = reading - lastSystemTime;
    systemTime += systemDeltaTime;
  }
  lastSystemTime = reading;
}

void SoundsManager::UpdateListenerPosition() {
  engine::Transform* listener = GetCurrentAudioListener();
  if (!listener) return;
  const engine::Vector3 position = listener->position();
  // Skips the calls below while the listener stays where it was last reported.
  if (position == listenerLastPosition) return;
  ZuSoundManager::SetListenerPosition(position);
  engine::AudioListener::SetPosition(position);
  engine::AudioListener::SetOrientation(listener->forward(), listener->up());
  listenerLastPosition = position;
}

// --- listener ---------------------------------------------------------------------------------------

engine::Transform* SoundsManager::GetCurrentAudioListener() {
  SoundsManager* manager = InstanceIfExist();
  if (!manager) return nullptr;
  // The cached listener wins for as long as it is alive, so a change of AudioListenerReference
  // takes effect only once the cached transform is gone. Then the reference is tried first and the
  // main camera second, and with neither the result is null.
  if (manager->currentAudioListener.alive()) return manager->currentAudioListener.get();
  if (manager->AudioListenerReference.alive()) {
    manager->currentAudioListener = manager->AudioListenerReference;
  } else if (engine::Camera* camera = engine::Camera::main()) {
    // The ear sits on the main camera.
    manager->currentAudioListener = camera->transform();
  }
  return manager->currentAudioListener.get();
}

bool SoundsManager::ListenerPosition(engine::Vector3& position) {
  engine::Transform* listener = GetCurrentAudioListener();
  if (!listener) {
    engine::Log::Warning("No AudioListener found in the scene");
    return false;
  }
  // Places the sound in front of the listener, not on it: a listener at (0, 0, 0) facing (0, 0, 1)
  // gives (0, 0, 1).
  position = listener->position() + listener->forward();
  return true;
}

// --- play requests -----------------------------------------------------------------------------------

SoundObject* SoundsManager::Play(const std::string& audioID) {
  SoundsManager* manager = Instance();
  if (!manager) return nullptr;
  engine::Vector3 position;
  // Without a listener there is no position to play at, so the request is dropped.
  if (!ListenerPosition(position)) return nullptr;
  return manager->PlayItem(audioID, position, nullptr);
}

SoundObject* SoundsManager::Play(const std::string& audioID, engine::Transform* parentObj) {
  SoundsManager* manager = Instance();
  if (!manager) return nullptr;
  // A null parent is accepted and plays at a default-constructed position.
  return manager->PlayItem(audioID, parentObj ? parentObj->position() : engine::Vector3(), parentObj);
}

SoundObject* SoundsManager::Play(const std::string& audioID, engine::Vector3 pos) {
  SoundsManager* manager = Instance();
  return manager ? manager->PlayItem(audioID, pos, nullptr) : nullptr;
}

SoundObject* SoundsManager::Play(const std::string& audioID, engine::Vector3 worldPosition,
                                 engine::Transform* parentObj) {
  SoundsManager* manager = Instance();
  return manager ? manager->PlayItem(audioID, worldPosition, parentObj) : nullptr;
}

SoundObject* SoundsManager::PlayItem(const std::string& audioID, engine::Vector3 worldPosition,
                                     engine::Transform* parentObj) {
  if (audioDisabled) return nullptr;
  std::shared_ptr<SoundItem> item = GetAudioItem(audioID);
  if (!item) {
    engine::Log::Warning("Audio item with name '", audioID, "' does not exist");
    return nullptr;
  }
  // Drops a repeat of the same item that comes too soon. A stamp of 0 or less, as left by a play
  // before the clock has advanced, does not block.
  if (item->lastPlayedTime > 0 &&
      systemTime < item->lastPlayedTime + static_cast<double>(SoundItem::MIN_TIME_BETWEEN_PLAY_CALLS))
    return nullptr;

  // A cap of 0 means no limit.
  if (item->MaxInstanceCount > 0) {
    // Instances already fading out after a stop no longer hold a place.
    std::vector<SoundObject*> playing;
    for (SoundObject* s : GetPlayingAudioObjects(item->Name, false))
      if (!s->isStopped) playing.push_back(s);
    if (static_cast<int>(playing.size()) >= item->MaxInstanceCount) {
      if (item->SkipWhenExeeded) return nullptr;
      // The list cannot be empty here, because its size has reached a cap of at least 1. One
      // instance is stopped per request: with a cap of 3 and three playing, the one with the
      // smallest startPlayingTime fades out and the new sound takes its place.
      SoundObject* oldest = playing.front();
      for (SoundObject* s : playing)
        if (s->startPlayingTime < oldest->startPlayingTime) oldest = s;
      oldest->Stop(oldest->subItem ? oldest->subItem->FadeOut : 0.0f);
    }
  }

  auto chosen = item->ChooseSubItems(item->SubItemPickMode);
  if (chosen.empty()) return nullptr;
  // Stamped only after the gates and the choice have passed, so a rejected request does not extend
  // the blocked interval.
  item->lastPlayedTime = systemTime;

  SoundObject* last = nullptr;
  // Several sub-items may start together, but the caller gets only the result for the last one,
  // which is null if that one did not start.
  for (const auto& sub : chosen) last = PlayAudioSubItem(sub, item, worldPosition, parentObj);
  return last;
}

SoundObject* SoundsManager::PlayAudioSubItem(const std::shared_ptr<SoundSubItem>& subItem,
                                             const std::shared_ptr<SoundItem>& item,
                                             engine::Vector3 worldPosition, engine::Transform* parentObj) {
  std::shared_ptr<SoundsCategory> category = item->Category();
  const std::string categoryName = category ? category->Name : std::string();
  if (!SimpleSoundTemplate) {
    engine::Log::Error("missing template for sound : ", categoryName, "/", item->Name,
                       "   with type : ", SoundClipTypeName(subItem->SubItemType()));
    engine::Log::Error(subItem->clipref ? subItem->clipref->FullPath() : std::string());
    return nullptr;
  }

  // The volume is kept in two factors. With Volume 0.8 and RandomVolume 0.1, v falls between 0.7
  // and 0.9; with main volume 1, category total 0.5 and item volume 1, m is 0.5.
  float v = subItem->Volume;
  if (subItem->RandomVolume != 0)
    v = engine::Mathf::Clamp01(subItem->Volume +
                               engine::Random::Range(-subItem->RandomVolume, subItem->RandomVolume));
  const float m = mainVolume * (category ? category->VolumeTotal() : 1.0f) * item->Volume;
  // Tested before the object is created, so an inaudible sound costs no instance.
  if (!PlayWithZeroVolume && v * m <= 0) return nullptr;

  // The narrowest level wins as a whole: item over category over manager. Fields are not mixed
  // between levels.
  std::shared_ptr<::SoundSettings> settings = SoundSettings;
  if (category && category->SoundSettingsOverride) settings = category->SoundSettingsOverride;
  if (item->SoundSettingsOverride) settings = item->SoundSettingsOverride;

  engine::Transform* parent = parentObj ? parentObj : transform();
  engine::GameObject* go = engine::Instantiate(*GetTemplateForSoundType(subItem->SubItemType()),
                                               worldPosition, engine::Quaternion(), parent);
  if (!go) return nullptr;
  // Only a root object can outlive a scene load; one under a parent lives as long as the parent.
  if (!item->DestroyOnLoad && !go->transform()->parent()) engine::GameObject::DontDestroyOnLoad(go);
  SoundObject* sound = go->GetComponent<SoundObject>();
  if (!sound) {
    engine::Log::Error("The sound template has no sound object: ", categoryName, "/", item->Name);
    // The new object would otherwise stay in the scene with nothing to play or remove it.
    engine::Object::Destroy(go);
    return nullptr;
  }
  go->set_name("SoundObject:" + subItem->Name());

  sound->set_SubItem(subItem);
  // Applied first, so that the distances, volumes, loop, pan and pitch set below have the last
  // word over the general settings.
  if (settings) sound->ApplySettings(*settings);
  if (item->overrideAudioSourceSettings) {
    sound->set_MinDistance(item->audioSource_MinDistance);
    sound->set_MaxDistance(item->audioSource_MaxDistance);
  }
  sound->set_Volume(v);
  sound->set_MasterVolume(m);
  // Only LoopSubitem sets the loop flag of the instance; LoopSequence leaves it off.
  sound->set_Loop(item->Loop == SoundLoopMode::LoopSubitem);
  sound->set_Pan(subItem->Pan2D);
  sound->set_Pitch(subItem->GetPitch());

  // The fixed delays of sub-item and item add up with the random part. A RandomDelay of 0.5, a
  // sub-item delay of 0.2 and an item delay of 0.1 start the sound after 0.3 to 0.8.
  float delay = subItem->RandomDelay > 0 ? engine::Random::Range(0.0f, subItem->RandomDelay) : 0.0f;
  delay += subItem->Delay + item->Delay;
  sound->Play(delay, subItem->FadeIn);
  return sound;
}

// The clip type is ignored: every type shares one template.
engine::TemplateRef SoundsManager::GetTemplateForSoundType(SoundClipType) const {
  return SimpleSoundTemplate;
}

// --- music ------------------------------------------------------------------------------------------

SoundObject* SoundsManager::PlayMusic(const std::string& audioID) {
  SoundsManager* manager = Instance();
  if (!manager) return nullptr;
  engine::Vector3 position;
  if (!ListenerPosition(position)) return nullptr;
  // The old track is stopped before the new request, so replaying an item with a cap of 1 is not
  // refused because of its own predecessor. It fades by the FadeOut of its own sub-item.
  if (SoundObject* current = manager->currentMusic.get(); current && IsActivelyPlaying(current))
    current->Stop(current->subItem ? current->subItem->FadeOut : 0.0f);
  SoundObject* music = manager->PlayItem(audioID, position, nullptr);
  // Also stored when null, so a request that fails leaves the music slot empty.
  manager->currentMusic = music;
  if (music) music->set_IsMusic(true);
  return music;
}

bool SoundsManager::StopMusic(float fadeOut) {
  SoundsManager* manager = InstanceIfExist();
  SoundObject* current = manager ? manager->currentMusic.get() : nullptr;
  if (!current) return false;
  current->Stop(fadeOut);
  // The slot is emptied at once, even if the track is still fading, so the other music calls no
  // longer reach it. PauseMusic keeps the slot, as UnpauseMusic needs it.
  manager->currentMusic = nullptr;
  return true;
}

bool SoundsManager::PauseMusic(float fadeOut) {
  SoundObject* current = GetCurrentMusic();
  if (!current) return false;
  current->Pause(true, "", fadeOut);
  return true;
}

bool SoundsManager::UnpauseMusic(float /*fadeIn*/) {
  SoundObject* current = GetCurrentMusic();
  if (!current || !current->isPaused) return false;
  current->Pause(false, "", 0);
  return true;
}

bool SoundsManager::IsMusicPaused() {
  SoundObject* current = GetCurrentMusic();
  return current && current->isPaused;
}

SoundObject* SoundsManager::GetCurrentMusic() {
  SoundsManager* manager = InstanceIfExist();
  return manager ? manager->currentMusic.get() : nullptr;
}

// --- stop, pause, queries ------------------------------------------------------------------------------

bool SoundsManager::Stop(const std::string& audioID, float fadeOut) {
  SoundsManager* manager = Instance();
  if (!manager) return false;
  // An unknown name is reported, whereas a known item with nothing to stop just returns false.
  if (!manager->GetAudioItem(audioID)) {
    engine::Log::Warning("Audio item with name '", audioID, "' does not exist");
    return false;
  }
  bool any = false;
  for (SoundObject* s : LiveSnapshot()) {
    if (s->SoundID() != audioID) continue;
    // One still waiting out its start delay is stopped too, or it would start after the stop.
    if (IsActivelyPlaying(s) || s->IsWaitingToStart()) {
      s->Stop(fadeOut);
      any = true;
    }
  }
  return any;
}

void SoundsManager::StopAllSounds(float fadeOut) {
  for (SoundObject* s : GetPlayingAudioObjects("", true)) s->Stop(fadeOut);
}

void SoundsManager::PauseAllSounds(bool isPaused, const std::string& pauseSource) {
  // Paused sounds have to be included, or a call that ends a pause would find none of the sounds
  // it should resume.
  for (SoundObject* s : GetPlayingAudioObjects("", true)) s->Pause(isPaused, pauseSource, 0);
}

void SoundsManager::PauseCategory(const std::string& categoryName, const std::string& pauseSource) {
  for (SoundObject* s : GetPlayingAudioObjects("", false))
    if (s->DoesBelongToCategory(categoryName)) s->Pause(true, pauseSource, 0);
}

bool SoundsManager::IsPlaying(const std::string& audioID) {
  return !GetPlayingAudioObjects(audioID, false).empty();
}

std::vector<SoundObject*> SoundsManager::GetPlayingAudioObjects(const std::string& soundID,
                                                                bool includePausedAudio) {
  std::vector<SoundObject*> out;
  for (SoundObject* s : LiveSnapshot()) {
    // A sound that is both playing and paused passes only when paused audio is asked for. An empty
    // soundID turns off the name filter below.
    if (!(IsActivelyPlaying(s) || (includePausedAudio && s->isPaused))) continue;
    if (!soundID.empty() && s->SoundID() != soundID) continue;
    out.push_back(s);
  }
  return out;
}

const std::vector<std::string>& SoundsManager::GetUsedAudioClipNames() {
  // One shared list is cleared and refilled on each call, so a caller that needs the names beyond
  // the next call has to copy them. A clip played by two instances is listed twice.
  static std::vector<std::string> names;
  names.clear();
  for (SoundObject* s : GetPlayingAudioObjects("", true))
    if (s->subItem && s->subItem->SubItemType() == SoundClipType::StreamingClip)
      names.push_back(s->subItem->Name());
  return names;
}

// --- categories and items ------------------------------------------------------------------------------

void SoundsManager::SetCategoryVolume(const std::string& categoryName, float volume) {
  SoundsManager* manager = Instance();
  auto category = manager ? manager->GetCategory(categoryName) : nullptr;
  if (!category) {
    engine::Log::Warning("No audio category with name ", categoryName);
    return;
  }
  category->set_Volume(volume);
}

float SoundsManager::GetCategoryVolume(const std::string& categoryName) {
  SoundsManager* manager = Instance();
  auto category = manager ? manager->GetCategory(categoryName) : nullptr;
  if (!category) {
    engine::Log::Warning("No audio category with name ", categoryName);
    // An unknown category also reads as 0, so the result alone does not tell it from a muted one.
    return 0;
  }
  return category->Volume();
}

std::shared_ptr<SoundsCategory> SoundsManager::GetCategory(const std::string& categoryName) const {
  // The first category with exactly this name is returned, and null entries are skipped.
  for (const auto& category : AudioCategories)
    if (category && category->Name == categoryName) return category;
  return nullptr;
}

void SoundsManager::LinkConfiguration() {
  // The map is derived from AudioCategories and rebuilt from nothing, so items no longer in any
  // category disappear from the lookup.
  items.clear();
  for (const auto& category : AudioCategories) {
    if (!category) continue;
    category->set_SoundsManager(this);
    for (const auto& item : category->AudioItems) {
      if (!item) continue;
      item->category = category;
      for (const auto& sub : item->subItems)
        if (sub) sub->Item = item;
      item->ComputeNormalizedProbability();
      // The first of duplicate names wins.
      items.emplace(item->Name, item);
    }
  }
}

std::shared_ptr<SoundItem> SoundsManager::GetAudioItem(const std::string& audioID) {
  // Relinks before each lookup, so direct edits to the public AudioCategories are seen by the next
  // request. The price is a walk over the whole configuration each time, and iterators into items
  // do not survive this call.
  LinkConfiguration();
  auto found = items.find(audioID);
  return found == items.end() ? nullptr : found->second;
}

// --- switches -------------------------------------------------------------------------------------------

void SoundsManager::set_DisableAudio(bool value) {
  if (value == audioDisabled) return;
  // The flag blocks new plays in PlayItem, while this call pauses or resumes the existing ones.
  // Both directions use the same source name, and the check above keeps a repeated value from
  // pausing twice.
  PauseAllSounds(value, DISABLE_AUDIO_SOURCE);
  audioDisabled = value;
}

void SoundsManager::set_Volume(float value) {
  if (value == mainVolume) return;
  mainVolume = value;
  for (SoundObject* s : GetPlayingAudioObjects("", true)) s->set_MasterVolume(value);
}

::StreamingAudioBuffer* SoundsManager::StreamingAudioBuffer() {
  // The buffer is created on first use. If the cached one is gone, a component already on this
  // object is preferred over adding another.
  if (streamingAudioBuffer.alive()) return streamingAudioBuffer.get();
  ::StreamingAudioBuffer* buffer = GetComponent<::StreamingAudioBuffer>();
  if (!buffer) buffer = gameObject()->AddComponent<::StreamingAudioBuffer>();
  streamingAudioBuffer = buffer;
  return buffer;
}
