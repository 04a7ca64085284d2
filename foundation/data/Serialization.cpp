/*
 * Moves values between typed storage and JSON text. In a SerializedValue, parameterType picks
 * which field is read or written. A JSONSerializedValue holds a live value beside its JSON and
 * type name; one registry shared by all instances supplies the read and write functions, so a type
 * must be registered before its values are loaded. The field lookups walk a record description
 * from the class up through its bases.
 */
#include "foundation/data/Serialization.h"

namespace Serialization {

SerializedValue::Any SerializedValue::Value() const {
  switch (parameterType) {
    case SerializedType::Boolean:
      return boolValue;
    case SerializedType::Integer:
      return intValue;
    case SerializedType::Float:
      return floatValue;
    case SerializedType::String:
      return stringValue;
    case SerializedType::Vector2:
      return vector2Value;
    case SerializedType::Vector3:
      return vector3Value;
    default:
      return std::monostate{};
  }
}

void SerializedValue::SetValue(const Any& value) {
  // The field's own type decides what is accepted, without conversion: an int given to a Float
  // value is logged and dropped.
  auto store = [&](auto& field) {
    using F = std::decay_t<decltype(field)>;
    if (const F* v = std::get_if<F>(&value)) {
      field = *v;
    } else {
      engine::Log::Error("SerializedValue: a value of another kind for ", parameterName, "; ignored");
    }
  };
  switch (parameterType) {
    case SerializedType::Boolean:
      store(boolValue);
      break;
    case SerializedType::Integer:
      store(intValue);
      break;
    case SerializedType::Float:
      store(floatValue);
      break;
    case SerializedType::String:
      store(stringValue);
      break;
    case SerializedType::Vector2:
      store(vector2Value);
      break;
    case SerializedType::Vector3:
      store(vector3Value);
      break;
    default:
      break;
  }
}

std::map<std::string, JSONSerializedValue::Entry>& JSONSerializedValue::Registry() {
  // A function-local static is built on first call, so types can be registered even during static
  // initialisation.
  static std::map<std::string, Entry> registry = [] {
    std::map<std::string, Entry> r;
    Entry plain;
    plain.type = typeid(JsonValue);
    plain.read = [](std::string_view text) -> std::any {
      JsonValue value;
      if (!Json::Deserialize(text, value)) return {};
      return value;
    };
    plain.write = [](const std::any& value) {
      return Json::Serialize(std::any_cast<const JsonValue&>(value));
    };
    r.emplace("", std::move(plain));
    return r;
  }();
  return registry;
}

const std::string* JSONSerializedValue::NameOf(std::type_index t) {
  // Scans in name order, so a type registered as both "b" and "a" is saved as "a".
  for (const auto& [name, entry] : Registry()) {
    if (entry.type == t) return &name;
  }
  return nullptr;
}

void JSONSerializedValue::OnBeforeSerialize() {
  if (!_value.has_value()) return;
  const std::string* name = NameOf(_value.type());
  if (name != nullptr) json = Registry().at(*name).write(_value);
}

void JSONSerializedValue::OnAfterDeserialize() {
  if (json.empty()) return;
  auto it = Registry().find(type);
  if (it == Registry().end()) {
    engine::Log::Error("JSONSerializedValue: unknown type \"", type.substr(0, 64),
                       "\"; the value stays empty");
    _value.reset();
    return;
  }
  // Text that does not parse makes the reader return an empty std::any, which clears the old
  // value.
  _value = it->second.read(json);
}

const JsonFieldInfo* SerializeUtility::GetDeepField(const JsonRecordInfo& type, std::string_view name) {
  // The derived class is searched first, so its field hides a base field of the same name.
  for (const JsonRecordInfo* r = &type; r != nullptr; r = r->base) {
    for (const JsonFieldInfo& f : r->fields) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

std::vector<const JsonFieldInfo*> SerializeUtility::GetDeepFields(const JsonRecordInfo& type) {
  std::vector<const JsonFieldInfo*> fields;
  for (const JsonRecordInfo* r = &type; r != nullptr; r = r->base) {
    for (const JsonFieldInfo& f : r->fields) {
      // Names are not compared here, so a redeclared field appears twice, the derived one first.
      // The pointers refer into the descriptions, which keep ownership.
      if (!f.options.nonSerialized) fields.push_back(&f);
    }
  }
  return fields;
}

}  // namespace Serialization
