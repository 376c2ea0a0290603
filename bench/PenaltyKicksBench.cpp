// Penalty kicks as a player feels it, per bot difficulty, over seeded bot
// matches played to the end in game time: how often the bot wins, how many
// goals a kick brings each side, and how long a match lasts. Red kicks at
// one of the three places in the goal at random and, keeping goal, guesses
// a side at random as the bot's kick goes off (a player who reads nothing).
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"

namespace duel::bench {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 100;
constexpr float kMatchLimit = 600.f;  // seconds of game time; no match comes near it

struct MatchFigures {
  bool botWon = false;
  int redKicks = 0, blueKicks = 0, redGoals = 0, blueGoals = 0;
  float seconds = 0.f;
};

MatchFigures play(int difficulty, std::uint64_t seed) {
  Engine engine;
  const int gameIndex = startBotMatch(engine, "PenaltyKicks", difficulty, seed);
  MatchFigures f;
  auto* m = engine.scene()->findComponent<PenaltyKicksManager>();
  auto* c = engine.scene()->findComponent<PenaltyKicksController>();
  int kicksSeen = 0;
  for (float t = 0.f; t < kMatchLimit && engine.scene()->buildIndex() == gameIndex; t += kFrame) {
    if (m->winSequenceStarted()) {
      f.seconds = t;
      break;
    }
    if (m->isBattleTime && c->canShoot && c->ballKickTurn == BallKickTurn::RedTurn)
      c->MoveBallToPosition(c->targetPositions[static_cast<std::size_t>(Rand::range(1, 4))].get());
    if (c->kicks() != kicksSeen) {
      kicksSeen = c->kicks();
      if (c->ballKickTurn == BallKickTurn::BlueTurn) {
        ++f.blueKicks;
        const int guess = Rand::range(0, 3);  // left, stay, right
        if (guess != 1) c->_penaltyKicksGoalKeeper->MoveGoalkeeper({guess == 0 ? 1.f : -1.f, 0.f});
      } else {
        ++f.redKicks;
      }
    }
    engine.frame(kFrame);
  }
  f.redGoals = m->RedPoints;
  f.blueGoals = m->BluePoints;
  f.botWon = m->BluePoints > m->RedPoints;
  return f;
}

void BM_PenaltyKicksBotByDifficulty(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  MatchFigures sum;
  int botWins = 0;
  for (auto _ : state) {
    sum = {};
    botWins = 0;
    for (int i = 0; i < kMatches; ++i) {
      const MatchFigures f = play(difficulty, 1000 + static_cast<std::uint64_t>(i));
      botWins += f.botWon;
      sum.redKicks += f.redKicks;
      sum.blueKicks += f.blueKicks;
      sum.redGoals += f.redGoals;
      sum.blueGoals += f.blueGoals;
      sum.seconds += f.seconds;
    }
  }
  state.counters["bot_win_rate"] = botWins / static_cast<double>(kMatches);
  state.counters["red_goals_per_kick"] = sum.redGoals / static_cast<double>(std::max(1, sum.redKicks));
  state.counters["bot_goals_per_kick"] = sum.blueGoals / static_cast<double>(std::max(1, sum.blueKicks));
  state.counters["match_seconds"] = sum.seconds / kMatches;
  state.counters["kicks_per_match"] = (sum.redKicks + sum.blueKicks) / static_cast<double>(kMatches);
}
BENCHMARK(BM_PenaltyKicksBotByDifficulty)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duel::bench
