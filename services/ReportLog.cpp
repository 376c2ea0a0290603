#include "services/ReportLog.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace duel {

namespace {
constexpr std::size_t kMaxKept = 5000;  // a long soak keeps only the newest
std::vector<Report>& store() {
  static std::vector<Report> s;
  return s;
}
std::unique_ptr<std::ofstream>& file() {
  static std::unique_ptr<std::ofstream> f;
  return f;
}
}  // namespace

void ReportLog::record(const std::string& kind, std::vector<std::string> fields) {
  double t = Engine::exists() ? gameClock().sceneTime : 0.0;
  auto& s = store();
  if (s.size() >= kMaxKept) s.erase(s.begin(), s.begin() + kMaxKept / 2);
  s.push_back({kind, fields, t});
  if (auto& f = file()) {
    nlohmann::json j = {{"kind", kind}, {"fields", fields}, {"time", t}};
    *f << j.dump() << '\n';
    f->flush();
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

bool ReportLog::setFile(const std::string& path) {
  auto f = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*f) return false;
  file() = std::move(f);
  return true;
}

void ReportLog::closeFile() { file().reset(); }

}  // namespace duel
