// The game's typed JSON: records, lists, dictionaries, strings, numbers, booleans, enumerations and
// date-times written as compact text and read back into a requested type. It is the wire format of
// the online messages and the cloud save, so the writer's text is fixed.
//
// C++ has no reflection, so a record describes its JSON members once, in declaration order, and
// names its base; the writer and the reader both walk that description:
//
//   struct Shot : ShotBase {
//     int power = 0;
//     std::optional<std::string> note;  // optional: none is left out of the text
//     static const JsonRecordInfo& JsonDescription() {
//       static const JsonRecordInfo info =
//           JsonRecord<Shot>("Shot").Field("power", &Shot::power).Field("note", &Shot::note)
//               .Base<ShotBase>().Build();
//       return info;
//     }
//   };
//
// Enumerations (32-bit underlying type only) are written as integers; they read back from integers
// or, when a JsonEnumMembers(E) overload lists their names, from member names in quotes.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/data/JSONParser.h"
#include "foundation/data/JSONSerializer.h"

// Outcome of reading one value: stored, not stored (none, or another kind of value: the field keeps
// its default), or a failure that rejects the whole text.
enum class JsonRead { Set, Skip, Fail };

struct JsonFieldOptions {
  bool jsonMember = true;      // false for a non-public field: not in the text, but known by name
  bool nonSerialized = false;  // left out of SerializeUtility::GetDeepFields
  std::vector<std::string> attributes;
  // Bounds of a number field (or of each number of a list): a value outside them is a logged error
  // and the field keeps its default.
  std::optional<double> minimum = std::nullopt;
  std::optional<double> maximum = std::nullopt;

  static JsonFieldOptions AtLeast(double least) {
    JsonFieldOptions o;
    o.minimum = least;
    return o;
  }
  static JsonFieldOptions Between(double least, double greatest) {
    JsonFieldOptions o = AtLeast(least);
    o.maximum = greatest;
    return o;
  }
};

// How a read treats values that do not fit their fields.
//  - Lenient, the default, for stored data and messages, whose rules are fixed: a value of another
//    kind keeps the field's default in silence, a number word its type can't hold reads as 0 with
//    a warning, and a list element or dictionary value that does not fit rejects the whole text.
//  - Content, for authored files: every value that does not fit is a logged error naming the file,
//    the field and the value; the field keeps its default, a list element or dictionary entry that
//    does not fit is left out, and the rest of the file is still read. A number is taken only when
//    the field's type holds it (a whole number within the integer's range, a finite number within
//    the float's), so nothing out of range is ever cast.
class JsonReadContext {
 public:
  JsonReadContext() = default;
  // `path` names the place the read starts at, for a read of part of a file.
  static JsonReadContext Content(std::string file, std::string path = {});

  bool content() const { return content_; }
  const std::string& file() const { return file_; }
  int errors() const { return errors_; }

  // The place being read, while it lives: a member, a list element or a dictionary entry. Content
  // reads only keep track of it ("AudioCategories[0].AudioItems[2].Volume").
  class Place {
   public:
    ~Place() {
      if (ctx_ != nullptr) ctx_->path_.pop_back();
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    friend class JsonReadContext;
    explicit Place(JsonReadContext* ctx) : ctx_(ctx) {}
    JsonReadContext* ctx_;
  };
  [[nodiscard]] Place Member(std::string_view name);
  [[nodiscard]] Place Element(size_t index);
  [[nodiscard]] Place Entry(std::string_view key);
  std::string Path() const;

  // Reports the value at the current place as unusable and returns Skip; `problem` reads after the
  // field's name ("is not a number"). Content reads log
  //   audio/sounds.json: field 'AudioCategories[0].volume' is not a number: "loud"; the default is kept
  JsonRead Reject(const JsonNode& value, std::string_view problem);

 private:
  struct Step {
    std::string text;
    bool member;  // a member's name, or an element's "[index]"
  };
  Place Push(std::string text, bool member);

