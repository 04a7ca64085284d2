/*
 * Rescales positions, sizes and fonts from a configured base size to the current virtual view. The
 * ratios are computed on first use and cached in static state, so a changed view has no effect
 * until ResetFactors runs. The component methods read the present value, multiply it, round it and
 * write it back, so applying one twice with a factor of 2 scales by 4. They do nothing when given
 * null.
 */
#include "foundation/gui/SizeHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIMask.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/render/ColorQuad.h"
#include "foundation/render/vorlMySpriteFromTexture.h"
#include "foundation/render/vorlTextMesh.h"

using engine::Vector2;
using engine::Vector3;

void SizeHelperSettings::ReadFields(const SettingsFields& f) {
  f.Read("baseHeight", baseHeight);
  f.Read("baseWidth", baseWidth);
}

void SizeHelper::EnsureFactors() {
  // A negative height factor means not computed yet. Only this one is tested, so all five must be
  // set and reset together.
  if (heightFactor_ >= 0) return;
  const SizeHelperSettings defaults;
  const SizeHelperSettings* s = SizeHelperSettings::Instance();
  int baseWidth = s->baseWidth, baseHeight = s->baseHeight;
  // A zero or negative base would divide by zero and scale everything to infinity.
  if (baseWidth <= 0 || baseHeight <= 0) {
    engine::Log::Error("SizeHelperSettings: base size ", baseWidth, " x ", baseHeight,
                       " is not positive; using ", defaults.baseWidth, " x ", defaults.baseHeight);
    // Both sides are replaced even if just one is bad, which keeps the base's proportions
    // consistent.
    baseWidth = defaults.baseWidth;
    baseHeight = defaults.baseHeight;
  }
  // With a base of 385 x 1308 and a view of 770 x 1308, height gives 1 and width 2, so the ratio
  // is 0.5, the maximum 2 and the minimum 1.
  heightFactor_ = static_cast<float>(ScreenDimentions::Height()) / static_cast<float>(baseHeight);
  widthFactor_ = static_cast<float>(ScreenDimentions::Width()) / static_cast<float>(baseWidth);
  factor_ = heightFactor_ / widthFactor_;
  maxFactor_ = std::max(heightFactor_, widthFactor_);
  minFactor_ = std::min(heightFactor_, widthFactor_);
}

float SizeHelper::Factor() {
  EnsureFactors();
  return factor_;
}
float SizeHelper::HeightFactor() {
  EnsureFactors();
  return heightFactor_;
}
float SizeHelper::WidthFactor() {
  EnsureFactors();
  return widthFactor_;
}
Vector2 SizeHelper::Factors() {
  EnsureFactors();
  return {widthFactor_, heightFactor_};
}
float SizeHelper::MaxFactor() {
  EnsureFactors();
  return maxFactor_;
}
float SizeHelper::MinFactor() {
  EnsureFactors();
  return minFactor_;
}

// Any negative value would do as the marker; the next getter or recalculation measures the view
// again.
void SizeHelper::ResetFactors() { factor_ = heightFactor_ = widthFactor_ = maxFactor_ = minFactor_ = -1; }

// Rounds to 0 to 4 decimals with halves going away from zero: -1.25 at one decimal becomes 12.5 +
// 0.5, truncated to 13, then -1.3. Any other precision returns the value unrounded. The work is
// done in double to limit the error that scaling adds.
float SizeHelper::RoundFloat(float value, RoundFloatEnum precision) {
  const int p = static_cast<int>(precision);
  if (p < 0 || p > 4) return value;
  const double scale = std::pow(10.0, p);
  const double v = static_cast<double>(value);
  return static_cast<float>(std::copysign(std::trunc(std::fabs(v * scale) + 0.5) / scale, v));
}

Vector2 SizeHelper::RoundVector2(Vector2 v, RoundFloatEnum p) {
  return {RoundFloat(v.x, p), RoundFloat(v.y, p)};
}

Vector3 SizeHelper::RoundVector3(Vector3 v, RoundFloatEnum p) {
  return {RoundFloat(v.x, p), RoundFloat(v.y, p), RoundFloat(v.z, p)};
}

// Scales x and y and leaves z alone. With a width factor of 2 and a height factor of 1, (10, 20)
// becomes (20, 20) under TwoFactor and (10, 40) under MirrorTwoFactor, which swaps the axes.
Vector3 SizeHelper::RecalculateByFactor(Vector3 v, SizeFactor factor) {
  EnsureFactors();
  const float w = widthFactor_, h = heightFactor_;
  float fx = 1, fy = 1;
  switch (factor) {
    case SizeFactor::One:
      break;
    case SizeFactor::MaxFactor:
      fx = fy = maxFactor_;
      break;
    case SizeFactor::MinFactor:
      fx = fy = minFactor_;
      break;
    case SizeFactor::TwoFactor:
      fx = w, fy = h;
      break;
    case SizeFactor::HeightFactor:
      fx = fy = h;
      break;
    case SizeFactor::WidthFactor:
      fx = fy = w;
      break;
    case SizeFactor::MirrorTwoFactor:
      fx = h, fy = w;
      break;
    case SizeFactor::OnlyWidhtFactor:
      fx = w;
      break;
    case SizeFactor::OnlyHeightFactor:
      fy = h;
      break;
  }
  return {v.x * fx, v.y * fy, v.z};
}

