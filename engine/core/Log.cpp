/*
 * Holds the diagnostic lines in one process-wide vector that is created on first use.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace duel {
namespace {
constexpr std::size_t kMaxLines = 20000;  // a long soak keeps only the newest lines
std::vector<std::string>& store() {
  static std::vector<std::string> s;
  return s;
}
bool& echo() {
  static bool e = false;
  return e;
}
}  // namespace

void DebugLog::write(const std::string& line) {
  auto& s = store();
  // Dropping the oldest 10000 lines in one go keeps the costly erase at the front from happening
  // on every write once the store is full.
  if (s.size() >= kMaxLines) s.erase(s.begin(), s.begin() + kMaxLines / 2);
  s.push_back(line);
  if (echo()) std::fprintf(stderr, "[log] %s\n", line.c_str());
}
const std::vector<std::string>& DebugLog::lines() { return store(); }
bool DebugLog::contains(const std::string& text) { return count(text) > 0; }
std::size_t DebugLog::count(const std::string& text) {
  // Compares whole lines: a mere part of a line does not match.
  return std::count(store().begin(), store().end(), text);
}
void DebugLog::clear() { store().clear(); }
void DebugLog::setEcho(bool on) { echo() = on; }

}  // namespace duel
