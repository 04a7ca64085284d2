// A strict reader and writer for the two MS-NRBF (binary formatter) stream forms cloud saves use:
//   1. header, one string record as the root, message end;
//   2. header, [library], one class record whose members are primitives or strings, message end.
// Everything else (other record types, arrays, nested objects, truncated data, lengths past the
// end, trailing bytes) is rejected with a logged error; the reader never reads past the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine::nrbf {

// All text of one stream (names and strings, a referenced string counted each time it is used) is
// bounded: a cloud save is a few KB, and a stream past this is rejected, never decoded.
constexpr size_t kMaxDecodedBytes = 4u << 20;

// A member's value; the alternative is its wire type. nullptr is a null string member.
using MemberValue =
    std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, TimeSpan, std::string>;

struct Member {
  std::string name;
  MemberValue value;
};

struct ClassRecord {
  std::string className;
  // The assembly the class lives in; empty for a system class (written without a library record).
  std::string libraryName;
  std::vector<Member> members;

  // First member of that name, or null.
  const MemberValue* Find(std::string_view name) const;
  template <class T>
  const T* Get(std::string_view name) const {
    const MemberValue* value = Find(name);
    return value ? std::get_if<T>(value) : nullptr;
  }
};

using Root = std::variant<std::string, ClassRecord>;

// Writers give nothing (logged) only when a length does not fit the format or the text bound.
std::optional<std::vector<uint8_t>> WriteString(std::string_view text);
std::optional<std::vector<uint8_t>> WriteClass(const ClassRecord& record);

// Readers log the reason and give nothing for anything outside the forms above; `error`, when
// given, receives the same reason.
std::optional<Root> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<std::string> ReadString(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ClassRecord> ReadClass(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace engine::nrbf
