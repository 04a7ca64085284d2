// A formatted text: its characters and the inline colour commands found in it, each stored at the
// index of the first character it colours.
//
//   vorlColoredText t("Get <color=hex(FF;00;00)>100</color> coins", engine::Color::white());
//   // t.text == U"Get 100 coins"; commands at 0 (white), 4 (red) and 7 (white)
//
// Markup (<color=rgb(r;g;b)>, <color=hex(RR;GG;BB)>, <color=flt(r;g;b)>, </color>) becomes the
// toolkit's inline commands, which are then taken out of the text:
//   ^0-^9 gradient row, ^cRGBA compact colour, ^CRRGGBBAA full colour,
//   ^gRGBARGBA and ^GRRGGBBAARRGGBBAA top and bottom colours, ^^ a literal caret.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

// The colours in force while glyphs are generated; inline commands change them.
struct vorlTextInlineStyler {
  engine::Color32 meshTopColor{255, 255, 255, 255};
  engine::Color32 meshBottomColor{255, 255, 255, 255};
  float meshGradientTexU = 0;
  int curGradientCount = 1;
};

class vorlColoredText {
 public:
  struct SetColorCommand {
    engine::Color32 topColor, bottomColor;
    void Apply(vorlTextInlineStyler& styler) const;
    bool operator==(const SetColorCommand&) const = default;
  };
  struct SetTexUCommand {
    float texU = 0;
    void Apply(vorlTextInlineStyler& styler) const;
    bool operator==(const SetTexUCommand&) const = default;
  };
  using ColorCommand = std::variant<SetColorCommand, SetTexUCommand>;
  // Character index -> the command that starts there; a later command at an index replaces it.
  using ColorCommandSet = std::map<int, ColorCommand>;

  static constexpr engine::Color32 ErrorColor{255, 0, 255, 255};

  std::u32string text;
  ColorCommandSet commandSet;

  vorlColoredText() = default;
  // UTF-8 text with markup and inline commands, `defaultColor` standing for "</color>".
  vorlColoredText(std::string_view source, engine::Color defaultColor);

  // Markup turned into inline commands. Only well-formed tags are read: any other '<' or '>' stays
  // in the text, and so does a colour tag whose values cannot be read. A tag of an unknown kind
  // vanishes. Text without tags comes back unchanged.
  static std::string Colorize(std::string_view source, engine::Color defaultColor);
  // The full-hex command ("^CRRGGBBFF") of a colour, its channels first rounded to two decimals.
  static std::string DefaultColorCommand(engine::Color color);
  // Inline commands moved out of the text into the command set.
  static vorlColoredText RemoveColorCommands(std::u32string_view source);

  int Length() const { return static_cast<int>(text.size()); }
  std::string Utf8() const;

  // Edits that keep every command on the character it coloured. A command on a removed character
  // moves to whatever now stands at its place.
  void Insert(int index, std::u32string_view s);
  void Erase(int index, int count);
  // Replaces `count` characters at `index`; commands on the replaced ones move to its start.
  void Replace(int index, int count, std::u32string_view s);
  // `start` with every command up to and including `index` applied: the colours of that character.
  vorlTextInlineStyler StylerAt(int index, vorlTextInlineStyler start = {}) const;

  // Every command moved to `map(index)`; where two meet, the later one wins as it did in the text.
  template <class Map>
  void RemapCommands(Map map) {
    ColorCommandSet moved;
    for (auto& [index, command] : commandSet) moved.insert_or_assign(map(index), command);
    commandSet = std::move(moved);
  }
};

std::string vorlEncodeUtf8(std::u32string_view s);
