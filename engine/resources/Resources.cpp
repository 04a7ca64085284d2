#include "engine/resources/Resources.h"

#include <unistd.h>

#include <cstdlib>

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
  // A broken content folder (a FIFO, a link to a device, a huge file) must not hang or exhaust the game.
  FileRead read = ReadRegularFile(file, kMaxFileBytes);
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
  std::error_code ec;
  if (fs::is_regular_file(*joined, ec)) return joined;
  // Packaged resources are named without their extension.
  fs::path dir = joined->parent_path();
  std::string stem = joined->filename().string();
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  std::optional<fs::path> best;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().stem().string() == stem && (!best || entry.path() < *best)) best = entry.path();
  }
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
