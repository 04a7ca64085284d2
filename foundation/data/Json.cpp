/*
 * Binds JsonNode trees to typed records and to untyped JsonValue trees, and writes both back as
 * text. ReadRecord looks up each member's field in a JsonRecordInfo and calls that field's read
 * function; WriteRecord does the reverse. Results travel as JsonRead: Set means stored, Skip lets
 * the read go on without the value, and Fail ends it. JsonReadContext chooses between lenient
 * reading and strict content reading, in which it also tracks the path to the current value for
 * messages.
 */
#include "foundation/data/Json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <unordered_map>

bool JsonFieldInfo::HasAttribute(std::string_view attribute) const {
  for (const std::string& a : options.attributes) {
    if (a == attribute) return true;
  }
  return false;
}

// Own fields come before the base's, so a derived field hides a base field of the same name. Each
// step up converts obj with toBase, so *owner ends as the address of the part that declares the
// field; it is left alone when nothing matches.
const JsonFieldInfo* JsonRecordInfo::Find(std::string_view fieldName, void* obj, void** owner) const {
  for (const JsonFieldInfo& f : fields) {
    if (f.name == fieldName) {
      if (owner != nullptr) *owner = obj;
      return &f;
    }
  }
  return base != nullptr ? base->Find(fieldName, toBase(obj), owner) : nullptr;
}

JsonReadContext JsonReadContext::Content(std::string file, std::string path) {
  JsonReadContext ctx;
  ctx.content_ = true;
  ctx.file_ = std::move(file);
  // The starting path counts as a member step, so a value rejected directly under it reports that
  // its default is kept.
  if (!path.empty()) ctx.path_.push_back({std::move(path), true});
  return ctx;
}

JsonReadContext::Place JsonReadContext::Push(std::string text, bool member) {
  path_.push_back({std::move(text), member});
  return Place(this);
}

// Outside content reading no step is stored, and nothing is spent on building text for a path that
// Reject would not show. Element and Entry do the same.
JsonReadContext::Place JsonReadContext::Member(std::string_view name) {
  return content_ ? Push(std::string(name), true) : Place(nullptr);
}

JsonReadContext::Place JsonReadContext::Element(size_t index) {
  return content_ ? Push("[" + std::to_string(index) + "]", false) : Place(nullptr);
}

JsonReadContext::Place JsonReadContext::Entry(std::string_view key) {
  return content_ ? Push("[" + std::string(key.substr(0, 32)) + "]", false) : Place(nullptr);
}

// Member steps are joined by a dot, while indexes and keys bring their own brackets: items, [3],
// name gives items[3].name.
std::string JsonReadContext::Path() const {
  std::string path;
  for (const Step& step : path_) {
    if (step.member && !path.empty()) path += '.';
    path += step.text;
  }
  return path;
}

namespace {
std::string ShownValue(const JsonNode& value) {
  auto cut = [](std::string_view text) {
    return std::string(text.substr(0, 32)) + (text.size() > 32 ? "..." : "");
  };
  switch (value.kind) {
    case JsonNode::Kind::None:
      return "null";
    case JsonNode::Kind::True:
      return "true";
    case JsonNode::Kind::False:
      return "false";
    case JsonNode::Kind::Number:
      return cut(value.text);
    case JsonNode::Kind::String:
      return "\"" + cut(value.text) + "\"";
    case JsonNode::Kind::Array:
      return "[...]";
    case JsonNode::Kind::Object:
      return "{...}";
  }
  return {};
}
}  // namespace

// Logs and counts the value, then returns Skip, so one bad value does not end the read. The last
// path step decides the wording: a rejected record member keeps its default, a rejected list
// element or dictionary entry is left out.
JsonRead JsonReadContext::Reject(const JsonNode& value, std::string_view problem) {
  ++errors_;
  if (!content_) {
    engine::Log::Error("Json: a value ", problem, ": ", ShownValue(value), "; the default is kept");
    return JsonRead::Skip;
  }
  const char* outcome = path_.empty()         ? "it is not read"
                        : path_.back().member ? "the default is kept"
                                              : "it is left out";
  engine::Log::Error(file_, ": field '", Path(), "' ", problem, ": ", ShownValue(value), "; ", outcome);
  return JsonRead::Skip;
}

