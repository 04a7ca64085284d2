// Loosely typed values and field differences kept as JSON. Fields are reached by name only through
// a record's JSON description (JsonRecordInfo), so data can name no field the record did not list,
// and a stored type name is resolved only among the types registered with JSONSerializedValue.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/data/Json.h"

namespace Serialization {

enum class SerializedType {
  Boolean = 1,
  Integer = 2,
  Float = 3,
  String = 4,
  ObjectReference = 5,
  Vector2 = 6,
  Vector3 = 7,
  Vector4 = 8,
  Rect = 9,
  AnimationCurve = 10,
  Bounds = 11,
  Gradient = 12,
  Quaternion = 13,
  Generic = 14,
};

// The kind table: exact types only (any other type does not compile).
template <class T>
constexpr SerializedType SerializedTypeOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return SerializedType::Boolean;
  } else if constexpr (std::is_same_v<T, int>) {
    return SerializedType::Integer;
  } else if constexpr (std::is_same_v<T, float>) {
    return SerializedType::Float;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return SerializedType::String;
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    return SerializedType::Vector2;
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    return SerializedType::Vector3;
  } else {
    static_assert(sizeof(T) == 0, "no SerializedType for this type");
  }
}

class SerializedValue {
 public:
  using Any = std::variant<std::monostate, bool, int, float, std::string, engine::Vector2, engine::Vector3>;

  SerializedValue() = default;
  template <class T>
  SerializedValue(const T& value, std::string name)
      : parameterType(SerializedTypeOf<T>()), parameterName(std::move(name)) {
    SetValue(Any(value));
  }
  // A value of the given kind's type, not yet set.
  template <class T>
  static SerializedValue OfType(std::string name) {
    SerializedValue v;
    v.SetParameterType<T>();
    v.parameterName = std::move(name);
    return v;
  }
  template <class T>
  void SetParameterType() {
    parameterType = SerializedTypeOf<T>();
  }

  // The field of the current kind; none for the kinds without one.
  Any Value() const;
  // Stores into the field of the current kind; other kinds ignore it.
  void SetValue(const Any& value);

  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  engine::Vector2 vector2Value;
  engine::Vector3 vector3Value;
  SerializedType parameterType = SerializedType::Boolean;
  std::string parameterName;
};

// A value kept as JSON text with its type's name, so it survives a save and load of its owner.
class JSONSerializedValue {
 public:
  // The types a stored `type` may name. The untyped JsonValue is registered as "".
  template <class T>
  static void RegisterType(const std::string& name) {
    Entry e;
    e.type = typeid(T);
    e.read = [](std::string_view text) -> std::any {
      T value{};
      if (!Json::Deserialize(text, value)) return {};
      return value;
    };
    e.write = [](const std::any& value) { return Json::Serialize(std::any_cast<const T&>(value)); };
    Registry().insert_or_assign(name, std::move(e));
  }

  // Stores the value, its type's registered name and its JSON text; an unregistered type is refused.
  template <class T>
  bool SetValue(const T& value) {
    const std::string* name = NameOf(typeid(T));
    if (name == nullptr) {
      engine::Log::Error("JSONSerializedValue: the type is not registered; value not stored");
      return false;
    }
    _value = value;
    type = *name;
    json = Json::Serialize(value);
    return true;
  }
  template <class T>
  const T* GetValue() const {
    return std::any_cast<T>(&_value);
  }
  bool HasValue() const { return _value.has_value(); }

  void OnBeforeSerialize();   // refreshes `json` from the value
  void OnAfterDeserialize();  // rebuilds the value from `json` and `type`

  std::string json;
  std::string type;

 private:
  struct Entry {
    std::type_index type = typeid(void);
    std::function<std::any(std::string_view)> read;
    std::function<std::string(const std::any&)> write;
  };
  static std::map<std::string, Entry>& Registry();
  static const std::string* NameOf(std::type_index t);

  std::any _value;
};

// A named field change kept as JSON.
class SerializedField {
 public:
  std::string field;
  std::string jsonValue;

  // Reads jsonValue into the described field of that name (own class first, then bases); an
  // unknown name or a text of another type changes nothing. Returns whether the field was set.
  template <class T>
  bool ApplyValue(T& obj) const {
    void* owner = nullptr;
    const JsonFieldInfo* f = JsonDescriptionFor(static_cast<const T*>(nullptr)).Find(field, &obj, &owner);
    return f != nullptr && f->applyJson(jsonValue, owner);
  }
};

class SerializeUtility {
 public:
  static const JsonFieldInfo* GetDeepField(const JsonRecordInfo& type, std::string_view name);
  // Own fields, then each base's, without those marked non-serialised.
  static std::vector<const JsonFieldInfo*> GetDeepFields(const JsonRecordInfo& type);

  // Field name -> the current value as JSON text, for every described field carrying the
  // attribute. When a base declares a name again, the derived class's field is the one kept.
  template <class T>
  static std::map<std::string, std::string> FindFields(const T& obj, std::string_view attribute) {
    std::map<std::string, std::string> found;
    JsonDescriptionFor(static_cast<const T*>(nullptr))
        .ForEachField(const_cast<T*>(&obj), [&](const JsonFieldInfo& f, void* owner) {
          if (f.HasAttribute(attribute)) found.try_emplace(f.name, f.toJson(owner));
        });
    return found;
  }

  // The attributed fields of `instance` whose JSON differs from the same-named field of `original`.
  template <class A, class B>
  static std::vector<SerializedField> DiffFields(const A& original, const B& instance,
                                                 std::string_view attribute) {
    std::vector<SerializedField> diffs;
    const JsonRecordInfo& originalType = JsonDescriptionFor(static_cast<const A*>(nullptr));
    for (const auto& [name, json] : FindFields(instance, attribute)) {
      void* owner = nullptr;
      const JsonFieldInfo* other = originalType.Find(name, const_cast<A*>(&original), &owner);
      if (other == nullptr || other->toJson(owner) == json) continue;
      diffs.push_back(SerializedField{name, json});
    }
    return diffs;
  }
};

}  // namespace Serialization
