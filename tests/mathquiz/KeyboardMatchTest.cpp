// Math quiz from the keyboard alone: each side steers its highlight along
// its own row and answers; blue's keys rest against the bot.
#include "../support/KeySteering.h"
#include "MathQuizFixture.h"
#include "engine/core/Camera.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct MathKeys : MathQuizFixture {
  // The highlight is steered to a point in the world, so the button's screen rectangle is
  // converted through the camera.
  Vec2 worldMiddle(bool red, int i) {
    Vec4 r = button(red, i).entity().get<RectLayout>()->screenRect();
    return Vec2(Camera::main(h.scene())->screenToWorld({r.x + r.z * 0.5f, r.y + r.w * 0.5f}));
  }
  // A failed ASSERT ends only this helper, not the calling test, which goes on to its own checks.
  void answerFromKeys(Side side, int i) {
    ASSERT_TRUE(waitForQuestion());
    const bool red = side == Side::Red;
    ASSERT_TRUE(steerTo(h, side, worldMiddle(red, i)));
    h.tapKey(mainKey(side));
    h.step(2);
  }
};
}  // namespace

TEST_F(MathKeys, EachSideAnswersFromItsOwnKeys) {
  play(true);
  answerFromKeys(Side::Red, ctrl().correctAnswerIndex);
  EXPECT_EQ(manager().RedPoints, 1);
  // The wait is needed here although the helper waits too: correctAnswerIndex is read as an
  // argument, before the helper runs, and would still belong to the old question.
  ASSERT_TRUE(waitForQuestion());
  answerFromKeys(Side::Blue, ctrl().correctAnswerIndex);
  EXPECT_EQ(manager().BluePoints, 1);
  ASSERT_TRUE(waitForQuestion());
  answerFromKeys(Side::Blue, wrongIndex());
  EXPECT_EQ(manager().RedPoints, 2);
}

TEST_F(MathKeys, BluesKeysRestAgainstTheBotAndDuringTheCountDown) {
  open(true);
  runTo(1.0);
  h.tapKey(mainKey(Side::Red));
  h.tapKey(mainKey(Side::Blue));
  h.step(2);
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);

  // A new match against the bot, at the difficulty where its own answer is slowest to come and
  // cannot be mistaken for blue's key.
  play(false, 0);
  h.tapKey(mainKey(Side::Blue));
  h.step(2);
  EXPECT_TRUE(ctrl().questionOpen());
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
}
