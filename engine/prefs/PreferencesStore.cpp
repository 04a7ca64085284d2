#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/FileIo.h"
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

fs::path Folder(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

fs::path LockFile(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

enum class LockResult { Held, Busy };

// An exclusive advisory lock on a file beside the profile. flock belongs to the open file, so two
// stores of one process exclude each other just as two processes do; a lock left by a killed copy
// goes with it. The holder deletes the lock file when it lets go, so a lock only counts when the
// locked file is still the one at the path. Anything that keeps us from holding a real lock (a
// folder, link or read-only file at the name, no lock support) counts as another copy holding it:
// two copies that both believed themselves alone would overwrite each other's saves.
LockResult TryLock(const fs::path& file, int* fd, std::string* why = nullptr) {
  std::string ignored;
  if (why == nullptr) why = &ignored;
  std::error_code ec;
  fs::create_directories(Folder(file), ec);
  const fs::path lock = LockFile(file);
  for (int attempt = 0; attempt < 10; ++attempt) {
    *fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (*fd < 0) {
      *why = "its lock " + lock.string() + " cannot be opened (" + std::strerror(errno) + ")";
      return LockResult::Busy;
    }
    struct stat held {}, atPath {};
    if (::fstat(*fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(*fd);
      *fd = -1;
      *why = "its lock " + lock.string() + " is not a regular file";
      return LockResult::Busy;
    }
    if (::flock(*fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(*fd);
      *fd = -1;
      if (err != EWOULDBLOCK)
        *why = "its lock " + lock.string() + " cannot be taken (" + std::strerror(err) + ")";
      return LockResult::Busy;
    }
    if (::lstat(lock.c_str(), &atPath) == 0 && held.st_ino == atPath.st_ino && held.st_dev == atPath.st_dev) {
      return LockResult::Held;
    }
    ::close(*fd);  // the previous holder deleted it as we opened it: try the one there now
    *fd = -1;
  }
  return LockResult::Busy;
}

void Unlock(const fs::path& file, int* fd) {
  if (*fd < 0) return;
  ::unlink(LockFile(file).c_str());  // while still held, so nobody can take the deleted one for valid
  ::close(*fd);
  *fd = -1;
}
}  // namespace

PreferencesStore::PreferencesStore(fs::path file) : file_(std::move(file)) {}
PreferencesStore::PreferencesStore() = default;
PreferencesStore::~PreferencesStore() { Unlock(file_, &lockFd_); }

PreferencesStore::PreferencesStore(PreferencesStore&& other) noexcept
    : file_(std::move(other.file_)),
      values_(std::move(other.values_)),
      dirty_(other.dirty_),
      lockFd_(std::exchange(other.lockFd_, -1)),
      lockedOut_(other.lockedOut_),
      unreadable_(other.unreadable_),
      notSavedReported_(other.notSavedReported_) {}

PreferencesStore& PreferencesStore::operator=(PreferencesStore&& other) noexcept {
  if (this != &other) {
    Unlock(file_, &lockFd_);
    file_ = std::move(other.file_);
    values_ = std::move(other.values_);
    dirty_ = other.dirty_;
    lockFd_ = std::exchange(other.lockFd_, -1);
    lockedOut_ = other.lockedOut_;
    unreadable_ = other.unreadable_;
    notSavedReported_ = other.notSavedReported_;
  }
  return *this;
}

fs::path PreferencesStore::DefaultFile() {
  if (const char* d = std::getenv("THROWDOWN_DATA_DIR"); d && *d) return fs::path(d) / "prefs.json";
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "throwdown" / "prefs.json";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "throwdown" / "prefs.json";
  return fs::path("throwdown-prefs.json");
}

bool PreferencesStore::Lock() {
  if (lockFd_ >= 0) return true;
  std::string why;
  const LockResult result = TryLock(file_, &lockFd_, &why);
  if (result == LockResult::Busy && why.empty()) {
    Log::Error("Another copy of the game is using the preferences in ", file_.string(),
               ": this copy runs read-only and will not save them");
  } else if (result == LockResult::Busy) {
    Log::Error("The preferences in ", file_.string(), " are taken as held by another copy of the game (", why,
               "): this copy runs read-only and will not save them");
  }
  return result == LockResult::Held;
}

void PreferencesStore::RemoveStaleTemporaries() const {
  // Left by a copy that died mid-save; nobody else writes here while we hold the lock.
  const std::string prefix = TemporaryFilePrefix(file_);
  const std::string oldName = file_.filename().string() + ".tmp";
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(file_), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 || name == oldName) {
      std::error_code removeError;
      if (entry.is_regular_file(removeError) || entry.is_symlink(removeError))
        fs::remove(entry.path(), removeError);
    }
  }
}

// The file was read but is not a preferences file: kept aside for inspection, the store starts empty.
bool PreferencesStore::Reject(const std::string& why) {
  values_.clear();
  if (lockedOut_) {
    Log::Error("Preferences file ", file_.string(), " is corrupt (", why,
               "); left in place for the copy of the game that holds it");
    return false;
  }
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  fs::path aside;
  std::error_code ec;
  for (int n = 0; n < 100; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(stamp) + (n == 0 ? "" : "-" + std::to_string(n));
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  std::error_code renameError;
  fs::rename(file_, aside, renameError);
  if (renameError) {
    unreadable_ = true;  // saving now would destroy the only copy
    Log::Error("Preferences file ", file_.string(), " is corrupt (", why, ") and could not be kept aside (",
               renameError.message(), "): it is left in place, and this run will not save preferences");
  } else {
    Log::Error("Preferences file ", file_.string(), " is corrupt (", why, "); kept as ", aside.string(),
               ", starting with empty preferences");
  }
  return false;
}

bool PreferencesStore::Load() {
  values_.clear();
  dirty_ = false;
  lockedOut_ = false;
  unreadable_ = false;
  notSavedReported_ = false;
  if (file_.empty()) return true;
  lockedOut_ = !Lock();
  if (lockFd_ >= 0) RemoveStaleTemporaries();

  FileRead read = ReadRegularFile(file_, kMaxFileBytes);
  switch (read.status) {
    case FileRead::Status::Missing:
      return true;
    case FileRead::Status::NotRegular:
    case FileRead::Status::Failed:
      unreadable_ = true;
      Log::Error("Can't read preferences file ", file_.string(), " (", read.error,
                 "): it is left alone, and this run starts with empty preferences and will not save them");
      return false;
    case FileRead::Status::TooLarge:
      return Reject(read.error);
    case FileRead::Status::Ok:
      break;
  }
  const std::string& text = read.bytes;

  if (!DepthWithin(text, kMaxDepth)) return Reject("nested too deeply");
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Reject("not a JSON object");
  auto it = doc.find("values");
  if (it == doc.end() || !it->is_object()) return Reject("no values");
  if (it->size() > kMaxKeys) return Reject("more than " + std::to_string(kMaxKeys) + " keys");
  for (auto& [key, entry] : it->items()) {
    if (!entry.is_object() || entry.size() != 1) return Reject("bad entry for '" + key + "'");
    auto first = entry.begin();
    const std::string& kind = first.key();
    const json& v = first.value();
    if (kind == "i" && v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() > INT32_MAX) return Reject("integer out of range for '" + key + "'");
      values_[key] = static_cast<int>(v.get<std::uint64_t>());
    } else if (kind == "i" && v.is_number_integer()) {
      auto n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return Reject("integer out of range for '" + key + "'");
      values_[key] = static_cast<int>(n);
    } else if (kind == "f" && v.is_number()) {
      const double d = v.get<double>();
      if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        return Reject("float out of range for '" + key + "'");
      values_[key] = static_cast<float>(d);
    } else if (kind == "s" && v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      return Reject("bad value for '" + key + "'");
    }
  }
  return true;
}

bool PreferencesStore::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (readOnly()) {
    // Saves come every few seconds: the reason is said once per load.
    if (!notSavedReported_) {
      Log::Warning("Preferences not saved to ", file_.string(), ": ",
                   lockedOut_ ? "another copy of the game holds them" : "the file there could not be read");
    }
    notSavedReported_ = true;
    return false;
  }
  if (values_.size() > kMaxKeys) {
    Log::Error("Can't save preferences to ", file_.string(), ": ", values_.size(), " keys, more than the ",
               kMaxKeys, " a preferences file may hold");
    return false;
  }
  json values = json::object();
  for (const auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) values[key] = {{"i", *i}};
    else if (auto* f = std::get_if<float>(&v)) values[key] = {{"f", std::isfinite(*f) ? static_cast<double>(*f) : 0.0}};
    else values[key] = {{"s", std::get<std::string>(v)}};
  }
  json doc = {{"version", 1}, {"values", std::move(values)}};
  const std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
  if (text.size() > kMaxFileBytes) {
    Log::Error("Can't save preferences to ", file_.string(), ": ", text.size(), " bytes, more than the ",
               kMaxFileBytes, " a preferences file may hold");
    return false;
  }

  // A store that never loaded takes the lock just for this write.
  int transientLock = -1;
  if (lockFd_ < 0 && TryLock(file_, &transientLock) == LockResult::Busy) {
    Log::Error("Can't save preferences to ", file_.string(), ": another copy of the game is using them");
    return false;
  }
  std::string error;
  const bool saved = WriteFileAtomically(file_, text, &error, FileWriteOptions{.mode = 0600});
  Unlock(file_, &transientLock);
  if (!saved) {
    Log::Error("Can't save preferences to ", file_.string(), ": ", error);
    return false;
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
