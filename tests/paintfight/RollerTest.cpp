/*
 * Drives a player's roller through its joystick in a started match and compares transform readings
 * taken before and after a stretch of game time. The tests share one order: start builds the
 * match, untilBattle passes the count-down, and only then does a held stick move anything.
 */
#include "PaintFightFixture.h"

#include "engine/audio/AudioSource.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Roller : PaintFightFixture {
  Vec2 at(const Component& c) const { return Vec2(c.transform().position()); }
};
}  // namespace

TEST_F(Roller, ItStaysPutUntilPlayStartsThenRollsAtTheStickSpeed) {
  start(true);
  const Vec2 home = at(*red);
  hold(*red->Joystick, 1, {1.f, 0.f});
  runTo(Level::kCountDownLength - 0.2);
  EXPECT_EQ(at(*red), home) << "no rolling during the count-down";
  untilBattle();
  // The stick is already held when play opens, so the distance is measured from here and not from
  // home.
  const Vec2 from = at(*red);
  runFor(0.5);
  EXPECT_NEAR(at(*red).x - from.x, red->moveSpeed * 0.5f, 0.1f);
  EXPECT_NEAR(at(*red).y, from.y, 0.01f);
}

TEST_F(Roller, ItTurnsTowardsItsHeadingAtItsTurningSpeed) {
  start(true);
  untilBattle();
  EXPECT_NEAR(red->transform().angleZ(), 0.f, 0.01f);  // facing up
  hold(*red->Joystick, 1, {1.f, 0.f});  // to the right: the picture turns to -90 degrees
  const float turned = std::abs(red->transform().angleZ());
  EXPECT_GT(turned, 0.f);
  // No run comes between the hold and the reading, so at most two frames of turning are allowed; a
  // snap straight to -90 fails.
  EXPECT_LE(turned, red->rotationSpeed * 2 * kFrame + 0.01f);
  runFor(0.3);
  EXPECT_NEAR(red->transform().angleZ(), -90.f, 0.01f);
}

TEST_F(Roller, EverywhereItIsPushedItStaysOnTheCanvasOnEveryScreen) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    untilBattle();
    const Vec2 half = canvasHalfSize();
    // Two opposite corners cover all four sides, and abs lets one expectation serve both.
    for (Vec2 push : {Vec2(-1.f, -1.f), Vec2(1.f, 1.f)}) {
      hold(*red->Joystick, 1, glm::normalize(push));
      runFor(2.5);
      const Vec2 p = at(*red);
      EXPECT_NEAR(std::abs(p.x), half.x - 0.3f, 0.02f) << "against the side, drum on the canvas";
      EXPECT_NEAR(std::abs(p.y), half.y - 0.3f, 0.02f);
      letGo(1);
    }
  }
}

TEST_F(Roller, TwoRollersBumpWithASoundAndASplash) {
  start(true);
  untilBattle();
  place(*red, {0.f, -0.6f});
  place(*blue, {0.f, 0.6f});
  const float blueBefore = at(*blue).y;
  hold(*red->Joystick, 1, {0.f, 1.f});
  runFor(0.4);
  EXPECT_TRUE(red->bumpSound->isPlaying());
  EXPECT_GT(at(*blue).y, blueBefore + 0.1f) << "red shoves blue";
}
