/*
 * Turns the command line into checked options, then answers three questions about the run they
 * describe: which seed it starts from, whether its picture folder can be used and whether a window
 * has a display to open on. ParseOptions walks the arguments once, filling the options as it goes,
 * and then judges the combinations, so the order of the arguments doesn't matter there. The other
 * functions read the finished options, including the headless and seedGiven flags that are settled
 * only after the walk. Problems come back as text for the caller to show; from the folder and
 * display checks, an empty text means no problem.
 */
#include "app/Options.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

// The limits in this text are typed by hand, while the error messages build theirs from RangeText
// and the window constants. A changed limit, such as kMaxWindowSide, has to be changed here too.
const char* const kUsage =
    "throwdown [--headless] [--frames N] [--snapshot out.png] [--demo] [--mode M]\n"
    "          [--matches N [--snapshot-every K DIR]] [--seed S] [--window WxH]\n"
    "  --headless            run without a window or sound device\n"
    "  --frames N            stop after N frames (0 to 2147483647)\n"
    "  --snapshot F          render the engine test scene offscreen to the PNG file F and exit\n"
    "  --demo                in the window, the computer plays the player's side too\n"
    "  --mode M              the game type of the window's or the batch's matches: vscomputer\n"
    "                        (the default), tournament (battles up a ladder, a new ladder after\n"
    "                        a lost one), birdhunt or appleshoot\n"
    "  --matches N           play N duels of the computer against itself without a window, as fast\n"
    "                        as the machine allows, and print each result and a summary\n"
    "  --seed S              the seed of the first duel (0 to 4294967295; default 1 without a\n"
    "                        window, one from the clock in it); duel k plays with S + k\n"
    "  --snapshot-every K D  while the duels run, draw every K-th physics step offscreen into the\n"
    "                        folder D (match-M-step-T.png)\n"
    "  --window WxH          the window's size in pixels (default 1280x720, each 64 to 16384)\n"
    "for scripted players in tests:\n"
    "  --test-report DIR     write DIR/ui.json (the screen, popup and buttons on show, with their\n"
    "                        places) a few times a second, and a picture of each new screen\n"
    "  --time-scale X        the window's clock runs X times as fast (0.25 to 16)\n"
    "  --test-peer P         with --test-report: a scripted peer stands in for the match service\n"
    "                        and plays online against the window (P: match, waits to be found;\n"
    "                        invite, also invites the player once the menu shows)\n";

