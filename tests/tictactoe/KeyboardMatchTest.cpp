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
  loadGame(true);
  startPlay();
  mark(Side::Red, 1, 1);
  mark(Side::Blue, 0, 1);
  mark(Side::Red, 1, 2);
  mark(Side::Blue, 0, 2);
  mark(Side::Red, 1, 0);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_EQ(manager().BluePoints, 0);

  loadGame(true);
  startPlay();
  mark(Side::Red, 2, 2);
  mark(Side::Blue, 0, 0);
  mark(Side::Red, 2, 1);
  mark(Side::Blue, 0, 1);
  mark(Side::Red, 1, 0);
  mark(Side::Blue, 0, 2);
  EXPECT_EQ(manager().RedPoints, 0);
  EXPECT_EQ(manager().BluePoints, 1);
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