Vector2 SizeHelper::RecalculateByFactor(Vector2 v, SizeFactor factor) {
  const Vector3 r = RecalculateByFactor(Vector3(v.x, v.y, 0), factor);
  return {r.x, r.y};
}

// A fitted axis is overwritten with the view's size, or half of it, so whatever factor was applied
// to that axis before is lost. Axes not fitted pass through.
Vector3 SizeHelper::RecalculateByFit(Vector3 v, Fit fit, bool half) {
  const float k = half ? 0.5f : 1.0f;
  if (fit == Fit::Height || fit == Fit::Full) v.y = static_cast<float>(ScreenDimentions::Height()) * k;
  if (fit == Fit::Width || fit == Fit::Full) v.x = static_cast<float>(ScreenDimentions::Width()) * k;
  return v;
}

float SizeHelper::RecalculateValue(float value, SizeFactor factor) {
  switch (factor) {
    case SizeFactor::MaxFactor:
      return value * MaxFactor();
    case SizeFactor::MinFactor:
      return value * MinFactor();
    case SizeFactor::HeightFactor:
      return value * HeightFactor();
    case SizeFactor::WidthFactor:
      return value * WidthFactor();
    // A single number has no axis, so One and the per-axis factors leave it unchanged.
    default:
      return value;
  }
}

Vector3 SizeHelper::RecalculatePosition(Vector3 v, SizeFactor factor, RoundFloatEnum round) {
  return RoundVector3(RecalculateByFactor(v, factor), round);
}

// --- the component family ----------------------------------------------------------------------

void SizeHelper::RecalculatePosition(engine::Transform* t, SizeFactor f, RoundFloatEnum round) {
  if (t) t->set_localPosition(RecalculatePosition(t->localPosition(), f, round));
}

void SizeHelper::RecalculateScale(engine::Transform* t, SizeFactor f, RoundFloatEnum round) {
  if (t) t->set_localScale(RoundVector3(RecalculateByFactor(t->localScale(), f), round));
}

void SizeHelper::RecalculateFOV(engine::Camera* camera, SizeFactor f, RoundFloatEnum round) {
  if (camera) camera->fieldOfView = RoundFloat(RecalculateValue(camera->fieldOfView, f), round);
}

void SizeHelper::RecalculateMask(engine::vorlUIMask* mask, SizeFactor f, RoundFloatEnum round) {
  if (mask) mask->set_size(RoundVector2(RecalculateByFactor(mask->size(), f), round));  // rebuilds
}

void SizeHelper::RecalculateCollider(engine::BoxCollider* box, SizeFactor f, Fit fit, RoundFloatEnum round) {
  if (!box) return;
  // The factor comes first and the fit second, so a fitted side ends at the full view size. The
  // centre is only scaled, never fitted.
  box->set_size(RoundVector3(RecalculateByFit(RecalculateByFactor(box->size(), f), fit, false), round));
  box->set_center(RoundVector3(RecalculateByFactor(box->center(), f), round));
}

void SizeHelper::RecalculateSizeParticleSystem(engine::ParticleSystem* system, SizeFactor f,
                                               RoundFloatEnum round) {
  if (!system) return;
  // The transform's scale and the start size are both multiplied.
  RecalculateScale(system->transform(), f, round);
  system->startSize = RoundFloat(RecalculateValue(system->startSize, f), round);
}

void SizeHelper::RecalculateSizeColorQuad(ColorQuad* quad, SizeFactor f, RoundFloatEnum round) {
  if (quad) quad->set_Size(RoundVector2(RecalculateByFactor(quad->Size(), f), round));
}

// The fit uses half the view here, unlike the collider: a height fit in a 736 high view sets the y
// scale to 368.
void SizeHelper::RecalculateSizeSprite(engine::vorlBaseSprite* sprite, SizeFactor f, Fit fit,
                                       RoundFloatEnum round) {
  if (sprite)
    sprite->set_scale(
        RoundVector3(RecalculateByFit(RecalculateByFactor(sprite->scale(), f), fit, true), round));
}

void SizeHelper::RecalculateSizeSlicedSprite(engine::vorlSlicedSprite* sprite, SizeFactor f,
                                             RoundFloatEnum round) {
  if (sprite) sprite->set_dimensions(RoundVector2(RecalculateByFactor(sprite->dimensions(), f), round));
}

void SizeHelper::RecalculateSizeSpriteFromTexture(vorlMySpriteFromTexture* builder, SizeFactor f, Fit fit,
                                                  RoundFloatEnum round) {
  if (!builder) return;
  // Build has to come before Sprite() is read, so that the scale is applied to the built sprite. A
  // null sprite is then ignored by RecalculateSizeSprite.
  builder->Build();
  RecalculateSizeSprite(builder->Sprite(), f, fit, round);
}

// Changes the label's scale and leaves its text alone.
void SizeHelper::RecalculateSizeText(vorlTextMesh* label, SizeFactor f, RoundFloatEnum round) {
  if (label) label->set_scale(RoundVector3(RecalculateByFactor(label->scale(), f), round));
}
