// Every registered game, in both modes and at every difficulty, played by
// random fingers for minutes of game time: no crash, no sanitizer report, no
// NaN in a transform, no negative score, one win sequence per match, and the
// menu back when a match is won. Then many trips menu -> game -> back -> menu
// must not leave objects, textures or sound sources behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/render/art/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectLayout.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/Level.h"
#include "shell/StartPanelManager.h"
#include "shell/menu/MenuManager.h"

using namespace duel;

namespace {

// Game time per game, mode and seed. `make test` plays kQuickSoakSeconds:
// with two seeds and four settings that is four minutes of play per game,
// whole matches of the quick games and long stretches of the slow ones, so
// a crash, a hook fault, a second win or a stuck win sequence still shows
// while 29 games keep the suite within its budget. `make soak` plays
// kFullSoakSeconds and kFullRoundTrips (DUELBOX_SOAK_SECONDS=N sets any
// other number of seconds).
constexpr float kQuickSoakSeconds = 30.f;
constexpr float kFullSoakSeconds = 180.f;
// Trips menu -> game -> menu; growth shows within a few dozen.
constexpr int kQuickRoundTrips = 30;
constexpr int kFullRoundTrips = 100;
constexpr float kFrame = 1.f / 30.f;    // coarser frames: the same game logic, half the cost
constexpr float kWinToMenu = 9.f;       // the longest win sequence of either flow, with margin

float soakSeconds() {
  static const float seconds = [] {
    const char* env = std::getenv("DUELBOX_SOAK_SECONDS");
    if (!env || !*env) return kQuickSoakSeconds;
    if (std::string(env) == "full") return kFullSoakSeconds;
    char* end = nullptr;
    float v = std::strtof(env, &end);
    if (end == env || *end != '\0' || !(v > 0.f)) {
      std::fprintf(stderr, "DUELBOX_SOAK_SECONDS=%s is not a number of seconds; playing %g s\n", env,
                   static_cast<double>(kQuickSoakSeconds));
      return kQuickSoakSeconds;
    }
    return v;
  }();
  return seconds;
}

int roundTrips() { return soakSeconds() >= kFullSoakSeconds ? kFullRoundTrips : kQuickRoundTrips; }

struct Setting {
  bool pvp;
  int difficulty;
};
const Setting kSettings[] = {{true, 1}, {false, 0}, {false, 1}, {false, 2}};
const std::uint64_t kSeeds[] = {11, 29};

// Random fingers: one to four at a time pressing, holding, dragging and
// lifting anywhere but on the back control, and taps in bursts; with them
// random keys of both sides (never Escape) and two pads pressing their
// buttons (never Start or Back), tilting their sticks, going and coming back.
class RandomFingers {
 public:
  explicit RandomFingers(Harness& h) : h_(h) {}

  void step() {
    Vec2 screen = h_.engine().screenSize;
    if (!held_.empty() && Rand::range(0, 100) < 12) {
      int i = Rand::range(0, static_cast<int>(held_.size()));
      h_.release(held_[i].id, held_[i].pos);
      held_.erase(held_.begin() + i);
    }
    if (held_.size() < 4 && Rand::range(0, 100) < 15) {
      Finger f{nextId_++ % 9 + 1, pick(screen)};
      h_.press(f.id, f.pos);
      held_.push_back(f);
    }
    for (Finger& f : held_)
      if (Rand::range(0, 100) < 40) {
        f.pos = glm::clamp(f.pos + Rand::insideUnitCircle() * 60.f, Vec2(1.f), screen - 1.f);
        if (overBack(f.pos)) continue;
        h_.move(f.id, f.pos);
      }
    pressKeysAndPads();
    if (Rand::range(0, 1000) < 8) burst_ = Rand::range(3, 9);
    if (burst_ > 0 && held_.empty()) {
      --burst_;
      Vec2 p = pick(screen);
      h_.press(0, p);
      tapRelease_ = p;
      pendingTap_ = true;
    }
  }
  // Lifts the tap finger one frame after it landed.
  void afterStep() {
    if (pendingTap_) h_.release(0, tapRelease_);
    pendingTap_ = false;
  }
  void liftAll() {
    for (Finger& f : held_) h_.release(f.id, f.pos);
    held_.clear();
    for (int k = 0; k < kGameKeys; ++k)
      if (keys_[k]) h_.releaseKey(static_cast<Key>(k));
    keys_ = {};
    afterStep();
  }

