/*
 * Puts single bodies through fixed steps of 0.02 s and checks where they end up, how fast they
 * move and which notices they log. Scenes are built inside loadScene with the kit's helpers, then
 * advanced with fixedSteps and read back through the Transform and the Rigidbody. Tests that loop
 * over cases build a new Harness for each one, so no body or log line carries over. Resting places
 * get a tolerance for the gap between shapes, while values that must not move are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsKit.h"

using namespace duel;
using namespace duel::test;

TEST(Body, FallingBoxLandsOnTheGroundAndComesToRest) {
  Harness h;
  Entity* box = nullptr;
  h.loadScene([&](Scene& s) {
    wall(s, "Ground", {0.f, -2.f}, {10.f, 1.f});
    box = place(s, "Box", {0.3f, 2.f});
    box->add<Rigidbody>();
    box->add<BoxCollider>(Vec2(1.f, 1.f));
    box->add<NoticeLog>();
  });
  h.step();
  // 4 seconds: time for the 3 unit fall, for settling, and for lying still long enough to fall
  // asleep, which isAwake checks below.
  fixedSteps(h, 200);
  auto* rb = box->get<Rigidbody>();
  // Ground top at -1.5, half the box above it (the shapes keep a hair's gap).
  EXPECT_NEAR(box->transform().position().y, -1.f, 0.03f);
  EXPECT_NEAR(box->transform().position().x, 0.3f, 1e-3f);
  EXPECT_NEAR(box->transform().angleZ(), 0.f, 0.1f);
  EXPECT_LT(glm::length(rb->velocity()), 1e-3f);
  EXPECT_FALSE(rb->isAwake());
  auto* log = box->get<NoticeLog>();
  EXPECT_EQ(log->count("begin:Ground"), 1);
  EXPECT_EQ(log->count("end:Ground"), 0);
  // The stay notice has to repeat for as long as the box rests: more than half of the 200 steps
  // must report one.
  EXPECT_GT(log->count("stay:Ground"), 100);
  ASSERT_EQ(log->begins.size(), 1u);
  const Contact& c = log->begins[0];
  EXPECT_NEAR(c.normal.y, 1.f, 1e-3f);  // the ground pushes the box up
  EXPECT_EQ(c.points.size(), 2u);
  EXPECT_LT(c.relativeVelocity.y, -1.f);  // it was falling onto the ground
}

TEST(Body, BallBouncesByItsBounciness) {
  struct Case {
    float bounciness;
    float minRatio, maxRatio;  // rebound height over drop height
  };
  // Rebound height goes with the square of the bounciness: 0.5 gives about 0.25 of the drop and
  // 0.8 about 0.64, and the ranges leave room around those for stepping losses.
  for (Case k : {Case{0.f, 0.f, 0.05f}, Case{0.5f, 0.15f, 0.35f}, Case{0.8f, 0.5f, 0.8f}}) {
    Harness h;
    Entity* b = nullptr;
    h.loadScene([&](Scene& s) {
      wall(s, "Ground", {0.f, -2.f}, {10.f, 1.f});
      b = ball(s, "Ball", {0.f, 2.f});
      b->get<CircleCollider>()->setBounciness(k.bounciness);
    });
    h.step();
    // Measured between centres: from 2 down to -1.25, where a ball of radius 0.25 lies on the
    // ground's top at -1.5, so 3.25.
    float drop = 2.f - (-1.5f + 0.25f);
    bool landed = false;
    float top = -100.f;
    for (int i = 0; i < 150; ++i) {
      fixedSteps(h, 1);
      float y = b->transform().position().y;
      // Heights count only after the ball has first moved upwards. Without this the release height
      // of 2 would be taken for the rebound.
      if (b->get<Rigidbody>()->velocity().y > 0.f) landed = true;
      if (landed) top = std::max(top, y);
    }
    // With no bounce the speed may never turn upwards; the rebound is then 0 instead of a number
    // made from the -100 start value.
    float rebound = landed ? top - (-1.25f) : 0.f;
    EXPECT_GE(rebound / drop, k.minRatio) << "bounciness " << k.bounciness;
    EXPECT_LE(rebound / drop, k.maxRatio) << "bounciness " << k.bounciness;
  }
}

// A slow, glancing hit: the physics' default lets it die against the wall,
// a threshold of 0 gives it the bounce its bounciness asks for.
TEST(Body, ABounceThresholdOfZeroBouncesEvenSlowContacts) {
  struct Case {
    float threshold;
    float expectedAway;  // speed off the wall, along its normal
  };
  for (Case k : {Case{Collider::kDefaultBounceThreshold, 0.f}, Case{0.f, 0.5f}}) {
    SCOPED_TRACE(k.threshold);
    Harness h;
    Entity* b = nullptr;
    h.loadScene([&](Scene& s) {
      wall(s, "Wall", {2.f, 0.f}, {1.f, 10.f});
      b = ball(s, "Ball", {1.f, 0.f});
      auto* c = b->get<CircleCollider>();
      c->setBounciness(1.f);
      // Without friction or gravity nothing may change the speed along the wall, so the 2 units a
      // second set below must come out whole.
      c->setFriction(0.f);
      c->setBounceThreshold(k.threshold);
      b->get<Rigidbody>()->setGravityScale(0.f);
    });
    h.step();
    auto* rb = b->get<Rigidbody>();
    rb->setVelocity({0.5f, 2.f});
    // The ball's edge starts 0.25 from the wall's face at x = 1.5 and closes at 0.5 a second, so
    // the hit comes after about 25 steps; 100 is only a ceiling that keeps a miss from looping
    // forever.
    for (int i = 0; i < 100 && rb->velocity().x > 0.f; ++i) fixedSteps(h, 1);
    fixedSteps(h, 1);
    EXPECT_NEAR(-rb->velocity().x, k.expectedAway, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 2.f, 1e-3f) << "no grip: the speed along the wall stays";
  }
}

TEST(Body, TypeSwitchesAtRunTime) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) { b = ball(s, "Ball", {0.f, 0.f}); });
  h.step();
  auto* rb = b->get<Rigidbody>();
  fixedSteps(h, 10);
  EXPECT_LT(b->transform().position().y, -0.05f);

  rb->setType(BodyType::Static);
  // The falling speed is dropped by the switch itself, before another step runs.
  EXPECT_EQ(rb->velocity(), Vec2(0.f));
  // Compared exactly below: a static body may not creep even by a rounding error.
  Vec3 held = b->transform().position();
  fixedSteps(h, 25);
  EXPECT_EQ(b->transform().position(), held);

  rb->setType(BodyType::Kinematic);
  rb->setVelocity({1.f, 0.f});
  fixedSteps(h, 25);  // half a second, no gravity
  EXPECT_NEAR(b->transform().position().x, held.x + 0.5f, 1e-3f);
  EXPECT_NEAR(b->transform().position().y, held.y, 1e-4f);

  rb->setType(BodyType::Dynamic);
  rb->setVelocity({0.f, 0.f});
  fixedSteps(h, 10);
  EXPECT_LT(b->transform().position().y, held.y - 0.05f);
}

TEST(Body, FrozenAxesKeepTheirCoordinate) {
  struct Case {
    bool x, y;
  };
  for (Case k : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    Harness h;
    Entity* b = nullptr;
    h.loadScene([&](Scene& s) {
      // Tilted by 30 degrees, the surface pushes sideways as well as up, so the contact too tries
      // to move the ball along a frozen axis, not just the impulse and gravity.
      wall(s, "Slope", {0.f, -1.f}, {6.f, 0.5f})->transform().setLocalEuler({0.f, 0.f, 30.f});
      b = ball(s, "Ball", {0.f, 1.f});
    });
    auto* rb = b->get<Rigidbody>();
    // The two flags are independent and add up: with both set, the ball must still be at (0, 1)
    // after the push, the fall and any contact.
    rb->setFreezeX(k.x);
    rb->setFreezeY(k.y);
    h.step();
    rb->addImpulse({2.f, 1.f});
    fixedSteps(h, 100);  // pushed, falling, then the slope
    Vec3 p = b->transform().position();
    if (k.x) {
      EXPECT_FLOAT_EQ(p.x, 0.f);
      EXPECT_EQ(rb->velocity().x, 0.f);
    } else {
      EXPECT_GT(p.x, 0.5f);
    }
    if (k.y) {
      EXPECT_FLOAT_EQ(p.y, 1.f);
      EXPECT_EQ(rb->velocity().y, 0.f);
    } else {
      EXPECT_LT(p.y, 0.5f);
    }
  }
}

TEST(Body, FrozenRotationIgnoresAnOffCentreHit) {
  for (bool frozen : {false, true}) {
    Harness h;
    Entity* box = nullptr;
    h.loadScene([&](Scene& s) {
      box = place(s, "Box", {0.f, 0.f});
      box->add<Rigidbody>()->setGravityScale(0.f);
      box->add<BoxCollider>(Vec2(1.f, 1.f));
    });
    box->get<Rigidbody>()->setFreezeRotation(frozen);
    h.step();
    // An upward push 0.5 right of the centre turns the box anticlockwise. With a mass of 1 the
    // inertia is 1/6, so the spin is 0.5 / (1/6) = 3 radians a second, roughly 34 degrees over the
    // ten steps and well past the 5 asked for.
    box->get<Rigidbody>()->addImpulseAtPoint({0.f, 1.f}, {0.5f, 0.f});
    fixedSteps(h, 10);
    if (frozen) {
      EXPECT_EQ(box->transform().angleZ(), 0.f);
    } else {
      EXPECT_GT(box->transform().angleZ(), 5.f);
    }
  }
}

TEST(Body, KinematicMoveToArrivesInOneStepAndStops) {
  Harness h;
  Entity* k = nullptr;
  h.loadScene([&](Scene& s) { k = ball(s, "Paddle", {0.f, 0.f}, 0.5f, BodyType::Kinematic); });
  h.step();
  auto* rb = k->get<Rigidbody>();
  // A short move, then one longer than the world lets a body travel in a step.
  for (Vec2 target : {Vec2(0.5f, 0.2f), Vec2(6.f, -3.f)}) {
    rb->moveTo(target);
    fixedSteps(h, 1);
    EXPECT_NEAR(k->transform().position().x, target.x, 1e-4f);
    EXPECT_NEAR(k->transform().position().y, target.y, 1e-4f);
    // The speed that carried the body to its target must not stay behind, or the five steps that
    // follow would take it past. The second move covers about 6.4 units in one step, some 318
    // units a second.
    EXPECT_EQ(rb->velocity(), Vec2(0.f));
    fixedSteps(h, 5);
    EXPECT_NEAR(k->transform().position().x, target.x, 1e-4f);
  }
}

TEST(Body, TurnSpeedIsInDegreesAndWrittenToTheTransform) {
  Harness h;
  Entity* k = nullptr;
  h.loadScene([&](Scene& s) { k = ball(s, "Top", {1.f, 0.f}, 0.5f, BodyType::Kinematic); });
  h.step();
  k->get<Rigidbody>()->setAngularVelocity(90.f);
  EXPECT_NEAR(k->get<Rigidbody>()->angularVelocity(), 90.f, 1e-3f);
  // 50 steps are one second, so 90 degrees a second has to show as 90 degrees both in the
  // transform and on the body.
  fixedSteps(h, 50);
  EXPECT_NEAR(k->transform().angleZ(), 90.f, 0.01f);
  EXPECT_NEAR(k->get<Rigidbody>()->angle(), 90.f, 0.01f);
}

TEST(Body, MassComesFromDensityUntilFixed) {
  Harness h;
  Entity* box = nullptr;
  h.loadScene([&](Scene& s) {
    box = place(s, "Box", {0.f, 0.f});
    box->add<Rigidbody>();
    box->add<BoxCollider>(Vec2(1.f, 2.f));
  });
  auto* rb = box->get<Rigidbody>();
  auto* col = box->get<BoxCollider>();
  // Density starts at 1, so a 1 by 2 box weighs 2. No step runs in this test: each setter has to
  // show in mass() straight away.
  EXPECT_NEAR(rb->mass(), 2.f, 1e-4f);
  col->setDensity(3.f);
  EXPECT_NEAR(rb->mass(), 6.f, 1e-4f);
  rb->setMass(5.f);
  EXPECT_NEAR(rb->mass(), 5.f, 1e-4f);
  col->setSize({2.f, 2.f});  // rebuilt shapes keep the fixed mass
  EXPECT_NEAR(rb->mass(), 5.f, 1e-4f);
  // A mass of 0 hands the weight back to the density. The box is 2 by 2 by now with density 3, so
  // the answer is 12, not the earlier 6.
  rb->setMass(0.f);
  EXPECT_NEAR(rb->mass(), 12.f, 1e-4f);
  rb->setMass(-1.f);
  EXPECT_NEAR(rb->mass(), 12.f, 1e-4f);
  EXPECT_TRUE(DebugLog::contains("Rigidbody on Box: a mass must be 0 or more; kept the old one"));
}

TEST(Body, GameCodeMovingTheTransformTeleportsTheBody) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) { b = ball(s, "Ball", {0.f, 0.f}); });
  h.step();
  fixedSteps(h, 5);
  b->transform().setPosition({3.f, 4.f, 7.f});
  // One step both takes over the new place and moves the body on from it: x is still 3, but y has
  // already dropped below 4 when it is read.
  fixedSteps(h, 1);
  EXPECT_NEAR(b->get<Rigidbody>()->position().x, 3.f, 1e-4f);
  EXPECT_LT(b->transform().position().y, 4.f);  // and falls on from there
  EXPECT_EQ(b->transform().position().z, 7.f);  // depth is the game's
}

TEST(Body, DeactivatedEntityLeavesTheWorldAndComesBack) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) { b = ball(s, "Ball", {0.f, 0.f}); });
  h.step();
  fixedSteps(h, 5);
  b->setActive(false);
  float y = b->transform().position().y;
  fixedSteps(h, 20);
  EXPECT_EQ(b->transform().position().y, y);
  // The query shows that the shape has left the world too, and that the body is not merely
  // standing still.
  EXPECT_TRUE(physics(h).collidersAt({0.f, y}).empty());
  b->setActive(true);
  fixedSteps(h, 5);
  EXPECT_LT(b->transform().position().y, y);
  EXPECT_FALSE(physics(h).collidersAt(b->transform().position2()).empty());
}

TEST(Body, NotSimulatedBodyStandsStill) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) { b = ball(s, "Ball", {0.f, 0.f}); });
  // Switched off before the first step, so the ball has not moved at all and the exact 0 below
  // holds.
  b->get<Rigidbody>()->setSimulated(false);
  h.step();
  fixedSteps(h, 10);
  EXPECT_EQ(b->transform().position().y, 0.f);
  b->get<Rigidbody>()->setSimulated(true);
  fixedSteps(h, 10);
  EXPECT_LT(b->transform().position().y, 0.f);
}

// A disc of 2 kg and radius 0.5 has an inertia of m r² / 2 = 0.25: an angular
// impulse of 0.5 spins it at 2 radians a second more, either way round, and
// leaves its centre where it was. A still body takes no spin at all.
TEST(Body, AnAngularImpulseChangesTheTurnSpeedByImpulseOverInertia) {
  struct Case {
    BodyType type;
    float impulse;
    float expectedDegreesPerSecond;
  };
  for (Case k : {Case{BodyType::Dynamic, 0.5f, glm::degrees(2.f)}, Case{BodyType::Dynamic, -0.5f, -glm::degrees(2.f)},
                 Case{BodyType::Static, 0.5f, 0.f}}) {
    SCOPED_TRACE(k.impulse);
    Harness h;
    Entity* b = nullptr;
    h.loadScene([&](Scene& s) { b = ball(s, "Disc", {0.f, 0.f}, 0.5f, k.type); });
    auto* rb = b->get<Rigidbody>();
    rb->setGravityScale(0.f);
    // Damping would eat part of the spin during the step that runs before the speed is read.
    rb->setAngularDamping(0.f);
    rb->setMass(2.f);
    h.step();
    rb->addAngularImpulse(k.impulse);
    fixedSteps(h, 1);
    EXPECT_NEAR(rb->angularVelocity(), k.expectedDegreesPerSecond, 0.5f);
    EXPECT_NEAR(b->transform().position().x, 0.f, 1e-5f);
    // One step at 2 radians a second, about 114.6 degrees, turns the disc by roughly 2.3 degrees.
    EXPECT_NEAR(b->transform().angleZ(), k.expectedDegreesPerSecond * 0.02f, 0.05f);
  }
}

TEST(Body, AnAngularImpulseThatIsNotFiniteIsIgnoredAndLogged) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) { b = ball(s, "Disc", {0.f, 0.f}); });
  h.step();
  // Emptied first, so the message found below must come from this call.
  DebugLog::clear();
  b->get<Rigidbody>()->addAngularImpulse(std::nanf(""));
  fixedSteps(h, 1);
  // A NaN taken into the speed would spread to the angle and stay there, so the call has to leave
  // the speed at exactly 0.
  EXPECT_EQ(b->get<Rigidbody>()->angularVelocity(), 0.f);
  EXPECT_TRUE(DebugLog::contains("Rigidbody on Disc: ignored an angular impulse that is not finite"));
}