  bool content_ = false;
  std::string file_;
  std::vector<Step> path_;
  int errors_ = 0;
};

struct JsonFieldInfo {
  std::string name;
  JsonFieldOptions options;
  std::function<bool(const void*)> isNone;
  std::function<void(JSONSerializer&, const void*)> write;
  std::function<JsonRead(const JsonNode&, void*, JsonReadContext&)> read;
  // The field's value as a whole JSON text, and a whole text read into the field (false: unchanged).
  std::function<std::string(const void*)> toJson;
  std::function<bool(std::string_view, void*)> applyJson;

  bool HasAttribute(std::string_view attribute) const;
};

struct JsonRecordInfo {
  std::string name;
  std::vector<JsonFieldInfo> fields;  // own fields, declaration order
  const JsonRecordInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  bool valid = true;  // false when two JSON members of the chain share a name

  // Own fields first, then the base's, then its base's, each with the object part that owns it.
  template <class Fn>
  void ForEachField(void* obj, Fn&& fn) const {
    for (const JsonFieldInfo& f : fields) fn(f, obj);
    if (base != nullptr) base->ForEachField(toBase(obj), fn);
  }
  // The first field of that name along the chain (own class first), with its owning part.
  const JsonFieldInfo* Find(std::string_view fieldName, void* obj, void** owner) const;
};

struct JsonEnumMember {
  std::string_view name;
  int value;
};

class JsonValue;
template <class T>
struct JsonType;

// A record's description: its own static JsonDescription(), or an overload below for engine types.
template <class T>
requires requires {
  { T::JsonDescription() } -> std::same_as<const JsonRecordInfo&>;
}
const JsonRecordInfo& JsonDescriptionFor(const T*) { return T::JsonDescription(); }
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector2*);
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector3*);
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector4*);
const JsonRecordInfo& JsonDescriptionFor(const engine::Quaternion*);
const JsonRecordInfo& JsonDescriptionFor(const engine::Color*);

template <class T>
concept JsonRecordType = requires(const T* p) {
  { JsonDescriptionFor(p) } -> std::same_as<const JsonRecordInfo&>;
};

template <class E>
concept JsonNamedEnum = std::is_enum_v<E> && requires(E e) {
  { JsonEnumMembers(e) } -> std::convertible_to<std::span<const JsonEnumMember>>;
};

// Non-template parts (Json.cpp).
namespace json_detail {
void WriteRecord(JSONSerializer& w, const JsonRecordInfo& info, const void* obj);
JsonRead ReadRecord(const JsonRecordInfo& info, const JsonNode& node, void* obj, JsonReadContext& ctx);
JsonRead ReadRecord(const JsonRecordInfo& info, const JsonNode& node, void* obj);  // lenient
// Lenient number words: 0 (with a warning) when the word is not a number of that kind.
int32_t ReadInt32(std::string_view word);
int64_t ReadInt64(std::string_view word);
float ReadFloat(std::string_view word);
double ReadDouble(std::string_view word);
bool ParseStrictInt64(std::string_view text, int64_t& out);
// Content number words: Set only for a number the type holds; otherwise rejected (logged), Skip.
JsonRead ContentSigned(const JsonNode& n, int64_t least, int64_t greatest, int bits, JsonReadContext& ctx,
                       int64_t& out);
JsonRead ContentUnsigned(const JsonNode& n, uint64_t greatest, int bits, JsonReadContext& ctx, uint64_t& out);
JsonRead ContentFloating(const JsonNode& n, double greatest, int bits, JsonReadContext& ctx, double& out);
std::string IntegerKind(bool isSigned, int bits);
// False (rejected, logged) when the number lies outside the field's bounds.
bool CheckBounds(double value, const JsonFieldOptions& options, const JsonNode& n, JsonReadContext& ctx);
// A dictionary key read as a string: strings as they are, numbers by the untyped number rule.
std::string KeyText(const JsonNode& key);
JsonRead ElementMismatch();
JsonRead UnknownEnumName(std::string_view name);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<std::map<K, V>> : std::true_type {};
}  // namespace json_detail

