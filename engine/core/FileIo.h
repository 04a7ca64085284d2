// Whole-file reads and writes for files that come from or go to outside the game: a read opens only
// regular files, never blocks and never reads past a bound; a write goes to a fresh temporary file
// beside the target, checks every write, the flush and the close, and then renames it into place,
// so a failed write leaves the old file whole and is reported, never taken for a save.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  enum class Status {
    Ok,
    Missing,     // nothing at the path
    NotRegular,  // a directory, device, FIFO or socket (also through a link)
    TooLarge,    // over the caller's bound
    Failed,      // could not be opened or read (permissions, I/O error); `error` says why
  };
  Status status = Status::Failed;
  std::string bytes;  // the whole file when Ok
  std::string error;  // why, for the log
};

// The file's bytes, at most `maxBytes` of them.
FileRead ReadRegularFile(const std::filesystem::path& file, size_t maxBytes);

struct FileWriteOptions {
  mode_t mode = 0666;  // for a new file, before the umask
  // A target that exists and is no regular file (a device or pipe such as /dev/stdout) is written
  // directly, every write checked, when set; otherwise it is refused. A directory is always refused.
  bool writeThroughNonRegular = false;
};

// Replaces `file` with `data`. False, with the reason in `error`, when anything failed; the target
// is then as it was and no temporary file is left.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, std::string* error,
                         const FileWriteOptions& options = {});

// The prefix of the temporary files WriteFileAtomically makes for `file` ("prefs.json.tmp-").
std::string TemporaryFilePrefix(const std::filesystem::path& file);

}  // namespace engine
