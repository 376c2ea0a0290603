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
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run left behind. A status of -1 means the shell could not be started; lines() counts
// newlines, so text without a final newline adds no line.
struct Outcome {
  int status = -1;
  std::string err;
  int lines() const { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }
};

// Gives each test its own scratch folder, which run() makes the working directory. Relative names
// in the arguments therefore land there, and the expected messages can quote them exactly as
// typed.
class ProgramFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id and test name keep tests that run side by side apart. The folder is removed
    // first because a killed earlier process with the same id may have left one.
    dir = fs::temp_directory_path() /
          ("duelbox-files-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path file(const std::string& name, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program under test can open it.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  fs::path fifo(const std::string& name) {
    EXPECT_EQ(::mkfifo((dir / name).c_str(), 0644), 0);
    return dir / name;
  }
  // A FIFO, a folder, a regular file and a link to it, beside each other.
  void plantOddFiles() {
    fifo("pipe");
    fs::create_directory(dir / "folder");
    file("kept.txt", "kept");
    fs::create_symlink(dir / "kept.txt", dir / "link");
  }
  // The run ended with `status` and said one line on stderr, starting with `says`.
  static void expectOneLine(const Outcome& o, int status, const std::string& says) {
    EXPECT_EQ(o.status, status) << o.err;
    EXPECT_EQ(o.lines(), 1) << o.err;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test;
    // details after the prefix, such as system error text, stay free.
    EXPECT_EQ(o.err.rfind("duelbox: " + says, 0), 0u) << o.err;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Sorted because directory iteration has no fixed order. Links are listed under their own names,
  // so comparing the whole list reveals both a lost entry and an unexpected new one.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs duelbox in the scratch folder; stderr comes back through a pipe.
  // `timeout` only turns a hang into a failure, it paces nothing.
  Outcome run(const std::string& args, const std::string& shellPrefix = "") {
    // The order of redirections matters: stderr is first pointed at the pipe, then stdout alone is
    // sent to /dev/null; swapped, both would be discarded. The prefix runs in the same shell that
    // exec then replaces, so its limits and ignored signals carry over to the program. timeout
    // passes the program's own status on, or gives 124 when time runs out.
    std::string cmd = "cd '" + dir.string() + "' && " + shellPrefix + " exec timeout 300 '" DUELBOX_EXE "' " + args +
                      " 2>&1 >/dev/null </dev/null";
    Outcome o;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) o.err.append(buf, n);
    int rc = ::pclose(p);
    // Death by a signal is folded into one number the way shells do it: signal 9 becomes 137,
    // which can't be mistaken for the 0, 1 or 2 the tests expect.
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    return o;
  }
};

TEST_F(ProgramFiles, AnOrderFileNoDoubleHoldsKeepsTheUsualOrderAndSaysSoOnce) {
  // 1e400 is valid JSON but beyond the largest double, about 1.8e308, so the number can't be
  // represented.
  file("order.json", "{\"Levels\":[1e400,1,2,3,4,5,6]}");
  Outcome o = run("--headless --scene 1 --seconds 0.1 --levels-order order.json");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines(), 1) << o.err;
  EXPECT_EQ(o.err.rfind("Catalogue order ignored: ", 0), 0u) << o.err;
}

TEST_F(ProgramFiles, OrderAndAnalyticsFilesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
  plantOddFiles();
  struct Case {
    std::string args, says;
  };
  // Opening a FIFO normally blocks until the other end is opened, so a missing check would show up
  // as a timeout. Status 0 is expected throughout: these files are optional to a run, which
  // reports the refusal and carries on.
  for (const Case& c : {Case{"--levels-order pipe", "the catalogue order file 'pipe' is a FIFO"},
                        Case{"--levels-order folder", "the catalogue order file 'folder' is a directory"},
                        Case{"--levels-order missing.json", "the catalogue order file 'missing.json' cannot be opened"},
                        Case{"--analytics-log pipe", "the analytics log 'pipe' is a FIFO"},
                        Case{"--analytics-log folder", "the analytics log 'folder' is a directory"},
                        Case{"--analytics-log link", "the analytics log 'link' is a symbolic link"},
                        Case{"--analytics-log /dev/full", "the analytics log '/dev/full' is a device"}}) {
    SCOPED_TRACE(c.args);
    expectOneLine(run("--headless --seconds 0.1 " + c.args), 0, c.says);
  }
  // The refused paths left nothing new behind, missing.json included, and the file behind the link
  // still has its old content.
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "kept.txt", "link", "pipe"}));
  EXPECT_EQ(read(dir / "kept.txt"), "kept");
}