template <class T>
bool JsonIsNone(const T& value) {
  if constexpr (requires { JsonType<T>::IsNone(value); }) {
    return JsonType<T>::IsNone(value);
  } else {
    return false;
  }
}

// A null fits the type (it reads as none).
template <class T>
constexpr bool JsonNullable = requires(const T& v) {
  JsonType<T>::IsNone(v);
};

// What a value of the type is, for reports: "a 32-bit integer", "a list", ...
template <class T>
std::string JsonExpected() {
  if constexpr (std::is_same_v<T, bool>) {
    return "true or false";
  } else if constexpr (std::is_integral_v<T>) {
    return json_detail::IntegerKind(std::is_signed_v<T>, static_cast<int>(sizeof(T) * 8));
  } else if constexpr (std::is_floating_point_v<T>) {
    return "a number";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "a text";
  } else if constexpr (std::is_enum_v<T>) {
    return "a member of the enumeration";
  } else if constexpr (json_detail::IsOptional<T>::value) {
    return JsonExpected<typename T::value_type>();
  } else if constexpr (json_detail::IsList<T>::value) {
    return "a list";
  } else if constexpr (json_detail::IsDictionary<T>::value) {
    return "a dictionary";
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return "a date-time";
  } else {
    return "a record";
  }
}

template <class T>
void JsonWriteValue(JSONSerializer& w, const T& value) {
  if (JsonIsNone(value)) {
    w.SerializeNull();
  } else {
    JsonType<T>::Write(w, value);
  }
}

// A list element or dictionary value: it must fit the element type (null only where none fits).
// Lenient reads reject the whole text when it does not; content reads report it and Skip it.
template <class T>
JsonRead JsonReadElement(const JsonNode& node, T& out, JsonReadContext& ctx) {
  const int before = ctx.errors();
  JsonRead r = JsonRead::Skip;
  if (node.kind == JsonNode::Kind::None) {
    if constexpr (JsonNullable<T>) {
      out = T{};
      return JsonRead::Set;
    }
  } else {
    r = JsonType<T>::Read(node, out, ctx);
  }
  if (r == JsonRead::Set) return r;
  if (!ctx.content()) return r == JsonRead::Skip ? json_detail::ElementMismatch() : r;
  if (ctx.errors() == before) ctx.Reject(node, "is not " + JsonExpected<T>());
  return JsonRead::Skip;
}

// Whether a value read lies within the field's bounds (numbers, optional numbers, lists of numbers).
template <class F>
bool JsonWithinBounds(const F& value, const JsonFieldOptions& options, const JsonNode& n,
                      JsonReadContext& ctx) {
  if (!options.minimum && !options.maximum) return true;
  if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
    return json_detail::CheckBounds(static_cast<double>(value), options, n, ctx);
  } else if constexpr (json_detail::IsOptional<F>::value) {
    return !value.has_value() || JsonWithinBounds(*value, options, n, ctx);
  } else if constexpr (json_detail::IsList<F>::value) {
    // Each number is shown as written, unless elements were left out and the list no longer lines up.
    const bool aligned = value.size() == n.items.size();
    for (size_t i = 0; i < value.size(); ++i) {
      if (!JsonWithinBounds(value[i], options, aligned ? n.items[i] : n, ctx)) return false;
    }
    return true;
  } else {
    return true;
  }
}

// One member's value read into a field: the field changes only when the value fits it (and its
// bounds). Content reads report every value that does not fit; a null keeps the default silently
// only where the field can be none.
template <class F>
JsonRead JsonReadField(const JsonNode& n, F& field, JsonReadContext& ctx,
                       const JsonFieldOptions& options = {}) {
  const int before = ctx.errors();
  JsonRead r = JsonRead::Skip;
  if constexpr (!std::is_same_v<F, JsonValue>) {  // no value read has exactly the root object type
    F value{};
    r = JsonType<F>::Read(n, value, ctx);
    if (r == JsonRead::Set) {
      if (!JsonWithinBounds(value, options, n, ctx)) return JsonRead::Skip;
      field = std::move(value);
      return r;
    }
  }
  if (!ctx.content()) return r;
  if (ctx.errors() == before && !(n.kind == JsonNode::Kind::None && JsonNullable<F>))
    ctx.Reject(n, "is not " + JsonExpected<F>());
  return JsonRead::Skip;
}

