/*
 * Turns analytics calls into ReportLog records. Instance hands out the one static object or null,
 * as SetPresent last chose; progression reports are static and go out whatever that switch says.
 */
#include "services/AMAnalytics.h"

#include "services/ReportLog.h"

namespace duel {

namespace {
AMAnalytics instance;
bool present = true;
const char* statusName(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Exit: return "Exit";
  }
  // Reached only when s holds a value outside the three enumerators.
  return "";
}
}  // namespace

AMAnalytics* AMAnalytics::Instance() { return present ? &instance : nullptr; }
void AMAnalytics::SetPresent(bool p) { present = p; }

void AMAnalytics::ReportEvent(const std::string& name, const std::string& value, const std::string& status) {
  ReportLog::record("Event", {name, value, status});
}

void ProgressionAnalytics::Report(ProgressionStatus status, const std::string& gameName) {
  ReportLog::record("Progression", {statusName(status), kProgressionName, gameName});
}

}  // namespace duel
