#include "SnakeEatFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct SnakeEatKeys : SnakeEatFixture {};
}  // namespace

// Both sides lunge from their keys alone, each at its own pace, until each has eaten.
TEST_F(SnakeEatKeys, BothSidesEatFromTheKeyboardAlone) {
  startWithBalls(true);
  for (int i = 0; i < 400 && (manager->player1Score == 0 || manager->player2Score == 0); ++i) {
    h.tapKey(i % 2 ? Key::Space : Key::Enter, 2);
    runFor(0.25);
  }
  EXPECT_GT(manager->player1Score, 0);
  EXPECT_GT(manager->player2Score, 0);
}
