#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "services/ReportLog.h"

using namespace duel;
namespace fs = std::filesystem;

TEST(ReportLog, AWriteThatFailsIsSaidOnceAndTheReportsStayInMemory) {
  fs::path path = fs::temp_directory_path() / ("duelbox-reportlog-" + std::to_string(::getpid()) + ".jsonl");
  fs::remove(path);
  ReportLog::clear();
  ASSERT_TRUE(ReportLog::setFile(path.string()));
  ReportLog::record("Banner", {"show"});

  // The file may grow no further, as on a full disk.
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = was;
  none.rlim_cur = fs::file_size(path);
  ::setrlimit(RLIMIT_FSIZE, &none);
  // stderr into a pipe: a capture file would be held by the same limit.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  int savedErr = ::dup(2);
  ::dup2(ends[1], 2);
  ReportLog::record("Banner", {"hide"});
  ReportLog::record("AdTimer", {"restart"});
  ::dup2(savedErr, 2);
  ::close(savedErr);
  ::close(ends[1]);
  std::string err;
  char buf[512];
  for (ssize_t n; (n = ::read(ends[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<std::size_t>(n));
  ::close(ends[0]);
  ::setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(err, "duelbox: cannot write the analytics log '" + path.string() +
                     "' (File too large); reports stay in memory\n");
  EXPECT_EQ(ReportLog::all().size(), 3u);
  // The file stopped at the failure and is not written again.
  ReportLog::record("Banner", {"show"});
  EXPECT_EQ(fs::file_size(path), none.rlim_cur);
  ReportLog::closeFile();
  ReportLog::clear();
  fs::remove(path);
}