template <>
struct JsonType<bool> {
  static void Write(JSONSerializer& w, bool v) { w.SerializeBool(v); }
  static JsonRead Read(const JsonNode& n, bool& out, JsonReadContext&) {
    if (n.kind != JsonNode::Kind::True && n.kind != JsonNode::Kind::False) return JsonRead::Skip;
    out = n.kind == JsonNode::Kind::True;
    return JsonRead::Set;
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonType<T> {
  static void Write(JSONSerializer& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.SerializeInteger(static_cast<int64_t>(v));
    } else {
      w.SerializeUnsigned(static_cast<uint64_t>(v));
    }
  }
  // Lenient reads take only 32- and 64-bit signed integers back; a number never has the type of a
  // smaller or unsigned field, so such a field keeps its default. Content reads take any integer
  // type, for a whole number within its range.
  static JsonRead Read(const JsonNode& n, T& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Number) return JsonRead::Skip;
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    if (ctx.content()) {
      if constexpr (std::is_signed_v<T>) {
        int64_t v = 0;
        JsonRead r = json_detail::ContentSigned(n, std::numeric_limits<T>::min(),
                                                std::numeric_limits<T>::max(), bits, ctx, v);
        if (r == JsonRead::Set) out = static_cast<T>(v);
        return r;
      } else {
        uint64_t v = 0;
        JsonRead r = json_detail::ContentUnsigned(n, std::numeric_limits<T>::max(), bits, ctx, v);
        if (r == JsonRead::Set) out = static_cast<T>(v);
        return r;
      }
    }
    if constexpr (std::is_signed_v<T> && sizeof(T) == 4) {
      out = json_detail::ReadInt32(n.text);
      return JsonRead::Set;
    } else if constexpr (std::is_signed_v<T> && sizeof(T) == 8) {
      out = json_detail::ReadInt64(n.text);
      return JsonRead::Set;
    } else {
      return JsonRead::Skip;
    }
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonType<T> {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "Json reads 32- and 64-bit floats");
  static void Write(JSONSerializer& w, T v) {
    if constexpr (std::is_same_v<T, float>) {
      w.SerializeFloat(v);
    } else {
      w.SerializeDouble(v);
    }
  }
  static JsonRead Read(const JsonNode& n, T& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Number) return JsonRead::Skip;
    if (ctx.content()) {
      double v = 0;
      JsonRead r = json_detail::ContentFloating(n, std::numeric_limits<T>::max(),
                                                static_cast<int>(sizeof(T) * 8), ctx, v);
      if (r == JsonRead::Set) out = static_cast<T>(v);  // within the type's range: checked above
      return r;
    }
    if constexpr (std::is_same_v<T, float>) {
      out = json_detail::ReadFloat(n.text);
    } else {
      out = json_detail::ReadDouble(n.text);
    }
    return JsonRead::Set;
  }
};

template <>
struct JsonType<std::string> {
  static void Write(JSONSerializer& w, const std::string& v) { w.SerializeString(v); }
  static JsonRead Read(const JsonNode& n, std::string& out, JsonReadContext&) {
    if (n.kind != JsonNode::Kind::String) return JsonRead::Skip;
    out = n.text;
    return JsonRead::Set;
  }
};

