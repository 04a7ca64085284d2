/*
 * Splits a marked-up string into bare characters and a map from character index to colour command.
 * The constructor runs three passes: Colorize turns tags into caret commands while the text is
 * still UTF-8, the result is decoded to UTF-32, and RemoveColorCommands lifts the commands out.
 * Indices therefore count code points, not bytes. Insert and Replace change the text first and
 * then remap the commands, so the two stay in step.
 */
#include "foundation/render/vorlColoredText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/vorl/vorlTextMesh.h"

using engine::Color;
using engine::Color32;

namespace {

std::string Hex2(int v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  v = std::clamp(v, 0, 255);
  return {kDigits[v >> 4], kDigits[v & 15]};
}

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Keeps empty pieces, so a stray separator changes the count: "1;2;3;" gives four values and fails
// the test for three.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    out.push_back(Trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

template <class T>
std::optional<T> Number(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole piece must be consumed, so "12a" and an empty string are refused rather than read in
  // part.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string RgbCommand(int r, int g, int b) { return "^C" + Hex2(r) + Hex2(g) + Hex2(b) + "FF"; }

// What a text between '<' and '>' is.
struct Tag {
  enum Kind { NotMarkup, Dropped, Command } kind = NotMarkup;
  std::string command;
};

Tag ReadColorTag(std::string_view tag, Color defaultColor) {
  if (tag == "/color") return {Tag::Command, vorlColoredText::DefaultColorCommand(defaultColor)};
  constexpr std::string_view kPrefix = "color=";
  if (!tag.starts_with(kPrefix)) return {};
  tag.remove_prefix(kPrefix.size());
  const size_t open = tag.find('(');
  const size_t close = tag.find(')');
  if (open == std::string_view::npos || close != tag.size() - 1 || close < open) return {};
  const std::string_view kind = tag.substr(0, open);
  const std::vector<std::string_view> values = Split(tag.substr(open + 1, close - open - 1), ';');
  if (kind == "rgb" || kind == "flt") {
    if (values.size() != 3) return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
      if (kind == "rgb") {
        const auto v = Number<int>(values[i]);
        if (!v || *v < 0 || *v > 255) return {};
        rgb[i] = *v;
      } else {
        const auto v = Number<double>(values[i]);
        // Written as a negated range test so that NaN, which from_chars can parse, is refused too.
        if (!v || !(*v >= 0 && *v <= 1)) return {};
        rgb[i] = static_cast<int>(*v * 255);
      }
    }
    return {Tag::Command, RgbCommand(rgb[0], rgb[1], rgb[2])};
  }
  if (kind == "hex") {
    if (values.size() != 3) return {};
    std::string command = "^C";
    for (std::string_view v : values) {
      if (v.size() != 2 || HexDigit(v[0]) < 0 || HexDigit(v[1]) < 0) return {};
      command += v;
    }
    return {Tag::Command, command + "FF"};
  }
  // A well-formed tag of a kind nobody knows is taken out, as authored texts expect.
  const bool word = !kind.empty() && std::all_of(kind.begin(), kind.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  return {word ? Tag::Dropped : Tag::NotMarkup, {}};
}

// The colour of a command body of `digits` hex digits per colour (1 or 2 per channel).
std::optional<Color32> ReadColor(std::u32string_view body, int perChannel) {
  // The caller must pass at least four channels' worth of digits, since the body is indexed
  // without a length test.
  std::uint8_t ch[4];
  for (int i = 0; i < 4; ++i) {
    int v = 0;
    for (int k = 0; k < perChannel; ++k) {
      const int d = HexDigit(body[static_cast<size_t>(i) * static_cast<size_t>(perChannel) + static_cast<size_t>(k)]);
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    // A single digit is doubled, as 17 is 0x11: A is 10, and 10 * 17 = 170 = 0xAA.
    ch[i] = static_cast<std::uint8_t>(perChannel == 1 ? v * 17 : v);
  }
  return Color32(ch[0], ch[1], ch[2], ch[3]);
}

}  // namespace

void vorlColoredText::SetColorCommand::Apply(vorlTextInlineStyler& styler) const {
  styler.meshTopColor = topColor;
  styler.meshBottomColor = bottomColor;
}

void vorlColoredText::SetTexUCommand::Apply(vorlTextInlineStyler& styler) const {
  // max keeps a count of zero from dividing; row 2 of 4 gives 0.5.
  styler.meshGradientTexU = texU / static_cast<float>(std::max(1, styler.curGradientCount));
}

vorlColoredText::vorlColoredText(std::string_view source, Color defaultColor) {
  *this = RemoveColorCommands(engine::vorlDecodeUtf8(Colorize(source, defaultColor)));
}

std::string vorlColoredText::DefaultColorCommand(Color color) {
  // Each channel as its two-decimal text read back, so 0.5 gives 7F as authored colours expect.
  auto channel = [](float v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2).ptr;
    double back = 0;
    std::from_chars(buf, end, back);
    return static_cast<int>(back * 255);
  };
  return RgbCommand(channel(color.r), channel(color.g), channel(color.b));
}

std::string vorlColoredText::Colorize(std::string_view source, Color defaultColor) {
  std::string out;
  bool anyTag = false;
  size_t i = 0;
  while (i < source.size()) {
    if (source[i] != '<') {
      out += source[i++];
      continue;
    }
    // The search also stops at '<', so in "1 < 2 <color=rgb(255;0;0)>" the first bracket stays
    // text and the real tag is still found.
    const size_t close = source.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || source[close] != '>') {
      out += source[i++];
      continue;
    }
    const Tag tag = ReadColorTag(source.substr(i + 1, close - i - 1), defaultColor);
    if (tag.kind == Tag::NotMarkup) {
      out += source[i++];
      continue;
    }
    anyTag = true;
    out += tag.command;
    i = close + 1;
  }
  if (!anyTag) return std::string(source);
  // The leading command gives characters before the first tag the default colour. A dropped tag
  // counts as a tag here, so it brings this prefix too.
  return DefaultColorCommand(defaultColor) + out;
}

