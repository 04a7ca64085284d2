/*
 * Classifies and loads clips, picks one sub-item per play request and works out category volumes.
 * Picking turns the weights into running sums once, draws a random number against them and
 * remembers the chosen index for the next request. Categories find their parent by name through
 * the sounds manager, and both the volume product and the ancestry test walk that parent chain
 * with a guard against loops.
 */
#include "audio/SoundItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "audio/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

const char* SoundClipTypeName(SoundClipType type) {
  switch (type) {
    case SoundClipType::Clip:
      return "Clip";
    case SoundClipType::StreamingClip:
      return "StreamingClip";
    case SoundClipType::Native:
      return "Native";
    default:
      return "Unknown";
  }
}

// --- SoundSubItem --------------------------------------------------------------------------------

SoundClipType SoundSubItem::SubItemType() const {
  // A directly held clip wins over the link. Otherwise the streaming path decides: one containing
  // .wav is StreamingClip, any other non-empty path is Native.
  if (clip) return SoundClipType::Clip;
  if (!clipref) return SoundClipType::Unknown;
  const std::string& streamingPath = clipref->StreamingAssetPath();
  if (streamingPath.empty()) return SoundClipType::Unknown;
  if (streamingPath.find(".wav") != std::string::npos) return SoundClipType::StreamingClip;
  return SoundClipType::Native;
}

std::shared_ptr<engine::AudioClip> SoundSubItem::Clip() const {
  if (SubItemType() == SoundClipType::Clip) return clip;
  if (!clipref) return nullptr;
  const std::string& resourcePath = clipref->ResourcePath();
  if (resourcePath.empty()) return nullptr;
  auto file = engine::Resources::Locate(resourcePath);
  return file ? engine::AudioClip::LoadFile(file->string()) : nullptr;
}

void SoundSubItem::set_Clip(std::shared_ptr<engine::AudioClip> value) {
  clip = std::move(value);
  clipref = std::make_shared<AssetLink>();
  if (clip) clipref->name = clip->name();
}

float SoundSubItem::GetPitch() const {
  // With a nonzero RandomPitch the random part is drawn on every call, so two reads can differ; it
  // multiplies the fixed pitch rather than adding to it.
  float pitch = SoundUtility::TransformPitch(PitchShift);
  if (RandomPitch != 0)
    pitch *= SoundUtility::TransformPitch(engine::Random::Range(-RandomPitch, RandomPitch));
  return pitch;
}

// --- SoundItem -----------------------------------------------------------------------------------

void SoundItem::ComputeNormalizedProbability() {
  // Turns the weights into running sums up to 1: weights 1, 3 and 4 give 0.125, 0.5 and 1.
  // Negative weights count as 0. ChooseSubItems calls this only while the first sum is negative,
  // so weights changed later need another call.
  float total = 0;
  for (const auto& sub : subItems) total += std::max(0.0f, sub->Probability);
  // All weights zero (or negative) would divide by zero: treat them as equal.
  const bool equal = !(total > 0);
  float running = 0;
  const size_t n = subItems.size();
  for (size_t i = 0; i < n; ++i) {
    running += equal ? 1.0f : std::max(0.0f, subItems[i]->Probability);
    // The last sum is set to exactly 1 so that rounding leaves no gap at the top.
    subItems[i]->_summedProbability = (i + 1 == n) ? 1.0f : running / (equal ? static_cast<float>(n) : total);
  }
}

int SoundItem::ChooseRandomSubitem(bool allowSameElementTwiceInRow) {
  const int n = static_cast<int>(subItems.size());
  if (n == 0) return -1;
  auto S = [&](int i) { return i < 0 ? 0.0f : subItems[i]->_summedProbability; };
  // An index left over from a longer list is ignored, and then nothing is excluded.
  const int L = (lastChosen < n) ? lastChosen : -1;
  float w = 0;
  // The last pick's share is cut out of the range and later sums shift down by it. With sums 0.2,
  // 0.5 and 1 and index 0 chosen last, w is 0.2 and the draw runs up to 0.8: r = 0.25 gives index
  // 1, whose shifted sum is 0.3, and r = 0.5 gives index 2.
  if (!allowSameElementTwiceInRow && L >= 0) w = S(L) - S(L - 1);
  float top = 1.0f - w;
  float r = engine::Random::Range(0.0f, top);
  // The draw includes its top; landing exactly there would fall through to the last index, which
  // may be the excluded one.
  if (!allowSameElementTwiceInRow && r >= top) r = std::nextafter(top, 0.0f);
  for (int i = 0; i <= n - 2; ++i) {
    float v = S(i);
    if (!allowSameElementTwiceInRow) {
      // A sum of 1 before the end means the later entries have no weight, so the last pick is
      // allowed again: weights 0, 1, 0 repeat index 1 rather than fall through to index 2.
      if (i == L && v != 1.0f) continue;
      if (i > L) v = S(i) - w;
    }
    if (v > r) return i;
  }
  return n - 1;
}

