/*
 * Checks bounded reading and atomic writing against regular files, pipes, devices and directories
 * on a POSIX system. The fixture gives each test a scratch directory that is removed afterwards,
 * and the write test counts its entries to show that no temporary file stays behind.
 */
#include "engine/core/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart; remove_all then clears what an
    // aborted run with the same id left.
    dir = fs::temp_directory_path() / ("fileio-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
  fs::path dir;
};

TEST_F(FileIoTest, ReadsRegularFilesUpToTheBoundOnly) {
  Write(dir / "a", "hello");
  // The bound is inclusive: five bytes pass with a limit of 5, and with 4 the file is reported as
  // too large.
  FileRead ok = ReadRegularFile(dir / "a", 5);
  EXPECT_EQ(ok.status, FileRead::Status::Ok);
  EXPECT_EQ(ok.bytes, "hello");
  EXPECT_EQ(ReadRegularFile(dir / "a", 4).status, FileRead::Status::TooLarge);
  EXPECT_EQ(ReadRegularFile(dir / "none", 4).status, FileRead::Status::Missing);

  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  // Each would trip a plain read: the pipe has no writer to wait for, the device never ends, and
  // "." is a directory.
  for (const char* name : {"fifo", "zero", "."}) {
    FileRead r = ReadRegularFile(dir / name, 1 << 20);  // returns at once: no wait for a writer
    EXPECT_EQ(r.status, FileRead::Status::NotRegular) << name;
    EXPECT_TRUE(r.bytes.empty());
  }
}

TEST_F(FileIoTest, AFailedWriteIsReportedAndLeavesTheTargetAndNoTemporary) {
  const fs::path target = dir / "out";
  Write(target, "old");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, "new", &error)) << error;
  EXPECT_EQ(ReadRegularFile(target, 10).bytes, "new");
  EXPECT_EQ(Entries(), 1u);

  // Devices and pipes: refused unless asked for, then written straight through with every write
  // checked. A full device fails; a pipe without a reader fails at once instead of blocking.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    bool writeThrough;
  };
  // The directory fails even with writing through allowed.
  for (const Case& c : {Case{"/dev/full", false}, Case{"/dev/full", true}, Case{dir / "fifo", false},
                        Case{dir / "fifo", true}, Case{dir, true}}) {
    error.clear();
    EXPECT_FALSE(WriteFileAtomically(c.path, std::string(100000, 'x'), &error,
                                     FileWriteOptions{.writeThroughNonRegular = c.writeThrough}))
        << c.path << " " << c.writeThrough;
    EXPECT_FALSE(error.empty());
  }
  // Still a pipe, so no failed write put a regular file in its place. The two entries are the pipe
  // and "out".
  EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);
  EXPECT_EQ(Entries(), 2u) << "no temporary file left behind";
  EXPECT_TRUE(
      WriteFileAtomically("/dev/null", "x", &error, FileWriteOptions{.writeThroughNonRegular = true}));
}

}  // namespace
}  // namespace engine
