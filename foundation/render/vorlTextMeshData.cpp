/*
 * Turns a label's source text into the text that is drawn and caches it. The order is fixed:
 * localise, shorten numbers, group digits, then measure and scale, break or cut to the maximum
 * width. Colour commands are keyed by character index, so edits that move characters go through
 * Insert, Erase or RemapCommands.
 */
#include "foundation/render/vorlTextMeshData.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/StringExtension.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextGeomGen.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// ASCII digits only, so narrowing a run to char for GetShortNumberForm loses nothing.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
}  // namespace

float vorlTextMeshData::ActualLineHeight() const { return font ? font->lineHeight * TotalScale().y : 0.0f; }

const vorlColoredText& vorlTextMeshData::FormattedText() {
  if (!formattedTextCache) FormatTextImpl();
  // The reference lasts until the cache is reset or replaced, so it must not be held across a
  // setter that drops the text.
  return *formattedTextCache;
}

void vorlTextMeshData::FormatTextImpl() {
  vorlColoredText formatted(LocalisationManager::LocalizedStringOrSource(text), color);
  ConvertString(formatted);
  formattedTextCache = std::move(formatted);
}

void vorlTextMeshData::ConvertString(vorlColoredText& t) {
  // Shortening comes before grouping, because a group mark would split a run of digits and hide
  // its length.
  if (useShortNumbers) ApplyShortNumbers(t);
  if (!disableNumberGrouping) GroupNumbers(t);

  // Reset before measuring, so that the factor of an earlier formatting does not count in the new
  // width.
  lineBreakScale = {1, 1, 1};
  const Vector2 size = vorlTextGeomGen::GetMeshDimensionsForString(*this, t.text);
  if (maxTextLength > 0 && size.x > maxTextLength) {
    switch (breakMode) {
      case LineBreakMode::ScaleDown: {
        // A text 400 wide with a limit of 300 is scaled by 0.75.
        const float s = maxTextLength / size.x;
        lineBreakScale = {s, s, s};
        break;
      }
      case LineBreakMode::LineBreak:
        BreakLines(t);
        break;
      case LineBreakMode::ThreeDots:
        CutWithThreeDots(t);
        break;
      case LineBreakMode::DoNothing:
        break;
    }
  }
  // An empty text or an unset cell has no ratio to scale by.
  if (shouldScaleInCellSize && size.x > 0 && size.y != 0 && maxTextLength > 0 && maxTextHeight > 0) {
    // The tighter ratio wins and may also enlarge: 100 by 20 in a cell of 300 by 40 gives min(3,
    // 2) = 2. It replaces a ScaleDown factor set above.
    const float s = std::min(maxTextLength / size.x, maxTextHeight / std::fabs(size.y));
    lineBreakScale = {s, s, s};
  }
  // Until here the mark differs from a space, which keeps BreakLines from splitting a grouped
  // number.
  std::replace(t.text.begin(), t.text.end(), kGroupMark, U' ');
}

void vorlTextMeshData::ApplyShortNumbers(vorlColoredText& t) {
  // From the end, so an edit never moves the runs still to be visited.
  int end = t.Length();
  while (end > 0) {
    if (!IsDigit(t.text[static_cast<size_t>(end - 1)])) {
      --end;
      continue;
    }
    int start = end;
    while (start > 0 && IsDigit(t.text[static_cast<size_t>(start - 1)])) --start;
    const int n = end - start;
    if (n > 3) {
      const std::string run(t.text.begin() + start, t.text.begin() + end);
      const std::string shortForm = StringExtension::GetShortNumberForm(run);
      const std::u32string replacement(shortForm.begin(), shortForm.end());
      const int size = static_cast<int>(replacement.size());
      // The kept digits (and the one decimal) keep their colours; dropped digits hand theirs to
      // the suffix.
      int kept = 0;
      while (kept < size && IsDigit(replacement[static_cast<size_t>(kept)])) ++kept;
      const bool decimal = kept < size && replacement[static_cast<size_t>(kept)] == U'.';
      t.text.replace(static_cast<size_t>(start), static_cast<size_t>(n), replacement);
      // If 1234567 at index 0 became 1.2M, a command at 0 stays, one at 1 moves to the decimal at
      // 2, those at 2 to 6 go to the suffix at 3, and later ones move back by 3.
      t.RemapCommands([&](int at) {
        if (at < start) return at;
        if (at >= end) return at + size - n;
        const int k = at - start;
        if (k < kept) return at;
        if (decimal && k == kept) return start + kept + 1;
        return start + size - 1;
      });
    }
    end = start;
  }
}

void vorlTextMeshData::GroupNumbers(vorlColoredText& t) {
  int count = 0;
  for (int i = t.Length() - 1; i >= 0; --i) {
    if (!IsDigit(t.text[static_cast<size_t>(i)])) {
      count = 0;
      continue;
    }
    // The fourth digit from the right gets a mark behind it and counts as the first of the next
    // group, so 1234567 is split as 1, 234, 567.
    if (++count == 4) {
      t.Insert(i + 1, std::u32string_view(&kGroupMark, 1));
      count = 1;
    }
  }
}

void vorlTextMeshData::BreakLines(vorlColoredText& t) const {
  const int last = t.Length() - 1;
  int lineStart = 0;
  int pos = lineStart;
  while (pos < last) {
    const int previous = pos;
    const size_t space = t.text.find(U' ', static_cast<size_t>(previous) + 1);
    const int next = space == std::u32string::npos ? last : static_cast<int>(space);
    // The range includes the space at `next`, so a line's trailing space counts towards its width.
    const float width = vorlTextGeomGen::GetMeshDimensionsForString(*this, t.text, lineStart, next + 1).x;
    if (width <= maxTextLength) {
      pos = next;
      continue;
    }
    // Break at the last space that still fitted; a word too wide on its own stays whole.
    const int at = previous > lineStart ? previous : next;
    // With room for six equal characters, "aa bb cc" fits up to the space at 5, which becomes the
    // line feed, and the next line starts at 6. The check is needed because `at` may be the text's
    // last character instead of a space.
    if (t.text[static_cast<size_t>(at)] == U' ') t.text[static_cast<size_t>(at)] = U'\n';
    lineStart = at + 1;
    pos = lineStart;
  }
}

void vorlTextMeshData::CutWithThreeDots(vorlColoredText& t) const {
  // The dots go in first so that they count in the width; characters before them are then erased
  // one by one from the end. If the dots alone are too wide, they still remain.
  t.text += U"...";
  for (int i = t.Length() - 4; i >= 0; --i) {
    if (vorlTextGeomGen::GetMeshDimensionsForString(*this, t.text).x <= maxTextLength) return;
    t.Erase(i, 1);
  }
}
