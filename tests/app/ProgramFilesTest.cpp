// The program itself, given files a hostile or careless user might name:
// each case ends with one line on stderr and the right status, and nothing
// but the named regular file is ever written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;
  std::string err;
  int lines() const { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }
};

class ProgramFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("duelbox-files-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path file(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  fs::path fifo(const std::string& name) {
    EXPECT_EQ(::mkfifo((dir / name).c_str(), 0644), 0);
    return dir / name;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs duelbox in the scratch folder; stderr comes back through a pipe.
  // `timeout` only turns a hang into a failure, it paces nothing.
  Outcome run(const std::string& args, const std::string& shellPrefix = "") {
    std::string cmd = "cd '" + dir.string() + "' && " + shellPrefix + " exec timeout 300 '" DUELBOX_EXE "' " + args +
                      " 2>&1 >/dev/null </dev/null";
    Outcome o;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) o.err.append(buf, n);
    int rc = ::pclose(p);
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    return o;
  }
};

TEST_F(ProgramFiles, AnOrderFileNoDoubleHoldsKeepsTheUsualOrderAndSaysSoOnce) {
  file("order.json", "{\"Levels\":[1e400,1,2,3,4,5,6]}");
  Outcome o = run("--headless --scene 1 --seconds 0.1 --levels-order order.json");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines(), 1) << o.err;
  EXPECT_EQ(o.err.rfind("Catalogue order ignored: ", 0), 0u) << o.err;
}

TEST_F(ProgramFiles, OrderAndAnalyticsFilesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
  fifo("pipe");
  fs::create_directory(dir / "folder");
  std::ofstream(dir / "kept.txt") << "kept";
  fs::create_symlink(dir / "kept.txt", dir / "link");
  struct Case {
    std::string args, says;
  };
  for (const Case& c : {Case{"--levels-order pipe", "the catalogue order file 'pipe' is a FIFO"},
                        Case{"--levels-order folder", "the catalogue order file 'folder' is a directory"},
                        Case{"--levels-order missing.json", "the catalogue order file 'missing.json' cannot be opened"},
                        Case{"--analytics-log pipe", "the analytics log 'pipe' is a FIFO"},
                        Case{"--analytics-log folder", "the analytics log 'folder' is a directory"},
                        Case{"--analytics-log link", "the analytics log 'link' is a symbolic link"},
                        Case{"--analytics-log /dev/full", "the analytics log '/dev/full' is a device"}}) {
    SCOPED_TRACE(c.args);
    Outcome o = run("--headless --seconds 0.1 " + c.args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.lines(), 1) << o.err;
    EXPECT_EQ(o.err.rfind("duelbox: " + c.says, 0), 0u) << o.err;
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "kept.txt", "link", "pipe"}));
  EXPECT_EQ(read(dir / "kept.txt"), "kept");
}

TEST_F(ProgramFiles, AFailedAnalyticsWriteIsSaidOnce) {
  // A file that may not grow (the shell's file-size limit) fails its first
  // write as a full disk would; the run goes on.
  file("log.jsonl", "");
  Outcome o = run("--headless --seconds 2 --analytics-log log.jsonl", "trap '' XFSZ; ulimit -f 0;");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines(), 1) << o.err;
  EXPECT_EQ(o.err.rfind("duelbox: cannot write the analytics log 'log.jsonl' (File too large); reports stay in memory", 0),
            0u)
      << o.err;
}

TEST_F(ProgramFiles, AScreenshotGoesOnlyToARegularFileOrANewName) {
  fifo("pipe.png");
  fs::create_directory(dir / "folder.png");
  file("target.txt", "keep");
  fs::create_symlink(dir / "target.txt", dir / "link.png");
  fs::create_symlink(dir / "nowhere.txt", dir / "dangling.png");
  struct Case {
    std::string path, says;
  };
  for (const Case& c : {Case{"pipe.png", "'pipe.png' is a FIFO, not a regular file"},
                        Case{"folder.png", "'folder.png' is a directory"},
                        Case{"link.png", "'link.png' is a symbolic link"},
                        Case{"dangling.png", "'dangling.png' is a symbolic link"},
                        Case{"/dev/null", "'/dev/null' is a device, not a regular file"},
                        Case{"no/such/folder.png", "'no/such/folder.png' is in a folder that does not exist"}}) {
    SCOPED_TRACE(c.path);
    Outcome o = run("--headless --seconds 0.1 --screenshot " + c.path);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_EQ(o.err, "duelbox: --screenshot: " + c.says + "\n");
  }
  EXPECT_EQ(read(dir / "target.txt"), "keep");
  EXPECT_EQ(entries(), (std::vector<std::string>{"dangling.png", "folder.png", "link.png", "pipe.png", "target.txt"}));

  // A link planted where the old writer put its half-written file is not
  // followed: the picture is made in a fresh file of its own.
  fs::create_symlink(dir / "target.txt", dir / "shot.png.partial");
  file("shot.png", "old");
  ::chmod((dir / "shot.png").c_str(), 0640);
  Outcome o = run("--headless --seconds 0.1 --screenshot shot.png");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(read(dir / "target.txt"), "keep");
  EXPECT_EQ(read(dir / "shot.png").substr(1, 3), "PNG");
  EXPECT_EQ(fs::status(dir / "shot.png").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "the replaced file keeps its mode";
  EXPECT_EQ(entries().size(), 7u) << "no temporary file is left behind";
}

TEST_F(ProgramFiles, HelpAndTheGameListStillCheckTheCommandLine) {
  for (const char* args : {"--help --privacy-url ftp://x", "--list-games --privacy-url ftp://x"}) {
    SCOPED_TRACE(args);
    Outcome o = run(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "duelbox: --privacy-url takes an http or https address, not 'ftp://x'\n");
  }
  Outcome o = run("--seconds 2");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "duelbox: --seconds works with --headless\n");
}

}  // namespace
