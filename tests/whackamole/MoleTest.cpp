// One mole's appearance, its whacks and its collider, and the tap effects.
#include "WhackAMoleFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectLayout.h"
#include "games/reflex/whackamole/BurrowSprite.h"
#include "games/reflex/whackamole/TapParticles.h"

using namespace duel;
using duel::testing::WhackAMoleTest;

namespace {

using MoleFlow = WhackAMoleTest;

// Drives single moles through their whole cycle in a running match and checks their pose, collider
// and whackable state against the manager's scores and spawn time. The mole tests share one order:
// start loads the scene and sets the manager, startQuietPlay stops the spawner, raise brings up a
// mole of a chosen colour, then stepped time and taps move it on. The last test leaves the spawner
// alone and checks the effects that follow fingers.
bool eyesOn(Mole* m) { return m->stareye_1->get<BurrowSprite>()->enabled() && m->stareye_2->get<BurrowSprite>()->enabled(); }

// With up-time 2.5 s the cycle runs from the raise as follows: rising until 0.5 s, up until 3.0 s,
// sinking until 3.5 s. The checks sit two or three frames either side of those edges, so frame
// rounding cannot flip them.
TEST_F(MoleFlow, AnUnwhackedAppearanceRisesStaysSinksAndCountsAsAMiss) {
  start(true);
  startQuietPlay();
  Mole* m = mole(3);
  raise(m, MoleType::Red);
  // Must come after raise, which activates the mole; the first rise of a match can be whacked
  // early, and that would defeat the check at 0.25 s.
  m->hittable = false;  // as after an earlier appearance: a later rise
  double risen = now();
  runTo(risen + 0.25);
  EXPECT_FALSE(m->hittable) << "a later rise is whackable only once fully up";
  runTo(risen + 0.5 + 2 * kFrame);
  EXPECT_TRUE(atLocal(m, m->endPosition));
  EXPECT_TRUE(m->hittable);
  EXPECT_EQ(m->boxCollider2D->size(), m->boxSize);
  EXPECT_EQ(m->boxCollider2D->offset(), m->boxOffset);
  runTo(risen + 3.0 - 2 * kFrame);
  EXPECT_TRUE(m->hittable) << "up for the whole 2.5 s";
  runTo(risen + 3.0 + 2 * kFrame);
  EXPECT_FALSE(m->hittable) << "sinking";
  EXPECT_TRUE(manager->isOccupied(*m));
  // Read while the mole is already sinking, so the 0.1 drop seen afterwards belongs to the end of
  // the sink, where the miss is counted.
  const float spawnBefore = manager->spawnTime;
  runTo(risen + 3.5 + 3 * kFrame);
  EXPECT_FALSE(manager->isOccupied(*m));
  EXPECT_TRUE(atLocal(m, m->startPosition));
  EXPECT_NEAR(manager->spawnTime, spawnBefore - 0.1f, 1e-5f);
  // One miss takes 0.08 s off the shared up-time: 2.5 - 0.08 = 2.42.
  EXPECT_NEAR(Mole::duration, 2.42f, 1e-5f);
}

// Whose point a whack is: the mole's colour decides, not the finger's side.
TEST_F(MoleFlow, AWhackScoresForTheMolesColourWhoeverTapsIt) {
  // The last two fields are the scores expected after a single whack.
  struct Case {
    MoleType type;
    int hole;    // lower holes face red, upper ones blue
    int finger;
    int red, blue;
  };
  const Case cases[] = {
      {MoleType::Red, 1, 0, 1, 0},   // red whacks red: red's point
      {MoleType::Blue, 2, 0, 0, 1},  // red whacks blue: the point goes to blue
      {MoleType::Blue, 10, 5, 0, 1}, // blue whacks blue
      {MoleType::Red, 8, 5, 1, 0},   // blue whacks red: the point goes to red
  };
  for (const Case& c : cases) {
    // Each case reloads the match, so scores count from zero; the mole has to be fetched again
    // from the new manager.
    start(true);
    startQuietPlay();
    Mole* m = mole(c.hole);
    raise(m, c.type);
    runUntilUp(m);
    const float spawnBefore = manager->spawnTime;
    tapMole(m, c.finger);
    EXPECT_EQ(manager->RedPoints, c.red) << c.hole;
    EXPECT_EQ(manager->BluePoints, c.blue) << c.hole;
    EXPECT_EQ(manager->RedPointsTxt->text, std::to_string(c.red));
    EXPECT_EQ(manager->BluePointsTxt->text, std::to_string(c.blue));
    EXPECT_NEAR(manager->spawnTime, spawnBefore - 0.1f, 1e-5f) << "each point brings the next mole sooner";
    EXPECT_FALSE(m->hittable);
    EXPECT_TRUE(eyesOn(m));
  }
}

TEST_F(MoleFlow, AWhackedMoleIsDizzyThenSinksAndFreesItsHoleWithoutAMiss) {
  start(true);
  startQuietPlay();
  Mole* m = mole(0);
  raise(m, MoleType::Red);
  runUntilUp(m);
  tapMole(m);
  // The tap has already stepped the clock, so the whack is dated one frame back.
  double whacked = now() - kFrame;
  // Taken after the tap, so it already includes the point's own 0.1 step; an unchanged value at
  // the end shows that the sink added no second one.
  const float spawnAfterPoint = manager->spawnTime;
  runTo(whacked + Mole::kStunSeconds - 2 * kFrame);
  EXPECT_TRUE(atLocal(m, m->endPosition)) << "stunned where it stood";
  EXPECT_TRUE(eyesOn(m));
  runTo(whacked + Mole::kStunSeconds + 0.5 - 2 * kFrame);
  EXPECT_TRUE(manager->isOccupied(*m)) << "the hole is taken until the sink ends";
  runTo(whacked + Mole::kStunSeconds + 0.5 + 3 * kFrame);
  EXPECT_FALSE(manager->isOccupied(*m));
  EXPECT_FALSE(eyesOn(m));
  EXPECT_TRUE(atLocal(m, m->startPosition));
  EXPECT_FALSE(m->boxCollider2D->enabled());
  EXPECT_FLOAT_EQ(manager->spawnTime, spawnAfterPoint) << "a whack is not also a miss";
  EXPECT_FLOAT_EQ(Mole::duration, 2.5f) << "only misses shorten the up-time";
}

TEST_F(MoleFlow, TheFirstRiseAfterTheCountDownIsWhackableBeforeItIsFullyUp) {
  start(true);
  startQuietPlay();
  Mole* m = mole(5);
  raise(m, MoleType::Red);
  // 0.35 s into a 0.5 s rise: the collider is on but the mole is still short of its end position.
  h.run(0.35f);
  ASSERT_FALSE(atLocal(m, m->endPosition));
  ASSERT_TRUE(m->boxCollider2D->enabled());
  // A copy from before the tap; the later comparison is exact, so even one more frame of rising
  // would fail it.
  const Vec3 caught = m->transform().localPosition();
  tapMole(m);
  EXPECT_EQ(manager->RedPoints, 1);
  h.run(0.5f);
  EXPECT_EQ(m->transform().localPosition(), caught) << "it stays where the whack caught it while dizzy";
  // 0.75 s after the tap in all, which is past the stun and into the sink.
  h.run(0.25f);
  // It sinks from there: never back up towards the risen pose.
  EXPECT_GT(m->transform().localPosition().x, caught.x);
}

TEST_F(MoleFlow, SeveralFingersOnOneMoleInOneFrameScoreOnce) {
  start(true);
  startQuietPlay();
  Mole* m = mole(7);
  raise(m, MoleType::Blue);
  runUntilUp(m);
  Vec2 at = colliderCentre(m);
  // All three presses are queued before one step, so they reach the mole in the same frame.
  h.pressWorld(1, at);
  h.pressWorld(2, at + Vec2(0.1f, 0.f));
  h.pressWorld(3, at - Vec2(0.1f, 0.f));
  h.step();
  h.release(1);
  h.release(2);
  h.release(3);
  h.step();
  EXPECT_EQ(manager->BluePoints, 1);
  // A tap in a later frame checks that the limit holds for the appearance, not just for the frame.
  tapMole(m);
  EXPECT_EQ(manager->BluePoints, 1) << "one whack per appearance";
}

TEST_F(MoleFlow, ATouchOnTheInterfaceEndsTheFramesCheckOfLaterTouches) {
  start(true);
  startQuietPlay();
  Mole* m = mole(1);
  raise(m, MoleType::Red);
  runUntilUp(m);
  auto* back = h.find("BackButton")->get<RectLayout>();
  Vec4 r = back->screenRect();
  // The rectangle holds x, y, width and height, so half of z and w leads to its centre.
  Vec2 onBack{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  // The button's finger goes down first; the test depends on that order, since only touches after
  // it are skipped.
  h.press(0, onBack);
  h.pressWorld(1, colliderCentre(m));
  h.step();
  h.release(1);
  h.release(0, onBack + Vec2(0.f, 400.f));  // slid off: not a click
  h.step();
  EXPECT_FALSE(inMenu());
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_TRUE(m->hittable);
  // Shows that the position was good and that the earlier touch failed only because of the button.
  tapMole(m);  // alone, the same touch whacks
  EXPECT_EQ(manager->RedPoints, 1);
}

// A hidden mole's collider leaves the physics world instead of becoming a
// box of no width; while it grows and shrinks it always has a usable size.
TEST_F(MoleFlow, TheColliderIsOutOfTheWorldWhileHiddenAndNeverASliver) {
  start(true);
  startQuietPlay();
  Mole* m = mole(4);
  BoxCollider* box = m->boxCollider2D.get();
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(box->hasShape());
  EXPECT_EQ(m->boxSizeHidden, Vec2(0.f, m->boxSize.y));
  EXPECT_EQ(m->boxOffsetHidden, Vec2(-0.5f * m->startPosition.x, 0.f));
  h.tapWorld(Vec2(m->entity().parent()->parent()->transform().position()));
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0);

  raise(m, MoleType::Red);
  m->hittable = false;  // a later rise, so nothing whacks it on the way
  bool grew = false;
  // 240 frames, four seconds at 60 a second, outlast the 3.5 s cycle, so both growing and
  // shrinking are covered.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    h.step();
    if (box->enabled()) {
      EXPECT_GE(box->size().x, Mole::kMinColliderSize) << frame;
      EXPECT_TRUE(box->hasShape()) << frame;
      grew = true;
    } else {
      EXPECT_FALSE(box->hasShape()) << frame;
    }
  }
  // Without this the loop would also pass if the collider never came on.
  EXPECT_TRUE(grew);
  EXPECT_FALSE(box->enabled()) << "hidden again after the sink";
}

