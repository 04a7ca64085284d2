// The authored sound configuration: volume categories holding keyed items, each holding the
// sub-items (clips with their own volume, pitch, delays and fades) that one play request picks from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundTypes.h"
#include "engine/core/Object.h"
#include "foundation/render/AssetLink.h"

namespace engine {
class AudioClip;
}

class SoundsManager;
class SoundSettings;
class SoundItem;
class SoundsCategory;

class SoundSubItem {
 public:
  std::shared_ptr<engine::AudioClip> clip;
  std::shared_ptr<AssetLink> clipref;
  float Probability = 1;
  float Volume = 1;
  float PitchShift = 0;
  float RandomPitch = 0;
  float Pan2D = 0;
  float Delay = 0;
  float RandomDelay = 0;
  float FadeIn = 0;
  float FadeOut = 0;
  float RandomVolume = 0;

  std::weak_ptr<SoundItem> Item;
  float _summedProbability = -1;
  float SummedProbability() const { return _summedProbability; }

  std::string Name() const { return clipref ? clipref->name : std::string(); }
  SoundClipType SubItemType() const;
  void set_SubItemType(SoundClipType) {}
  std::shared_ptr<engine::AudioClip> Clip() const;
  void set_Clip(std::shared_ptr<engine::AudioClip> value);
  float GetPitch() const;
};

class SoundItem {
 public:
  static constexpr float MIN_TIME_BETWEEN_PLAY_CALLS = 0.05f;

  std::string Name;
  SoundLoopMode Loop = SoundLoopMode::DoNotLoop;
  bool DestroyOnLoad = true;
  float Volume = 1;
  SoundPickSubItemMode SubItemPickMode = SoundPickSubItemMode::RandomNotSameTwice;
  int MaxInstanceCount = 0;
  bool SkipWhenExeeded = false;
  float Delay = 0;
  float OverlapTime = 0;
  bool overrideAudioSourceSettings = false;
  float audioSource_MinDistance = 1;
  float audioSource_MaxDistance = 500;
  std::shared_ptr<SoundSettings> SoundSettingsOverride;
  std::vector<std::shared_ptr<SoundSubItem>> subItems;

  int lastChosen = -1;
  double lastPlayedTime = -1;
  std::weak_ptr<SoundsCategory> category;
  std::shared_ptr<SoundsCategory> Category() const { return category.lock(); }

  // At most one sub-item; none without sub-items or when the mode picks nothing.
  std::vector<std::shared_ptr<SoundSubItem>> ChooseSubItems(SoundPickSubItemMode pickMode);
  void ComputeNormalizedProbability();
  int ChooseRandomSubitem(bool allowSameElementTwiceInRow);
};

class SoundsCategory : public std::enable_shared_from_this<SoundsCategory> {
 public:
  explicit SoundsCategory(SoundsManager* manager = nullptr);

  std::string Name;
  float volume = 1;
  std::string parentCategoryName;
  std::shared_ptr<SoundSettings> SoundSettingsOverride;
  std::vector<std::shared_ptr<SoundItem>> AudioItems;

  engine::Ref<SoundsManager> soundsManager;
  std::weak_ptr<SoundsCategory> parentCategory;

  float Volume() const { return volume; }
  void set_Volume(float value) { volume = value; }
  SoundsManager* GetSoundsManager() const { return soundsManager.get(); }
  void set_SoundsManager(SoundsManager* manager);

  std::shared_ptr<SoundsCategory> ParentCategory();
  void set_ParentCategory(const std::shared_ptr<SoundsCategory>& parent);
  // Own volume times every ancestor's; a parent loop in the data is cut (and logged).
  float VolumeTotal();
  // This category or an ancestor has that name.
  bool IsOrDescendsFrom(const std::string& categoryName);
};
