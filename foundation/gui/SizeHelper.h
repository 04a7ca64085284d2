// Sizes authored for the base resolution (640 x 1136 unless the settings say otherwise), brought
// to the virtual resolution: factors of the virtual width and height against the base, applied
// to vectors, single values and, once, to the components that carry a size.
//
//   // a position authored for the base screen, scaled by the smaller factor, to 0.1 pixel
//   p = SizeHelper::RecalculatePosition(p, SizeFactor::MinFactor, RoundFloatEnum::RoundTo1DiginAfterPoint);
#pragma once

#include "engine/core/Math.h"
#include "foundation/core/ScriptableSingleton.h"

namespace engine {
class BoxCollider;
class Camera;
class ParticleSystem;
class Transform;
class vorlBaseSprite;
class vorlSlicedSprite;
class vorlUIMask;
}  // namespace engine
class ColorQuad;
class vorlMySpriteFromTexture;
class vorlTextMesh;

enum class SizeFactor {
  One = 0,
  MaxFactor = 1,
  MinFactor = 2,
  TwoFactor = 3,
  HeightFactor = 4,
  WidthFactor = 5,
  MirrorTwoFactor = 6,
  OnlyWidhtFactor = 7,
  OnlyHeightFactor = 8,
};

enum class Fit { DontFit = 0, Height = 1, Width = 2, Full = 3 };

enum class RoundFloatEnum {
  DontRoundFloat = -1,
  RoundToInteger = 0,
  RoundTo1DiginAfterPoint = 1,
  RoundTo2DiginAfterPoint = 2,
  RoundTo3DiginAfterPoint = 3,
  RoundTo4DiginAfterPoint = 4,
};

class SizeHelperSettings : public ScriptableSingleton<SizeHelperSettings> {
 public:
  int baseHeight = 1136;
  int baseWidth = 640;
  void ReadFields(const SettingsFields& f) override;
};

class SizeHelper {
 public:
  // Computed on first use and kept for the rest of the run, even when the device turns later.
  static float Factor();  // height factor / width factor
  static float HeightFactor();
  static float WidthFactor();
  static engine::Vector2 Factors();  // (width factor, height factor)
  static float MaxFactor();
  static float MinFactor();
  // Forgets the kept factors; the next use computes them again (a new session, a test).
  static void ResetFactors();

  // Rounded to 0..4 decimals, halves away from zero; DontRoundFloat (or any other value) leaves it.
  static float RoundFloat(float value, RoundFloatEnum precision);
  static engine::Vector2 RoundVector2(engine::Vector2 v, RoundFloatEnum precision);
  static engine::Vector3 RoundVector3(engine::Vector3 v, RoundFloatEnum precision);

  // x and y by the factor's pair; z stays.
  static engine::Vector3 RecalculateByFactor(engine::Vector3 v, SizeFactor factor);
  static engine::Vector2 RecalculateByFactor(engine::Vector2 v, SizeFactor factor);
  // Replaces y (Height), x (Width) or both (Full) by the virtual size, halved when asked.
  static engine::Vector3 RecalculateByFit(engine::Vector3 v, Fit fit, bool half);
  // Scaled by MaxFactor, MinFactor, HeightFactor or WidthFactor; the other factors leave it.
  static float RecalculateValue(float value, SizeFactor factor);
  static engine::Vector3 RecalculatePosition(engine::Vector3 v, SizeFactor factor, RoundFloatEnum round);

  // The component family: each scales its target's size once and does nothing without a target.
  static void RecalculatePosition(engine::Transform* t, SizeFactor f,
                                  RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateScale(engine::Transform* t, SizeFactor f,
                               RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateFOV(engine::Camera* camera, SizeFactor f,
                             RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateMask(engine::vorlUIMask* mask, SizeFactor f,
                              RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  // Size by factor, then by fit (not halved); centre by factor; each rounded.
  static void RecalculateCollider(engine::BoxCollider* box, SizeFactor f, Fit fit,
                                  RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  // The system's transform scale, then its start size.
  static void RecalculateSizeParticleSystem(engine::ParticleSystem* system, SizeFactor f,
                                            RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateSizeColorQuad(ColorQuad* quad, SizeFactor f,
                                       RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  // The sprite's own scale by factor, then by fit (halved).
  static void RecalculateSizeSprite(engine::vorlBaseSprite* sprite, SizeFactor f, Fit fit,
                                    RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateSizeSlicedSprite(engine::vorlSlicedSprite* sprite, SizeFactor f,
                                          RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  // Builds the sprite from its texture first.
  static void RecalculateSizeSpriteFromTexture(vorlMySpriteFromTexture* builder, SizeFactor f, Fit fit,
                                               RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);
  static void RecalculateSizeText(vorlTextMesh* label, SizeFactor f,
                                  RoundFloatEnum round = RoundFloatEnum::DontRoundFloat);

 private:
  static void EnsureFactors();
  static inline float factor_ = -1, heightFactor_ = -1, widthFactor_ = -1, maxFactor_ = -1, minFactor_ = -1;
};
