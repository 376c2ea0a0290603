#pragma once
#include <string>

namespace duel {

// The analytics wrapper. It may be absent (Instance() returns null); callers
// then skip its reports.
class AMAnalytics {
 public:
  static AMAnalytics* Instance();
  static void SetPresent(bool present);

  void ReportEvent(const std::string& name, const std::string& value, const std::string& status = "");
};

enum class ProgressionStatus { Start, Complete, Exit };

// The analytics service's progression events.
class ProgressionAnalytics {
 public:
  // The fixed progression name every progression event carries.
  static constexpr const char* kProgressionName = "MiniGame";
  static void Report(ProgressionStatus status, const std::string& gameName);
};

}  // namespace duel
