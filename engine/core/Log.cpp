/*
 * Each line goes first to every live capture and then, if nothing holds it back, to stderr.
 * Captures register themselves in one shared state when built and leave it when destroyed, so
 * logging code needs no knowledge of them.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Unknown text counts as Info. With "off" the level is still Info, which applies if the console is
// enabled later.
LogLevel InitialLevel(bool& enabled) {
  const char* v = std::getenv("THROWDOWN_LOG");
  enabled = true;
  if (!v) return LogLevel::Info;
  if (std::strcmp(v, "warning") == 0) return LogLevel::Warning;
  if (std::strcmp(v, "error") == 0) return LogLevel::Error;
  if (std::strcmp(v, "off") == 0) enabled = false;
  return LogLevel::Info;
}

struct LogState {
  // Must stay declared before consoleLevel, whose initialiser writes to it; in the other order the
  // default true would overwrite an "off".
  bool consoleEnabled = true;
  LogLevel consoleLevel = InitialLevel(consoleEnabled);
  std::vector<LogCapture*> captures;
};

LogState& State() {
  // Built on first use, so the environment is read once.
  static LogState s;
  return s;
}

const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  bool quiet = false;
  // Captures record before the level check, and a single quiet one keeps the line off the console.
  for (LogCapture* c : s.captures) {
    c->entries_.push_back({level, std::string(text)});
    quiet = quiet || c->quiet_;
  }
  if (quiet || !s.consoleEnabled || level < s.consoleLevel) return;
  // The length is passed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture(bool quiet) : quiet_(quiet) { State().captures.push_back(this); }

LogCapture::~LogCapture() {
  auto& v = State().captures;
  // Removal goes by pointer value, so captures may end in any order.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// An empty fragment matches any entry, but the result is still false when nothing was recorded.
bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(fragment) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
