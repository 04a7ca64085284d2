/*
 * Turns JSON text into a JsonNode tree by recursive descent. Parse checks the size, then
 * ParseValue fetches a token and ParseByToken picks the reader for it; ParseObject and ParseArray
 * come back to these for their contents, one depth deeper. The methods share the cursor pos_ and,
 * for bare words, lastWord_. A failure travels up as false from Fail, so the caller gets a whole
 * tree or none.
 */
#include "foundation/data/JSONParser.h"

#include "engine/core/Log.h"
#include "foundation/data/JSONSerializer.h"

namespace {

// Encodes by the size of the code point: U+20AC falls in the three-byte branch and becomes E2 82
// AC. Surrogates would be encoded like any other value, so ParseString pairs or replaces them
// first.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// A number key never matches, even when its word equals `key`. The scan runs on after a match,
// which is what makes the last of repeated keys win.
const JsonNode* JsonNode::Find(std::string_view key) const {
  const JsonNode* found = nullptr;
  for (size_t i = 0; i < MemberCount(); ++i) {
    if (Key(i).kind == Kind::String && Key(i).text == key) found = &Value(i);
  }
  return found;
}

std::optional<JsonNode> JSONParser::Parse(std::string_view jsonString) {
  if (jsonString.size() > kMaxTextBytes) {
    engine::Log::Error("Json: text of ", jsonString.size(), " bytes rejected (the limit is ", kMaxTextBytes,
                       ")");
    return std::nullopt;
  }
  JSONParser parser(jsonString);
  parser.EatWhitespace();
  if (parser.AtEnd()) {
    engine::Log::Error("Json: empty text");
    return std::nullopt;
  }
  JsonNode root;
  // The root counts as depth 1, so 64 nested arrays pass and the 65th is refused.
  if (!parser.ParseValue(root, 1)) return std::nullopt;
  return root;
}

bool JSONParser::Fail(std::string_view why) {
  // Only the first reason is logged. The constant false lets callers write `return Fail(...)`.
  if (!failed_) engine::Log::Error("Json: ", why, " at offset ", pos_);
  failed_ = true;
  return false;
}

size_t JSONParser::WhitespaceLength(size_t at) const {
  // Reads past the end give 0, which matches no pattern below, so a sequence cut off by the end of
  // the text counts as no white space.
  auto byte = [&](size_t i) { return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0u; };
  unsigned c = byte(at);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) return 2;
  if (c == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) return 3;
  if (c == 0xE2 && byte(at + 1) == 0x80) {
    unsigned d = byte(at + 2);
    if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;
  }
  if (c == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) return 3;
  if (c == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) return 3;
  return 0;
}

bool JSONParser::IsWordBreak(size_t at) const {
  return WORD_BREAK.find(text_[at]) != std::string_view::npos || WhitespaceLength(at) > 0;
}

void JSONParser::EatWhitespace() {
  while (!AtEnd()) {
    size_t n = WhitespaceLength(pos_);
    if (n == 0) return;
    pos_ += n;
  }
}

std::string JSONParser::NextWord() {
  size_t start = pos_;
  while (!AtEnd() && !IsWordBreak(pos_)) ++pos_;
  return std::string(text_.substr(start, pos_ - start));
}

// Closing brackets and commas are consumed here, while opening brackets, quotes, colons and the
// first character of a number stay under the cursor: their readers step over them or need them.
// Changing one side without the other would lose or repeat a character.
JSONParser::TOKEN JSONParser::NextToken() {
  EatWhitespace();
  if (AtEnd()) return TOKEN::NONE;
  switch (PeekChar()) {
    case '{':
      return TOKEN::CURLY_OPEN;
    case '}':
      ++pos_;
      return TOKEN::CURLY_CLOSE;
    case '[':
      return TOKEN::SQUARED_OPEN;
    case ']':
      ++pos_;
      return TOKEN::SQUARED_CLOSE;
    case ',':
      ++pos_;
      return TOKEN::COMMA;
    case '"':
      return TOKEN::STRING;
    case ':':
      return TOKEN::COLON;
    default:
      break;
  }
  char c = PeekChar();
  if (c == '-' || (c >= '0' && c <= '9')) return TOKEN::NUMBER;
  // A bare word is consumed here and kept in lastWord_, since ParseByToken and ParseArray still
  // need its text. It is at least one character long: white space and the WORD_BREAK characters
  // were dealt with above, so the cursor moves on.
  lastWord_ = NextWord();
  if (lastWord_ == "false") return TOKEN::FALSE;
  if (lastWord_ == "true") return TOKEN::TRUE;
  if (lastWord_ == "null") return TOKEN::NULL_;
  return TOKEN::NONE;
}

bool JSONParser::ParseValue(JsonNode& out, int depth) { return ParseByToken(NextToken(), out, depth); }

bool JSONParser::ParseByToken(TOKEN token, JsonNode& out, int depth) {
  switch (token) {
    case TOKEN::CURLY_OPEN:
      return ParseObject(out, depth);
    case TOKEN::SQUARED_OPEN:
      return ParseArray(out, depth);
    case TOKEN::STRING:
      return ParseString(out);
    case TOKEN::NUMBER:
      out.kind = JsonNode::Kind::Number;
      // The word is stored unchecked, so 12abc passes here and is judged only when it is read into
      // a type.
      out.text = NextWord();
      return true;
    case TOKEN::TRUE:
      out.kind = JsonNode::Kind::True;
      return true;
    case TOKEN::FALSE:
      out.kind = JsonNode::Kind::False;
      return true;
    case TOKEN::NULL_:
      out.kind = JsonNode::Kind::None;
      return true;
    case TOKEN::NONE:
      if (AtEnd()) return Fail("text ends where a value is expected");
      // The writer puts these words for NaN and the infinities; keep them so they read back.
      if (lastWord_ == "NaN" || lastWord_ == "Infinity") {
        out.kind = JsonNode::Kind::Number;
        out.text = lastWord_;
        return true;
      }
      engine::Log::Warning("Json: unknown word '", lastWord_.substr(0, 32), "' read as null");
      out.kind = JsonNode::Kind::None;
      return true;
    default:
      break;
  }
  return Fail(std::string("unexpected '") + text_[pos_ - (pos_ > 0 ? 1 : 0)] + "' where a value is expected");
}