namespace json_detail {

namespace {

std::string Shown(std::string_view word) {
  return std::string(word.substr(0, 32)) + (word.size() > 32 ? "..." : "");
}

template <class Int>
Int ReadInteger(std::string_view word, const char* kind) {
  Int value = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up and fit: 2.5 stops at the point and 2147483648 is too big for
  // 32 bits, so both give 0 instead of a partial or wrapped value.
  if (ec != std::errc{} || ptr != word.data() + word.size()) {
    engine::Log::Warning("Json: '", Shown(word), "' is not a ", kind, "; read as 0");
    return 0;
  }
  return value;
}

// Digits, signs, a point and an exponent only: from_chars would also take "inf" and "nan", which
// are no numbers here.
bool PlainNumberWord(std::string_view word) {
  for (char c : word) {
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') return false;
  }
  return true;
}

template <class Float>
Float ReadFloating(std::string_view word, const char* kind) {
  // These are the words ShortestText writes; PlainNumberWord would refuse them.
  if (word == "NaN") return std::numeric_limits<Float>::quiet_NaN();
  if (word == "Infinity") return std::numeric_limits<Float>::infinity();
  if (word == "-Infinity") return -std::numeric_limits<Float>::infinity();
  Float value = 0;
  if (PlainNumberWord(word)) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc{} && ptr == word.data() + word.size()) return value;
  }
  engine::Log::Warning("Json: '", Shown(word), "' is not a ", kind, "; read as 0");
  return 0;
}

// A plain number word as a double; `outOfRange` when it is one, but too large (or too small) for it.
bool ParsePlainDouble(std::string_view word, double& out, bool& outOfRange) {
  outOfRange = false;
  if (!PlainNumberWord(word)) return false;
  // On a range error from_chars leaves `out` as it was, so the caller must look at outOfRange
  // before using the number. An empty word also ends with ptr at the end, but its error is
  // invalid_argument, so the result is false.
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  if (ptr != word.data() + word.size()) return false;
  outOfRange = ec == std::errc::result_out_of_range;
  return ec == std::errc{} || outOfRange;
}

// A content integer: a whole number within [least, greatest], however it is written ("2", "2.0",
// "2e0"); anything else is rejected with the reason.
template <class Int>
JsonRead ContentInteger(const JsonNode& n, Int least, Int greatest, const std::string& kind,
                        JsonReadContext& ctx, Int& out) {
  const std::string_view word = n.text;
  Int v = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // Plain integers are settled here, without passing through a double, so 9007199254740993 keeps
  // its last digit. A word such as 2.0 stops early and goes on to the double below. So does -5 for
  // an unsigned type, where it is then refused as out of range.
  if (ptr == word.data() + word.size() && ec != std::errc::invalid_argument) {
    if (ec == std::errc{} && v >= least && v <= greatest) {
      out = v;
      return JsonRead::Set;
    }
    return ctx.Reject(n, "is out of range for " + kind);
  }
  double d = 0;
  bool outOfRange = false;
  if (!ParsePlainDouble(word, d, outOfRange)) return ctx.Reject(n, "is not a number");
  if (!outOfRange && d != std::floor(d)) return ctx.Reject(n, "is not a whole number");
  // greatest + 1 as a double is exact, or rounds to 2^63 or 2^64 for the 64-bit types, which is
  // that same bound: so the comparison never admits a value the cast below can't hold.
  if (outOfRange || d < static_cast<double>(least) || d >= static_cast<double>(greatest) + 1.0)
    return ctx.Reject(n, "is out of range for " + kind);
  out = static_cast<Int>(d);
  return JsonRead::Set;
}

}  // namespace

int32_t ReadInt32(std::string_view word) { return ReadInteger<int32_t>(word, "32-bit integer"); }
int64_t ReadInt64(std::string_view word) { return ReadInteger<int64_t>(word, "64-bit integer"); }
float ReadFloat(std::string_view word) { return ReadFloating<float>(word, "32-bit float"); }
double ReadDouble(std::string_view word) { return ReadFloating<double>(word, "64-bit float"); }

std::string IntegerKind(bool isSigned, int bits) {
  return std::string(isSigned ? "a " : "an unsigned ") + std::to_string(bits) + "-bit integer";
}

JsonRead ContentSigned(const JsonNode& n, int64_t least, int64_t greatest, int bits, JsonReadContext& ctx,
                       int64_t& out) {
  return ContentInteger<int64_t>(n, least, greatest, IntegerKind(true, bits), ctx, out);
}

