/*
 * Key lists are cleaned and sorted when they are set, so that Evaluate can find the neighbours of
 * a time with one forward scan. Colour and alpha go through the same blend but have separate
 * lists, whose keys need not share times or counts.
 */
#include "engine/core/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN and both infinities become 0, so the sorts below never compare a NaN, which would break
// their ordering.
float CleanTime(float t) { return std::isfinite(t) ? Mathf::Clamp01(t) : 0.0f; }

// Index of the last key at or before t (keys sorted), or -1 when t is before every key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float t) {
  // Where several keys share a time at or before t, the last of them is taken.
  int found = -1;
  for (size_t i = 0; i < keys.size() && keys[i].time <= t; ++i) found = static_cast<int>(i);
  return found;
}

// The blend of the keys' values around t, given a reader of a key's value.
template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, Read read) {
  // Keys of value 1 at 0.2 and 3 at 0.6 give f = 0.25 at t = 0.3, hence 1.5.
  if (keys.empty()) return fallback;
  const int i = KeyBefore(keys, t);
  if (i < 0) return read(keys.front());
  if (i + 1 >= static_cast<int>(keys.size())) return read(keys.back());
  const Key& a = keys[static_cast<size_t>(i)];
  const Key& b = keys[static_cast<size_t>(i) + 1];
  const float span = b.time - a.time;
  const float f = span > 0 ? (t - a.time) / span : 0.0f;
  return read(a) + (read(b) - read(a)) * f;
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
  for (auto& k : keys) k.time = CleanTime(k.time);
  // Stable, so keys with equal times keep the caller's order; two such keys make a hard step from
  // the first value to the second.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
  for (auto& k : keys) k.time = CleanTime(k.time);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  set_colorKeys(std::move(colors));
  set_alphaKeys(std::move(alphas));
}

Color Gradient::Evaluate(float time) const {
  const float t = CleanTime(time);
  Color c = Blend(colorKeys_, t, Color::white(),
                  [](const GradientColorKey& k) { return Color(k.color.r, k.color.g, k.color.b, 1.0f); });
  // Replaces the alpha of 1 that the colour reader put in.
  c.a = Blend(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
