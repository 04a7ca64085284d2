#include "app/Options.h"

#include <charconv>
#include <limits>

const char* const kUsage =
    "throwdown [--headless] [--frames N] [--snapshot out.png]\n"
    "  --headless   run without a window or sound device\n"
    "  --frames N   stop after N frames (0 to 2147483647)\n"
    "  --snapshot F render the engine test scene offscreen to the PNG file F and exit\n";

namespace {

ParsedOptions Fail(std::string message) {
  ParsedOptions parsed;
  parsed.action = ParsedOptions::Action::Fail;
  parsed.message = std::move(message);
  return parsed;
}

// The whole text as a number of frames, or false.
bool ParseFrames(std::string_view text, int* out) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || value < 0) return false;
  *out = value;
  return true;
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  bool framesSeen = false, snapshotSeen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    auto value = [&](std::string_view* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      parsed.options.headless = true;
    } else if (a == "--frames") {
      if (framesSeen) return Fail("--frames is given twice");
      framesSeen = true;
      if (!value(&v)) return Fail("--frames needs a value");
      if (!ParseFrames(v, &parsed.options.frames)) {
        return Fail("--frames takes a whole number from 0 to " +
                    std::to_string(std::numeric_limits<int>::max()) + ", not '" + std::string(v) + "'");
      }
    } else if (a == "--snapshot") {
      if (snapshotSeen) return Fail("--snapshot is given twice");
      snapshotSeen = true;
      if (!value(&v)) return Fail("--snapshot needs a value");
      if (v.empty()) return Fail("--snapshot needs a file name, not an empty text");
      parsed.options.snapshot = std::string(v);
    } else if (a == "--help" || a == "-h") {
      parsed.action = ParsedOptions::Action::Help;
      return parsed;
    } else {
      return Fail("unknown argument: " + std::string(a));
    }
  }
  return parsed;
}
