// A keyboard match recorded to a file and played back from it: the same
// scores at the same times, and a recording cut off mid-run still plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "../support/KeySteering.h"
#include "app/Replay.h"
#include "engine/testing/Harness.h"
#include "games/reflex/whackamole/Mole.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/Level.h"

namespace fs = std::filesystem;
using namespace duel;
using namespace duel::testing;

namespace {

struct RoundTrip : ::testing::Test {
  const fs::path file = fs::temp_directory_path() / ("duelbox-roundtrip-" + std::to_string(::getpid()) + ".replay");
  Replay header;
  std::unique_ptr<Harness> h;

  void TearDown() override {
    h.reset();
    fs::remove(file);
  }

  // A game opened as `--game G --mode pvp --seed S` opens it: a fresh record
  // and log, the game's scene loaded, nothing stepped yet.
  void open(const std::string& game) {
    h.reset();  // one engine at a time
    h = std::make_unique<Harness>(header.seed, Vec2(header.width, header.height));
    GameManager::ResetForNewRun();
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    GameRegistry::registerScenes(h->engine());
    GameManager& gm = GameManager::Instance();
    gm.IsPlayerVsPlayer = true;
    gm.CurrentGameName = game;
    gm.IsFromSplash = false;
    const GameEntry* g = GameRegistry::find(game);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(h->load(g->buildIndex));
  }

  // Opens the game with a recorder listening; `play` plays it from keys.
  std::vector<Report> record(const std::string& game, const std::function<void()>& play) {
    header.seed = 11;
    header.mode = "pvp";
    header.game = game;
    open(game);
    ReplayWriter writer;
    std::string why;
    EXPECT_TRUE(writer.open(file.string(), header, why)) << why;
    writer.listen(h->engine());
    play();
    h->step();  // the last frame's line is written as the next one begins
    return ReportLog::ofKind("Score");
  }

  Replay readBack() {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<Replay> r = ReplayReader::parse(bytes, error);
    EXPECT_TRUE(r) << error;
    return r ? *r : Replay{};
  }

  // Opens the recorded game afresh and feeds it the recorded frames.
  std::vector<Report> replay(const Replay& r, std::size_t frames = SIZE_MAX) {
    open(r.game);
    for (std::size_t i = 0; i < std::min(frames, r.frames.size()); ++i) playFrame(h->engine(), r.frames[i]);
    return ReportLog::ofKind("Score");
  }

  static bool bothScored(const std::vector<Report>& scores) {
    bool red = false, blue = false;
    for (const Report& s : scores) {
      red = red || s.fields.at(1) != "0";
      blue = blue || s.fields.at(2) != "0";
    }
    return red && blue;
  }
  Level* level() { return h->findComponent<Level>(); }
};

// Sumo: a side wins a round by tapping its main key faster than the other.
TEST_F(RoundTrip, ASumoMatchFromTheKeysReplaysToTheSameScoresAtTheSameTimes) {
  auto hammer = [&](Key k) {
    ASSERT_TRUE(h->runUntil([&] { return level()->isBattleTime; }, 10.f));
    for (int i = 0; i < 400 && level()->isBattleTime; ++i) h->tapKey(k, 2);
  };
  const std::vector<Report> played = record("Sumo", [&] {
    hammer(Key::Space);
    hammer(Key::Enter);
  });
  ASSERT_TRUE(bothScored(played));
  EXPECT_EQ(replay(readBack()), played);
}

// Whack-a-mole: each side walks its highlight to a mole of its colour and whacks it.
TEST_F(RoundTrip, AWhackAMoleMatchFromTheHighlightsReplaysToTheSameScoresAtTheSameTimes) {
  const std::vector<Report> played = record("WhackAMole", [&] {
    auto* manager = h->findComponent<WhackAMoleManager>();
    ASSERT_NE(manager, nullptr);
    for (int frame = 0; frame < 60 * 40 && (manager->RedPoints < 2 || manager->BluePoints < 2); ++frame) {
      for (const auto& m : manager->moles) {
        if (!m->hittable || !manager->isOccupied(*m)) continue;
        const Side side = m->moleType == MoleType::Red ? Side::Red : Side::Blue;
        if ((side == Side::Red ? manager->RedPoints : manager->BluePoints) >= 2) continue;
        if (steerTo(*h, side, m->transform().parent()->position2())) h->tapKey(mainKey(side));
        break;
      }
      h->step();
    }
  });
  ASSERT_TRUE(bothScored(played));
  EXPECT_EQ(replay(readBack()), played);
}

// A run cut off between two frames leaves every whole frame in the file, and
// a replay that runs out of frames simply stops where the recording did.
TEST_F(RoundTrip, ARecordingCutOffMidRunReadsBackAndPlaysUpToWhereItStopped) {
  std::vector<Report> atCut;
  std::size_t framesAtCut = 0;
  const std::vector<Report> played = record("Sumo", [&] {
    ASSERT_TRUE(h->runUntil([&] { return level()->isBattleTime; }, 10.f));
    for (int i = 0; i < 400 && level()->RedPoints == 0; ++i) h->tapKey(Key::Space, 2);
    h->pressKey(Key::Enter);  // this frame's events are not yet written
    // What a killed process would leave: the file as it stands now.
    const Replay cut = readBack();
    framesAtCut = cut.frames.size();
    atCut = ReportLog::ofKind("Score");
    EXPECT_GT(framesAtCut, 60u);
  });
  ASSERT_EQ(atCut.size(), 1u);
  const Replay whole = readBack();
  ASSERT_GT(whole.frames.size(), framesAtCut);
  EXPECT_EQ(replay(whole, framesAtCut), atCut);
  EXPECT_EQ(h->engine().clock.frameCount, framesAtCut);
}

}  // namespace
