// Every phone shape the game is played on, and a few it never should be.
#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

using duel::testing::ScreenShape;

// The screen size goes to the fixture's constructor, so start() already has it when it opens the
// scene.
struct ScreenTest : SnakeEatFixture, ::testing::WithParamInterface<ScreenShape> {
  ScreenTest() : SnakeEatFixture(GetParam().size) {}

  // Plays a match of random taps on both sides for `seconds`; every ball
  // stays whole on the field, at a finite place, all along.
  void playAndWatch(double seconds) {
    const float hw = halfWidth();
    const double end = now() + seconds;
    // Play begins with the start panel still up. The fixture counts every ball as out by 3.2 s, so
    // an 8 s run watches the full field for a little under 5 s. A failed ASSERT leaves only this
    // helper; the calling test carries on after it.
    while (now() < end) {
      if (Rand::range(0, 20) == 0) tapRed();
      if (Rand::range(0, 20) == 0) tapBlue();
      h.step();
      for (SnakeBall* b : balls()) {
        const Vec2 p = b->transform().position2();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // Both limits are for the ball's centre, with 0.001 allowed for rounding.
        ASSERT_LT(std::fabs(p.x), hw + 1e-3f) << "at " << now();
        ASSERT_LT(std::fabs(p.y), 5.f + 1e-3f) << "at " << now();
      }
      ASSERT_GE(manager->player1Score, 0);
      ASSERT_GE(manager->player2Score, 0);
    }
  }
};

// Two suites, because each list of screens is bound to a suite: the fit checks run on phone shapes
// only.
struct PhoneTest : ScreenTest {};
struct OddScreenTest : ScreenTest {};

}  // namespace

TEST_P(PhoneTest, TheFieldFitsAndEverythingOnItStaysInView) {
  start(true);
  const float hw = halfWidth();
  for (const Ref<Entity>& spawn : {spawner->left, spawner->right}) {
    // For example, a centre 0.45 in from the side leaves 0.17 to spare.
    EXPECT_LT(std::fabs(spawn->transform().position().x) + 0.28f, hw) << "a ball appears whole";
  }
  for (const Ref<Collider>& area : {manager->input->collider1, manager->input->collider2}) {
    auto box = area->bounds();
    ASSERT_TRUE(box);
    EXPECT_LE(box->min.x, -hw);
    EXPECT_GE(box->max.x, hw) << "a touch anywhere on a half reaches its side";
  }
  for (Snake* s : std::initializer_list<Snake*>{red, blue}) {
    const float y = s->transform().position().y;
    // The absolute value lets one check serve both snakes, which rest on opposite sides of the
    // middle.
    EXPECT_LT(std::fabs(y) + 0.62f, 5.f) << "the head is whole on the screen";
    EXPECT_GT(std::fabs(s->targetPos.y), 1.f) << "the lunge stays in its own half";
  }
  playAndWatch(8.0);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneTest,
                         ::testing::ValuesIn(duel::testing::kScreenShapes), duel::testing::shapeTestName);

TEST_P(OddScreenTest, AStrangeScreenStillPlaysWithoutLosingABall) {
  start(true);
  playAndWatch(6.0);
  // The spawner's list keeps balls that are out of play, so this counts existing balls, not active
  // ones.
  EXPECT_EQ(balls().size(), static_cast<std::size_t>(2 * spawner->count));
}

INSTANTIATE_TEST_SUITE_P(Odd, OddScreenTest,
                         ::testing::Values(ScreenShape{"very narrow", {300.f, 3000.f}},
                                           ScreenShape{"landscape", {2400.f, 600.f}}),
                         duel::testing::shapeTestName);