JsonRead ContentUnsigned(const JsonNode& n, uint64_t greatest, int bits, JsonReadContext& ctx,
                         uint64_t& out) {
  return ContentInteger<uint64_t>(n, 0, greatest, IntegerKind(false, bits), ctx, out);
}

JsonRead ContentFloating(const JsonNode& n, double greatest, int bits, JsonReadContext& ctx, double& out) {
  double d = 0;
  bool outOfRange = false;
  if (n.text == "NaN" || n.text == "Infinity" || n.text == "-Infinity")
    return ctx.Reject(n, "is not a finite number");
  if (!ParsePlainDouble(n.text, d, outOfRange)) return ctx.Reject(n, "is not a number");
  // The word is read as a double and compared with `greatest`, so 1e39 is still seen as too large
  // when the limit is that of a 32-bit float. A nonzero word too small for a double, 1e-400 say,
  // is rejected as well.
  if (outOfRange || std::fabs(d) > greatest)
    return ctx.Reject(n, "is out of range for a " + std::to_string(bits) + "-bit float");
  out = d;
  return JsonRead::Set;
}

// Both bounds are inclusive and either may be absent. Reject has logged and counted the value by
// the time this returns false, so the caller only has to drop it.
bool CheckBounds(double value, const JsonFieldOptions& options, const JsonNode& n, JsonReadContext& ctx) {
  auto shown = [](double bound) {
    std::ostringstream s;
    s << bound;
    return s.str();
  };
  if (options.minimum && value < *options.minimum) {
    ctx.Reject(n, "is below the least allowed value, " + shown(*options.minimum));
    return false;
  }
  if (options.maximum && value > *options.maximum) {
    ctx.Reject(n, "is above the greatest allowed value, " + shown(*options.maximum));
    return false;
  }
  return true;
}

// The text must be a number from end to end. `out` means something only on true: for 12a it has
// been set to 12 by the time false comes back.
bool ParseStrictInt64(std::string_view text, int64_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}

JsonValue UntypedNumber(std::string_view word) {
  // Without a target type the point decides: 2.0 becomes a float and 2 an int32.
  if (word.find('.') != std::string_view::npos) return JsonValue(ReadFloat(word));
  return JsonValue(ReadInt32(word));
}

// Number keys go through their value, so 007 becomes "7" and 1.50 becomes "1.5", and different
// spellings of one number can end as one key. The last line relies on UntypedNumber giving nothing
// but a float or an int32.
std::string KeyText(const JsonNode& key) {
  if (key.kind == JsonNode::Kind::String) return key.text;
  JsonValue number = UntypedNumber(key.text);
  if (const float* f = number.Get<float>()) return JSONSerializer::FloatText(*f);
  return std::to_string(*number.Get<int32_t>());
}

JsonRead ElementMismatch() {
  engine::Log::Error("Json: a list element or dictionary value does not fit its type");
  return JsonRead::Fail;
}

JsonRead UnknownEnumName(std::string_view name) {
  engine::Log::Error("Json: \"", Shown(name), "\" is not a member of the enumeration");
  return JsonRead::Fail;
}

void WriteRecord(JSONSerializer& w, const JsonRecordInfo& info, const void* obj) {
  // Two members of one name would make an object that can't be read back into both fields, so
  // nothing is written and the writer is marked failed.
  if (!info.valid) {
    w.Fail("record " + info.name + " has two fields of the same name");
    return;
  }
  w.Raw('{');
  bool first = true;
  info.ForEachField(const_cast<void*>(obj), [&](const JsonFieldInfo& f, void* owner) {
    if (!f.options.jsonMember || f.isNone(owner)) return;
    // A flag and not an index places the commas, because fields left out before the first written
    // one must not bring a comma.
    if (!first) w.Raw(',');
    first = false;
    w.SerializeString(f.name);
    w.Raw(':');
    f.write(w, owner);
  });
  w.Raw('}');
}

namespace {
// Unlike JsonRecordInfo::Find this passes over fields that aren't JSON members, so such a field in
// a derived record does not hide a base member of the same name. owner must not be null.
const JsonFieldInfo* FindMember(const JsonRecordInfo& info, std::string_view name, void* obj, void** owner) {
  for (const JsonFieldInfo& f : info.fields) {
    if (f.options.jsonMember && f.name == name) {
      *owner = obj;
      return &f;
    }
  }
  return info.base != nullptr ? FindMember(*info.base, name, info.toBase(obj), owner) : nullptr;
}
}  // namespace

