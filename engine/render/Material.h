// A look for drawn geometry: main texture, tint and named properties. The back ends know a few
// property names ("_Color", "_TintColor", "_GrayscaleFactor", "_Transparency", the mask slots
// "_Mask0".."_Mask2" with their "_Transform" and "_Rect", read with "_PixelsPerUnit") and the blend
// mode; the rest is data that game code reads back.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Alpha, Premultiplied, Additive, Multiply, Opaque };

// A shader is only a name plus the blend mode it implies; Find keeps one per name.
struct Shader {
  std::string name;
  BlendMode blend = BlendMode::Alpha;
  static std::shared_ptr<Shader> Find(const std::string& name);
};

class Material {
 public:
  Material();
  explicit Material(std::shared_ptr<Shader> shader);
  Material(const Material& other) = default;
  static std::shared_ptr<Material> Create(const std::string& shaderName = "Sprites/Default");
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  std::string name;
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<Shader> s);
  BlendMode blendMode = BlendMode::Alpha;
  int renderQueue = 3000;

  static int PropertyToID(std::string_view name);
  static const std::string& IDToProperty(int id);

  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Color color() const { return GetColor("_Color"); }
  void set_color(Color c) { SetColor("_Color", c); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void set_mainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void set_mainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const { return HasProperty(IDToProperty(id)); }

  float GetFloat(std::string_view name) const;  // 0 when unset
  void SetFloat(std::string_view name, float v);
  Color GetColor(std::string_view name) const;  // white when unset
  void SetColor(std::string_view name, Color c);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 v);
  Matrix4x4 GetMatrix(std::string_view name) const;
  void SetMatrix(std::string_view name, const Matrix4x4& m);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 o);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 s);

  float GetFloat(int id) const { return GetFloat(IDToProperty(id)); }
  void SetFloat(int id, float v) { SetFloat(IDToProperty(id), v); }
  void SetColor(int id, Color c) { SetColor(IDToProperty(id), c); }
  void SetVector(int id, Vector4 v) { SetVector(IDToProperty(id), v); }
  void SetMatrix(int id, const Matrix4x4& m) { SetMatrix(IDToProperty(id), m); }
  void SetTexture(int id, std::shared_ptr<Texture> t) { SetTexture(IDToProperty(id), std::move(t)); }

  // Takes every property of `other` (its shader stays ours).
  void CopyPropertiesFromMaterial(const Material& other);

  // What the back ends multiply into vertex colours: "_Color" x "_TintColor", alpha x
  // (1 - "_Transparency") when that is set.
  Color EffectiveTint() const;
  float grayscaleFactor() const { return GetFloat("_GrayscaleFactor"); }

 private:
  struct TexSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  std::shared_ptr<Shader> shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Matrix4x4, std::less<>> matrices_;
  std::map<std::string, TexSlot, std::less<>> textures_;
};

}  // namespace engine
