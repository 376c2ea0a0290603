#include "../support/KeySteering.h"
#include "TicTacToeFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KeyboardMatch : TicTacToeFixture {
  // The side moves its highlight onto the cell and marks it; the turn passes.
  void mark(Side side, int x, int y) {
    const GameStateEnum mine = side == Side::Red ? GameStateEnum::Player1Turn : GameStateEnum::Player2Turn;
    ASSERT_TRUE(h.runUntil([&] { return controller().currentState == mine; }, 3.f));
    ASSERT_TRUE(steerTo(h, side, h.find(cellName(x, y))->transform().position2()));
    h.tapKey(mainKey(side));
    h.step(2);
    EXPECT_EQ(owner(x, y), side == Side::Red ? PlayerEnum::Player1 : PlayerEnum::Player2);
  }
};
}  // namespace

// Two matches played from the keyboard alone: red wins the first with the
// middle column, blue the second with the left one.
TEST_F(KeyboardMatch, EachSideWinsAMatchFromTheKeyboardAlone) {
  struct Mark {
    Side side;
    int x, y;
  };
  struct Match {
    std::vector<Mark> marks;
    int red, blue;
  };
  const Side R = Side::Red, B = Side::Blue;
  for (const Match& m : {Match{{{R, 1, 1}, {B, 0, 1}, {R, 1, 2}, {B, 0, 2}, {R, 1, 0}}, 1, 0},
                         Match{{{R, 2, 2}, {B, 0, 0}, {R, 2, 1}, {B, 0, 1}, {R, 1, 0}, {B, 0, 2}}, 0, 1}}) {
    loadGame(true);
    startPlay();
    for (const Mark& k : m.marks) mark(k.side, k.x, k.y);
    EXPECT_EQ(manager().RedPoints, m.red);
    EXPECT_EQ(manager().BluePoints, m.blue);
  }
}

// Blue's keys do nothing on red's turn.
TEST_F(KeyboardMatch, ASideKeysRestOutOfTurn) {
  loadGame(true);
  startPlay();
  h.tapKey(Key::Enter);
  h.step(2);
  EXPECT_EQ(countOf(PlayerEnum::Player2), 0);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
}