bool JSONParser::ParseObject(JsonNode& out, int depth) {
  if (depth > kMaxDepth) return Fail("nesting deeper than " + std::to_string(kMaxDepth));
  out.kind = JsonNode::Kind::Object;
  ++pos_;  // {
  while (true) {
    TOKEN token = NextToken();
    // Commas are simply passed over, so leading, repeated, trailing and missing ones are all
    // accepted.
    if (token == TOKEN::COMMA) continue;
    if (token == TOKEN::CURLY_CLOSE) return true;
    if (token == TOKEN::NONE) {
      return Fail(AtEnd() ? "text cut off inside an object" : "unexpected word in an object");
    }
    JsonNode key;
    if (token == TOKEN::STRING) {
      if (!ParseString(key)) return false;
    } else if (token == TOKEN::NUMBER) {
      key.kind = JsonNode::Kind::Number;
      key.text = NextWord();
    } else {
      return Fail("an object member name must be a string or a number");
    }
    if (NextToken() != TOKEN::COLON) return Fail("missing ':' after an object member name");
    ++pos_;  // :
    JsonNode value;
    if (!ParseValue(value, depth + 1)) return false;
    // Key and value go in together, after the value has parsed, so items keeps the even length
    // that Key and Value index by. Repeated keys are all kept.
    out.items.push_back(std::move(key));
    out.items.push_back(std::move(value));
  }
}

bool JSONParser::ParseArray(JsonNode& out, int depth) {
  if (depth > kMaxDepth) return Fail("nesting deeper than " + std::to_string(kMaxDepth));
  out.kind = JsonNode::Kind::Array;
  ++pos_;  // [
  while (true) {
    TOKEN token = NextToken();
    if (token == TOKEN::COMMA) continue;
    if (token == TOKEN::SQUARED_CLOSE) return true;
    if (token == TOKEN::NONE && (AtEnd() || (lastWord_ != "NaN" && lastWord_ != "Infinity"))) {
      return Fail(AtEnd() ? "text cut off inside an array" : "unexpected word in an array");
    }
    JsonNode element;
    // The token is already fetched, so ParseValue, which would fetch another, can't be used. The
    // check above lets NaN and Infinity through; other unknown words fail in a list, though as an
    // object member's value they read as null.
    if (!ParseByToken(token, element, depth + 1)) return false;
    out.items.push_back(std::move(element));
  }
}

bool JSONParser::ParseString(JsonNode& out) {
  out.kind = JsonNode::Kind::String;
  ++pos_;  // opening quote
  std::string& s = out.text;
  uint32_t pendingHigh = 0;  // a high surrogate waiting for its low half
  auto flushHigh = [&] {
    // A high surrogate not followed directly by a low one becomes U+FFFD. Every path that appends
    // something else has to flush first, or the replacement would land after later text.
    if (pendingHigh != 0) AppendUtf8(s, 0xFFFD);
    pendingHigh = 0;
  };
  while (!AtEnd()) {
    char c = text_[pos_];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // Raw bytes must be UTF-8: a malformed byte can't be written back, and two keys that differ
      // only there would come back as one.
      const size_t at = pos_;
      if (JSONSerializer::DecodeUtf8(text_, pos_) == JSONSerializer::kInvalidUtf8) {
        // Moves back so that the logged offset points at the bad byte.
        pos_ = at;
        return Fail("invalid UTF-8 in a string");
      }
      flushHigh();
      s.append(text_.substr(at, pos_ - at));
      continue;
    }
    ++pos_;
    if (c == '"') break;
    if (c != '\\') {
      flushHigh();
      s += c;
      continue;
    }
    if (AtEnd()) break;
    char e = text_[pos_++];
    if (e == 'u') {
      if (pos_ + 4 > text_.size()) return Fail("cut-off \\u escape");
      uint32_t unit = 0;
      for (int i = 0; i < 4; ++i) {
        int d = HexDigit(text_[pos_ + i]);
        if (d < 0) return Fail("bad \\u escape");
        unit = unit * 16 + static_cast<uint32_t>(d);
      }
      pos_ += 4;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        flushHigh();
        pendingHigh = unit;
      } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        if (pendingHigh != 0) {
          AppendUtf8(s, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
          pendingHigh = 0;
        } else {
          AppendUtf8(s, 0xFFFD);
        }
      } else {
        flushHigh();
        AppendUtf8(s, unit);
      }
      continue;
    }
    flushHigh();
    switch (e) {
      case '"':
      case '\\':
      case '/':
        s += e;
        break;
      case 'b':
        s += '\b';
        break;
      case 'f':
        s += '\f';
        break;
      case 'n':
        s += '\n';
        break;
      case 'r':
        s += '\r';
        break;
      case 't':
        s += '\t';
        break;
      default:
        break;  // an unknown escape produces nothing
    }
  }
  flushHigh();
  return true;
}
