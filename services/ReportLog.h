#pragma once
#include <string>
#include <vector>

namespace duel {

// One report sent towards advertising or analytics.
struct Report {
  std::string kind;                 // "Interstitial", "Event", "Progression", "Banner", "AdTimer"
  std::vector<std::string> fields;  // the report's values in call order
  double gameTime = 0.0;            // seconds since the scene started
  bool operator==(const Report&) const = default;
};

// The desktop build shows no advertisement and sends nothing over a network:
// every report is kept in memory (tests read it) and, when a file is set
// (--analytics-log), appended to it as one JSON object per line. A write
// that fails (a full disk) is said once on stderr and ends the file; the
// reports go on in memory.
class ReportLog {
 public:
  static void record(const std::string& kind, std::vector<std::string> fields);
  static const std::vector<Report>& all();
  static std::vector<Report> ofKind(const std::string& kind);
  static void clear();
  // Returns false (and keeps logging in memory only), with the reason in
  // `why` when given, when the file cannot be opened or is not a regular file.
  static bool setFile(const std::string& path, std::string* why = nullptr);
  static void closeFile();
};

}  // namespace duel