std::vector<std::shared_ptr<SoundSubItem>> SoundItem::ChooseSubItems(SoundPickSubItemMode pickMode) {
  if (subItems.empty()) return {};
  int index = -1;
  // A lone sub-item is used whatever the mode, Disabled included.
  if (subItems.size() == 1) {
    index = 0;
  } else {
    switch (pickMode) {
      case SoundPickSubItemMode::Disabled:
        return {};
      case SoundPickSubItemMode::Random:
        if (subItems.front()->_summedProbability < 0) ComputeNormalizedProbability();
        index = ChooseRandomSubitem(true);
        break;
      case SoundPickSubItemMode::RandomNotSameTwice:
        if (subItems.front()->_summedProbability < 0) ComputeNormalizedProbability();
        index = ChooseRandomSubitem(false);
        break;
      case SoundPickSubItemMode::Sequence:
        index = 0;
        break;
    }
  }
  if (index < 0) return {};
  // Recorded for every mode, so a pick made under Random also counts as the previous one for
  // RandomNotSameTwice.
  lastChosen = index;
  return {subItems[static_cast<size_t>(index)]};
}

// --- SoundsCategory ------------------------------------------------------------------------------

SoundsCategory::SoundsCategory(SoundsManager* manager) : soundsManager(manager) {}

void SoundsCategory::set_SoundsManager(SoundsManager* manager) { soundsManager = manager; }

std::shared_ptr<SoundsCategory> SoundsCategory::ParentCategory() {
  if (parentCategoryName.empty()) return nullptr;
  // The cache is weak, so a parent that has gone is looked up again by name.
  if (auto cached = parentCategory.lock()) return cached;
  SoundsManager* manager = soundsManager.get();
  if (!manager) {
    engine::Log::Warning("SoundsCategory ", Name, ": the sounds manager is missing");
    return parentCategory.lock();
  }
  auto parent = manager->GetCategory(parentCategoryName);
  parentCategory = parent;
  return parent;
}

void SoundsCategory::set_ParentCategory(const std::shared_ptr<SoundsCategory>& parent) {
  parentCategory = parent;
  parentCategoryName = parent ? parent->Name : std::string();
}

float SoundsCategory::VolumeTotal() {
  // Asked by every playing sound every frame: a short chain is checked for loops in place, and
  // only a long one pays for a set.
  constexpr std::size_t kShortChain = 16;
  std::array<const SoundsCategory*, kShortChain> chain{this};
  std::size_t depth = 1;
  std::unordered_set<const SoundsCategory*> seen;
  auto firstVisit = [&](const SoundsCategory* c) {
    if (std::find(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(depth), c) !=
        chain.begin() + static_cast<std::ptrdiff_t>(depth))
      return false;
    if (depth < kShortChain) {
      chain[depth++] = c;
      return true;
    }
    return seen.insert(c).second;
  };
  float total = volume;
  for (auto parent = ParentCategory(); parent; parent = parent->ParentCategory()) {
    if (!firstVisit(parent.get())) {
      engine::Log::Error("Audio category ", Name, " has a parent loop through ", parent->Name);
      // The product so far is kept: categories A and B at 0.5 that name each other as parent give
      // 0.25.
      break;
    }
    total *= parent->volume;
  }
  return total;
}

bool SoundsCategory::IsOrDescendsFrom(const std::string& categoryName) {
  std::unordered_set<const SoundsCategory*> seen;
  // shared_from_this needs a category owned by a shared_ptr and throws otherwise. A parent loop
  // ends the walk with false.
  for (std::shared_ptr<SoundsCategory> c = shared_from_this(); c; c = c->ParentCategory()) {
    if (!seen.insert(c.get()).second) return false;
    if (c->Name == categoryName) return true;
  }
  return false;
}
