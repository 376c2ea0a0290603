#include "services/ReportLog.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"

namespace duel {

namespace {
constexpr std::size_t kMaxKept = 5000;  // a long soak keeps only the newest
std::vector<Report>& store() {
  static std::vector<Report> s;
  return s;
}
// The --analytics-log file: its descriptor (-1 for none) and name.
struct LogFile {
  int fd = -1;
  std::string path;
  ~LogFile() { close(); }
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};
LogFile& file() {
  static LogFile f;
  return f;
}
}  // namespace

void ReportLog::record(const std::string& kind, std::vector<std::string> fields) {
  double t = Engine::exists() ? gameClock().sceneTime : 0.0;
  auto& s = store();
  if (s.size() >= kMaxKept) s.erase(s.begin(), s.begin() + kMaxKept / 2);
  s.push_back({kind, fields, t});
  LogFile& f = file();
  if (f.fd < 0) return;
  nlohmann::json j = {{"kind", kind}, {"fields", fields}, {"time", t}};
  std::string why;
  // Replaces bad UTF-8 from a caller rather than throwing in the middle of a match.
  if (!PlainFile::writeAll(f.fd, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n', why)) {
    // A full disk: said once, and the reports go on in memory as with no file.
    std::string line = "duelbox: cannot write the analytics log " + quote(f.path) + " (" + why +
                       "); reports stay in memory";
    std::fprintf(stderr, "%s\n", line.c_str());
    DebugLog::write(line);
    f.close();
  }
}

const std::vector<Report>& ReportLog::all() { return store(); }

std::vector<Report> ReportLog::ofKind(const std::string& kind) {
  std::vector<Report> out;
  for (auto& r : store())
    if (r.kind == kind) out.push_back(r);
  return out;
}

void ReportLog::clear() { store().clear(); }

bool ReportLog::setFile(const std::string& path, std::string* why) {
  std::string reason;
  int fd = PlainFile::openForAppending(path, reason);
  if (fd < 0) {
    if (why) *why = reason;
    return false;
  }
  closeFile();
  file().fd = fd;
  file().path = path;
  return true;
}

void ReportLog::closeFile() { file().close(); }

}  // namespace duel
