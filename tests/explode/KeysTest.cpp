#include "ExplodeFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct ExplodeKeys : ExplodeFixture {};
}  // namespace

// Both sides fire from their keys alone until each has burst a star.
TEST_F(ExplodeKeys, BothSidesScoreFromTheKeyboardAlone) {
  start(true);
  for (int i = 0; i < 400 && (manager->player1Score == 0 || manager->player2Score == 0); ++i) {
    h.tapKey(i % 2 ? Key::Space : Key::Enter, 2);
    runFor(0.1);
  }
  EXPECT_GT(manager->player1Score, 0);
  EXPECT_GT(manager->player2Score, 0);
}
