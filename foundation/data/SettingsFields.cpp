#include "foundation/data/SettingsFields.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

using nlohmann::json;

struct SettingsFields::Node {
  json document;
};

namespace {

const json& AsJson(const void* node) { return *static_cast<const json*>(node); }

const json* Member(const void* node, std::string_view name) {
  const json& object = AsJson(node);
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

bool Convert(const json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}
bool Convert(const json& v, int& out) {
  if (v.is_number_integer()) {
    const auto i = v.get<long long>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  return false;
}
bool Convert(const json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return true;
}
bool Convert(const json& v, float& out) {
  double d = 0;
  if (!Convert(v, d) || !std::isfinite(static_cast<float>(d))) return false;
  out = static_cast<float>(d);
  return true;
}
bool Convert(const json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}
template <class E>
bool Convert(const json& v, std::vector<E>& out) {
  if (!v.is_array()) return false;
  std::vector<E> result;
  result.reserve(v.size());
  for (const json& element : v) {
    E e{};
    if (!Convert(element, e)) return false;
    result.push_back(std::move(e));
  }
  out = std::move(result);
  return true;
}

}  // namespace

SettingsFields::SettingsFields(std::shared_ptr<const Node> root, const void* node, std::string assetName)
    : root_(std::move(root)), node_(node), assetName_(std::move(assetName)) {}

std::optional<SettingsFields> SettingsFields::Parse(std::string_view text, std::string assetName) {
  auto node = std::make_shared<Node>();
  node->document = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (node->document.is_discarded()) {
    engine::Log::Error("Settings asset ", assetName, " is not valid JSON");
    return std::nullopt;
  }
  if (!node->document.is_object()) {
    engine::Log::Error("Settings asset ", assetName, " is not a JSON object");
    return std::nullopt;
  }
  const void* top = &node->document;
  return SettingsFields(std::move(node), top, std::move(assetName));
}

bool SettingsFields::Has(std::string_view name) const { return Member(node_, name) != nullptr; }

std::string SettingsFields::TypeTag() const {
  std::string tag;
  if (const json* v = Member(node_, "$type")) Convert(*v, tag);
  return tag;
}

template <class T>
bool SettingsFields::ReadAs(std::string_view name, T& out, const char* expected) const {
  const json* v = Member(node_, name);
  if (!v) return false;
  if (Convert(*v, out)) return true;
  engine::Log::Error("Settings asset ", assetName_, ": field '", name, "' is not ", expected,
                     "; the default is kept");
  return false;
}

bool SettingsFields::Read(std::string_view name, bool& out) const { return ReadAs(name, out, "a boolean"); }
bool SettingsFields::Read(std::string_view name, int& out) const {
  return ReadAs(name, out, "a 32-bit integer");
}
bool SettingsFields::Read(std::string_view name, float& out) const { return ReadAs(name, out, "a number"); }
bool SettingsFields::Read(std::string_view name, double& out) const { return ReadAs(name, out, "a number"); }
bool SettingsFields::Read(std::string_view name, std::string& out) const {
  return ReadAs(name, out, "a text");
}
bool SettingsFields::Read(std::string_view name, std::vector<int>& out) const {
  return ReadAs(name, out, "a list of integers");
}
bool SettingsFields::Read(std::string_view name, std::vector<float>& out) const {
  return ReadAs(name, out, "a list of numbers");
}
bool SettingsFields::Read(std::string_view name, std::vector<std::string>& out) const {
  return ReadAs(name, out, "a list of texts");
}

std::optional<SettingsFields> SettingsFields::Object(std::string_view name) const {
  const json* v = Member(node_, name);
  if (!v) return std::nullopt;
  if (!v->is_object()) {
    engine::Log::Error("Settings asset ", assetName_, ": field '", name, "' is not a record");
    return std::nullopt;
  }
  return SettingsFields(root_, v, assetName_);
}

std::vector<SettingsFields> SettingsFields::Objects(std::string_view name) const {
  std::vector<SettingsFields> out;
  const json* v = Member(node_, name);
  if (!v) return out;
  if (!v->is_array()) {
    engine::Log::Error("Settings asset ", assetName_, ": field '", name, "' is not a list of records");
    return out;
  }
  for (const json& element : *v) {
    if (!element.is_object()) {
      engine::Log::Error("Settings asset ", assetName_, ": an element of '", name,
                         "' is not a record; skipped");
      continue;
    }
    out.push_back(SettingsFields(root_, &element, assetName_));
  }
  return out;
}
