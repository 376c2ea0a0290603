#pragma once
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/Replay.h"

namespace duel {

class Engine;

// The `duelbox` program: sets up the engine and the services from the
// command line, then runs a window or, headless, a fixed number of frames.
class App {
 public:
  explicit App(AppOptions options) : options_(std::move(options)) {}
  // The process exit status: 0, or 2 for a bad command line value, 1 for a failure.
  int run();

  static constexpr float kHeadlessFrame = 1.f / 60.f;
  // The two-finger and screen-wall showcase (--scene 99), apart from the catalogue.
  static constexpr int kShowcaseIndex = 99;
  // A longer replay file is refused: an hour of two players' fingers is well under it.
  static constexpr std::size_t kMaxReplayBytes = 32u << 20;

 private:
  // Writes the game state record from the command line and picks the first
  // scene; false (with a message on stderr) when a named scene does not exist.
  bool prepare(Engine& engine, int& firstScene);
  int runHeadless(Engine& engine);
  int runWindow(Engine& engine);
  // Reads --replay into the options; false (with a message on stderr) for a bad file.
  bool loadReplay();
  // Starts --record; false (with a message on stderr) when the file cannot be written.
  bool startRecording(Engine& engine, std::uint64_t seed);

  AppOptions options_;
  std::optional<Replay> replay_;
  std::unique_ptr<ReplayWriter> recorder_;
};

// One line per registered game: build index, name, group.
void printGameList();

}  // namespace duel
