// Reader of the game's JSON dialect. The text is first checked and turned into a small tree of
// JsonNode, bounded in depth and size, so hostile text (an online peer, stored preferences) can be
// rejected as a whole before any record is touched; binding to typed records happens afterwards.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One parsed value. Numbers keep their word as written, since how a number reads depends on the
// type it is read into.
struct JsonNode {
  enum class Kind { None, True, False, Number, String, Array, Object };

  Kind kind = Kind::None;
  std::string text;             // the number's word or the string's contents (UTF-8)
  std::vector<JsonNode> items;  // array elements; for an object, keys and values alternate

  size_t MemberCount() const { return kind == Kind::Object ? items.size() / 2 : 0; }
  const JsonNode& Key(size_t i) const { return items[2 * i]; }
  const JsonNode& Value(size_t i) const { return items[2 * i + 1]; }
  // The value under a string key (the last one when repeated), or nullptr.
  const JsonNode* Find(std::string_view key) const;
};

class JSONParser {
 public:
  enum class TOKEN {
    NONE = 0,
    CURLY_OPEN = 1,
    CURLY_CLOSE = 2,
    SQUARED_OPEN = 3,
    SQUARED_CLOSE = 4,
    COLON = 5,
    COMMA = 6,
    STRING = 7,
    NUMBER = 8,
    TRUE = 9,
    FALSE = 10,
    NULL_ = 11,
  };

  static constexpr std::string_view WORD_BREAK = "{}[],:\"";
  static constexpr int kMaxDepth = 64;
  static constexpr size_t kMaxTextBytes = 8u << 20;

  // The first complete value of the text (anything after it is ignored), or nullopt with the
  // reason logged when the text is empty, cut off, malformed, too deep or too large, or holds a
  // string whose raw bytes are not UTF-8 (escapes are how other bytes are written).
  static std::optional<JsonNode> Parse(std::string_view jsonString);

 private:
  explicit JSONParser(std::string_view text) : text_(text) {}

  bool ParseValue(JsonNode& out, int depth);
  bool ParseByToken(TOKEN token, JsonNode& out, int depth);
  bool ParseObject(JsonNode& out, int depth);
  bool ParseArray(JsonNode& out, int depth);
  bool ParseString(JsonNode& out);
  TOKEN NextToken();
  std::string NextWord();
  void EatWhitespace();
  bool AtEnd() const { return pos_ >= text_.size(); }
  char PeekChar() const { return text_[pos_]; }
  size_t WhitespaceLength(size_t at) const;  // bytes of the white-space character at `at`, or 0
  bool IsWordBreak(size_t at) const;
  bool Fail(std::string_view why);

  std::string_view text_;
  size_t pos_ = 0;
  std::string lastWord_;
  bool failed_ = false;
};