// Fields are visited in the order of the text, and those the text does not name keep what obj
// held. A Skip from a field is passed over, while a Fail returns at once; fields read before it
// stay changed, so after Fail obj may be half filled. A node that is no object has zero members
// and gives Set.
JsonRead ReadRecord(const JsonRecordInfo& info, const JsonNode& node, void* obj, JsonReadContext& ctx) {
  for (size_t i = 0; i < node.MemberCount(); ++i) {
    if (node.Key(i).kind != JsonNode::Kind::String) {
      if (ctx.content()) continue;  // a number names no field: dropped like any unknown member
      // Lenient reading gives up on the record instead, and members before the number key stay
      // read.
      return JsonRead::Skip;
    }
    void* owner = nullptr;
    const JsonFieldInfo* field = FindMember(info, node.Key(i).text, obj, &owner);
    if (field == nullptr) continue;  // members no field matches are dropped
    JsonReadContext::Place place = ctx.Member(field->name);
    if (field->read(node.Value(i), owner, ctx) == JsonRead::Fail) return JsonRead::Fail;
  }
  return JsonRead::Set;
}

JsonRead ReadRecord(const JsonRecordInfo& info, const JsonNode& node, void* obj) {
  JsonReadContext lenient;
  return ReadRecord(info, node, obj, lenient);
}

// Walks from the record up through its bases, so a name used in both a derived and a base record
// counts as repeated, and a base already marked invalid makes the record invalid too. Fields
// outside JSON take no part. WriteRecord depends on the flag this leaves.
bool CheckUniqueMembers(JsonRecordInfo& info) {
  std::vector<std::string_view> names;
  for (const JsonRecordInfo* r = &info; r != nullptr; r = r->base) {
    if (!r->valid) info.valid = false;
    for (const JsonFieldInfo& f : r->fields) {
      if (!f.options.jsonMember) continue;
      for (std::string_view n : names) {
        if (n == f.name) {
          engine::Log::Error("Json: record ", info.name, " has two fields named ", f.name);
          info.valid = false;
        }
      }
      names.push_back(f.name);
    }
  }
  return info.valid;
}

}  // namespace json_detail

// Engine structures are records of their public components.
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector2*) {
  using V = engine::Vector2;
  // Built on the first call and shared afterwards; initialising a local static is thread-safe. The
  // unnamed pointer parameter is never read and only selects the overload, as in the functions
  // that follow.
  static const JsonRecordInfo info = JsonRecord<V>("Vector2").Field("x", &V::x).Field("y", &V::y).Build();
  return info;
}
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector3*) {
  using V = engine::Vector3;
  static const JsonRecordInfo info =
      JsonRecord<V>("Vector3").Field("x", &V::x).Field("y", &V::y).Field("z", &V::z).Build();
  return info;
}
const JsonRecordInfo& JsonDescriptionFor(const engine::Vector4*) {
  using V = engine::Vector4;
  static const JsonRecordInfo info = JsonRecord<V>("Vector4")
                                         .Field("x", &V::x)
                                         .Field("y", &V::y)
                                         .Field("z", &V::z)
                                         .Field("w", &V::w)
                                         .Build();
  return info;
}
const JsonRecordInfo& JsonDescriptionFor(const engine::Quaternion*) {
  using Q = engine::Quaternion;
  static const JsonRecordInfo info = JsonRecord<Q>("Quaternion")
                                         .Field("x", &Q::x)
                                         .Field("y", &Q::y)
                                         .Field("z", &Q::z)
                                         .Field("w", &Q::w)
                                         .Build();
  return info;
}
const JsonRecordInfo& JsonDescriptionFor(const engine::Color*) {
  using C = engine::Color;
  static const JsonRecordInfo info =
      JsonRecord<C>("Color").Field("r", &C::r).Field("g", &C::g).Field("b", &C::b).Field("a", &C::a).Build();
  return info;
}

std::string JSONDateTimeConverter::IsoText(const engine::DateTime& value) {
  // The text ends in Z, so the time has to be UTC before its parts are taken. Fractions of a
  // second are lost here.
  engine::DateTime utc = value.ToUniversalTime();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second());
  return buf;
}

