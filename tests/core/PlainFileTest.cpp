/*
 * Checks file replacement, opening, reading and writing against a real directory on disk. The
 * fixture gives each test an empty directory and deletes it afterwards, so counting its entries
 * reveals a leftover temporary file. Failures come back as a false result or a descriptor of -1,
 * with the reason in a string that the tests compare word for word.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/PlainFile.h"

using namespace duel;
namespace fs = std::filesystem;

namespace {

class PlainFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("duelbox-plainfile-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const char* name) const { return (dir / name).string(); }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  static bool writes(int fd, std::string& why) { return PlainFile::writeAll(fd, "new", why); }
};

TEST_F(PlainFileTest, ReplaceWritesANewFileWithTheUsualModeAndLeavesNothingElse) {
  // The mode of a new file depends on the process-wide mask, so it is fixed here and put back
  // afterwards. With 022, the usual 0666 becomes the 0644 expected below.
  mode_t old = ::umask(022);
  std::string why;
  EXPECT_TRUE(PlainFile::replace(at("a.txt"), writes, why)) << why;
  ::umask(old);
  EXPECT_EQ(read(at("a.txt")), "new");
  EXPECT_EQ(fs::status(at("a.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(PlainFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  // The unnamed stream closes at the end of this statement, so the old text is on file before the
  // replacement starts.
  std::ofstream(at("a.txt")) << "old";
  std::string why;
  EXPECT_FALSE(PlainFile::replace(
      at("a.txt"),
      [](int, std::string& w) {
        w = "No space left on device";
        return false;
      },
      why));
  EXPECT_EQ(why, "cannot be written: No space left on device");
  EXPECT_EQ(read(at("a.txt")), "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(PlainFileTest, OpeningAFifoNeverWaitsForTheOtherEnd) {
  // A plain blocking open of a FIFO waits until the other end is opened. Nobody opens it here, so
  // such an open would hang the test.
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
  std::string why;
  EXPECT_EQ(PlainFile::openForReading(at("pipe"), why), -1);
  EXPECT_EQ(why, "is a FIFO, not a regular file");
  why.clear();
  EXPECT_EQ(PlainFile::openForAppending(at("pipe"), why), -1);
  EXPECT_EQ(why, "is a FIFO, not a regular file");
}

TEST_F(PlainFileTest, ReadingStopsAtTheLimitAndAFullDeviceSaysSo) {
  std::ofstream(at("big")) << std::string(100, 'x');
  std::string why, text;
  int fd = PlainFile::openForReading(at("big"), why);
  ASSERT_GE(fd, 0) << why;
  // The file holds 100 bytes, one more than the limit.
  EXPECT_FALSE(PlainFile::readAll(fd, 99, text, why));
  EXPECT_EQ(why, "is too large");
  ::close(fd);

  // This Linux device fails every write with ENOSPC, which gives a full disk without filling one.
  int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_FALSE(PlainFile::writeAll(full, "x", why));
  EXPECT_EQ(why, "No space left on device");
  ::close(full);
}

}  // namespace
