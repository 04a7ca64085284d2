// Records of authored tuning, read by the content reader (Json::ReadContent) under stricter rules
// than other content: every field must be written, no member may be one the record lacks, and a
// record with any fault (a value out of its bounds or of another type, a missing or unknown member)
// is left whole at its defaults, so a half-tuned weapon never plays. Each fault is one logged error
// naming the file, the field and the value.
//
// A record opts in with `static constexpr bool kTuningWhole`: true for a row that falls back whole,
// false for a table of rows, whose other rows stay as read. It may say what a member it does not
// know is with `static constexpr std::string_view kUnknownMember` ("names no weapon kind").
#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "foundation/data/Json.h"

template <class T>
concept TuningRecord = JsonRecordType<T> && requires {
  { T::kTuningWhole } -> std::convertible_to<bool>;
};

namespace tuning_detail {
// Reports each field of `info` that `node` lacks, and each member of `node` no field of `info` names
// (as `unknown`).
void CheckMembers(const JsonRecordInfo& info, const JsonNode& node, JsonReadContext& ctx,
                  std::string_view unknown);
}  // namespace tuning_detail

template <class T>
requires TuningRecord<T>
struct JsonType<T> {
  static void Write(JSONSerializer& w, const T& v) { json_detail::WriteRecord(w, T::JsonDescription(), &v); }
  static JsonRead Read(const JsonNode& n, T& out, JsonReadContext& ctx) {
    if (n.kind != JsonNode::Kind::Object) return JsonRead::Skip;
    const int before = ctx.errors();
    T value{};
    if (json_detail::ReadRecord(T::JsonDescription(), n, &value, ctx) == JsonRead::Fail)
      return JsonRead::Fail;
    tuning_detail::CheckMembers(T::JsonDescription(), n, ctx, UnknownMember());
    if (T::kTuningWhole && ctx.errors() != before) return JsonRead::Skip;  // the defaults stay, whole
    out = std::move(value);
    return JsonRead::Set;
  }

 private:
  static constexpr std::string_view UnknownMember() {
    if constexpr (requires { T::kUnknownMember; }) {
      return T::kUnknownMember;
    } else {
      return "is unknown here";
    }
  }
};