 private:
  struct Finger {
    int id;
    Vec2 pos;
  };
  bool overBack(Vec2 p) const {
    Entity* back = h_.engine().scene()->find("BackButton");
    if (!back) return false;
    auto* r = back->get<RectLayout>();
    if (!r) return false;
    Vec4 b = r->screenRect();
    const float margin = 30.f;
    return p.x >= b.x - margin && p.x <= b.x + b.z + margin && p.y >= b.y - margin && p.y <= b.y + b.w + margin;
  }
  Vec2 pick(Vec2 screen) const {
    for (;;) {
      Vec2 p(Rand::range(1.f, screen.x - 1.f), Rand::range(1.f, screen.y - 1.f));
      if (!overBack(p)) return p;
    }
  }

  static constexpr int kGameKeys = static_cast<int>(Key::Escape);  // every key before Escape
  void pressKeysAndPads() {
    if (Rand::range(0, 100) < 8) {
      const int k = Rand::range(0, kGameKeys);
      keys_[k] = !keys_[k];
      if (keys_[k]) h_.pressKey(static_cast<Key>(k));
      else h_.releaseKey(static_cast<Key>(k));
    }
    const int slot = Rand::range(0, Controls::kPads);
    const int roll = Rand::range(0, 1000);
    if (roll < 3) {
      h_.disconnectPad(slot);
    } else if (roll < 10 || !h_.controls().padPresent(slot)) {
      if (roll < 20) h_.connectPad(slot);
    } else if (roll < 60) {
      const PadButton b[] = {PadButton::South, PadButton::East, PadButton::DpadUp, PadButton::DpadDown,
                             PadButton::DpadLeft, PadButton::DpadRight};
      const PadButton pick = b[Rand::range(0, 6)];
      if (Rand::range(0, 2)) h_.pressPad(slot, pick);
      else h_.releasePad(slot, pick);
    } else if (roll < 120) {
      h_.tiltStick(slot, Rand::range(0, 4) ? Rand::insideUnitCircle() : Vec2(0.f));
    }
  }