template <class E>
requires std::is_enum_v<E>
struct JsonType<E> {
  static_assert(std::is_same_v<std::underlying_type_t<E>, int>,
                "Json writes enumerations as 32-bit integers only");
  static void Write(JSONSerializer& w, E v) {
    if constexpr (JsonNamedEnum<E>) {
      if (JSONSerializer::SerializeEnumAsString) {
        for (const JsonEnumMember& m : std::span<const JsonEnumMember>(JsonEnumMembers(v))) {
          if (m.value == static_cast<int>(v)) return w.SerializeString(m.name);
        }
      }
    }
    w.SerializeInteger(static_cast<int>(v));
  }
  // Content reads take, of an enumeration with member names, only its members' numbers.
  static JsonRead Read(const JsonNode& n, E& out, JsonReadContext& ctx) {
    if (n.kind == JsonNode::Kind::Number) {
      if (!ctx.content()) {
        out = static_cast<E>(json_detail::ReadInt32(n.text));
        return JsonRead::Set;
      }
      int64_t v = 0;
      if (json_detail::ContentSigned(n, INT32_MIN, INT32_MAX, 32, ctx, v) != JsonRead::Set)
        return JsonRead::Skip;
      if constexpr (JsonNamedEnum<E>) {
        if (!IsMember(static_cast<int>(v))) return ctx.Reject(n, "is not a member of the enumeration");
      }
      out = static_cast<E>(v);
      return JsonRead::Set;
    }
    if (n.kind != JsonNode::Kind::String) return JsonRead::Skip;
    if constexpr (JsonNamedEnum<E>) {
      for (const JsonEnumMember& m : std::span<const JsonEnumMember>(JsonEnumMembers(E{}))) {
        if (m.name == n.text) {
          out = static_cast<E>(m.value);
          return JsonRead::Set;
        }
      }
    }
    if (ctx.content()) return ctx.Reject(n, "is not a member of the enumeration");
    return json_detail::UnknownEnumName(n.text);
  }

 private:
  static bool IsMember(int value) {
    if constexpr (JsonNamedEnum<E>) {
      for (const JsonEnumMember& m : std::span<const JsonEnumMember>(JsonEnumMembers(E{}))) {
        if (m.value == value) return true;
      }
    }
    return false;
  }
};

template <class T>
struct JsonType<std::optional<T>> {
  static bool IsNone(const std::optional<T>& v) { return !v.has_value(); }
  static void Write(JSONSerializer& w, const std::optional<T>& v) { JsonWriteValue(w, *v); }
  static JsonRead Read(const JsonNode& n, std::optional<T>& out, JsonReadContext& ctx) {
    if (n.kind == JsonNode::Kind::None) return JsonRead::Skip;
    T value{};
    JsonRead r = JsonType<T>::Read(n, value, ctx);
    if (r == JsonRead::Set) out = std::move(value);
    return r;
  }
};

// Lists and arrays alike.
template <class T>
struct JsonType<std::vector<T>> {
  static void Write(JSONSerializer& w, const std::vector<T>& v) {
    w.Raw('[');
    bool first = true;
    for (const auto& element : v) {
      if (!first) w.Raw(',');
      first = false;
      JsonWriteValue<T>(w, element);
    }
    w.Raw(']');
  }
  static JsonRead Read(const JsonNode& n, std::vector<T>& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Array) return JsonRead::Skip;
    std::vector<T> list;
    list.reserve(n.items.size());
    for (size_t i = 0; i < n.items.size(); ++i) {
      JsonReadContext::Place place = ctx.Element(i);
      T element{};
      JsonRead r = JsonReadElement(n.items[i], element, ctx);
      if (r == JsonRead::Fail) return JsonRead::Fail;
      if (r == JsonRead::Set) list.push_back(std::move(element));
    }
    out = std::move(list);
    return JsonRead::Set;
  }
};

