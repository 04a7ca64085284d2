// The engine's log: info, warning and error lines on stderr, with a capture that tests use to
// assert on what was reported.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  template <class... Args>
  static void Info(const Args&... args) {
    Write(LogLevel::Info, Concat(args...));
  }
  template <class... Args>
  static void Warning(const Args&... args) {
    Write(LogLevel::Warning, Concat(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(LogLevel::Error, Concat(args...));
  }

  static void Write(LogLevel level, std::string_view text);

  // Lowest level that reaches stderr (captures see everything). Defaults to Info, or to the
  // THROWDOWN_LOG environment value ("info", "warning", "error", "off").
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);

  template <class... Args>
  static std::string Concat(const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, std::string_view> && ...)) {
      return std::string(std::string_view(args...));
    } else {
      std::ostringstream s;
      (s << ... << args);
      return s.str();
    }
  }
};

// Records every log line written while it lives (nested captures all record). Tests use it to
// check that a failure was reported; it also keeps expected errors off the console when quiet.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  bool quiet_;
};

}  // namespace engine