namespace {

// The result starts afresh, so options read before the error are dropped and the caller gets
// defaults with the message.
ParsedOptions Fail(std::string message) {
  ParsedOptions parsed;
  parsed.action = ParsedOptions::Action::Fail;
  parsed.message = std::move(message);
  return parsed;
}

// The whole text as a number from min up, or false.
template <typename T>
bool ParseWhole(std::string_view text, T min, T* out) {
  // Parsed into a local first, so the caller's default survives a text that fails.
  T value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Three ways to fail: no number or one too large for T (an empty text, or 2147483648 for an
  // int), characters left over ("12x" stops at the x), and a value under min. from_chars skips no
  // spaces and takes no plus sign, so " 5" and "+5" fail as well.
  if (ec != std::errc{} || ptr != end || value < min) return false;
  *out = value;
  return true;
}

// The modes by their command-line names, and whether the game can play them yet.
struct ModeName {
  std::string_view name;
  GameType type;
  bool built;
};
// Modes that can't be played yet stay in the table so that ParseOptions can tell them from
// misspelt ones: "vshuman" is reported as not built, "duel" as unknown.
constexpr ModeName kModes[] = {{"vscomputer", GameType::VSComputer, true},
                               {"vshuman", GameType::VSHuman, false},
                               {"birdhunt", GameType::BirdsHunt, true},
                               {"appleshoot", GameType::AppleShoot, true},
                               {"tournament", GameType::Tournament, true},
                               {"multiplayer", GameType::Multiplayer, false}};

// Joins the playable names in table order, so an error message follows the table when a mode's
// flag changes.
std::string BuiltModes() {
  std::string names;
  for (const ModeName& m : kModes)
    if (m.built) names += (names.empty() ? "" : ", ") + std::string(m.name);
  return names;
}

// T sets the upper end, so it must be the type of the option being parsed: RangeText(0) ends at
// 2147483647, RangeText(uint32_t{0}) at 4294967295.
template <typename T>
std::string RangeText(T min) {
  return std::to_string(min) + " to " + std::to_string(std::numeric_limits<T>::max());
}

// "WxH", each side from kMinWindowSide to kMaxWindowSide pixels.
constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;
bool ParseWindowSize(std::string_view text, int* width, int* height) {
  // Splits at the first x only. In "640x480x2" the second part is "480x2", which ParseWhole
  // refuses for its leftover characters.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseWhole(text.substr(0, x), kMinWindowSide, &w) || !ParseWhole(text.substr(x + 1), kMinWindowSide, &h))
    return false;
  // ParseWhole checks only the lower bound, so the upper one is tested here, before either output
  // is written: "800x20000" changes neither side.
  if (w > kMaxWindowSide || h > kMaxWindowSide) return false;
  *width = w;
  *height = h;
  return true;
}

}  // namespace

// Every element is read as an option, the first included, so the caller passes the arguments
// without the program's name. Texts that are kept are copied into strings, so the views need to
// last only for the call.
ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  // These flags catch a repeated option, which a look at the stored value could not: "--seed 1"
  // leaves the same number as the default. Three of them also serve the checks after the loop.
  bool framesSeen = false, snapshotSeen = false, matchesSeen = false, seedSeen = false,
       everySeen = false, modeSeen = false;
  bool windowSeen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Takes the next argument as the option's value and moves the loop's own index past it, so the
    // value isn't read again as an option. At the end of the list it returns false and moves
    // nothing.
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
      if (!ParseWhole(v, 0, &parsed.options.frames)) {
        return Fail("--frames takes a whole number from " + RangeText(0) + ", not '" +
                    std::string(v) + "'");
      }
    } else if (a == "--matches") {
      if (matchesSeen) return Fail("--matches is given twice");
      matchesSeen = true;
      if (!value(&v)) return Fail("--matches needs a value");
      if (!ParseWhole(v, 1, &parsed.options.matches)) {
        return Fail("--matches takes a whole number from " + RangeText(1) + ", not '" +
                    std::string(v) + "'");
      }
    } else if (a == "--seed") {
      if (seedSeen) return Fail("--seed is given twice");
      seedSeen = true;
      if (!value(&v)) return Fail("--seed needs a value");
      if (!ParseWhole(v, uint32_t{0}, &parsed.options.seed)) {
        return Fail("--seed takes a whole number from " + RangeText(uint32_t{0}) + ", not '" +
                    std::string(v) + "'");
      }
    } else if (a == "--snapshot-every") {
      if (everySeen) return Fail("--snapshot-every is given twice");
      everySeen = true;
      if (!value(&v)) return Fail("--snapshot-every needs a step count and a folder");
      if (!ParseWhole(v, 1, &parsed.options.snapshotEvery)) {
        return Fail("--snapshot-every takes a whole number from " + RangeText(1) + ", not '" +
                    std::string(v) + "'");
      }
      // A second call takes a second argument: in "--snapshot-every 5 shots" the first gives 5 and
      // this one "shots".
      if (!value(&v) || v.empty()) return Fail("--snapshot-every needs a folder after the step count");
      parsed.options.snapshotDir = std::string(v);
    } else if (a == "--mode") {
      if (modeSeen) return Fail("--mode is given twice");
      modeSeen = true;
      if (!value(&v)) return Fail("--mode needs a value");
      const ModeName* mode = nullptr;
      for (const ModeName& m : kModes)
        if (m.name == v) mode = &m;
      if (!mode) return Fail("unknown mode '" + std::string(v) + "' (modes: " + BuiltModes() + ")");
      if (!mode->built)
        return Fail("the mode '" + std::string(v) + "' is not built yet (modes: " + BuiltModes() + ")");
      parsed.options.mode = mode->type;
    } else if (a == "--demo") {
      parsed.options.demo = true;
    } else if (a == "--snapshot") {
      if (snapshotSeen) return Fail("--snapshot is given twice");
      snapshotSeen = true;
      if (!value(&v)) return Fail("--snapshot needs a value");
      // An empty name can't be stored, because DisplayProblem reads an empty snapshot as none
      // asked for.
      if (v.empty()) return Fail("--snapshot needs a file name, not an empty text");
      parsed.options.snapshot = std::string(v);
    } else if (a == "--window") {
      if (windowSeen) return Fail("--window is given twice");
      windowSeen = true;
      if (!value(&v)) return Fail("--window needs a size (WxH)");
      if (!ParseWindowSize(v, &parsed.options.windowWidth, &parsed.options.windowHeight)) {
        return Fail("--window takes a size WxH, each side from " + std::to_string(kMinWindowSide) + " to " +
                    std::to_string(kMaxWindowSide) + " pixels, not '" + std::string(v) + "'");
      }
    } else if (a == "--test-report") {  // for scripted players in tests
      if (!value(&v) || v.empty()) return Fail("--test-report needs a folder");
      parsed.options.testReport = std::string(v);
    } else if (a == "--time-scale") {  // for scripted players in tests
      if (!value(&v)) return Fail("--time-scale needs a value");
      float scale = 0;
      const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), scale);
      // The range test is written as a negated "inside" so that "nan", which from_chars accepts,
      // fails too: every comparison with it is false.
      if (error != std::errc{} || end != v.data() + v.size() || !(scale >= 0.25f && scale <= 16.0f))
        return Fail("--time-scale takes a number from 0.25 to 16, not '" + std::string(v) + "'");
      parsed.options.timeScale = scale;
    } else if (a == "--test-peer") {  // for scripted players in tests: online against a peer
      if (!value(&v)) return Fail("--test-peer needs a value (match or invite)");
      if (v != "match" && v != "invite")
        return Fail("--test-peer takes match or invite, not '" + std::string(v) + "'");
      parsed.options.testPeer = std::string(v);
    } else if (a == "--help" || a == "-h") {
      // Help ends the walk at once. Arguments after it are never looked at, while a mistake before
      // it has already been reported.
      parsed.action = ParsedOptions::Action::Help;
      return parsed;
    } else {
      return Fail("unknown argument: " + std::string(a));
    }
  }
  // Lets ChooseDuelSeed tell a seed the user typed from the default, even when the two are equal.
  parsed.options.seedGiven = seedSeen;
  if (everySeen && !matchesSeen) return Fail("--snapshot-every needs --matches");
  // Options that ask for different runs: one of them would be dropped without a word.
  if (parsed.options.demo && (parsed.options.headless || matchesSeen))
    return Fail(std::string("--demo plays in the window and cannot go with ") +
                (matchesSeen ? "--matches" : "--headless"));
  if (snapshotSeen && matchesSeen)
    return Fail("--snapshot renders one test frame and cannot go with --matches");
  // A batch has no window. This comes after the --demo check, whose message names the option the
  // user really typed, and before the --test-peer check, which thereby refuses a batch as well.
  if (matchesSeen) parsed.options.headless = true;
  // The peer writes its records beside the report, and plays only against a window.
  if (!parsed.options.testPeer.empty() && (parsed.options.testReport.empty() || parsed.options.headless))
    return Fail("--test-peer needs --test-report and a window");
  return parsed;
}