// Dictionary keys: strings are quoted, numbers and enumerations are written bare ({1:"a"}).
template <class K>
JsonRead JsonReadKey(const JsonNode& n, K& out, JsonReadContext& ctx) {
  if (n.kind != JsonNode::Kind::String && n.kind != JsonNode::Kind::Number) return JsonRead::Skip;
  if constexpr (std::is_same_v<K, std::string>) {
    out = json_detail::KeyText(n);
    return JsonRead::Set;
  } else if constexpr (std::is_enum_v<K>) {
    return JsonType<K>::Read(n, out, ctx);
  } else {
    static_assert(std::is_integral_v<K> && std::is_signed_v<K> && (sizeof(K) == 4 || sizeof(K) == 8),
                  "dictionary keys are strings, 32/64-bit integers or enumerations");
    if (n.kind == JsonNode::Kind::Number) return JsonType<K>::Read(n, out, ctx);
    int64_t value = 0;
    if (!json_detail::ParseStrictInt64(n.text, value) ||
        (sizeof(K) == 4 && (value < INT32_MIN || value > INT32_MAX))) {
      if (ctx.content()) return ctx.Reject(n, "is a key that is not " + JsonExpected<K>());
      engine::Log::Error("Json: dictionary key \"", n.text.substr(0, 32), "\" is not an integer");
      return JsonRead::Fail;
    }
    out = static_cast<K>(value);
    return JsonRead::Set;
  }
}

template <class K, class V>
struct JsonType<std::map<K, V>> {
  static void Write(JSONSerializer& w, const std::map<K, V>& v) {
    w.Raw('{');
    bool first = true;
    for (const auto& [key, value] : v) {
      if (!first) w.Raw(',');
      first = false;
      JsonType<K>::Write(w, key);
      w.Raw(':');
      JsonWriteValue(w, value);
    }
    w.Raw('}');
  }
  static JsonRead Read(const JsonNode& n, std::map<K, V>& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
    if constexpr (std::is_same_v<K, std::string>) {
      // A tagged object turns into its converted value, which is no dictionary.
      const JsonNode* tag = n.Find("__type");
      if (tag != nullptr && tag->kind == JsonNode::Kind::String && tag->text == "DateTime")
        return JsonRead::Skip;
    }
    std::map<K, V> dictionary;
    for (size_t i = 0; i < n.MemberCount(); ++i) {
      JsonReadContext::Place place = ctx.Entry(n.Key(i).text);
      const int before = ctx.errors();
      K key{};
      JsonRead kr = JsonReadKey(n.Key(i), key, ctx);
      if (kr != JsonRead::Set) {
        if (!ctx.content()) return kr;
        if (ctx.errors() == before) ctx.Reject(n.Key(i), "is a key that is not " + JsonExpected<K>());
        continue;
      }
      V value{};
      JsonRead r = JsonReadElement(n.Value(i), value, ctx);
      if (r == JsonRead::Fail) return JsonRead::Fail;
      if (r == JsonRead::Set) dictionary.insert_or_assign(std::move(key), std::move(value));
    }
    out = std::move(dictionary);
    return JsonRead::Set;
  }
};

template <JsonRecordType T>
struct JsonType<T> {
  static void Write(JSONSerializer& w, const T& v) {
    json_detail::WriteRecord(w, JsonDescriptionFor(static_cast<const T*>(nullptr)), &v);
  }
  // A fresh default instance with the text's members in it: members the text lacks keep defaults.
  static JsonRead Read(const JsonNode& n, T& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
    T instance{};
    JsonRead r =
        json_detail::ReadRecord(JsonDescriptionFor(static_cast<const T*>(nullptr)), n, &instance, ctx);
    if (r == JsonRead::Set) out = std::move(instance);
    return r;
  }
};

// The date-time converter: {"__type":"DateTime","iso":"2024-05-01T13:04:09Z"} (UTC, whole seconds);
// it reads back as the same instant, as a local date-time.
class JSONDateTimeConverter {
 public:
  static constexpr int64_t EPOX_TICKS = 621355968000000000;
  static constexpr std::string_view kTag = "DateTime";

  static bool IsCanBeDeserialized(std::string_view type) { return type == kTag; }
  static std::string IsoText(const engine::DateTime& value);
  static void Serialize(JSONSerializer& w, const engine::DateTime& value);
  // Skip for an object that is no tagged date-time; Fail when "iso" is missing or unreadable.
  static JsonRead Deserialize(const JsonNode& n, engine::DateTime& out);
};

