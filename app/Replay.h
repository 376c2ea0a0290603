#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace duel {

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

// Writes the text form as the run goes: the header at once, then each event
// as it arrives and a frame line after each frame.
class ReplayWriter {
 public:
  ~ReplayWriter();
  bool open(const std::string& path, const Replay& header);
  void event(const InputEvent& e);
  void frame(float seconds);

  static std::string eventLine(const InputEvent& e);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace duel
