// The bot's runner: its reaction times by difficulty, how they decide
// whether it is shot, and its probes round the obstacles.
#include "RedLightFixture.h"

#include "common/screen/AntiScale.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct BotPlay : RedLightFixture {};

// A share of many drawn reaction times.
template <class Draw, class Pred>
double share(Draw draw, Pred pred, int n = 4000) {
  int hits = 0;
  for (int i = 0; i < n; ++i) hits += pred(draw()) ? 1 : 0;
  return static_cast<double>(hits) / n;
}
}  // namespace

// A stop later than the doll's turn (0.2 s) gets the bot shot: on Hard about
// one red light in three, on Easy more than half. Starting late costs ground.
TEST_F(BotPlay, ReactionTimesFollowTheDifficultyTable) {
  struct Row {
    Difficulty d;
    double shotShare;      // stop delay over the turn
    double slowStartShare; // start delay of 1.5 s or more
    float startLo, startHi, stopHi;
  };
  const Row rows[] = {
      {Difficulty::Easy, 0.15 + 0.85 * 0.5, 0.30, 0.5f, 2.f, 0.7f},
      {Difficulty::Medium, 0.10 + 0.90 * 0.5, 0.10, 0.5f, 2.f, 0.6f},
      {Difficulty::Hard, 0.05 + 0.95 / 3.0, 0.0, 0.3f, 1.f, 0.5f},
  };
  open(false);
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.d));
    bot->difficulty = r.d;
    const double shot = share([&] { return bot->stopDelay(); }, [](float s) { return s > RedGreenLightHitman::kTurnDelay; });
    EXPECT_NEAR(shot, r.shotShare, 0.03);
    EXPECT_NEAR(share([&] { return bot->startDelay(); }, [](float s) { return s >= 1.5f; }), r.slowStartShare, 0.03);
    for (int i = 0; i < 500; ++i) {
      const float start = bot->startDelay(), stop = bot->stopDelay();
      ASSERT_GE(start, r.startLo);
      ASSERT_LE(start, r.startHi);
      ASSERT_GE(stop, 0.f);
      ASSERT_LE(stop, r.stopHi);
    }
  }
  bot->difficulty = static_cast<Difficulty>(7);
  bot->StartMoving();
  bot->StopMoving();
  EXPECT_FALSE(bot->isAnyCallPending()) << "a difficulty outside the table schedules nothing";
}

// In the race the bot walks a while after green, stops a while after red,
// and is shot exactly when it stops after the doll has turned.
TEST_F(BotPlay, TheBotWalksOnGreenStopsOnRedAndIsShotWhenItStopsTooLate) {
  const std::pair<int, std::uint64_t> races[] = {{0, 3u}, {2, 11u}, {2, 5u}};
  for (auto [difficulty, seed] : races) {
    {
      SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
      start(false, difficulty, {.seed = seed});
      bot->transform().setPosition({0.f, startY, 0.f});  // the clear middle: nothing but the light stops it
      int lights = 0;
      while (!bot->isDead && lights < 2) {
        const double green = now();
        ASSERT_TRUE(runUntil([this] { return bot->isMoving; }, 3.f));
        EXPECT_GE(now() - green, 0.3 - 0.02);
        ASSERT_TRUE(runUntil([this] { return doll->isCallPending("HitmanOn"); }, 6.f));
        const double told = now();
        const bool stoppedInTime = runUntil([this] { return !bot->isMoving; }, RedGreenLightHitman::kTurnDelay - 0.02f);
        ASSERT_TRUE(runUntil([this] { return doll->isAiming || !doll->isActive; }, 1.f));
        h.step();
        EXPECT_EQ(bot->isDead, !stoppedInTime) << "told to stop at " << told;
        ++lights;
        if (!bot->isDead) ASSERT_TRUE(runUntilGreen(3.f));
      }
      EXPECT_FALSE(red->isDead) << "red stood still all along";
    }
  }
}

// Each probe looks 2 units ahead; only an obstacle turns the bot, and with
// both probes blocked it goes up and to the right.
TEST_F(BotPlay, TheProbesSteerTheBotRoundObstaclesAhead) {
  open(false);
  const Vec2 botAt{0.f, 36.f};  // past the finish: no obstacle row near
  bot->transform().setPosition({botAt, 0.f});
  auto put = [this](const char* name, Vec2 at, bool obstacle) {
    Entity* e = h.scene().create(name);
    e->transform().setPosition({at, 0.f});
    e->add<BoxCollider>(Vec2(0.4f, 0.3f));
    if (obstacle) e->add<AntiScale>();
    return e;
  };
  const float probeX = bot->right->transform().localPosition().x;
  const float d = 1.f / std::sqrt(2.f);
  struct Case {
    const char* what;
    std::vector<float> obstaclesAt;  // x offsets from the bot, 1.2 units ahead
    bool onlyARunner;
    Vec2 expected;
  };
  const Case cases[] = {
      {"nothing ahead", {}, false, {0.f, 1.f}},
      {"ahead of the left probe", {-probeX}, false, {d, d}},
      {"ahead of the right probe", {probeX}, false, {-d, d}},
      {"ahead of both", {-probeX, probeX}, false, {d, d}},
      {"something that is no obstacle", {-probeX, probeX}, true, {0.f, 1.f}},
      {"too far ahead to see", {}, false, {0.f, 1.f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Entity*> placed;
    for (float x : c.obstaclesAt)
      placed.push_back(put(("Thing" + std::to_string(n++)).c_str(), botAt + Vec2(x, 1.2f), !c.onlyARunner));
    if (std::string(c.what) == "too far ahead to see")
      placed.push_back(put("FarThing", botAt + Vec2(-probeX, RedGreenLightBot::kProbeReach + 0.8f), true));
    h.step();
    bot->SetDirection();
    EXPECT_NEAR(bot->moveDirection.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(bot->moveDirection.y, c.expected.y, 1e-4f);
    for (Entity* e : placed) e->destroy();
    h.step();
  }
}

TEST_F(BotPlay, TheBotWinsWhenRedIsShot) {
  start(false, 2);
  bot->AllowMove();  // walking when the race is decided
  ASSERT_TRUE(runUntil([this] { return doll->isChanging; }, 5.f));
  push(true, {-1.f, 0.f});  // into the ditch
  ASSERT_TRUE(runUntil([this] { return red->isDead; }, 2.f));
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_FALSE(bot->isDead);
  const float botY = y(bot);
  runFor(1.0);
  EXPECT_NEAR(y(bot), botY, 0.05f) << "the winner stands where the race ended";
  runFor(StartPanelManager::kPanelDelay);
  EXPECT_TRUE(manager->completePanelBlue->activeSelf());
}
