// Reads the authored sound configuration (categories, items, sub-items, parameter templates) from
// its JSON file with the typed content reader. The records below describe the file; a member the
// file lacks keeps the runtime object's own default (hence the optional fields), unknown members
// are ignored, and a value that does not fit its field is a logged error naming the file, the
// field and the value, and keeps the default.
#include <span>

#include "audio/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Json.h"

// The names the file may give the modes by (found by the reader through argument lookup).
namespace {
// These are plain integers that must be kept equal to the values of SoundLoopMode by hand, since
// nothing ties an entry to its enumerator. "LoopSubitem" gives 1, for instance, which
// PlayAudioSubItem later compares with SoundLoopMode::LoopSubitem.
constexpr JsonEnumMember kLoopModes[] = {{"DoNotLoop", 0}, {"LoopSubitem", 1}, {"LoopSequence", 2}};
constexpr JsonEnumMember kPickModes[] = {
    {"Disabled", 0}, {"Random", 1}, {"RandomNotSameTwice", 2}, {"Sequence", 3}};
}  // namespace
// Both overloads stand outside the unnamed namespace because argument-dependent lookup searches
// the namespace of the enum, here the global one, and does not follow into an unnamed namespace.
// The parameter has no name since only its type matters: it selects the table.
static std::span<const JsonEnumMember> JsonEnumMembers(SoundLoopMode) { return kLoopModes; }
static std::span<const JsonEnumMember> JsonEnumMembers(SoundPickSubItemMode) { return kPickModes; }

namespace {

// Copies a value only if the file gave one, so an authored 0 or false is applied while an absent
// member leaves the default of the runtime object untouched. Plain fields with a zero default
// could not tell these two cases apart.
template <class T>
void Apply(const std::optional<T>& authored, T& field) {
  if (authored) field = *authored;
}

const JsonFieldOptions kNotNegative = JsonFieldOptions::AtLeast(0);

// One record serves three levels: the whole configuration, a category and an item. Its members
// stay optional until Make, so the defaults are kept in one place, the SoundSettings object
// itself.
struct SettingsRecord {
  std::optional<bool> mute;
  std::optional<int> priority;
  std::optional<float> volume, masterVolume, pitch, pan, spatialBlend, spread, minDistance, maxDistance;

  static const JsonRecordInfo& JsonDescription() {
    using R = SettingsRecord;
    // Built on the first call and kept for the rest of the program, which is why a reference can
    // be returned. The other records follow the same pattern.
    static const JsonRecordInfo info =
        JsonRecord<R>("SoundSettings")
            .Field("mute", &R::mute)
            .Field("priority", &R::priority, JsonFieldOptions::Between(0, 256))
            .Field("volume", &R::volume, kNotNegative)
            .Field("masterVolume", &R::masterVolume, kNotNegative)
            .Field("pitch", &R::pitch)
            .Field("pan", &R::pan, JsonFieldOptions::Between(-1, 1))
            .Field("spatialBlend", &R::spatialBlend, JsonFieldOptions::Between(0, 1))
            .Field("spread", &R::spread, JsonFieldOptions::Between(0, 360))
            .Field("minDistance", &R::minDistance, kNotNegative)
            .Field("maxDistance", &R::maxDistance, kNotNegative)
            .Build();
    return info;
  }

  // Starts from a default SoundSettings and overlays the authored members. A field added to the
  // record needs a line here as well as in JsonDescription, or it is read and then dropped.
  std::shared_ptr<SoundSettings> Make() const {
    auto s = std::make_shared<SoundSettings>();
    Apply(mute, s->mute);
    Apply(priority, s->priority);
    Apply(volume, s->volume);
    Apply(masterVolume, s->masterVolume);
    Apply(pitch, s->pitch);
    Apply(pan, s->pan);
    Apply(spatialBlend, s->spatialBlend);
    Apply(spread, s->spread);
    Apply(minDistance, s->minDistance);
    Apply(maxDistance, s->maxDistance);
    return s;
  }
};

// Null means "no override here" and lets PlayAudioSubItem fall back to the next wider level. An
// authored but empty object is different: it yields a full set of defaults, which replaces the
// wider settings as a whole and is not merged with them.
std::shared_ptr<SoundSettings> MakeSettings(const std::optional<SettingsRecord>& record) {
  return record ? record->Make() : nullptr;
}

struct SubItemRecord {
  std::string clip;     // a clip packaged with the resources, decoded once at load
  std::string clipref;  // an asset path, streamed when played
  std::optional<float> Probability, Volume, PitchShift, RandomPitch, Pan2D, Delay, RandomDelay, FadeIn,
      FadeOut, RandomVolume;

