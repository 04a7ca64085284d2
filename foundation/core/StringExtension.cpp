#include "foundation/core/StringExtension.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string StringExtension::GetShortNumberForm(std::string_view s) {
  std::string text(s);
  // From the end, so edits never move the runs still to be visited.
  size_t end = text.size();
  while (end > 0) {
    if (!IsDigit(text[end - 1])) {
      --end;
      continue;
    }
    size_t start = end;
    while (start > 0 && IsDigit(text[start - 1])) --start;
    const size_t n = end - start;
    if (n > 3) {
      const size_t drop = n <= 6 ? 3 : 6;
      const char* suffix = drop == 3 ? "k" : "M";
      const size_t first = start + n - drop;  // the first dropped digit
      if (n - drop <= 2 && text[first] != '0') {
        text.replace(first + 1, drop - 1, suffix);  // keep one decimal
        text.insert(first, ".");
      } else {
        text.replace(first, drop, suffix);
      }
    }
    end = start;
  }
  return text;
}
