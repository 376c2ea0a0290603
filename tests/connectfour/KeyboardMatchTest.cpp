#include "../support/KeySteering.h"
#include "Connect4Fixture.h"

using namespace duel;
using namespace duel::connectfour;
using duel::connectfour::testing::Connect4Fixture;
using duel::testing::mainKey;
using duel::testing::steerTo;

namespace {
struct KeyboardMatch : Connect4Fixture {
  // On its turn the side moves its highlight over the column and drops its ball.
  void dropFromKeys(Side side, int col) {
    const GameStateEnum mine = side == Side::Red ? GameStateEnum::Player1Turn : GameStateEnum::Player2Turn;
    ASSERT_TRUE(h.runUntil([&] { return ctrl().currentState == mine && ctrl().IsBallWaiting(); }, 5.f));
    const Vec2 target{columnCentre(col).x, ctrl().ball->transform().position().y};
    ASSERT_TRUE(steerTo(h, side, target));
    h.tapKey(mainKey(side));
    h.step(2);
  }
};
}  // namespace

// Red wins a first match with four in column 3; blue a second one with four in column 0.
TEST_F(KeyboardMatch, EachSideWinsAMatchFromTheKeyboardAlone) {
  play(true);
  for (int i = 0; i < 3; ++i) {
    dropFromKeys(Side::Red, 3);
    dropFromKeys(Side::Blue, 4);
  }
  dropFromKeys(Side::Red, 3);
  ASSERT_TRUE(h.runUntil([&] { return manager().RedPoints == 1; }, 3.f));
  EXPECT_EQ(manager().BluePoints, 0);

  play(true);
  dropFromKeys(Side::Red, 6);
  for (int i = 0; i < 3; ++i) {
    dropFromKeys(Side::Blue, 0);
    dropFromKeys(Side::Red, i == 2 ? 5 : 6 - i);
  }
  dropFromKeys(Side::Blue, 0);
  ASSERT_TRUE(h.runUntil([&] { return manager().BluePoints == 1; }, 3.f));
  EXPECT_EQ(manager().RedPoints, 0);
}
