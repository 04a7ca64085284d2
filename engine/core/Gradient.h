// A colour ramp over 0..1: colour keys and alpha keys, each blended linearly between neighbours
// and held flat beyond the first and last key.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white();  // alpha is ignored: the alpha keys give it
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  // White and opaque from 0 to 1.
  Gradient();

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // Keys are kept sorted by time; times are clamped into 0..1.
  void set_colorKeys(std::vector<GradientColorKey> keys);
  void set_alphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  // White where a kind of key is missing; time is clamped into 0..1.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
