// The preferences file reader: any file loads (or is refused) without fault, and a file it accepts
// saves to a text that loads and saves to the same text again.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/FileIo.h"
#include "engine/prefs/PreferencesStore.h"

namespace fs = std::filesystem;

namespace {
fs::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  folder = base / ("throwdown-fuzz-prefs-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = folder / "prefs.json";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove(entry.path(), ec);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  std::string first;
  {
    engine::PreferencesStore store(file);
    if (!store.Load()) return 0;
    if (!store.Save()) fuzz::Broken("a loaded store does not save");
    first = engine::ReadRegularFile(file, engine::PreferencesStore::kMaxFileBytes).bytes;
  }
  engine::PreferencesStore again(file);
  if (!again.Load()) fuzz::Broken("a saved store does not load", first);
  if (!again.Save()) fuzz::Broken("a reloaded store does not save");
  if (engine::ReadRegularFile(file, engine::PreferencesStore::kMaxFileBytes).bytes != first)
    fuzz::Broken("the preferences changed on their round trip", first);
  return 0;
}
