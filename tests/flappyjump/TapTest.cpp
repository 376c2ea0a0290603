// Taps: which half moves which ball, what a leap does to the ball's motion
// and spin, and the interface taking a frame's fingers.
#include "FlappyJumpFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Taps = FlappyJumpFixture;

TEST_F(Taps, ATapWhileFallingReplacesTheFallWithTheLeap) {
  start(true);
  clearHoops();
  place(red, 2.f, -8.f);
  body(red).setVelocity({1.5f, -8.f});
  h.pressWorld(1, redHalf);
  h.step();
  EXPECT_FLOAT_EQ(body(red).velocity().x, 0.f);
  EXPECT_FLOAT_EQ(body(red).velocity().y, red->jumpForce);
  h.releaseWorld(1, redHalf);
  h.step();
  EXPECT_GT(body(red).velocity().y, 0.f) << "still rising a frame later";
}

// Each half moves its own ball; with the bot, the upper half moves nothing.
TEST_F(Taps, EachHalfMovesOnlyItsOwnBall) {
  struct Case {
    bool pvp;
    bool upper;
    bool redJumps, blueJumps;
  } cases[] = {{true, false, true, false}, {true, true, false, true}, {false, true, false, false},
               {false, false, true, false}};
  for (const Case& c : cases) {
    start(c.pvp);
    clearHoops();
    bot->setEnabled(false);  // no hops of its own while we watch
    h.tapWorld(c.upper ? blueHalf : redHalf, 1);
    EXPECT_EQ(body(red).velocity().y > 5.f, c.redJumps) << c.pvp << c.upper;
    EXPECT_EQ(body(blue).velocity().y > 5.f, c.blueJumps) << c.pvp << c.upper;
  }
}

TEST_F(Taps, APlayersSpinIsHeldToItsLimitAndTheBotsIsNot) {
  start(false);
  clearHoops();
  for (int i = 0; i < 4; ++i) {
    h.tapWorld(redHalf, 1);
    EXPECT_LE(std::abs(body(red).angularVelocity()), red->maxAngularVelocity + 1e-3f);
  }
  EXPECT_NEAR(body(red).angularVelocity(), -red->maxAngularVelocity, 1.f) << "a tap spins the ball clockwise";
  bot->Jump();
  h.step(2);
  EXPECT_LT(body(blue).angularVelocity(), -4.f * bot->maxAngularVelocity) << "the bot's spin runs free";
}

// A finger on the back button ends the frame's touches: the red tap that
// lands with it makes no jump.
TEST_F(Taps, ATapThatLandsWithAFingerOnTheBackButtonMakesNoJump) {
  start(true);
  clearHoops();
  const Vec4 back = h.find("BackButton")->get<RectLayout>()->screenRect();
  const Vec2 onBack{back.x + back.z * 0.5f, back.y + back.w * 0.5f};
  h.press(0, onBack);
  h.pressWorld(1, redHalf);
  h.step();
  EXPECT_LT(body(red).velocity().y, 1.f);
  EXPECT_LT(body(blue).velocity().y, 1.f);
}

}  // namespace