template <>
struct JsonType<engine::DateTime> {
  static void Write(JSONSerializer& w, const engine::DateTime& v) { JSONDateTimeConverter::Serialize(w, v); }
  static JsonRead Read(const JsonNode& n, engine::DateTime& out, JsonReadContext&) {
    return JSONDateTimeConverter::Deserialize(n, out);
  }
};

// A keyframe: {"inTangent":0,"outTangent":0,"tangentMode":0,"time":0,"value":0}, no tag. The engine's
// keyframes have no tangent mode: 0 is written and the number read is ignored.
class JSONKeyFrameConverter {
 public:
  static constexpr std::string_view kTag = "Keyframe";
  static bool IsCanBeDeserialized(std::string_view type) { return type == kTag; }
  static void Serialize(JSONSerializer& w, const engine::Keyframe& value);
  // Skip for a non-object; Fail when one of the five numbers is missing or no number.
  static JsonRead Deserialize(const JsonNode& n, engine::Keyframe& out);
};

// A curve: {"__type":"AnimationCurve","keys":[keyframes]}.
class JSONAnimationCurveConverter {
 public:
  static constexpr std::string_view kTag = "AnimationCurve";
  static bool IsCanBeDeserialized(std::string_view type) { return type == kTag; }
  static void Serialize(JSONSerializer& w, const engine::AnimationCurve& value);
  // Skip for an object without the curve tag; Fail when "keys" is no list of keyframes.
  static JsonRead Deserialize(const JsonNode& n, engine::AnimationCurve& out);
};

template <>
struct JsonType<engine::Keyframe> {
  static void Write(JSONSerializer& w, const engine::Keyframe& v) { JSONKeyFrameConverter::Serialize(w, v); }
  static JsonRead Read(const JsonNode& n, engine::Keyframe& out, JsonReadContext&) {
    return JSONKeyFrameConverter::Deserialize(n, out);
  }
};

template <>
struct JsonType<engine::AnimationCurve> {
  static void Write(JSONSerializer& w, const engine::AnimationCurve& v) {
    JSONAnimationCurveConverter::Serialize(w, v);
  }
  static JsonRead Read(const JsonNode& n, engine::AnimationCurve& out, JsonReadContext&) {
    return JSONAnimationCurveConverter::Deserialize(n, out);
  }
};

// A value of no declared type (the root object type): what the reader makes of text read without a
// type. Numbers become 32-bit floats when written with a full stop, 32-bit integers otherwise.
class JsonValue {
 public:
  using List = std::vector<JsonValue>;
  using Dictionary = std::vector<std::pair<std::string, JsonValue>>;  // insertion order
  using Variant =
      std::variant<std::monostate, bool, int32_t, float, std::string, List, Dictionary, engine::DateTime>;

  JsonValue() = default;
  template <class T>
  requires std::is_constructible_v<Variant, T&&> &&
      (!std::is_same_v<std::decay_t<T>, JsonValue>)JsonValue(T&& v)
      : value(std::forward<T>(v)) {}  // NOLINT: implicit, like the untyped values it stands for
  JsonValue(const char* text) : value(std::string(text)) {}  // NOLINT

  bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&value);
  }
  // The value under a key of a dictionary, or nullptr.
  const JsonValue* Find(std::string_view key) const;

  Variant value;
};

template <>
struct JsonType<JsonValue> {
  static bool IsNone(const JsonValue& v) { return v.IsNone(); }
  static void Write(JSONSerializer& w, const JsonValue& v);
  static JsonRead Read(const JsonNode& n, JsonValue& out, JsonReadContext& ctx);
};

class Json {
 public:
  // The value's JSON text; empty (with the reason logged) when it cannot be written.
  template <class T>
  static std::string Serialize(const T& obj) {
    JSONSerializer writer;
    JsonWriteValue(writer, obj);
    JSONSerializer::SerializeEnumAsString = false;
    if (writer.failed()) return {};
    return std::move(writer.builder);
  }