  static const JsonRecordInfo& JsonDescription() {
    using R = SubItemRecord;
    static const JsonRecordInfo info = JsonRecord<R>("SoundSubItem")
                                           .Field("clip", &R::clip)
                                           .Field("clipref", &R::clipref)
                                           .Field("Probability", &R::Probability, kNotNegative)
                                           .Field("Volume", &R::Volume, kNotNegative)
                                           .Field("PitchShift", &R::PitchShift)
                                           .Field("RandomPitch", &R::RandomPitch, kNotNegative)
                                           .Field("Pan2D", &R::Pan2D, JsonFieldOptions::Between(-1, 1))
                                           .Field("Delay", &R::Delay, kNotNegative)
                                           .Field("RandomDelay", &R::RandomDelay, kNotNegative)
                                           .Field("FadeIn", &R::FadeIn, kNotNegative)
                                           .Field("FadeOut", &R::FadeOut, kNotNegative)
                                           .Field("RandomVolume", &R::RandomVolume, kNotNegative)
                                           .Build();
    return info;
  }

  // The item name serves only the error message. The back link to the item is set later by
  // LinkConfiguration.
  std::shared_ptr<SoundSubItem> Make(const std::string& itemName) const {
    auto sub = std::make_shared<SoundSubItem>();
    // An authored clipref is set first so that the path derived from clip below cannot replace it.
    if (!clipref.empty()) sub->clipref = std::make_shared<AssetLink>(clipref);
    if (!clip.empty()) {
      auto file = engine::Resources::Locate(clip);
      sub->clip = file ? engine::AudioClip::LoadFile(file->string()) : nullptr;
      // A clip that cannot be located or decoded is logged but does not drop the sub-item: it
      // stays in the item with a null clip and still gets its link below.
      if (!sub->clip) engine::Log::Error("Sound item ", itemName, ": clip ", clip, " cannot be loaded");
      // Gives a packaged clip a link too. With clip "audio/hit.wav" and no clipref, the link
      // becomes "Assets/Resources/audio/hit.wav".
      if (!sub->clipref) sub->clipref = std::make_shared<AssetLink>("Assets/Resources/" + clip);
    }
    Apply(Probability, sub->Probability);
    Apply(Volume, sub->Volume);
    Apply(PitchShift, sub->PitchShift);
    Apply(RandomPitch, sub->RandomPitch);
    Apply(Pan2D, sub->Pan2D);
    Apply(Delay, sub->Delay);
    Apply(RandomDelay, sub->RandomDelay);
    Apply(FadeIn, sub->FadeIn);
    Apply(FadeOut, sub->FadeOut);
    Apply(RandomVolume, sub->RandomVolume);
    return sub;
  }
};

// The member names double as the keys of the file, so a key such as SkipWhenExeeded has to keep
// its spelling here and in the data.
struct ItemRecord {
  std::string Name;
  std::optional<SoundLoopMode> Loop;
  std::optional<bool> DestroyOnLoad;
  std::optional<float> Volume;
  std::optional<SoundPickSubItemMode> SubItemPickMode;
  std::optional<int> MaxInstanceCount;
  std::optional<bool> SkipWhenExeeded;
  std::optional<float> Delay, OverlapTime;
  std::optional<bool> overrideAudioSourceSettings;
  std::optional<float> audioSource_MinDistance, audioSource_MaxDistance;
  std::optional<SettingsRecord> SoundSettingsOverride;
  std::vector<SubItemRecord> subItems;

  static const JsonRecordInfo& JsonDescription() {
    using R = ItemRecord;
    static const JsonRecordInfo info =
        JsonRecord<R>("SoundItem")
            .Field("Name", &R::Name)
            .Field("Loop", &R::Loop)
            .Field("DestroyOnLoad", &R::DestroyOnLoad)
            .Field("Volume", &R::Volume, kNotNegative)
            .Field("SubItemPickMode", &R::SubItemPickMode)
            .Field("MaxInstanceCount", &R::MaxInstanceCount, kNotNegative)
            .Field("SkipWhenExeeded", &R::SkipWhenExeeded)
            .Field("Delay", &R::Delay, kNotNegative)
            .Field("OverlapTime", &R::OverlapTime)
            .Field("overrideAudioSourceSettings", &R::overrideAudioSourceSettings)
            .Field("audioSource_MinDistance", &R::audioSource_MinDistance, kNotNegative)
            .Field("audioSource_MaxDistance", &R::audioSource_MaxDistance, kNotNegative)
            .Field("SoundSettingsOverride", &R::SoundSettingsOverride)
            .Field("subItems", &R::subItems)
            .Build();
    return info;
  }

