/*
 * Turns the argument vector into an AppOptions value or a one-line error, and holds the help text.
 * parseOptions() walks the arguments once, checking each value as it is read, then tests
 * combinations of options, and last looks at the files to be written. Parsing stops at the first
 * problem. Apart from those file checks nothing here touches the system; whether a scene or game
 * exists is left to App::prepare().
 */
#include "app/AppOptions.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/AppSettings.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"

namespace duel {

namespace {
// Strict whole-string parsing: "12x", "+5", " 5", an empty string and a number too large for long
// long all fail. A minus sign is accepted, so callers check the range themselves.
bool parseInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Compares device and inode instead of text, so "run.txt" and "./run.txt", or a link and its
// target, count as the same file. If either name does not exist yet the answer is false.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat x {}, y {};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
}  // namespace

std::string badValue(std::string_view option, std::string_view takes, std::string_view value) {
  return std::string(option) + " takes " + std::string(takes) + ", not " + quote(value);
}

std::string outputPathProblem(std::string_view option, const std::string& path) {
  // The reason reads as the end of a sentence, so the option and the quoted path are put in front;
  // an empty reason is handed back as it is and means the path is fine.
  std::string why = PlainFile::outputProblem(path);
  return why.empty() ? why : std::string(option) + ": " + quote(path) + " " + why;
}

// The defaults quoted here, 540x960 and 3 seconds, are typed by hand and repeat the initial values
// in AppOptions; change them together.
std::string usageText() {
  return "Usage: duelbox [options]\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --fullscreen          start full screen (F11 toggles)\n"
         "  --scene N             start in the scene with build index N\n"
         "  --game NAME           start in the named game (see --list-games)\n"
         "  --mode pvp|bot        Player vs Player or Player vs Bot\n"
         "  --difficulty easy|medium|hard   the bot's skill\n"
         "  --seed N              seed of the random generator\n"
         "  --headless            no window and no audio device; fixed frame time\n"
         "  --seconds S           with --headless: simulated seconds to run (default 3)\n"
         "  --screenshot FILE     with --headless: save the last frame as PNG (a new or regular file)\n"
         "  --list-games          print build index, name and group of every game\n"
         "  --levels-order FILE   catalogue order as JSON {\"Levels\": [...]} (a regular file)\n"
         "  --analytics-log FILE  append analytics reports as JSON lines (a new or regular file)\n"
         "  --privacy-url URL     privacy-policy page (http or https)\n"
         "  --record FILE         write the seed, the start and every frame's input (a new or regular file)\n"
         "  --replay FILE         play a recorded run again, headless or in a window (a regular file)\n"
         "  --verbose             echo the debug log to stderr\n"
         "  --help                this text\n"
         "\n"
         "Keys: red W A S D to move, Space the main action, Left Shift the second;\n"
         "      blue the arrows, Enter and Right Shift. The same keys work the menu.\n"
         "      Escape goes back, F11 toggles full screen.\n"
         "Game controllers: the first plays red, the second blue; left stick moves,\n"
         "      bottom button is the main action, right button the second,\n"
         "      Start or Back goes back.\n";
}

// Options may come in any order, so rules about two options together can only be tested after the
// loop. On an error the result still carries the options read so far, and the caller has to look
// at `error` first.
ParseResult parseOptions(int argc, const char* const* argv) {
  ParseResult r;
  AppOptions& o = r.options;
  auto fail = [&](const std::string& msg) {
    r.error = msg;
    return r;
  };
  // The default of 3 seconds looks the same as a typed 3, so a separate flag tells whether
  // --seconds was given at all.
  bool secondsGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own index, so the value is not read again as an option. Whatever comes
    // next is taken, even with leading dashes: "--mode --headless" ends as a bad value for --mode.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Only sets a flag and parsing goes on, so a bad option later in the line still produces an
      // error.
      o.help = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--list-games") {
      o.listGames = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--size") {
      if (!value(v)) return fail("--size needs a value like 540x960");
      // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for
      // the height and is refused.
      auto x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return fail(badValue(a, "WIDTHxHEIGHT, each 64 to 8192", v));
      // Narrowing to int loses nothing because the range was checked on the wider type. The replay
      // reader accepts the same 64 to 8192, so a size from here can be read back from a recording.
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.sizeGiven = true;
    } else if (a == "--scene") {
      long long n = 0;
      if (!value(v)) return fail("--scene needs a build index");
      // The same limits as the scene line of a replay file; keep the two equal, or a recording
      // could hold an index its reader refuses.
      if (!parseInt(v, n) || n < 0 || n > 1000) return fail(badValue(a, "a build index from 0 to 1000", v));
      o.scene = static_cast<int>(n);
    } else if (a == "--game") {
      // An empty name is refused because an empty string in AppOptions stands for "not given" and
      // would be silently ignored.
      if (!value(v) || v.empty()) return fail("--game needs a game name (see --list-games)");
      o.game = v;
    } else if (a == "--mode") {
      if (!value(v)) return fail("--mode needs pvp or bot");
      if (v != "pvp" && v != "bot") return fail(badValue(a, "pvp or bot", v));
      o.mode = v;
    } else if (a == "--difficulty") {
      if (!value(v)) return fail("--difficulty needs easy, medium or hard");
      if (v != "easy" && v != "medium" && v != "hard") return fail(badValue(a, "easy, medium or hard", v));
      o.difficulty = v;
    } else if (a == "--seed") {
      long long n = 0;
      if (!value(v)) return fail("--seed needs a whole number");
      // Limited by long long, so the largest seed is 9223372036854775807. The replay reader has
      // the same limit.
      if (!parseInt(v, n) || n < 0) return fail(badValue(a, "a whole number from 0", v));
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--seconds") {
      if (!value(v)) return fail("--seconds needs a number");
      char* end = nullptr;
      float s = std::strtof(v.c_str(), &end);
      // The isfinite test is needed for "nan", which strtof accepts and which would pass both
      // range comparisons. The upper limit of 3600 keeps a headless run to 216000 frames at 1/60
      // second.
      if (end == v.c_str() || *end != '\0' || !std::isfinite(s) || s <= 0.f || s > 3600.f)
        return fail(badValue(a, "a number of seconds above 0 and at most 3600", v));
      o.seconds = s;
      secondsGiven = true;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (a == "--levels-order") {
      if (!value(v) || v.empty()) return fail("--levels-order needs a file name");
      o.levelsOrder = v;
    } else if (a == "--analytics-log") {
      if (!value(v) || v.empty()) return fail("--analytics-log needs a file name");
      o.analyticsLog = v;
    } else if (a == "--privacy-url") {
      if (!value(v) || v.empty()) return fail("--privacy-url needs an address");
      if (!AppSettings::isWebAddress(v)) return fail(badValue(a, "an http or https address", v));
      o.privacyUrl = v;
    } else if (a == "--record" || a == "--replay") {
      if (!value(v) || v.empty()) return fail(a + " needs a file name");
      (a == "--record" ? o.record : o.replay) = v;
    } else {
      return fail("unknown option " + quote(a) + " (see --help)");
    }
  }
  if (!o.screenshot.empty() && !o.headless) return fail("--screenshot works with --headless");
  if (secondsGiven && !o.headless) return fail("--seconds works with --headless");
  // Both choose the first scene, so together they would be ambiguous.
  if (o.scene && !o.game.empty()) return fail("give --scene or --game, not both");
  // These values come from the replay file. --size is not in the list: it is accepted, and
  // App::loadReplay() then replaces it.
  if (!o.replay.empty() && (o.scene || !o.game.empty() || !o.mode.empty() || !o.difficulty.empty() || o.seed))
    return fail("--replay takes the game, mode, difficulty and seed from its file");
  // Files written are checked before anything runs: the picture or the
  // recording must not replace a device or a link, nor be lost after a long run.
  if (!o.screenshot.empty()) r.error = outputPathProblem("--screenshot", o.screenshot);
  // Runs only while no error is set, so the first problem found is the one reported.
  if (!o.record.empty() && r.error.empty()) r.error = outputPathProblem("--record", o.record);
  // Starting a recording replaces the file at its path, which would destroy the replay being
  // played.
  if (!o.record.empty() && !o.replay.empty() && r.error.empty() && sameFile(o.record, o.replay))
    r.error = "--record would overwrite the file --replay reads";
  return r;
}

}  // namespace duel
