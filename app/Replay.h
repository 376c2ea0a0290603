#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace duel {

class Engine;

// A recorded run: how it started and, frame by frame, its length and the
// input events that arrived before it. Played back, it gives the same match.
struct Replay {
  std::uint64_t seed = 0;
  std::string mode = "-", difficulty = "-", game = "-";  // "-": not given
  std::optional<int> scene;
  int width = 540, height = 960;
  struct Frame {
    float seconds = 0.f;
    std::vector<InputEvent> events;
  };
  std::vector<Frame> frames;
};

// Reads the text form (see the README). A malformed file gives no replay and
// one line saying where and why.
class ReplayReader {
 public:
  static std::optional<Replay> parse(std::string_view bytes, std::string& error);
};

// Writes the text form as the run goes: the header into a new file at once,
// then each frame's events with its frame line, appended in one write as the
// next frame begins, so a run cut off at any moment leaves a file that reads
// back up to its last whole frame.
class ReplayWriter {
 public:
  ~ReplayWriter();
  // False, with the reason after the quoted name ("is a directory"), when
  // `path` cannot be written.
  bool open(const std::string& path, const Replay& header, std::string& why);
  // Records every event pushed into the engine's input and every frame's length.
  void listen(Engine& engine);
  void event(const InputEvent& e);
  void frame(float seconds);
  // A write failed (a full disk): said once on stderr, and nothing more is written.
  bool failed() const { return failed_; }

  static std::string headerText(const Replay& header);
  static std::string eventLine(const InputEvent& e);
  static std::string frameLine(float seconds);

 private:
  Engine* engine_ = nullptr;
  int fd_ = -1;
  std::string path_, pending_;
  std::size_t written_ = 0;  // bytes of whole frames in the file
  bool failed_ = false;
};

// Feeds one recorded frame: its events, then the frame itself.
void playFrame(Engine& engine, const Replay::Frame& frame);

}  // namespace duel