void JSONDateTimeConverter::Serialize(JSONSerializer& w, const engine::DateTime& value) {
  w.Raw("{\"__type\":");
  w.SerializeString(kTag);
  w.Raw(",\"iso\":");
  w.SerializeString(IsoText(value));
  w.Raw('}');
}

// An object without a matching tag gives Skip, so that a caller like the JsonValue reader can take
// it for something else. Once the tag matches, anything wrong with the text is a Fail.
JsonRead JSONDateTimeConverter::Deserialize(const JsonNode& n, engine::DateTime& out) {
  if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
  const JsonNode* tag = n.Find("__type");
  if (tag == nullptr || tag->kind != JsonNode::Kind::String || !IsCanBeDeserialized(tag->text)) {
    return JsonRead::Skip;
  }
  const JsonNode* iso = n.Find("iso");
  if (iso == nullptr || iso->kind != JsonNode::Kind::String) {
    engine::Log::Error("Json: a DateTime object without an \"iso\" text");
    return JsonRead::Fail;
  }
  std::optional<engine::DateTime> parsed = engine::DateTime::ParseIso8601(iso->text);
  if (!parsed) {
    engine::Log::Error("Json: \"", iso->text.substr(0, 40), "\" is not an ISO 8601 date-time");
    return JsonRead::Fail;
  }
  // Results are in local time either way: a text without a zone is taken to be local already and
  // only marked so, one with a zone is converted.
  out = parsed->Kind() == engine::DateTimeKind::Unspecified
            ? engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Local)
            : parsed->ToLocalTime();
  return JsonRead::Set;
}

void JSONKeyFrameConverter::Serialize(JSONSerializer& w, const engine::Keyframe& value) {
  w.Raw("{\"inTangent\":");
  w.SerializeFloat(value.inTangent);
  w.Raw(",\"outTangent\":");
  w.SerializeFloat(value.outTangent);
  // tangentMode goes out as a constant 0, because Deserialize demands all five numbers.
  w.Raw(",\"tangentMode\":0,\"time\":");
  w.SerializeFloat(value.time);
  w.Raw(",\"value\":");
  w.SerializeFloat(value.value);
  w.Raw('}');
}

JsonRead JSONKeyFrameConverter::Deserialize(const JsonNode& n, engine::Keyframe& out) {
  if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
  const JsonNode* entries[5] = {n.Find("inTangent"), n.Find("outTangent"), n.Find("tangentMode"), n.Find("time"),
                                n.Find("value")};
  for (const JsonNode* entry : entries) {
    if (entry == nullptr || entry->kind != JsonNode::Kind::Number) {
      engine::Log::Error("Json: a Keyframe needs the numbers inTangent, outTangent, tangentMode, time and value");
      return JsonRead::Fail;
    }
  }
  // Filled apart from `out`, which then changes only when every number was present.
  engine::Keyframe key;
  key.inTangent = json_detail::ReadFloat(entries[0]->text);
  key.outTangent = json_detail::ReadFloat(entries[1]->text);
  (void)json_detail::ReadInt32(entries[2]->text);  // checked for its warning only: no tangent modes here
  key.time = json_detail::ReadFloat(entries[3]->text);
  key.value = json_detail::ReadFloat(entries[4]->text);
  out = key;
  return JsonRead::Set;
}

void JSONAnimationCurveConverter::Serialize(JSONSerializer& w, const engine::AnimationCurve& value) {
  w.Raw("{\"__type\":");
  w.SerializeString(kTag);
  w.Raw(",\"keys\":[");
  for (int i = 0; i < value.length(); ++i) {
    if (i > 0) w.Raw(',');
    JSONKeyFrameConverter::Serialize(w, value[i]);
  }
  w.Raw("]}");
}

JsonRead JSONAnimationCurveConverter::Deserialize(const JsonNode& n, engine::AnimationCurve& out) {
  if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
  const JsonNode* tag = n.Find("__type");
  if (tag == nullptr || tag->kind != JsonNode::Kind::String || !IsCanBeDeserialized(tag->text)) {
    return JsonRead::Skip;
  }
  const JsonNode* keys = n.Find("keys");
  if (keys == nullptr || keys->kind != JsonNode::Kind::Array) {
    engine::Log::Error("Json: an AnimationCurve object without a \"keys\" list");
    return JsonRead::Fail;
  }
  engine::AnimationCurve curve;
  for (const JsonNode& item : keys->items) {
    engine::Keyframe key;
    // Skip means the item is no object and has not been logged yet; Fail has. Either way the whole
    // curve is refused, and `out` keeps its old keys.
    if (JSONKeyFrameConverter::Deserialize(item, key) != JsonRead::Set) {
      if (item.kind != JsonNode::Kind::Object) engine::Log::Error("Json: an AnimationCurve key is no object");
      return JsonRead::Fail;
    }
    curve.AddKey(key);
  }
  out = std::move(curve);
  return JsonRead::Set;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  if (const Dictionary* d = Get<Dictionary>()) {
    for (const auto& [k, v] : *d) {
      if (k == key) return &v;
    }
  }
  return nullptr;
}

