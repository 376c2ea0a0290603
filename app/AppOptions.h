#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace duel {

// The command line of `duelbox`.
struct AppOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::optional<int> scene;
  std::string game;
  std::string mode;        // "pvp" or "bot"
  std::string difficulty;  // "easy", "medium" or "hard"
  std::optional<std::uint64_t> seed;
  bool headless = false;
  float seconds = 3.f;
  std::string screenshot;
  bool listGames = false;
  std::string levelsOrder;
  std::string analyticsLog;
  std::string privacyUrl;
  bool verbose = false;
  bool help = false;
  bool sizeGiven = false;

  // Record and replay: every frame's length and input, in a file.
  std::string record;  // --record FILE
  std::string replay;  // --replay FILE
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line was fine
};

ParseResult parseOptions(int argc, const char* const* argv);
std::string usageText();

}  // namespace duel
