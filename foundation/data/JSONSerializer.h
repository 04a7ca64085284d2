// Writer of the game's JSON dialect: compact text, no white space between tokens. This is the
// wire format of the online messages and the cloud save, so its text must not drift.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class JSONSerializer {
 public:
  // Enumerations go out as member names instead of integers while set; every Json::Serialize
  // call clears it when it ends.
  static bool SerializeEnumAsString;

  std::string builder;

  void Raw(char c) { builder += c; }
  void Raw(std::string_view text) { builder += text; }
  void SerializeNull() { builder += "null"; }
  void SerializeBool(bool value) { builder += value ? "true" : "false"; }
  void SerializeInteger(int64_t value) { builder += std::to_string(value); }
  void SerializeUnsigned(uint64_t value) { builder += std::to_string(value); }
  void SerializeFloat(float value) { builder += FloatText(value); }
  void SerializeDouble(double value) { builder += DoubleText(value); }
  // A string literal over the text's UTF-16 code units: printable ASCII as it is, the usual short
  // escapes, everything else as \u with four lower-case hex digits. Malformed UTF-8 is written
  // as U+FFFD (the reader refuses it, so it never comes from a text that was read).
  void SerializeString(std::string_view utf8);

  // The code point of the UTF-8 sequence at `i`, moving `i` past it; kInvalidUtf8 (and one byte
  // on) for a malformed, overlong, surrogate or out-of-range sequence.
  static constexpr uint32_t kInvalidUtf8 = 0xFFFFFFFF;
  static uint32_t DecodeUtf8(std::string_view utf8, size_t& i);

  // Shortest faithful text: 7 significant digits when they read back, else 9 (15/17 for doubles).
  static std::string FloatText(float value);
  static std::string DoubleText(double value);

  // A value that cannot be written (the writer keeps going; the caller discards the text).
  void Fail(std::string_view why);
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};