void JsonType<JsonValue>::Write(JSONSerializer& w, const JsonValue& v) {
  std::visit(
      [&](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) {
          w.SerializeNull();
        } else if constexpr (std::is_same_v<X, JsonValue::Dictionary>) {
          w.Raw('{');
          for (size_t i = 0; i < x.size(); ++i) {
            if (i > 0) w.Raw(',');
            w.SerializeString(x[i].first);
            w.Raw(':');
            Write(w, x[i].second);
          }
          w.Raw('}');
        } else if constexpr (std::is_same_v<X, JsonValue::List>) {
          w.Raw('[');
          for (size_t i = 0; i < x.size(); ++i) {
            if (i > 0) w.Raw(',');
            Write(w, x[i]);
          }
          w.Raw(']');
        } else {
          JsonType<X>::Write(w, x);
        }
      },
      v.value);
}

// `out` is assigned only when its value is complete, so on Skip or Fail it keeps what it had.
JsonRead JsonType<JsonValue>::Read(const JsonNode& n, JsonValue& out, JsonReadContext& ctx) {
  switch (n.kind) {
    case JsonNode::Kind::None:
      return JsonRead::Skip;
    case JsonNode::Kind::True:
      out = JsonValue(true);
      return JsonRead::Set;
    case JsonNode::Kind::False:
      out = JsonValue(false);
      return JsonRead::Set;
    case JsonNode::Kind::Number:
      out = json_detail::UntypedNumber(n.text);
      return JsonRead::Set;
    case JsonNode::Kind::String:
      out = JsonValue(n.text);
      return JsonRead::Set;
    case JsonNode::Kind::Array: {
      JsonValue::List list;
      for (size_t i = 0; i < n.items.size(); ++i) {
        JsonReadContext::Place place = ctx.Element(i);
        JsonValue element;
        JsonRead r = JsonReadElement(n.items[i], element, ctx);
        if (r == JsonRead::Fail) return JsonRead::Fail;
        // Elements that aren't Set are dropped and the later ones move up, so positions in the
        // list can differ from those in the text, which `place` counts.
        if (r == JsonRead::Set) list.push_back(std::move(element));
      }
      out = JsonValue(std::move(list));
      return JsonRead::Set;
    }
    case JsonNode::Kind::Object: {
      engine::DateTime date;
      // Dates are tried first. An object with no date tag gives Skip and falls through to the
      // dictionary below, while a broken date ends the read.
      JsonRead tagged = JSONDateTimeConverter::Deserialize(n, date);
      if (tagged == JsonRead::Fail) return JsonRead::Fail;
      if (tagged == JsonRead::Set) {
        out = JsonValue(date);
        return JsonRead::Set;
      }
      JsonValue::Dictionary dictionary;
      std::unordered_map<std::string, size_t> index;  // a repeated key replaces the earlier value
      for (size_t i = 0; i < n.MemberCount(); ++i) {
        std::string key = json_detail::KeyText(n.Key(i));
        JsonReadContext::Place place = ctx.Entry(key);
        JsonValue value;
        JsonRead r = JsonReadElement(n.Value(i), value, ctx);
        if (r == JsonRead::Fail) return JsonRead::Fail;
        if (r != JsonRead::Set) continue;
        // The entry keeps its first position and takes the last value: a:1, b:2, a:3 gives a:3,
        // b:2. KeyText makes the number key 1 and the string key "1" meet here too.
        auto [at, added] = index.emplace(key, dictionary.size());
        if (added) {
          dictionary.emplace_back(std::move(key), std::move(value));
        } else {
          dictionary[at->second].second = std::move(value);
        }
      }
      out = JsonValue(std::move(dictionary));
      return JsonRead::Set;
    }
  }
  return JsonRead::Skip;
}