  // Builds the item with its sub-items but leaves it unlinked: its category, the back links of the
  // sub-items and the normalized probabilities are filled in by LinkConfiguration once the
  // categories are in place.
  std::shared_ptr<SoundItem> Make() const {
    auto item = std::make_shared<SoundItem>();
    item->Name = Name;
    Apply(Loop, item->Loop);
    Apply(DestroyOnLoad, item->DestroyOnLoad);
    Apply(Volume, item->Volume);
    Apply(SubItemPickMode, item->SubItemPickMode);
    Apply(MaxInstanceCount, item->MaxInstanceCount);
    Apply(SkipWhenExeeded, item->SkipWhenExeeded);
    Apply(Delay, item->Delay);
    Apply(OverlapTime, item->OverlapTime);
    // The two distances below are carried over even when this flag is off; PlayAudioSubItem uses
    // them only when it is on.
    Apply(overrideAudioSourceSettings, item->overrideAudioSourceSettings);
    Apply(audioSource_MinDistance, item->audioSource_MinDistance);
    Apply(audioSource_MaxDistance, item->audioSource_MaxDistance);
    item->SoundSettingsOverride = MakeSettings(SoundSettingsOverride);
    // File order is kept in the sub-item list.
    for (const SubItemRecord& sub : subItems) item->subItems.push_back(sub.Make(Name));
    return item;
  }
};

// The parent is held by name only and is not looked up while reading, so a category may name one
// that comes later in the file.
struct CategoryRecord {
  std::string Name;
  std::optional<float> volume;
  std::string parentCategoryName;
  std::optional<SettingsRecord> SoundSettingsOverride;
  std::vector<ItemRecord> AudioItems;

  static const JsonRecordInfo& JsonDescription() {
    using R = CategoryRecord;
    static const JsonRecordInfo info = JsonRecord<R>("SoundsCategory")
                                           .Field("Name", &R::Name)
                                           .Field("volume", &R::volume, kNotNegative)
                                           .Field("parentCategoryName", &R::parentCategoryName)
                                           .Field("SoundSettingsOverride", &R::SoundSettingsOverride)
                                           .Field("AudioItems", &R::AudioItems)
                                           .Build();
    return info;
  }
};

// The root object of the file. An absent AudioCategories is not an error at this level: it reads
// as an empty list and leaves the manager with no categories.
struct ConfigurationFile {
  std::optional<bool> PlayWithZeroVolume;
  std::optional<SettingsRecord> SoundSettings;
  std::vector<CategoryRecord> AudioCategories;

  static const JsonRecordInfo& JsonDescription() {
    using R = ConfigurationFile;
    static const JsonRecordInfo info = JsonRecord<R>("SoundsConfiguration")
                                           .Field("PlayWithZeroVolume", &R::PlayWithZeroVolume)
                                           .Field("SoundSettings", &R::SoundSettings)
                                           .Field("AudioCategories", &R::AudioCategories)
                                           .Build();
    return info;
  }
};
}  // namespace

bool SoundsManager::LoadConfiguration(std::string_view jsonText, std::string_view fileName) {
  ConfigurationFile file;
  // On failure nothing has been assigned yet, so a configuration loaded earlier stays in force.
  if (!Json::ReadContent(jsonText, file, fileName)) {
    engine::Log::Error("Sound configuration cannot be read from ", fileName, "; no sounds are configured");
    return false;
  }
  // The new categories are built in a local list and moved in at the end, so AudioCategories never
  // holds a half-converted configuration.
  std::vector<std::shared_ptr<SoundsCategory>> categories;
  for (const CategoryRecord& c : file.AudioCategories) {
    auto category = std::make_shared<SoundsCategory>(this);
    category->Name = c.Name;
    Apply(c.volume, category->volume);
    category->parentCategoryName = c.parentCategoryName;
    category->SoundSettingsOverride = MakeSettings(c.SoundSettingsOverride);
    for (const ItemRecord& item : c.AudioItems) category->AudioItems.push_back(item.Make());
    categories.push_back(std::move(category));
  }
  // Unlike the categories, these two values are replaced only when the file gives them. Loading a
  // second file without SoundSettings keeps the settings of the first.
  if (file.SoundSettings) SoundSettings = file.SoundSettings->Make();
  Apply(file.PlayWithZeroVolume, PlayWithZeroVolume);
  AudioCategories = std::move(categories);
  // Has to follow the assignment above, because it walks AudioCategories to rebuild the lookup by
  // name and the back links.
  LinkConfiguration();
  return true;
}

bool SoundsManager::LoadConfigurationResource(std::string_view resourcePath) {
  // A missing resource ends here and leaves the present configuration as it was. Otherwise the
  // path is passed on as the file name, so that errors in the content point to it.
  auto text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    engine::Log::Error("Sound configuration ", resourcePath, " is missing; no sounds are configured");
    return false;
  }
  return LoadConfiguration(*text, resourcePath);
}
