#include "engine/resources/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <unordered_set>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"

#ifndef THROWDOWN_CONTENT_DIR
#define THROWDOWN_CONTENT_DIR "content"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path FindContentRoot() {
  if (const char* env = std::getenv("THROWDOWN_CONTENT"); env && *env) return fs::path(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "content" / "resources", ec)) return dir / "content";
    }
  }
  return fs::path(THROWDOWN_CONTENT_DIR);
}

// A broken path is looked up again and again (every label asks for its font): its error is said
// once. The set is bounded; past it, errors are said every time.
template <class... Parts>
void LocateError(const Parts&... parts) {
  static std::mutex mutex;
  static std::unordered_set<std::string> said;
  constexpr size_t kMaxRemembered = 4096;
  std::ostringstream text;
  (text << ... << parts);
  std::lock_guard<std::mutex> lock(mutex);
  if (said.size() < kMaxRemembered && !said.insert(text.str()).second) return;
  Log::Error(text.str());
}

fs::path& Root() {
  static fs::path root = FindContentRoot();
  return root;
}
}  // namespace

const fs::path& Resources::ContentRoot() { return Root(); }
void Resources::SetContentRoot(fs::path root) { Root() = std::move(root); }
fs::path Resources::ResourcesPath() { return Root() / "resources"; }
fs::path Resources::StreamingAssetsPath() { return Root() / "streaming"; }

std::optional<fs::path> Resources::SafeJoin(const fs::path& base, std::string_view relative) {
  fs::path rel(relative);
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return base / rel;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const fs::path& file) {
  return ReadFile(file, kMaxFileBytes);
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const fs::path& file, size_t maxBytes) {
  // A broken content folder (a FIFO, a link to a device, a huge file) must not hang or exhaust the game.
  FileRead read = ReadRegularFile(file, maxBytes);
  if (read.status != FileRead::Status::Ok) {
    if (read.status != FileRead::Status::Missing) Log::Error("Can't read ", file.string(), ": ", read.error);
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(read.bytes.begin(), read.bytes.end());
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
  auto joined = SafeJoin(ResourcesPath(), path);
  if (!joined) {
    Log::Warning("Resource path refused: ", path);
    return std::nullopt;
  }
  // Every file-system call here takes an error code: a broken content folder (a link loop, a folder
  // that can't be listed) is one logged error and no resource, never an exception.
  std::error_code ec;
  const fs::file_status status = fs::status(*joined, ec);
  if (fs::is_regular_file(status)) return joined;
  if (fs::exists(status) && (!fs::is_directory(status) || joined->has_extension())) {
    // A device, pipe or folder under the resource's full name is the resource, and unreadable (a
    // folder named like the resource without its extension is just a folder beside it).
    LocateError("Can't read ", joined->string(), ": not a regular file");
    return std::nullopt;
  }
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    LocateError("Can't read ", joined->string(), ": ", ec.message());
    return std::nullopt;
  }
  // Packaged resources are named without their extension.
  const fs::path dir = joined->parent_path();
  const std::string stem = joined->filename().string();
  ec.clear();
  const fs::file_status dirStatus = fs::status(dir, ec);
  if (!fs::is_directory(dirStatus)) {
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
      LocateError("Can't read the folder ", dir.string(), ": ", ec.message());
    return std::nullopt;
  }
  std::optional<fs::path> best;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    LocateError("Can't list the folder ", dir.string(), ": ", ec.message());
    return std::nullopt;
  }
  for (size_t seen = 0; it != fs::directory_iterator() && seen < kMaxFolderEntries;
       it.increment(ec), ++seen) {
    if (ec) break;
    if (it->path().stem().string() != stem) continue;
    std::error_code entryError;
    const fs::file_status entry = it->status(entryError);
    if (!fs::is_regular_file(entry)) {
      if (entryError)
        LocateError("Can't read ", it->path().string(), ": ", entryError.message());
      else if (!fs::is_directory(entry) || it->path().has_extension())
        LocateError("Can't read ", it->path().string(), ": not a regular file");
      continue;
    }
    if (!best || it->path() < *best) best = it->path();
  }
  if (ec) LocateError("Can't list the folder ", dir.string(), ": ", ec.message());
  return best;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Resources::ReadStreamingBytes(std::string_view relativePath) {
  auto file = SafeJoin(StreamingAssetsPath(), relativePath);
  if (!file) {
    Log::Warning("Streaming-assets path refused: ", relativePath);
    return std::nullopt;
  }
  return ReadFile(*file);
}

std::optional<std::string> Resources::ReadStreamingText(std::string_view relativePath) {
  auto bytes = ReadStreamingBytes(relativePath);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Resources::StreamingExists(std::string_view relativePath) {
  auto file = SafeJoin(StreamingAssetsPath(), relativePath);
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

bool Resources::WriteStreamingText(std::string_view relativePath, std::string_view text) {
  auto file = SafeJoin(StreamingAssetsPath(), relativePath);
  if (!file) {
    Log::Warning("Streaming-assets path refused: ", relativePath);
    return false;
  }
  std::error_code ec;
  fs::create_directories(file->parent_path(), ec);
  std::string error;
  if (!WriteFileAtomically(*file, text, &error)) {
    Log::Error("Can't write ", file->string(), ": ", error);
    return false;
  }
  return true;
}

}  // namespace engine