TEST_F(MoleFlow, TapEffectsFollowFingersOnlyInPlayAndOffTheInterface) {
  start(true);
  auto* taps = h.findComponent<TapParticles>();
  ASSERT_NE(taps, nullptr);
  h.tapWorld({0.5f, 0.f}, 2);
  EXPECT_FALSE(taps->particle->isRunning()) << "not during the count-down";
  // startQuietPlay would clear the manager's playing flag, so only time is advanced here.
  runTo(kPlay);
  h.tapWorld({0.5f, 0.2f}, 2);
  EXPECT_TRUE(taps->particle->isRunning());
  EXPECT_NEAR(taps->particle->transform().position().x, 0.5f, 0.02f);
  EXPECT_NEAR(taps->particle->transform().position().y, 0.2f, 0.02f);
  EXPECT_FALSE(taps->particle2->isRunning());
  h.tapWorld({-1.f, -2.f}, 3);
  EXPECT_TRUE(taps->particle2->isRunning());
  EXPECT_NEAR(taps->particle2->transform().position().y, -2.f, 0.02f);
  // Gives the earlier effects time to end; otherwise one still running would be mistaken for an
  // effect of the button press.
  h.run(1.f);
  auto* back = h.find("BackButton")->get<RectLayout>();
  Vec4 r = back->screenRect();
  h.press(4, {r.x + r.z * 0.5f, r.y + r.w * 0.5f});
  h.step();
  EXPECT_FALSE(taps->particle->isRunning()) << "a touch on the interface makes no effect";
}

}  // namespace
