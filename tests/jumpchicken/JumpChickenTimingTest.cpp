#include "tests/jumpchicken/JumpChickenFixture.h"

namespace duel::testing {

struct JumpChickenTiming : JumpChickenFixture {};

// The moment to jump a plain crate: too early lands on it while it slides
// (stopped short, nothing), in time scores it, too late is a knock-off.
TEST_F(JumpChickenTiming, TheJumpWindowForAPlainCrate) {
  enum class Outcome { StoppedShort, Scored, KnockedOff };
  struct Case {
    float beforeArrival;
    Outcome expected;
  };
  for (const Case c : {Case{1.4f, Outcome::StoppedShort}, Case{1.1f, Outcome::Scored}, Case{0.95f, Outcome::Scored},
                       Case{0.8f, Outcome::Scored}, Case{0.6f, Outcome::KnockedOff}}) {
    SCOPED_TRACE(c.beforeArrival);
    startPlaying(true);
    ASSERT_TRUE(untilArrivingIn(*redTower, 0, c.beforeArrival));
    tapRed();
    runFor(2.f);
    JumpBlock* crate = redTower->blocks[0].get();
    const Outcome got = crate->hitPlayer ? Outcome::KnockedOff
                        : crate->givenScore                    ? Outcome::Scored
                                                               : Outcome::StoppedShort;
    EXPECT_EQ(got, c.expected);
    if (c.expected == Outcome::StoppedShort) EXPECT_FALSE(crate->onTarget);
  }
}

}  // namespace duel::testing
