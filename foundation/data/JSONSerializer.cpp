/*
 * Writes JSON text into builder and formats numbers so that they read back to the same value.
 * SerializeString walks its input with DecodeUtf8, which JSONParser also uses to check raw bytes,
 * so both sides agree on what valid UTF-8 is. Fail only logs and sets a flag, and the caller has
 * to look at failed() before using the text.
 */
#include "foundation/data/JSONSerializer.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

bool JSONSerializer::SerializeEnumAsString = false;

uint32_t JSONSerializer::DecodeUtf8(std::string_view s, size_t& i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // C0, C1 and F5 to FF start no valid sequence, and neither do the continuation bytes 80 to BF;
  // they get length 0.
  int len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > s.size()) {
    // A bad sequence costs one byte, not its claimed length, so that a valid character right
    // behind it is still found.
    ++i;
    return kInvalidUtf8;
  }
  uint32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned cc = b(i + k);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kInvalidUtf8;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The shape alone is not enough: E0 80 80 is well formed but decodes to 0, below the three-byte
  // minimum.
  if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
      (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
    ++i;
    return kInvalidUtf8;
  }
  i += len;
  return cp;
}

namespace {

void AppendUnit(std::string& out, uint32_t unit) {
  static const char* hex = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

template <class T>
std::string ShortestText(T value, int shortDigits, int longDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  int digits = shortDigits;
  auto format = [&](int precision) {
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    return std::string(buf, r.ptr);
  };
  std::string sci = format(digits);
  T back{};
  std::from_chars(sci.data(), sci.data() + sci.size(), back);
  // The short form is kept only if it reads back exactly. 16777216 as a float shortens to
  // 1.677722e+07, which is another value, so nine digits are used. If rounding up overflows,
  // from_chars leaves `back` at 0 and the long form is chosen too.
  if (back != value) {
    digits = longDigits;
    sci = format(digits);
  }
  // sci is "[-]d.ddde±xx"
  bool negative = sci[0] == '-';
  size_t ePos = sci.find('e');
  std::string mantissa;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
    if (sci[i] != '.') mantissa += sci[i];
  }
  int exponent = std::stoi(sci.substr(ePos + 1));
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  if (mantissa == "0") exponent = 0;

  std::string out = negative ? "-" : "";
  // Exponents from -4 to digits - 1 are written out in full: 0.0001 stays as it is and 0.00001
  // becomes 1E-05. The float 1e7 becomes 1E+07, since 7 is not below the seven digits tried.
  if (exponent <= -5 || exponent >= digits) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e = "0" + e;
    out += e;
  } else if (exponent >= 0) {
    size_t whole = static_cast<size_t>(exponent) + 1;
    if (mantissa.size() <= whole) {
      out += mantissa + std::string(whole - mantissa.size(), '0');
    } else {
      out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
  } else {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  }
  return out;
}

}  // namespace

void JSONSerializer::SerializeString(std::string_view utf8) {
  builder += '"';
  size_t i = 0;
  while (i < utf8.size()) {
    uint32_t cp = DecodeUtf8(utf8, i);
    if (cp == kInvalidUtf8) cp = 0xFFFD;  // the reader refuses such text, so only our own strings get here
    switch (cp) {
      case '"':
        builder += "\\\"";
        continue;
      case '\\':
        builder += "\\\\";
        continue;
      case '\b':
        builder += "\\b";
        continue;
      case '\t':
        builder += "\\t";
        continue;
      case '\n':
        builder += "\\n";
        continue;
      case '\f':
        builder += "\\f";
        continue;
      case '\r':
        builder += "\\r";
        continue;
      default:
        break;
    }
    if (cp >= 32 && cp <= 126) {
      builder += static_cast<char>(cp);
    } else if (cp >= 0x10000) {
      AppendUnit(builder, 0xD800 + ((cp - 0x10000) >> 10));
      AppendUnit(builder, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      AppendUnit(builder, cp);
    }
  }
  builder += '"';
}

std::string JSONSerializer::FloatText(float value) { return ShortestText(value, 7, 9); }
std::string JSONSerializer::DoubleText(double value) { return ShortestText(value, 15, 17); }

void JSONSerializer::Fail(std::string_view why) {
  if (!failed_) engine::Log::Error("Json: cannot write the value: ", why);
  failed_ = true;
}
