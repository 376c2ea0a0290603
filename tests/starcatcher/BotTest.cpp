// The bot: it waits 3 s, then flies straight at the star at its strength's
// speed, or after red while there is none, and does nothing while held.
#include "StarCatcherFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct StarCatcherBot : StarCatcherFixture {
  // The bot's speed and how well it heads for a point.
  float headingTo(Vec2 target) const {
    return glm::dot(glm::normalize(blue->rb->velocity()), glm::normalize(target - at(blue)));
  }
};
}  // namespace

TEST_F(StarCatcherBot, ItWaitsThreeSecondsFromTheStartThenFlies) {
  start(false);
  const Vec2 home = at(blue);
  runTo(StarCatcherRocketController::kBotStartDelay - 0.05);
  EXPECT_FALSE(blue->canFollow);
  EXPECT_LT(glm::length(at(blue) - home), 1e-4f) << "still while the bot waits, play on or not";
  EXPECT_FALSE(blue->rocketParticle->isPlaying());
  runTo(StarCatcherRocketController::kBotStartDelay + 0.05);
  EXPECT_TRUE(blue->canFollow);
  EXPECT_TRUE(blue->rocketParticle->isPlaying());
  EXPECT_TRUE(manager->AiRocketSound->isPlaying());
  EXPECT_GT(glm::length(at(blue) - home), 0.f);
}

TEST_F(StarCatcherBot, ItFliesStraightAtTheStarAtItsStrengthsSpeedAndAfterRedWithoutOne) {
  const float speeds[] = {1.f, 1.5f, 2.f};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    start(false, d);
    runTo(StarCatcherRocketController::kBotStartDelay + 0.1);
    ASSERT_TRUE(stars().empty());
    place(red, {-2.f, -3.f});
    h.step(3);
    EXPECT_NEAR(speed(blue), blue->rocketFollowSpeed, 1e-3f);
    EXPECT_GT(headingTo(at(red)), 0.999f);
    const Vec2 star{2.f, -1.f};
    starAt(star);
    h.step(3);
    EXPECT_NEAR(blue->starFollowSpeed, speeds[d], 1e-6f);
    EXPECT_NEAR(speed(blue), speeds[d], 1e-3f);
    EXPECT_GT(headingTo(star), 0.999f);
    EXPECT_NEAR(wrapAngle(blue->transform().angleZ() - glm::degrees(std::atan2(star.y - at(blue).y, star.x - at(blue).x))),
                0.f, 1.f);
  }
}

TEST_F(StarCatcherBot, HeldByTheBlackHoleItDoesNothingOfItsOwn) {
  start(false, 2);
  runTo(StarCatcherRocketController::kBotStartDelay + 0.1);
  holes->EnableWithWait();
  const Vec2 hole = holes->blackholeObj->transform().position2();
  place(blue, hole + Vec2(0.f, 0.6f));
  starAt(hole + Vec2(0.f, 3.f));
  h.step(2);
  ASSERT_TRUE(blue->isBlackHole);
  runFor(2.0);
  EXPECT_LT(glm::length(at(blue) - hole), 0.75f) << "it does not fly out to the star";
  holes->DisableBlackHole();
  h.step(2);
  EXPECT_FALSE(blue->isBlackHole);
  EXPECT_GT(headingTo(spawner->obj->transform().position2()), 0.999f);
}

// The same star from the same place at each strength: the catch comes as
// much sooner as the strength's speed says (the distance less the reaches
// of nose and star). bench/ measures whole matches.
TEST_F(StarCatcherBot, AHarderBotReachesTheSameStarSooner) {
  const Vec2 from{0.f, 2.f}, star{0.f, -2.f};
  double took[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    start(false, d);
    runTo(StarCatcherRocketController::kBotStartDelay + 0.1);
    red->entity().setActive(false);  // out of play: no bump, no catch
    place(blue, from);
    starAt(star);
    const double t0 = now();
    ASSERT_TRUE(runUntil([this] { return manager->BluePoints == 1; }, 5.f));
    took[d] = now() - t0;
    // The bot flies nose first: the hull's half-length (0.49) and the star's reach (0.33) close the gap.
    const float reach = glm::length(star - from) - 0.82f;
    EXPECT_NEAR(took[d], reach / blue->starFollowSpeed, 0.1);
  }
  EXPECT_GT(took[0], took[1]);
  EXPECT_GT(took[1], took[2]);
}
