// Reads the authored sound configuration (categories, items, sub-items, parameter templates) from
// its JSON file. Unknown fields are ignored; a field of the wrong kind keeps its default.
#include <nlohmann/json.hpp>

#include "audio/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {
using nlohmann::json;

template <class T>
void Read(const json& obj, const char* key, T& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (it->is_number()) out = it->get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->get<std::string>();
  }
}

template <class E>
void ReadEnum(const json& obj, const char* key, E& out, std::initializer_list<const char*> names) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_number_integer()) {
    int v = it->get<int>();
    if (v >= 0 && v < static_cast<int>(names.size())) out = static_cast<E>(v);
    return;
  }
  if (!it->is_string()) return;
  int i = 0;
  for (const char* name : names) {
    if (*it == name) out = static_cast<E>(i);
    ++i;
  }
}

std::shared_ptr<SoundSettings> ReadSettings(const json& obj) {
  if (!obj.is_object()) return nullptr;
  auto s = std::make_shared<SoundSettings>();
  Read(obj, "mute", s->mute);
  Read(obj, "priority", s->priority);
  Read(obj, "volume", s->volume);
  Read(obj, "masterVolume", s->masterVolume);
  Read(obj, "pitch", s->pitch);
  Read(obj, "pan", s->pan);
  Read(obj, "spatialBlend", s->spatialBlend);
  Read(obj, "spread", s->spread);
  Read(obj, "minDistance", s->minDistance);
  Read(obj, "maxDistance", s->maxDistance);
  return s;
}

std::shared_ptr<SoundSubItem> ReadSubItem(const json& obj, const std::string& itemName) {
  auto sub = std::make_shared<SoundSubItem>();
  std::string clip, clipref;
  Read(obj, "clip", clip);
  Read(obj, "clipref", clipref);
  if (!clipref.empty()) sub->clipref = std::make_shared<AssetLink>(clipref);
  if (!clip.empty()) {
    // A clip packaged with the resources is decoded once, here.
    auto file = engine::Resources::Locate(clip);
    sub->clip = file ? engine::AudioClip::LoadFile(file->string()) : nullptr;
    if (!sub->clip) engine::Log::Error("Sound item ", itemName, ": clip ", clip, " cannot be loaded");
    if (!sub->clipref) sub->clipref = std::make_shared<AssetLink>("Assets/Resources/" + clip);
  }
  Read(obj, "Probability", sub->Probability);
  Read(obj, "Volume", sub->Volume);
  Read(obj, "PitchShift", sub->PitchShift);
  Read(obj, "RandomPitch", sub->RandomPitch);
  Read(obj, "Pan2D", sub->Pan2D);
  Read(obj, "Delay", sub->Delay);
  Read(obj, "RandomDelay", sub->RandomDelay);
  Read(obj, "FadeIn", sub->FadeIn);
  Read(obj, "FadeOut", sub->FadeOut);
  Read(obj, "RandomVolume", sub->RandomVolume);
  return sub;
}

std::shared_ptr<SoundItem> ReadItem(const json& obj) {
  auto item = std::make_shared<SoundItem>();
  Read(obj, "Name", item->Name);
  ReadEnum(obj, "Loop", item->Loop, {"DoNotLoop", "LoopSubitem", "LoopSequence"});
  Read(obj, "DestroyOnLoad", item->DestroyOnLoad);
  Read(obj, "Volume", item->Volume);
  ReadEnum(obj, "SubItemPickMode", item->SubItemPickMode,
           {"Disabled", "Random", "RandomNotSameTwice", "Sequence"});
  Read(obj, "MaxInstanceCount", item->MaxInstanceCount);
  Read(obj, "SkipWhenExeeded", item->SkipWhenExeeded);
  Read(obj, "Delay", item->Delay);
  Read(obj, "OverlapTime", item->OverlapTime);
  Read(obj, "overrideAudioSourceSettings", item->overrideAudioSourceSettings);
  Read(obj, "audioSource_MinDistance", item->audioSource_MinDistance);
  Read(obj, "audioSource_MaxDistance", item->audioSource_MaxDistance);
  if (auto it = obj.find("SoundSettingsOverride"); it != obj.end())
    item->SoundSettingsOverride = ReadSettings(*it);
  if (auto it = obj.find("subItems"); it != obj.end() && it->is_array())
    for (const auto& sub : *it)
      if (sub.is_object()) item->subItems.push_back(ReadSubItem(sub, item->Name));
  return item;
}
}  // namespace

bool SoundsManager::LoadConfiguration(std::string_view jsonText) {
  json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error("Sound configuration is not a JSON object; no sounds are configured");
    return false;
  }
  std::vector<std::shared_ptr<SoundsCategory>> categories;
  if (auto it = root.find("AudioCategories"); it != root.end() && it->is_array()) {
    for (const auto& c : *it) {
      if (!c.is_object()) continue;
      auto category = std::make_shared<SoundsCategory>(this);
      Read(c, "Name", category->Name);
      Read(c, "volume", category->volume);
      Read(c, "parentCategoryName", category->parentCategoryName);
      if (auto s = c.find("SoundSettingsOverride"); s != c.end())
        category->SoundSettingsOverride = ReadSettings(*s);
      if (auto list = c.find("AudioItems"); list != c.end() && list->is_array())
        for (const auto& item : *list)
          if (item.is_object()) category->AudioItems.push_back(ReadItem(item));
      categories.push_back(std::move(category));
    }
  }
  if (auto it = root.find("SoundSettings"); it != root.end())
    if (auto settings = ReadSettings(*it)) SoundSettings = settings;
  Read(root, "PlayWithZeroVolume", PlayWithZeroVolume);
  AudioCategories = std::move(categories);
  LinkConfiguration();
  return true;
}

bool SoundsManager::LoadConfigurationResource(std::string_view resourcePath) {
  auto text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    engine::Log::Error("Sound configuration ", resourcePath, " is missing; no sounds are configured");
    return false;
  }
  return LoadConfiguration(*text);
}