  // Reads the text into `out`. On malformed, cut-off, too deep or too large text, or text holding
  // another kind of value, logs why and returns false, leaving `out` as it was.
  template <class T>
  static bool Deserialize(std::string_view json, T& out) {
    std::optional<JsonNode> root = JSONParser::Parse(json);
    if (!root) return false;
    T value{};
    JsonReadContext lenient;
    JsonRead r = JsonType<T>::Read(*root, value, lenient);
    if (r == JsonRead::Skip) engine::Log::Error("Json: the text holds no value of the requested type");
    if (r != JsonRead::Set) return false;
    out = std::move(value);
    return true;
  }

  // Reads an authored content file's text into `out` (see JsonReadContext: every value that does
  // not fit is a logged error naming `file`, the field and the value, and keeps its default).
  // False, with `out` as it was, only when the text is no JSON or holds another kind of value.
  // `errors`, when given, receives how many values were refused (a loader that must not run on
  // half-read data fails on any).
  template <class T>
  static bool ReadContent(std::string_view json, T& out, std::string_view file, int* errors = nullptr) {
    if (errors) *errors = 0;
    std::optional<JsonNode> root = JSONParser::Parse(json);
    if (!root) {
      engine::Log::Error(file, " is not valid JSON");
      return false;
    }
    JsonReadContext ctx = JsonReadContext::Content(std::string(file));
    T value{};
    const JsonRead read = JsonType<T>::Read(*root, value, ctx);
    if (errors) *errors = ctx.errors();
    if (read != JsonRead::Set) {
      if constexpr (JsonRecordType<T>) {
        engine::Log::Error(file, " is not a JSON object");
      } else {
        engine::Log::Error(file, " does not hold ", JsonExpected<T>());
      }
      return false;
    }
    out = std::move(value);
    return true;
  }

  template <class T>
  static std::optional<T> Deserialize(std::string_view json) {
    T value{};
    if (!Deserialize(json, value)) return std::nullopt;
    return value;
  }
};

// The same operations under the name the cloud save uses.
class JsonConvert {
 public:
  template <class T>
  static std::string SerializeObject(const T& obj) {
    return Json::Serialize(obj);
  }
  template <class T>
  static bool DeserializeObject(std::string_view text, T& out) {
    return Json::Deserialize(text, out);
  }
  template <class T>
  static std::optional<T> DeserializeObject(std::string_view text) {
    return Json::Deserialize<T>(text);
  }
};

// Builds a record's description: own fields in declaration order, then the base.
template <class T>
class JsonRecord {
 public:
  explicit JsonRecord(std::string name) { info_.name = std::move(name); }

  template <class F>
  JsonRecord& Field(std::string name, F T::*member, JsonFieldOptions options = {}) {
    JsonFieldInfo f;
    f.name = std::move(name);
    f.options = std::move(options);
    f.isNone = [member](const void* owner) { return JsonIsNone(static_cast<const T*>(owner)->*member); };
    f.write = [member](JSONSerializer& w, const void* owner) {
      JsonType<F>::Write(w, static_cast<const T*>(owner)->*member);
    };
    f.read = [member, bounds = f.options](const JsonNode& n, void* owner, JsonReadContext& ctx) {
      return JsonReadField(n, static_cast<T*>(owner)->*member, ctx, bounds);
    };
    f.toJson = [member](const void* owner) { return Json::Serialize(static_cast<const T*>(owner)->*member); };
    f.applyJson = [member](std::string_view text, void* owner) {
      F value{};
      if (!Json::Deserialize(text, value)) return false;
      static_cast<T*>(owner)->*member = std::move(value);
      return true;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class B>
  JsonRecord& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.base = &JsonDescriptionFor(static_cast<const B*>(nullptr));
    info_.toBase = +[](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }

  JsonRecordInfo Build();

 private:
  JsonRecordInfo info_;
};

namespace json_detail {
bool CheckUniqueMembers(JsonRecordInfo& info);
}

template <class T>
JsonRecordInfo JsonRecord<T>::Build() {
  json_detail::CheckUniqueMembers(info_);
  return std::move(info_);
}
