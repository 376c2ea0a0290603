// How the bot's strengths differ in play, measured in game time against a
// red player that does nothing and one that plays. The full table over many
// seeds is bench/BeybladeBench.cpp.
#include "BeybladeFixture.h"
#include "BeybladeSparring.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct BeybladeBot : BeybladeFixture {
  struct Result {
    int red = 0, blue = 0;
    double firstBluePoint = -1.0;  // seconds of play
  };
  // One match against the bot from the end of the count-down to the winning point.
  Result play(int difficulty, SparringSkill skill, std::uint64_t seed, float maxSeconds = 60.f) {
    start(false, difficulty, kPhone, seed);
    BeybladeSparring redPlayer(h, *red, *blue, skill, seed);
    const double begin = untilBattle();
    Result r;
    while (manager->isBattleTime && now() < begin + maxSeconds) {
      redPlayer.step();
      if (r.firstBluePoint < 0.0 && manager->BluePoints > 0) r.firstBluePoint = now() - begin;
    }
    redPlayer.lift();
    r.red = manager->RedPoints;
    r.blue = manager->BluePoints;
    return r;
  }
};

}  // namespace

TEST_F(BeybladeBot, AnIdleRedTopIsChasedOutSoonerTheHarderTheBot) {
  double last = 1e9;
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    const Result r = play(difficulty, BeybladeSparring::kIdle, 1, 10.f);
    ASSERT_GT(r.firstBluePoint, 0.0);
    EXPECT_LT(r.firstBluePoint, last);
    last = r.firstBluePoint;
  }
}

// A player in a first game: slow to react and a rough aim.
TEST_F(BeybladeBot, ACasualPlayerBeatsEasyLosesMorePointsToMediumAndLosesToHard) {
  int conceded[3] = {0, 0, 0};
  int botWins[3] = {0, 0, 0};
  for (int difficulty = 0; difficulty < 3; ++difficulty)
    for (std::uint64_t seed : {1, 2}) {
      const Result r = play(difficulty, BeybladeSparring::kCasual, seed);
      conceded[difficulty] += r.blue;
      botWins[difficulty] += r.blue > r.red ? 1 : 0;
    }
  EXPECT_EQ(botWins[0], 0);
  EXPECT_LT(conceded[0], conceded[1]);
  EXPECT_LT(conceded[1], conceded[2]);
  EXPECT_EQ(botWins[2], 2);
}
