#pragma once
#include <string>
#include <vector>

namespace duel {

// Diagnostic lines of the game. Never shown to the player; tests read them back.
// With echo on (the app's --verbose) each line also goes to stderr.
class DebugLog {
 public:
  static void write(const std::string& line);
  static const std::vector<std::string>& lines();
  static bool contains(const std::string& text);
  static std::size_t count(const std::string& text);
  static void clear();
  static void setEcho(bool on);
};

}  // namespace duel
