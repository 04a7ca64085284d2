#include "engine/core/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// Closes on scope exit unless released.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reports an error, which for a write means lost data.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data, std::string* error) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = Reason("write failed", errno);
      return false;
    }
    if (n == 0) {
      *error = "write made no progress";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A device or pipe: there is nothing to rename over, so the bytes go straight in, each write checked.
bool WriteThrough(const fs::path& file, std::string_view data, std::string* error) {
  // Non-blocking open: a pipe with no reader fails at once instead of hanging the game.
  Fd fd(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    *error = Reason("cannot open", errno);
    return false;
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) < 0) {
    *error = Reason("cannot set up the output", errno);
    return false;
  }
  if (!WriteAll(fd.get(), data, error)) return false;
  if (!fd.Close()) {
    *error = Reason("close failed", errno);
    return false;
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);  // makes the rename itself durable; a folder that can't sync has nothing to lose
  ::close(dir);
}

}  // namespace

FileRead ReadRegularFile(const fs::path& file, size_t maxBytes) {
  FileRead result;
  // Non-blocking, so a FIFO at the path can't hang the open; only regular files are read.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    result.error = Reason("cannot open", errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.error = Reason("cannot inspect", errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = FileRead::Status::NotRegular;
    result.error = "not a regular file";
    return result;
  }
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.status = FileRead::Status::TooLarge;
    result.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  result.bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  // The file may grow while it is read: read one byte past the bound at most to notice.
  while (true) {
    if (done == result.bytes.size()) {
      if (done > maxBytes) break;
      result.bytes.resize(std::min(maxBytes + 1, done + 4096));
    }
    const ssize_t n = ::read(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.bytes.clear();
      result.error = Reason("read failed", errno);
      return result;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done > maxBytes) {
    result.bytes.clear();
    result.status = FileRead::Status::TooLarge;
    result.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  result.bytes.resize(done);
  result.status = FileRead::Status::Ok;
  return result;
}

std::string TemporaryFilePrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

bool WriteFileAtomically(const fs::path& file, std::string_view data, std::string* error,
                         const FileWriteOptions& options) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      *error = "the target is a folder";
      return false;
    }
    if (!options.writeThroughNonRegular) {
      *error = "the target is not a regular file";
      return false;
    }
    return WriteThrough(file, data, error);
  }

  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // A fresh name each time, created exclusively and never through a link, so two writers never
  // share a temporary file and a planted link can't redirect the write.
  static std::atomic<unsigned> counter{0};
  const std::string prefix = TemporaryFilePrefix(file) + std::to_string(::getpid()) + "-";
  fs::path tmp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    tmp = folder / (prefix + std::to_string(counter.fetch_add(1)));
    raw = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, options.mode);
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) {
    *error = Reason("cannot create a temporary file", errno);
    return false;
  }
  Fd fd(raw);
  bool ok = WriteAll(fd.get(), data, error);
  if (ok && ::fsync(fd.get()) != 0) {
    *error = Reason("flush failed", errno);
    ok = false;
  }
  if (!fd.Close() && ok) {
    *error = Reason("close failed", errno);
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    *error = Reason("cannot rename into place", errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace engine
