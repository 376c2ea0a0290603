#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Reads the command line. Every refusal is one line naming the option, with
// the value shown by quote(); a file to be written (--screenshot) must be a regular
// file or a new name in an existing folder.
ParseResult parseOptions(int argc, const char* const* argv);
std::string usageText();

// The messages of options with a value, for each option alike:
// "--mode takes pvp or bot, not 'solo'".
std::string badValue(std::string_view option, std::string_view takes, std::string_view value);
// Empty when `path` may be written (a regular file or a new name), otherwise
// "--screenshot: 'x' is a directory" and the like.
std::string outputPathProblem(std::string_view option, const std::string& path);

}  // namespace duel