TEST_F(ProgramFiles, AFailedAnalyticsWriteIsSaidOnce) {
  // A file that may not grow (the shell's file-size limit) fails its first
  // write as a full disk would; the run goes on.
  file("log.jsonl", "");
  // Exceeding the size limit normally kills the process with SIGXFSZ. Ignoring that signal, which
  // exec preserves, makes the write fail with an error instead. stderr is a pipe, so the limit
  // doesn't touch the message.
  expectOneLine(run("--headless --seconds 2 --analytics-log log.jsonl", "trap '' XFSZ; ulimit -f 0;"), 0,
                "cannot write the analytics log 'log.jsonl' (File too large); reports stay in memory");
}

TEST_F(ProgramFiles, AScreenshotGoesOnlyToARegularFileOrANewName) {
  fifo("pipe.png");
  fs::create_directory(dir / "folder.png");
  file("target.txt", "keep");
  fs::create_symlink(dir / "target.txt", dir / "link.png");
  // Following this link would create nowhere.txt, which the folder listing below would expose.
  fs::create_symlink(dir / "nowhere.txt", dir / "dangling.png");
  struct Case {
    std::string path, says;
  };
  // Unlike a bad order file or analytics log, an unusable screenshot path ends the run with status
  // 2.
  for (const Case& c : {Case{"pipe.png", "'pipe.png' is a FIFO, not a regular file"},
                        Case{"folder.png", "'folder.png' is a directory"},
                        Case{"link.png", "'link.png' is a symbolic link"},
                        Case{"dangling.png", "'dangling.png' is a symbolic link"},
                        Case{"/dev/null", "'/dev/null' is a device, not a regular file"},
                        Case{"no/such/folder.png", "'no/such/folder.png' is in a folder that does not exist"}}) {
    SCOPED_TRACE(c.path);
    expectOneLine(run("--headless --seconds 0.1 --screenshot " + c.path), 2, "--screenshot: " + c.says);
  }
  EXPECT_EQ(read(dir / "target.txt"), "keep");
  EXPECT_EQ(entries(), (std::vector<std::string>{"dangling.png", "folder.png", "link.png", "pipe.png", "target.txt"}));

  // A link planted where the old writer put its half-written file is not
  // followed: the picture is made in a fresh file of its own.
  fs::create_symlink(dir / "target.txt", dir / "shot.png.partial");
  // An existing regular file may be replaced. Its mode is set to 0640, which differs from the
  // usual default, so a replacement created with default permissions would be noticed.
  file("shot.png", "old");
  ::chmod((dir / "shot.png").c_str(), 0640);
  Outcome o = run("--headless --seconds 0.1 --screenshot shot.png");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(read(dir / "target.txt"), "keep");
  // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(read(dir / "shot.png").substr(1, 3), "PNG");
  EXPECT_EQ(fs::status(dir / "shot.png").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "the replaced file keeps its mode";
  // Five entries from before, plus shot.png and the planted shot.png.partial.
  EXPECT_EQ(entries().size(), 7u) << "no temporary file is left behind";
}

TEST_F(ProgramFiles, ARecordingGoesOnlyToARegularFileOrANewNameAndAReplayComesOnlyFromARegularFile) {
  plantOddFiles();
  // Larger than any replay is allowed to be, without taking the disk.
  file("huge.replay", "");
  // 33 << 20 is 34,603,008 bytes. Extending the file this way leaves a hole that most file systems
  // don't store.
  fs::resize_file(dir / "huge.replay", std::uintmax_t{33} << 20);
  struct Case {
    std::string args, says;
  };
  // The recording path is checked like a screenshot path, while a replay must already exist and be
  // readable. /dev/zero would never reach an end, and kept.txt is a regular file whose text lacks
  // the replay header. The last case names one file for both roles, where recording would destroy
  // the input.
  for (const Case& c : {Case{"--record pipe", "--record: 'pipe' is a FIFO, not a regular file"},
                        Case{"--record folder", "--record: 'folder' is a directory"},
                        Case{"--record link", "--record: 'link' is a symbolic link"},
                        Case{"--record /dev/null", "--record: '/dev/null' is a device, not a regular file"},
                        Case{"--record no/such/r.replay", "--record: 'no/such/r.replay' is in a folder that does not exist"},
                        Case{"--replay pipe", "the replay 'pipe' is a FIFO, not a regular file"},
                        Case{"--replay folder", "the replay 'folder' is a directory"},
                        Case{"--replay /dev/zero", "the replay '/dev/zero' is a device, not a regular file"},
                        Case{"--replay missing.replay", "the replay 'missing.replay' cannot be opened: No such file"},
                        Case{"--replay huge.replay", "the replay 'huge.replay' is too large"},
                        Case{"--replay kept.txt", "the replay 'kept.txt': line 1: not a replay"},
                        Case{"--replay kept.txt --record kept.txt", "--record would overwrite the file --replay reads"}}) {
    SCOPED_TRACE(c.args);
    expectOneLine(run("--headless " + c.args), 2, c.says);
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "huge.replay", "kept.txt", "link", "pipe"}));
  EXPECT_EQ(read(dir / "kept.txt"), "kept");
}

