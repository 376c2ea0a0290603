// The bot: its skill table, its reaction after each new item, and how the
// three strengths fare, measured in game time over seeded matches.
#include <random>

#include "FruitDuelFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Bot : FruitDuelTest {
  // What one stretch of play came to.
  struct Tally {
    int fruits = 0, hurdles = 0;            // items drawn
    int fruitSwings = 0, hurdleSwings = 0;  // the bot's swings, by the item it swung at
    double seconds = 0.0;                   // of play, until a win or the end of the stretch
  };

  // Plays on for up to `seconds` of game time, or until the match is won.
  // `redReaction` (a range in seconds) gives a red player who taps that long
  // after each item appears: at every fruit, and at a hurdle by mistake with
  // `redSlip`; an empty range leaves red idle.
  Tally play(double seconds, std::pair<float, float> redReaction = {0.f, 0.f}, float redSlip = 0.f,
             unsigned seed = 1) {
    Tally t;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> reaction(redReaction.first, redReaction.second);
    std::uniform_real_distribution<float> chance(0.f, 1.f);
    const bool redPlays = redReaction.second > 0.f;
    float last = controller->elapsed;
    double redTapAt = -1.0;
    bool blueFree = controller->isEnableBlueController;
    const double from = now();
    auto countItem = [&] { (controller->isHurdle ? t.hurdles : t.fruits) += 1; };
    countItem();
    if (redPlays) redTapAt = now() + reaction(rng);
    while (now() - from < seconds && manager->isBattleTime) {
      h.step();
      h.releaseWorld(0, kRedTap);
      if (controller->elapsed < last) {  // a new item
        countItem();
        if (redPlays) redTapAt = now() + reaction(rng);
      }
      last = controller->elapsed;
      if (blueFree && !controller->isEnableBlueController)
        (controller->isHurdle ? t.hurdleSwings : t.fruitSwings) += 1;
      blueFree = controller->isEnableBlueController;
      if (redTapAt > 0.0 && now() >= redTapAt) {
        redTapAt = -1.0;
        if (!controller->isHurdle || chance(rng) < redSlip) h.pressWorld(0, kRedTap);
      }
    }
    t.seconds = now() - from;
    return t;
  }
};

TEST_F(Bot, EachStrengthTakesItsSkillFromTheTable) {
  struct Row {
    int difficulty;
    float gap, fruitMiss, hurdleHit;
  };
  for (const Row& r : {Row{0, 1.f, 0.35f, 0.35f}, Row{1, 0.6f, 0.2f, 0.2f}, Row{2, 0.35f, 0.1f, 0.1f}}) {
    start(false, r.difficulty);
    EXPECT_FLOAT_EQ(controller->BotHitTimeGap, r.gap) << r.difficulty;
    EXPECT_FLOAT_EQ(controller->BotFruitMissProbability, r.fruitMiss) << r.difficulty;
    EXPECT_FLOAT_EQ(controller->BotHurdleHitProbability, r.hurdleHit) << r.difficulty;
  }
}

// The bot looks at each new item its reaction time after it appears, and
// swings then or not at all.
TEST_F(Bot, TheBotSwingsItsReactionTimeAfterEachNewItem) {
  for (int difficulty : {0, 1, 2}) {
    start(false, difficulty);
    untilPlay();
    holdItem();
    controller->BotFruitMissProbability = 0.f;
    controller->RandomizeFruitOrHurdle();
    setItem(false);
    const double swung = secondsUntil([&] { return !controller->isEnableBlueController; });
    EXPECT_NEAR(swung, controller->BotHitTimeGap, 2 * kFrame) << difficulty;
    runFor(kFruitSwing + 0.1f);
    EXPECT_EQ(manager->BluePoints, 1) << difficulty;
    runFor(2.0);
    EXPECT_TRUE(controller->isEnableBlueController) << difficulty << ": one swing per item";
  }
}

// Alone at the table the bot swings at most fruits and some hurdles, and
// Hard cuts its ten fruits well before Easy does.
TEST_F(Bot, AloneTheBotsPaceFollowsItsStrength) {
  double pace[3] = {};
  for (int difficulty : {0, 1, 2}) {
    start(false, difficulty, kPhone, 7);
    untilPlay();
    const Tally t = play(90.0);
    pace[difficulty] = t.seconds;
    const double fruitSwings = double(t.fruitSwings) / t.fruits;
    const double hurdleSwings = double(t.hurdleSwings) / std::max(1, t.hurdles);
    std::printf("alone, difficulty %d: ten points in %.1f s; %d fruits and %d hurdles drawn; swung at %.0f%% of "
                "fruits and %.0f%% of hurdles\n",
                difficulty, t.seconds, t.fruits, t.hurdles, 100 * fruitSwings, 100 * hurdleSwings);
    EXPECT_EQ(manager->BluePoints, 10) << difficulty;
    EXPECT_GT(fruitSwings, 1.0 - controller->BotFruitMissProbability - 0.25) << difficulty;
    EXPECT_LT(hurdleSwings, controller->BotHurdleHitProbability + 0.3) << difficulty;
  }
  EXPECT_LT(pace[2], pace[0]);
}

// Against a quick red (0.4–0.8 s to react, one hurdle in ten struck by
// mistake): Easy is always beaten to the fruit, Medium takes a fair share,
// Hard wins.
TEST_F(Bot, AgainstAQuickRedTheStrengthsPartWays) {
  double share[3] = {};
  for (int difficulty : {0, 1, 2}) {
    int bot = 0, red = 0;
    double seconds = 0.0;
    for (unsigned seed : {3u, 4u}) {
      start(false, difficulty, kPhone, seed);
      untilPlay();
      const Tally t = play(120.0, {0.4f, 0.8f}, 0.1f, seed);
      bot += manager->BluePoints;
      red += manager->RedPoints;
      seconds += t.seconds;
      EXPECT_FALSE(manager->isBattleTime) << "no winner in two minutes";
    }
    share[difficulty] = double(bot) / (bot + red);
    std::printf("vs red, difficulty %d: points red %d bot %d (bot's share %.0f%%), %.1f s a match\n", difficulty, red,
                bot, 100 * share[difficulty], seconds / 2);
  }
  EXPECT_LT(share[0], 0.25);
  EXPECT_GT(share[1], share[0]);
  EXPECT_GT(share[2], 0.5);
  EXPECT_GT(share[2], share[1]);
}

}  // namespace
