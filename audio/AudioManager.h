// The game-facing audio facade: plays and stops sounds by key, keeps the player's music and sound
// switches (plain store integers "Music" and "Sounds"), the temporary mutes around advertisements,
// the GUI click sounds and the low-memory reaction.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "audio/UISoundType.h"
#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"

class SoundObject;

class AudioManager : public SceneSingleton<AudioManager> {
 public:
  static inline const std::string MUSIC_CATEGORY = "Music";
  static inline const std::string UI_CATEGORY = "UI";
  static inline const std::string INGAME_CATEGORY = "InGame";
  static inline const std::string MUSIC_KEY = "Music";
  static inline const std::string SOUNDS_KEY = "Sounds";
  static constexpr float MUTED_VOLUME_VALUE = 0;

  static inline engine::Event<bool> OnMusicChanged;
  static inline engine::Event<bool> OnSoundChanged;

  bool isMusicEnabled = false;
  bool isSoundsEnabled = false;
  bool isMuteSounds = false;
  bool isMuteInGameSounds = false;
  bool isMuteUISounds = false;
  // Each category's authored volume, recorded once at start.
  std::map<std::string, float> soundCategoriesVolumes;

  static SoundObject* PlayAudioWithKey(std::string_view k);
  static void PlayLoopAudioWithKey(std::string_view key);
  static void PlaySingleAudioWithKey(std::string_view k);
  static void StopAudioWithKey(std::string_view k, float fade);

  static void EnableMusic();
  static void DisableMusic();
  static void EnableSounds();
  static void DisableSounds();
  static void MuteSounds();
  static void UnMuteSounds();
  static void MuteInGameSonds();
  static void UnMuteInGameSonds();
  static void MuteUISonds();
  static void UnMuteUISonds();

  bool IsMusicEnabled() const { return isMusicEnabled; }
  void set_IsMusicEnabled(bool value);
  bool IsSoundsEnabled() const { return isSoundsEnabled; }
  void set_IsSoundsEnabled(bool value);
  bool IsMuteSounds() const { return isMuteSounds; }
  void set_IsMuteSounds(bool value);
  bool IsMuteInGameSounds() const { return isMuteInGameSounds; }
  void set_IsMuteInGameSounds(bool value);
  bool IsMuteUISounds() const { return isMuteUISounds; }
  void set_IsMuteUISounds(bool value);
  float MusicVolume() const;

  // A GUI item was clicked (the toolkit's static click event).
  void OnStaticClick(UISoundType soundType);
  void OnMemoryWarning();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Recorded volumes back (restore) or 0 (silence) for every recorded category but the exceptions.
  void SetRecordedCategories(bool restore, std::initializer_list<std::string_view> except);
  void SetMusicCategory(bool restore);

  engine::Subscription memoryWarning_;
  engine::Subscription staticClick_;
  // Ads on screen: sounds are muted while one shows.
  engine::Subscription adShowing_;
};