// Red taps Space for twelve seconds, then blue taps Enter for twelve.
TEST_F(ProgramFiles, AKeyboardMatchRecordedFromAReplayPlaysBackToTheSameScoresForBothSides) {
  // Each tap holds the key for two frames and releases it for one. At about 1/60 second a frame,
  // 240 taps of three frames make 720 frames, or 12 seconds per key. The fixed seed keeps the
  // match repeatable.
  std::string script = "duelbox-replay 1\nseed 4\nmode pvp\ndifficulty -\ngame Sumo\nscene -\nsize 540 960\n";
  for (const char* key : {"Space", "Enter"})
    for (int i = 0; i < 240; ++i)
      script += std::string("key down ") + key + "\nframe 0.0166666675\nframe 0.0166666675\nkey up " + key +
                "\nframe 0.0166666675\n";
  file("script.replay", script);
  // This run reads the handwritten script and records itself at the same time, so the second run
  // plays a file the program wrote.
  Outcome first = run("--headless --replay script.replay --record again.replay --analytics-log first.jsonl");
  ASSERT_EQ(first.status, 0) << first.err;
  Outcome again = run("--headless --replay again.replay --analytics-log again.jsonl");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(first.err + again.err, "");

  auto scores = [&](const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(read(dir / log));
    for (std::string line; std::getline(in, line);)
      if (line.find("\"kind\":\"Score\"") != std::string::npos) lines.push_back(line);
    return lines;
  };
  const std::vector<std::string> played = scores("first.jsonl");
  // Whole log lines are compared, in order. Two empty lists would also be equal, so the checks
  // below make sure that points were really scored.
  EXPECT_EQ(scores("again.jsonl"), played);
  auto scored = [&](const char* fields) {
    return std::any_of(played.begin(), played.end(), [&](const std::string& l) { return l.find(fields) != l.npos; });
  };
  EXPECT_TRUE(scored("[\"Sumo\",\"1\",\"0\"]")) << "red scores first";
  EXPECT_TRUE(scored("\"1\"]")) << "then blue";
}

// A recording whose disk fills (here: a file-size limit) says so once, ends
// with status 1, and keeps every whole frame it wrote, which plays back.
TEST_F(ProgramFiles, ARecordingCutOffByAFullDiskStillPlaysBack) {
  // Shells count ulimit -f in units of 512 or 1024 bytes, so 2 allows 1024 or 2048 bytes; the size
  // check below accepts the larger.
  expectOneLine(run("--headless --game Sumo --mode pvp --seconds 5 --record cut.replay", "trap '' XFSZ; ulimit -f 2;"), 1,
                "cannot write the recording 'cut.replay' (File too large); recording stopped");
  const std::string text = read(dir / "cut.replay");
  EXPECT_LE(text.size(), 2048u);
  // The search starts at size - 2 to step over the final newline and finds the one before it; the
  // next character begins the last line. In "a\nframe 1\n", 10 bytes long, it starts at 8, finds 1
  // and reads "frame " from 2.
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1, 6), "frame ") << "ends on a whole frame";
  Outcome replayed = run("--headless --replay cut.replay");
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.err, "");
}

TEST_F(ProgramFiles, HelpAndTheGameListStillCheckTheCommandLine) {
  // Both options only print something, yet a bad value elsewhere on the line must still win. The
  // message is compared whole, newline included, so extra output on stderr fails too.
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