// Runs without a window, and runs with a typed seed, keep the seed from the options and so can be
// repeated. Only a windowed run without --seed draws on clockTicks, and equal ticks give equal
// seeds.
uint32_t ChooseDuelSeed(const AppOptions& options, uint64_t clockTicks) {
  if (options.headless || options.matches > 0 || options.seedGiven) return options.seed;
  // The clock's low bits change fastest: a 64-bit mix spreads every bit into the 32 kept.
  uint64_t z = clockTicks + 0x9E3779B97F4A7C15ull;
  // A multiplication carries changes only towards the higher bits, so each one follows a shift
  // that brings high bits down. The unsigned products wrap around by design.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

std::string PrepareSnapshotFolder(const AppOptions& options) {
  if (options.snapshotEvery <= 0) return {};
  namespace fs = std::filesystem;
  const fs::path dir(options.snapshotDir);
  std::error_code ec;
  // Makes missing parent folders too and accepts a folder that is already there. With the error
  // code passed in, a file system failure becomes a message instead of an exception.
  fs::create_directories(dir, ec);
  if (ec) return "the snapshot folder " + dir.string() + " cannot be created: " + ec.message();
  if (!fs::is_directory(dir, ec)) return "the snapshot folder " + dir.string() + " is not a folder";
  // Creating files in a folder takes both rights, to write it and to enter it. Asking now reports
  // a read-only folder before any duel is played.
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    return "the snapshot folder " + dir.string() +
           " cannot be written to: " + std::error_code(errno, std::generic_category()).message();
  return {};
}

std::string DisplayProblem(const AppOptions& options, const std::function<const char*(const char*)>& env) {
  // Headless runs, batches and the offscreen snapshot need no display, so the environment isn't
  // consulted for them.
  if (options.headless || options.matches > 0 || !options.snapshot.empty()) return {};
  const auto set = [&](const char* name) {
    // A variable set to an empty text counts as unset, just like a null from env.
    const char* value = env(name);
    return value != nullptr && *value != '\0';
  };
  // A video driver named outright (a test's dummy, a console driver) is the user's choice.
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return {};
  return "no display was found (DISPLAY and WAYLAND_DISPLAY are unset); use --headless to run without a "
         "window";
}
