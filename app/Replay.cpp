/*
 * Converts runs to and from a line-based text format, and feeds recorded frames back to the
 * engine. The reader cuts the text into lines and words, fills the header fields, and collects
 * event lines until a frame line closes them into one frame. The writer produces the same lines in
 * the same order: it hooks into the engine's input, buffers events and appends them when their
 * frame is reported. Reader and writer share no table of the format, so a change to a line must be
 * made in eventOf() or parse() and in the matching text function.
 */
#include "app/Replay.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"

namespace duel {

namespace {
// The writer puts this out as the first line, but parse() compares its two words against literals
// of its own; a new version number has to be changed in both places.
constexpr std::string_view kMagic = "duelbox-replay 1";
// Bounds what a damaged or endless list of events can pile up before a frame line: number 10001 is
// refused.
constexpr std::size_t kMaxEventsPerFrame = 10000;

// The words are views into `line`, so they are valid only as long as the text behind it. A
// carriage return counts as space, which lets files with CRLF line ends parse: "pad  down 0\r"
// gives "pad", "down" and "0".
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing spaces leave i and j both at the end of the line; the test keeps that from adding
    // an empty word.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number. Negative ones pass, so each caller adds its own range.
bool toInt(std::string_view s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool toFloat(std::string_view s, float& out) {
  // strtof needs a terminated string and a view into the middle of the file has no terminator,
  // hence the copy.
  std::string copy(s);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  // The empty check is needed because strtof would stop at the start, which is also the end, and
  // look successful. "nan" and an overflow such as "1e999" are refused as not finite.
  return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(out);
}

std::string num(float v) {
  char buf[32];
  // Nine significant digits are enough to bring a float back bit for bit: 0.1f is written as
  // 0.100000001. Fewer could make a replay drift from the recorded run.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// One event line, or an error message.
std::optional<InputEvent> eventOf(const std::vector<std::string_view>& w, std::string& why) {
  using T = InputEvent::Type;
  InputEvent e;
  long long id = 0;
  // Counts all words including the first, while the message counts values: need(5) reports 4. It
  // has to succeed before words beyond the second are indexed.
  auto need = [&](std::size_t n) {
    if (w.size() == n) return true;
    why = quote(w[0]) + " takes " + std::to_string(n - 1) + " values";
    return false;
  };
  // Leaves the parsed slot in the shared `id`, which the pad branch stores in the event at its
  // end.
  auto slot = [&](std::string_view s) {
    if (toInt(s, id) && id >= 0 && id < Controls::kPads) return true;
    why = "a pad slot is 0 or 1, not " + quote(s);
    return false;
  };
  auto point = [&](std::string_view x, std::string_view y) {
    if (toFloat(x, e.value.x) && toFloat(y, e.value.y)) return true;
    why = "a position or deflection needs two numbers";
    return false;
  };
  // A line with a single word gets an empty `what`, which falls through to the messages below
  // instead of reading past the end.
  const std::string_view head = w[0], what = w.size() > 1 ? w[1] : std::string_view();
  if (head == "back") {
    if (!need(1)) return std::nullopt;
    e.type = T::Back;
    return e;
  }
  if (head == "finger") {
    if (what == "cancel") {
      if (!need(3)) return std::nullopt;
      e.type = T::FingerCancel;
    } else if (what == "down" || what == "move" || what == "up") {
      if (!need(5) || !point(w[3], w[4])) return std::nullopt;
      e.type = what == "down" ? T::FingerDown : what == "move" ? T::FingerMove : T::FingerUp;
    } else {
      why = "a finger goes down, move, up or cancel";
      return std::nullopt;
    }
    // Both accepted forms have passed need() by now, so the third word exists.
    if (!toInt(w[2], id) || id < 0 || id > 1000) {
      why = "a finger id is a whole number from 0 to 1000";
      return std::nullopt;
    }
    e.id = static_cast<int>(id);
    return e;
  }
  if (head == "key") {
    if (!need(3)) return std::nullopt;
    std::optional<Key> k = Controls::keyNamed(w[2]);
    if ((what != "down" && what != "up") || !k) {
      why = "a key line is 'key down|up NAME' with a key the game reads";
      return std::nullopt;
    }
    e.type = what == "down" ? T::KeyDown : T::KeyUp;
    // Stored as a plain int; eventLine() casts it back to Key to find the name again.
    e.code = static_cast<int>(*k);
    return e;
  }
  if (head == "pad") {
    if (what == "connect" || what == "disconnect") {
      if (!need(3) || !slot(w[2])) return std::nullopt;
      e.type = what == "connect" ? T::PadConnect : T::PadDisconnect;
    } else if (what == "down" || what == "up") {
      if (!need(4) || !slot(w[2])) return std::nullopt;
      std::optional<PadButton> b = Controls::buttonNamed(w[3]);
      if (!b) {
        why = "unknown pad button " + quote(w[3]);
        return std::nullopt;
      }
      e.type = what == "down" ? T::PadDown : T::PadUp;
      e.code = static_cast<int>(*b);
    } else if (what == "stick") {
      if (!need(5) || !slot(w[2]) || !point(w[3], w[4])) return std::nullopt;
      e.type = T::PadStick;
    } else {
      why = "a pad line is connect, disconnect, down, up or stick";
      return std::nullopt;
    }
    e.id = static_cast<int>(id);
    return e;
  }
  why = "unknown line " + quote(head);
  return std::nullopt;
}
}  // namespace

// Events come before the frame they belong to: "finger down 1 0.5 0.5" followed by "frame 0.016"
// gives one frame of 0.016 seconds holding that event. Parsing stops at the first bad line, and no
// partial replay is returned.
std::optional<Replay> ReplayReader::parse(std::string_view bytes, std::string& error) {
  Replay r;
  Replay::Frame pending;
  bool sawSeed = false, sawMagic = false;
  std::size_t lineNo = 0, start = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line without a newline is still read; `start` then moves past the end and stops the
    // loop.
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    const std::vector<std::string_view> w = words(line);
    // Blank lines and comments are skipped after being counted, so the number in an error matches
    // the line in an editor. They may also stand before the magic line.
    if (w.empty() || w[0][0] == '#') continue;
    if (!sawMagic) {
      if (w.size() != 2 || w[0] != "duelbox-replay" || w[1] != "1")
        return fail("not a replay: the first line must be '" + std::string(kMagic) + "'");
      sawMagic = true;
      continue;
    }
    long long n = 0;
    const std::string_view head = w[0];
    if (head == "seed") {
      if (w.size() != 2 || !toInt(w[1], n) || n < 0) return fail("seed takes a whole number");
      r.seed = static_cast<std::uint64_t>(n);
      sawSeed = true;
    } else if (head == "mode" || head == "difficulty" || head == "game") {
      if (w.size() != 2) return fail(std::string(head) + " takes one value");
      const std::string v(w[1]);
      if (head == "mode" && v != "pvp" && v != "bot" && v != "-") return fail("mode is pvp, bot or -");
      if (head == "difficulty" && v != "easy" && v != "medium" && v != "hard" && v != "-")
        return fail("difficulty is easy, medium, hard or -");
      (head == "mode" ? r.mode : head == "difficulty" ? r.difficulty : r.game) = v;
    } else if (head == "scene") {
      if (w.size() != 2) return fail("scene takes one value");
      if (w[1] != "-") {
        if (!toInt(w[1], n) || n < 0 || n > 1000) return fail("scene takes a build index or -");
        r.scene = static_cast<int>(n);
      }
    } else if (head == "size") {
      long long x = 0, y = 0;
      if (w.size() != 3 || !toInt(w[1], x) || !toInt(w[2], y) || x < 64 || y < 64 || x > 8192 || y > 8192)
        return fail("size takes a width and a height, each 64 to 8192");
      r.width = static_cast<int>(x);
      r.height = static_cast<int>(y);
    } else if (head == "frame") {
      float s = 0.f;
      // Zero has to be allowed, since a scene's first frame is recorded with that length.
      if (w.size() != 2 || !toFloat(w[1], s) || s < 0.f || s > 10.f)
        return fail("frame takes its length in seconds, 0 to 10");
      pending.seconds = s;
      r.frames.push_back(std::move(pending));
      // A moved-from frame has unspecified contents, so a fresh one is assigned before the next
      // events are collected.
      pending = Replay::Frame{};
    } else {
      std::string why;
      std::optional<InputEvent> e = eventOf(w, why);
      if (!e) return fail(why);
      if (pending.events.size() >= kMaxEventsPerFrame) return fail("too many events in one frame");
      pending.events.push_back(*e);
    }
  }
  // Without the magic line the text held nothing but blanks and comments, as other content would
  // have failed earlier. Only the seed is required; the remaining header fields fall back to the
  // defaults in Replay.
  if (!sawMagic || !sawSeed) {
    error = sawMagic ? "the replay has no seed line" : "not a replay: the file is empty";
    return std::nullopt;
  }
  // Leftover events have no length to be played with, so the file is refused instead of dropping
  // them.
  if (!pending.events.empty()) return fail("events after the last frame line");
  return r;
}

ReplayWriter::~ReplayWriter() {
  if (engine_) {
    engine_->input.listener = nullptr;
    engine_->input.frameListener = nullptr;
  }
  if (fd_ >= 0) ::close(fd_);
}

// Each line must keep the word count parse() expects, which is why a missing scene is written as
// "-" and not left blank.
std::string ReplayWriter::headerText(const Replay& h) {
  return std::string(kMagic) + "\nseed " + std::to_string(h.seed) + "\nmode " + h.mode + "\ndifficulty " +
         h.difficulty + "\ngame " + h.game + "\nscene " + (h.scene ? std::to_string(*h.scene) : "-") + "\nsize " +
         std::to_string(h.width) + " " + std::to_string(h.height) + "\n";
}

bool ReplayWriter::open(const std::string& path, const Replay& header, std::string& why) {
  const std::string text = headerText(header);
  // The header goes into a fresh file renamed into place (never through a
  // link or into a device); the frames are appended to that file.
  if (!PlainFile::replace(path, [&](int fd, std::string& w) { return PlainFile::writeAll(fd, text, w); }, why))
    return false;
  fd_ = PlainFile::openForAppending(path, why);
  path_ = path;
  // Starts at the header's size, so if the very first frame fails to write, the file is cut back
  // to the bare header.
  written_ = text.size();
  return fd_ >= 0;
}

// The hooks hold this writer's address, so it must not move while they are set; App keeps it
// behind a unique_ptr.
void ReplayWriter::listen(Engine& engine) {
  engine_ = &engine;
  engine.input.listener = [this](const InputEvent& e) { event(e); };
  // The frame's length as the engine takes it (a hitch clamped, a scene's
  // first frame 0): played back, it is taken the same way.
  engine.input.frameListener = [this, &engine] { frame(engine.clock.unscaledFrameTime); };
}

void ReplayWriter::event(const InputEvent& e) {
  // Only adds to the buffer; nothing reaches the disk before frame(). With no open file events are
  // dropped, so the buffer does not grow after a failure.
  if (fd_ >= 0) pending_ += eventLine(e) + "\n";
}

void ReplayWriter::frame(float seconds) {
  if (fd_ < 0) return;
  // The frame line goes after the events already buffered, the order in which parse() attaches
  // them.
  pending_ += frameLine(seconds) + "\n";
  std::string why;
  if (PlainFile::writeAll(fd_, pending_, why)) {
    // Grows only after a complete write, so it marks the end of the last whole frame. With 140
    // bytes written and the next frame failing after 10, the file is cut from 150 back to 140.
    written_ += pending_.size();
  } else {
    // A disk that filled mid-write may hold part of the frame: cut it off
    // (should that fail too, a replay of the file names the broken line).
    [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(written_));
    std::fprintf(stderr, "duelbox: cannot write the recording %s (%s); recording stopped\n", quote(path_).c_str(),
                 why.c_str());
    ::close(fd_);
    // Makes later calls to event() and frame() do nothing, so the message appears once; App::run()
    // reads the failure flag for its exit status.
    fd_ = -1;
    failed_ = true;
  }
  pending_.clear();
}

// Events are pushed before the frame runs so that this frame sees them, as in the recording. The
// headless and window loops both play through here.
void playFrame(Engine& engine, const Replay::Frame& frame) {
  for (const InputEvent& e : frame.events) engine.input.push(e);
  engine.frame(frame.seconds);
}

std::string ReplayWriter::frameLine(float seconds) { return "frame " + num(seconds); }

// The word order is what eventOf() indexes: the id third, then the position or the name. A
// FingerUp with id 2 at (0.5, 1) becomes "finger up 2 0.5 1".
std::string ReplayWriter::eventLine(const InputEvent& e) {
  using T = InputEvent::Type;
  const std::string id = std::to_string(e.id);
  const std::string at = num(e.value.x) + " " + num(e.value.y);
  switch (e.type) {
    case T::FingerDown: return "finger down " + id + " " + at;
    case T::FingerMove: return "finger move " + id + " " + at;
    case T::FingerUp: return "finger up " + id + " " + at;
    case T::FingerCancel: return "finger cancel " + id;
    case T::Back: return "back";
    case T::KeyDown: return std::string("key down ") + Controls::keyName(static_cast<Key>(e.code));
    case T::KeyUp: return std::string("key up ") + Controls::keyName(static_cast<Key>(e.code));
    case T::PadConnect: return "pad connect " + id;
    case T::PadDisconnect: return "pad disconnect " + id;
    case T::PadDown: return "pad down " + id + " " + Controls::buttonName(static_cast<PadButton>(e.code));
    case T::PadUp: return "pad up " + id + " " + Controls::buttonName(static_cast<PadButton>(e.code));
    case T::PadStick: return "pad stick " + id + " " + at;
  }
  return "back";
}

}  // namespace duel