  Harness& h_;
  std::array<bool, kGameKeys> keys_{};
  std::vector<Finger> held_;
  int nextId_ = 0;
  int burst_ = 0;
  Vec2 tapRelease_{0.f};
  bool pendingTap_ = false;
};

// The menu's own start path: the game's panel, the mode, the difficulty
// slider and the play control, as a player would choose them.
void enterGame(Harness& h, const GameEntry& game, const Setting& s) {
  ASSERT_EQ(h.scene().buildIndex(), GameRegistry::kMenuIndex);
  MenuManager* menu = MenuManager::inst.get();
  ASSERT_NE(menu, nullptr) << "the menu has no manager";
  int index = -1;
  for (std::size_t i = 0; i < menu->gameInfos.size(); ++i)
    if (menu->gameInfos[i].gameName == game.name) index = static_cast<int>(i);
  ASSERT_GE(index, 0) << game.name << " is not in the catalogue";
  menu->SetGamePanel(index);
  menu->GamePanel(true);
  if (s.pvp) {
    menu->SetIsPlayers(true);
  } else {
    menu->SetIsPlayers(false);
    menu->diffBar->setValue(s.difficulty * 0.5f, true);
    menu->PlayPressed();
  }
  h.step();
  ASSERT_EQ(h.scene().buildIndex(), game.buildIndex) << game.name << " did not start from the menu";
  ASSERT_EQ(GameManager::Instance().IsPlayerVsPlayer, s.pvp);
  if (!s.pvp) ASSERT_EQ(GameManager::Instance().DifficultyStatus, s.difficulty);
}

struct MatchState {
  bool won = false;
  int completes = 0;
};

// What the game's manager says about the match now.
void inspect(Scene& scene, MatchState& m, const std::string& where) {
  for (Level* l : scene.findComponents<Level>()) {
    ASSERT_GE(l->RedPoints, 0) << where;
    ASSERT_GE(l->BluePoints, 0) << where;
    m.won = m.won || l->winSequenceStarted();
  }
  for (StartPanelManager* p : scene.findComponents<StartPanelManager>()) {
    ASSERT_GE(p->player1Score, 0) << where;
    ASSERT_GE(p->player2Score, 0) << where;
    m.won = m.won || p->isCompleted;
  }
  // A world position is made of the local values up the chain, so a NaN
  // anywhere shows here, at the entity it came from.
  auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  for (auto& e : scene.entities()) {
    const Transform& t = e->transform();
    ASSERT_TRUE(finite(t.localPosition()) && finite(t.localEuler()) && finite(t.localScale()))
        << where << ": " << e->name << " has a position, turn or scale that is not a number";
  }
}

int completeReports() {
  int n = 0;
  for (auto& r : ReportLog::ofKind("Progression"))
    if (!r.fields.empty() && r.fields[0] == "Complete") ++n;
  return n;
}

class Soak : public ::testing::TestWithParam<std::string> {
 protected:
  const GameEntry* game() {
    const GameEntry* g = GameRegistry::find(GetParam());
    if (!g) return nullptr;
    return g;
  }
};

TEST_P(Soak, RandomFingersInEveryModeAndDifficulty) {
  const GameEntry* g = game();
  if (!g) GTEST_SKIP() << GetParam() << " is not registered yet";
  for (std::uint64_t seed : kSeeds) {
    for (const Setting& s : kSettings) {
      Harness h(seed);
      h.frameTime = kFrame;
      GameManager::ResetForNewRun();
      ReportLog::clear();
      GameRegistry::registerScenes(h.engine());
      h.engine().loadNow(GameRegistry::kMenuIndex);
      h.step();
      std::string where = g->name + (s.pvp ? " pvp" : " bot " + std::to_string(s.difficulty)) + " seed " +
                          std::to_string(seed);
      RandomFingers fingers(h);
      enterGame(h, *g, s);
      if (HasFatalFailure()) return;
      MatchState match;
      double wonAt = -1.0, played = 0.0;
      int matches = 1;
      while (played < soakSeconds()) {
        fingers.step();
        h.step();
        fingers.afterStep();
        played += kFrame;
        Scene& scene = h.scene();
        if (scene.buildIndex() == GameRegistry::kMenuIndex) {
          // A match ended: the next one starts from the menu.
          fingers.liftAll();
          ASSERT_LE(completeReports(), matches) << where << ": more than one win in a match";
          enterGame(h, *g, s);
          if (HasFatalFailure()) return;
          match = MatchState{};
          wonAt = -1.0;
          ++matches;
          continue;
        }
        ASSERT_EQ(scene.buildIndex(), g->buildIndex) << where << ": left the game without the menu";
        inspect(scene, match, where);
        if (HasFatalFailure()) return;
        if (match.won && wonAt < 0.0) wonAt = played;
        if (wonAt >= 0.0) ASSERT_LT(played - wonAt, kWinToMenu) << where << ": the menu did not come back after a win";
      }
    }
  }
}

TEST_P(Soak, RoundTripsLeaveNothingBehind) {
  const GameEntry* g = game();
  if (!g) GTEST_SKIP() << GetParam() << " is not registered yet";
  Harness h(5);
  h.frameTime = kFrame;
  GameManager::ResetForNewRun();
  GameRegistry::registerScenes(h.engine());
  h.engine().loadNow(GameRegistry::kMenuIndex);
  h.step();
  // The menu paints its cards over its first frames (each card's game picture
  // is a texture of its own); the trips start from a painted catalogue.
  ASSERT_TRUE(h.runUntil([] { return art::TextureCache::shared().waitingCount() == 0; }, 10.f));
  auto counts = [&] {
    return std::array<std::size_t, 3>{h.scene().entities().size(), Texture::liveCount(),
                                      static_cast<std::size_t>(AudioSource::liveCount())};
  };
  std::array<std::size_t, 3> warm{};
  for (int trip = 0; trip < roundTrips(); ++trip) {
    enterGame(h, *g, kSettings[trip % 4]);
    if (HasFatalFailure()) return;
    h.run(1.f);
    h.pressBack();
    h.step();
    h.step();
    ASSERT_EQ(h.scene().buildIndex(), GameRegistry::kMenuIndex) << "trip " << trip << ": back did not reach the menu";
    if (trip == 2) warm = counts();  // after the first trips every shared picture and sound exists
  }
  auto last = counts();
  EXPECT_LE(last[0], warm[0]) << "entities grew";
  EXPECT_LE(last[1], warm[1]) << "textures grew";
  EXPECT_LE(last[2], warm[2]) << "sound sources grew";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Soak, ::testing::ValuesIn(GameRegistry::catalogueOrder()),
                         [](const auto& info) { return info.param; });

}  // namespace
