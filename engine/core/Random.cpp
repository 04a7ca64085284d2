/*
 * Expands a 32-bit seed into four state words and draws every number from them. Floats, integer
 * ranges and points all end in NextUInt, so the same seed and the same order of calls give the
 * same results. The point methods draw again until a candidate fits, so they use up a varying
 * length of the sequence.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t SplitMix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
  std::uint64_t s = seed;
  for (auto& v : s_) v = SplitMix(s);
  // The state step is only shifts, rotations and XORs, so an all-zero state would stay zero and
  // yield 0 for ever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**
std::uint32_t RandomGenerator::NextUInt() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float RandomGenerator::value() {
  // 24 random bits over [0, 1], both ends reachable.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Takes the high 32 bits of draw times span, which lie in 0 to span - 1: for Range(0, 10) a draw
  // of 0x80000000 gives 5.
  return minInclusive + static_cast<int>(static_cast<std::uint64_t>(NextUInt()) * span >> 32);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 RandomGenerator::insideUnitSphere() {
  for (;;) {
    // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 RandomGenerator::insideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    // Points near the centre are drawn again, because a length close to zero gives no dependable
    // direction.
    if (p.sqrMagnitude() > 1e-4f) return p.normalized();
  }
}

RandomGenerator& Random::Shared() {
  static RandomGenerator g;
  return g;
}

}  // namespace engine
