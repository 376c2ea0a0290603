#include "HandSlapFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct HandSlapKeys : HandSlapFixture {
  // Red's slap, and blue's key at the moment that takes the hand out of reach.
  void redSlapsBlueDodges() {
    const double slapped = now();
    h.tapKey(Key::Space);
    runTo(slapped + red->attackMove1.length() * red->attackMulti -
          HandSlapHand::kStillHittableShare * blue->defendMove.length() * blue->defendMulti - 0.05);
    h.tapKey(Key::Enter);
    runFor(1.5);
  }
};
}  // namespace

// Red slaps an idle hand and scores; blue pulls away from the next slap and
// takes the turn; blue slaps an idle hand and scores: all from the keyboard.
TEST_F(HandSlapKeys, EachSideScoresFromTheKeyboardAlone) {
  startPlaying(true);
  h.tapKey(Key::Space);
  runFor(1.5);
  EXPECT_EQ(manager->player1Score, 1);
  redSlapsBlueDodges();
  EXPECT_EQ(manager->player1Score, 1);
  h.tapKey(Key::Enter);
  runFor(1.5);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 1);
}
