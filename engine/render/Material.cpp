/*
 * Keeps named floats, colours, vectors, matrices and textures for a material, plus the blend mode
 * that its shader's name implies. Shaders come from a process-wide table, so materials asking for
 * the same name share one Shader object. Property names can be swapped for small integer ids, and
 * the header's id overloads turn an id back into its name before reaching the maps here. Reading
 * an unset property yields a neutral default and adds nothing to the maps.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
  // The first request for a name inserts a null pointer here, which is what the test below
  // detects. Matching is case-sensitive and the first hit wins, so a name holding both "Additive"
  // and "Multiply" becomes Additive.
  auto& s = shaders[name];
  if (!s) {
    s = std::make_shared<Shader>();
    s->name = name;
    // The few looks a name implies; everything else blends with straight alpha.
    if (name.find("Additive") != std::string::npos) s->blend = BlendMode::Additive;
    else if (name.find("Multiply") != std::string::npos) s->blend = BlendMode::Multiply;
    else if (name.find("Premul") != std::string::npos) s->blend = BlendMode::Premultiplied;
  }
  return s;
}

Material::Material() : Material(Shader::Find("Sprites/Default")) {}

Material::Material(std::shared_ptr<Shader> shader) { set_shader(std::move(shader)); }

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
  return std::make_shared<Material>(Shader::Find(shaderName));
}

// A null shader falls back to the default one, so shader_ can be dereferenced straight after. The
// blend mode is overwritten on each call, so a custom blendMode has to be set after the shader.
void Material::set_shader(std::shared_ptr<Shader> s) {
  shader_ = s ? std::move(s) : Shader::Find("Sprites/Default");
  blendMode = shader_->blend;
}

namespace {
// Two directions of one mapping: names[ids[x]] == x. Entries are never removed, so an id stays
// valid for the whole run.
struct PropertyIds {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyIds& Ids() {
  static PropertyIds p;
  return p;
}
}  // namespace

int Material::PropertyToID(std::string_view name) {
  PropertyIds& p = Ids();
  auto it = p.ids.find(std::string(name));
  if (it != p.ids.end()) return it->second;
  // The id is the next free index in names, so it must be taken before the push: the first name
  // gets 0, the second 1.
  const int id = static_cast<int>(p.names.size());
  p.names.emplace_back(name);
  p.ids.emplace(std::string(name), id);
  return id;
}

// The reference points into a growing vector, so it holds only until PropertyToID registers
// another new name. Negative or unknown ids give an empty string.
const std::string& Material::IDToProperty(int id) {
  static const std::string none;
  const PropertyIds& p = Ids();
  return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[static_cast<size_t>(id)] : none;
}

// A texture slot counts even when only its offset or scale was set and its texture is null.
bool Material::HasProperty(std::string_view n) const {
  return floats_.count(n) || colors_.count(n) || vectors_.count(n) || matrices_.count(n) || textures_.count(n);
}

float Material::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view n, float v) { floats_.insert_or_assign(std::string(n), v); }

Color Material::GetColor(std::string_view n) const {
  auto it = colors_.find(n);
  return it == colors_.end() ? Color::white() : it->second;
}
void Material::SetColor(std::string_view n, Color c) { colors_.insert_or_assign(std::string(n), c); }

Vector4 Material::GetVector(std::string_view n) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? Vector4{} : it->second;
}
void Material::SetVector(std::string_view n, Vector4 v) { vectors_.insert_or_assign(std::string(n), v); }

Matrix4x4 Material::GetMatrix(std::string_view n) const {
  auto it = matrices_.find(n);
  return it == matrices_.end() ? Matrix4x4::identity() : it->second;
}
void Material::SetMatrix(std::string_view n, const Matrix4x4& m) { matrices_.insert_or_assign(std::string(n), m); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second.texture;
}
// Creates the slot with offset 0 and scale 1 if needed, and otherwise changes the texture alone,
// so texture, offset and scale can be set in any order.
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TexSlot{}).first;
  it->second.texture = std::move(t);
}

Vector2 Material::GetTextureOffset(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}
void Material::SetTextureOffset(std::string_view n, Vector2 o) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TexSlot{}).first;
  it->second.offset = o;
}
Vector2 Material::GetTextureScale(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}
void Material::SetTextureScale(std::string_view n, Vector2 s) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TexSlot{}).first;
  it->second.scale = s;
}

// Replaces the maps rather than merging them: properties only this material had are gone. Textures
// are shared by pointer, and blendMode and renderQueue stay as they were.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  colors_ = other.colors_;
  vectors_ = other.vectors_;
  matrices_ = other.matrices_;
  textures_ = other.textures_;
}

Color Material::EffectiveTint() const {
  Color c = GetColor("_Color");
  if (colors_.count("_TintColor")) c = c * GetColor("_TintColor");
  // With "_Color" alpha 0.8 and "_Transparency" 0.25 the result is 0.8 x 0.75 = 0.6; a
  // transparency above 1 clamps to alpha 0.
  if (floats_.count("_Transparency")) c.a *= Mathf::Clamp01(1.0f - GetFloat("_Transparency"));
  return c;
}

}  // namespace engine
