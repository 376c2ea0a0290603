// Blue's bot: its waits, its choices at each strength, and how much the
// strengths differ over whole matches.
#include <cstdio>
#include <set>

#include "LudoFixture.h"

using namespace duel;
using namespace duel::ludo;

namespace {

struct Bot : ludo::testing::LudoFixture {
  // The bot's turn with its tokens set down; the roll read at once.
  void botRolls(int difficulty, int value) {
    ai().currentDifficulty = difficulty;
    giveTurn(blue());
    ai().cancelAllCalls();
    roll(blue(), value);
  }
  // The bot's choice for a roll: the token that sets off (-1: none).
  int decide(int difficulty, int value) {
    std::vector<int> before;
    for (auto& t : blue().myTokens) before.push_back(t->stepNum);
    botRolls(difficulty, value);
    ai().cancelAllCalls();
    ai()._AI_Deciison_To_Move();
    for (int i = 0; i < LudoBoard::kTokensPerSide; ++i)
      if (token(blue(), i).stepNum != before[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
};

// Whole matches, red played by a plain rule: roll as soon as it may, move
// any token offered. Frames are coarse, as on a slow phone: the same rules.
struct Matches : ludo::testing::LudoFixture {
  struct Result {
    PlayerLudo winner = PlayerLudo::None;
    float seconds = 0.f;
    int blueCaptures = 0;
  };
  Result play(int difficulty, std::uint64_t seed) {
    open(false, difficulty, {.seed = seed});
    h.frameTime = kMatchFrame;
    LudoManager& m = manager();
    LudoPlayer& redSide = red();
    Result r;
    int redLocked = LudoBoard::kTokensPerSide;
    while (m.currentState != GameStateLudo::GameOver && r.seconds < kMaxMatchSeconds) {
      if (m.currentState == GameStateLudo::Player1Turn && rollShown(redSide)) redSide._myDice->RollDice();
      std::vector<LudoToken*> can;
      int locked = 0;
      for (auto& t : redSide.myTokens) {
        if (t->isOffered()) can.push_back(t.get());
        locked += t->isLocked;
      }
      if (!redSide.isMoving() && !can.empty())
        can[static_cast<std::size_t>(Rand::range(0, static_cast<int>(can.size())))]->MoveToken();
      if (locked > redLocked) r.blueCaptures += locked - redLocked;
      redLocked = locked;
      h.step();
      r.seconds += h.frameTime;
    }
    r.winner = m.redWin ? PlayerLudo::Player1 : m.blueWin ? PlayerLudo::Player2 : PlayerLudo::None;
    return r;
  }
  static constexpr float kMaxMatchSeconds = 900.f;
  static constexpr float kMatchFrame = 0.1f;
};

}  // namespace

TEST_F(Bot, RollsHalfASecondAfterItsTurnComesAndChoosesHalfASecondAfterTheRoll) {
  open(false, 1);
  h.run(Level::kCountDownLength);
  roll(red(), 2);  // nothing out: the turn passes
  ASSERT_EQ(state(), GameStateLudo::AITurn);
  const double turn = now();
  tapRoll(blue());  // blue's control takes no touch against the bot
  EXPECT_FALSE(blue()._myDice->isRolling);
  runTo(turn + LudoAI::kRollWait - 0.02);
  EXPECT_FALSE(blue()._myDice->isRolling);
  runTo(turn + LudoAI::kRollWait + 0.02);
  ASSERT_TRUE(blue()._myDice->isRolling);
  const double rolled = turn + LudoAI::kRollWait;
  // The bot's first roll is the die's first: a six, every token offered.
  const double read = rolled + 1.0 + LudoDice::kAfterRestSeconds;
  runTo(read + 0.02);
  EXPECT_EQ(blue().availableTokensForAI.size(), 4u);
  runTo(read + LudoAI::kChooseWait - 0.02);
  EXPECT_EQ(blue().availableTokensForAI.size(), 4u);
  runTo(read + LudoAI::kChooseWait + 0.02);
  EXPECT_TRUE(blue().availableTokensForAI.empty());
  EXPECT_TRUE(blue().isMoving()) << "a token is on its way out";
  ASSERT_TRUE(finishMove(blue()));
  EXPECT_EQ(state(), GameStateLudo::AITurn) << "the six rolls again";
  EXPECT_TRUE(ai().isCallPending("_MakeMove"));
}

TEST_F(Bot, MediumAndHardTakeATokenHomeFirstThenLandOnRed) {
  struct Case {
    int difficulty;
    bool homeInReach;
    int expected;
  };
  // Token 0 runs ahead, 1 is four squares behind a red token, 3 four from home.
  for (Case c : {Case{1, true, 3}, Case{2, true, 3}, Case{1, false, 1}, Case{2, false, 1}}) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << (c.homeInReach ? ", home in reach" : ""));
    open(false, c.difficulty);
    const int goal = blue().pathLength() - 1;
    put(token(blue(), 0), 40);
    put(token(blue(), 1), 5);
    put(token(blue(), 3), c.homeInReach ? goal - 4 : goal - 10);
    put(token(red(), 0), 5 + 4 + LudoBoard::kBlueStart);
    EXPECT_EQ(decide(c.difficulty, 4), c.expected);
    ASSERT_TRUE(finishMove(blue()));
    if (c.homeInReach) EXPECT_EQ(state(), GameStateLudo::GameOver);
    else EXPECT_TRUE(token(red(), 0).isLocked) << "captured";
  }
}

TEST_F(Bot, HardRunsItsFurthestTokenAndOnASixAnyTokenWhileEasyMovesAtRandom) {
  open(false, 2);
  h.run(Level::kCountDownLength);
  const std::array<int, 4> at{12, 30, 3, -1};  // the last one waits in the yard
  struct Case {
    int difficulty, value;
    std::set<int> picks;
  };
  std::array<Case, 3> cases{{{2, 3, {}}, {2, 6, {}}, {0, 3, {}}}};
  for (std::uint64_t seed = 1; seed <= 12; ++seed)
    for (Case& c : cases) {
      for (int i = 0; i < 4; ++i) {
        LudoToken& t = token(blue(), i);
        if (at[i] >= 0) put(t, at[i]);
        else if (!inYard(t)) t.OnDeath();
      }
      Rand::seed(seed);
      c.picks.insert(decide(c.difficulty, c.value));
      ASSERT_TRUE(finishMove(blue()));
      ai().cancelAllCalls();
    }
  EXPECT_EQ(cases[0].picks, std::set<int>{1}) << "Hard runs its furthest token";
  EXPECT_EQ(cases[1].picks, (std::set<int>{0, 1, 2, 3})) << "a six may go to any token, the yard's too";
  EXPECT_EQ(cases[2].picks, (std::set<int>{0, 1, 2})) << "Easy moves any token that may move";
}

// Seeded matches against red's plain rule. Hard, running one token home,
// wins more of them and much sooner than Easy, which spreads its moves.
TEST_F(Matches, HardWinsMoreMatchesThanEasyAndWinsThemSooner) {
  constexpr int kMatches = 8;
  struct Tally {
    int wins = 0, captures = 0;
    float seconds = 0.f;
  };
  std::array<Tally, 3> tally{};
  for (int difficulty : {0, 2})
    for (int m = 0; m < kMatches; ++m) {
      Result r = play(difficulty, 100 + static_cast<std::uint64_t>(m));
      ASSERT_NE(r.winner, PlayerLudo::None) << "a match was not decided in " << kMaxMatchSeconds << " s";
      tally[difficulty].wins += r.winner == PlayerLudo::Player2;
      tally[difficulty].seconds += r.seconds;
      tally[difficulty].captures += r.blueCaptures;
    }
  for (int d : {0, 2})
    std::printf("Ludo bot %d: %d of %d matches won, %.0f s a match, %.1f captures a match\n", d, tally[d].wins,
                kMatches, tally[d].seconds / kMatches, static_cast<float>(tally[d].captures) / kMatches);
  EXPECT_GT(tally[2].wins, tally[0].wins);
  EXPECT_LT(tally[2].seconds, 0.8f * tally[0].seconds);
}
