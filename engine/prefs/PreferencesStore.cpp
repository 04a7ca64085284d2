#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr int kMaxDepth = 8;  // our file nests three levels; anything deeper is not ours

// Bracket depth outside strings, so hostile nesting never reaches the parser's DOM.
bool DepthWithin(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escape = false;
  for (char c : text) {
    if (inString) {
      if (escape) escape = false;
      else if (c == '\\') escape = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') --depth;
  }
  return true;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

PreferencesStore::PreferencesStore(fs::path file) : file_(std::move(file)) {}
PreferencesStore::PreferencesStore() = default;

fs::path PreferencesStore::DefaultFile() {
  if (const char* d = std::getenv("THROWDOWN_DATA_DIR"); d && *d) return fs::path(d) / "prefs.json";
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "throwdown" / "prefs.json";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "throwdown" / "prefs.json";
  return fs::path("throwdown-prefs.json");
}

bool PreferencesStore::Load() {
  values_.clear();
  dirty_ = false;
  if (file_.empty()) return true;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return true;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();

  auto reject = [&](const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code renameError;
    fs::rename(file_, aside, renameError);
    Log::Error("Preferences file ", file_.string(), " is unreadable (", why, "); kept as ", aside.string(),
               ", starting with empty preferences");
    values_.clear();
    return false;
  };

  if (!DepthWithin(text, kMaxDepth)) return reject("nested too deeply");
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return reject("not a JSON object");
  auto it = doc.find("values");
  if (it == doc.end() || !it->is_object()) return reject("no values");
  for (auto& [key, entry] : it->items()) {
    if (!entry.is_object() || entry.size() != 1) return reject("bad entry for '" + key + "'");
    auto first = entry.begin();
    const std::string& kind = first.key();
    const json& v = first.value();
    if (kind == "i" && v.is_number_integer()) {
      auto n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return reject("integer out of range for '" + key + "'");
      values_[key] = static_cast<int>(n);
    } else if (kind == "f" && v.is_number()) {
      values_[key] = static_cast<float>(v.get<double>());
    } else if (kind == "s" && v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      return reject("bad value for '" + key + "'");
    }
  }
  return true;
}

bool PreferencesStore::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  json values = json::object();
  for (const auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) values[key] = {{"i", *i}};
    else if (auto* f = std::get_if<float>(&v)) values[key] = {{"f", std::isfinite(*f) ? static_cast<double>(*f) : 0.0}};
    else values[key] = {{"s", std::get<std::string>(v)}};
  }
  json doc = {{"version", 1}, {"values", std::move(values)}};
  const std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);

  std::error_code ec;
  fs::create_directories(file_.parent_path().empty() ? fs::path(".") : file_.parent_path(), ec);
  fs::path tmp = file_;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("Can't save preferences to ", tmp.string(), ": ", std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    Log::Error("Can't save preferences to ", tmp.string(), ": ", std::strerror(errno));
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, file_, ec);
  if (ec) {
    Log::Error("Can't replace preferences file ", file_.string(), ": ", ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  dirty_ = false;
  return true;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return defaultValue;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return defaultValue;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::string(defaultValue);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  dirty_ = true;
}
bool PreferencesStore::HasKey(std::string_view key) const { return values_.count(std::string(key)) > 0; }
void PreferencesStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key))) dirty_ = true;
}
void PreferencesStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

namespace {
std::unique_ptr<PreferencesStore>& Global() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}
}  // namespace

PreferencesStore& PlayerPrefs::Store() {
  auto& s = Global();
  if (!s) {
    s = std::make_unique<PreferencesStore>(PreferencesStore::DefaultFile());
    s->Load();
  }
  return *s;
}

void PlayerPrefs::Use(PreferencesStore store) { Global() = std::make_unique<PreferencesStore>(std::move(store)); }

}  // namespace engine