vorlColoredText vorlColoredText::RemoveColorCommands(std::u32string_view s) {
  vorlColoredText out;
  out.text.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const char32_t c = s[i];
    if (c != U'^') {
      out.text.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 >= s.size()) break;  // a caret at the end
    const char32_t kind = s[i + 1];
    // The output length is the index the next kept character will get; a command after the last
    // character is stored at Length().
    const int at = out.Length();
    if (kind == U'^') {
      out.text.push_back(U'^');
      i += 2;
      continue;
    }
    if (kind >= U'0' && kind <= U'9') {
      // One index holds one command of either type, so in "^1^CFF0000FF" the colour replaces the
      // gradient row.
      out.commandSet.insert_or_assign(at, SetTexUCommand{static_cast<float>(kind - U'0')});
      i += 2;
      continue;
    }
    const int perChannel = (kind == U'c' || kind == U'g') ? 1 : (kind == U'C' || kind == U'G') ? 2 : 0;
    if (perChannel == 0) {  // not a command: only the caret goes
      ++i;
      continue;
    }
    const bool twoColors = kind == U'g' || kind == U'G';
    const size_t length = static_cast<size_t>(perChannel) * 4 * (twoColors ? 2 : 1);
    const std::u32string_view body = s.substr(i + 2, length);
    SetColorCommand command{ErrorColor, ErrorColor};
    if (body.size() == length) {
      const auto top = ReadColor(body, perChannel);
      const auto bottom = twoColors ? ReadColor(body.substr(length / 2), perChannel) : top;
      if (top && bottom) command = {*top, *bottom};
    }
    out.commandSet.insert_or_assign(at, command);
    // The full length is skipped even when the digits were bad or cut short, so they do not show
    // up as text; past the end it just stops the loop.
    i += 2 + length;
  }
  return out;
}

std::string vorlColoredText::Utf8() const { return vorlEncodeUtf8(text); }

void vorlColoredText::Insert(int index, std::u32string_view s) {
  index = std::clamp(index, 0, Length());
  text.insert(static_cast<size_t>(index), s);
  const int n = static_cast<int>(s.size());
  // A command at index itself moves as well, so new characters take the style of the one before
  // them: inserting 3 at 4 moves a command from 4 to 7.
  RemapCommands([&](int at) { return at >= index ? at + n : at; });
}

void vorlColoredText::Erase(int index, int count) { Replace(index, count, {}); }

void vorlColoredText::Replace(int index, int count, std::u32string_view s) {
  index = std::clamp(index, 0, Length());
  // Limiting count to what follows index keeps index + count within the text for the remapping; a
  // negative count becomes 0.
  count = std::clamp(count, 0, Length() - index);
  text.replace(static_cast<size_t>(index), static_cast<size_t>(count), s);
  const int delta = static_cast<int>(s.size()) - count;
  // With index 2, count 3 and one new character, delta is -2: commands at 3 and 4 go to 2, and one
  // at 6 goes to 4.
  RemapCommands([&](int at) { return at < index ? at : at < index + count ? index : at + delta; });
}

vorlTextInlineStyler vorlColoredText::StylerAt(int index, vorlTextInlineStyler styler) const {
  // The map is ordered by index, so later commands override earlier ones. A colour command leaves
  // the gradient row alone and the reverse, so both kinds accumulate.
  for (auto it = commandSet.begin(); it != commandSet.end() && it->first <= index; ++it)
    std::visit([&styler](const auto& command) { command.Apply(styler); }, it->second);
  return styler;
}

std::string vorlEncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    // Surrogates and values past the Unicode range are replaced before the byte count is chosen,
    // so they come out as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC takes this branch and becomes E2 82 AC: 4, 6 and 6 bits, high bits first.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
