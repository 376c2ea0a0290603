// A recorded run: the text of --replay. Any bytes give a replay or one line
// saying why not; a replay read is written back to the same text's meaning,
// and its events can be fed to the input as a replay feeds them.
#include <string>
#include <string_view>

#include "app/Replay.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace duel;

namespace {
bool sameStart(const Replay& a, const Replay& b) {
  return a.seed == b.seed && a.mode == b.mode && a.difficulty == b.difficulty && a.game == b.game &&
         a.scene == b.scene && a.width == b.width && a.height == b.height;
}
}  // namespace

DUELBOX_FUZZ_TARGET() {
  std::string why;
  const std::optional<Replay> r = ReplayReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), why);
  if (!r) {
    if (why.empty() || why.find('\n') != std::string::npos) __builtin_trap();  // one line, always
    return 0;
  }
  std::string text = ReplayWriter::headerText(*r);
  for (const Replay::Frame& f : r->frames) {
    for (const InputEvent& e : f.events) text += ReplayWriter::eventLine(e) + "\n";
    text += ReplayWriter::frameLine(f.seconds) + "\n";
  }
  const std::optional<Replay> again = ReplayReader::parse(text, why);
  if (!again || !sameStart(*r, *again) || again->frames.size() != r->frames.size()) __builtin_trap();
  Input input;
  for (std::size_t i = 0; i < r->frames.size(); ++i) {
    if (again->frames[i].events != r->frames[i].events || again->frames[i].seconds != r->frames[i].seconds)
      __builtin_trap();
    for (const InputEvent& e : r->frames[i].events) input.push(e);
    input.beginFrame();
  }
  return 0;
}
