/*
 * Follows contact and sensor notices from the touch to the components that hear them. NoticeLog
 * components record what arrives, and the tests count those lines to see who was told, how often
 * and in what order; OnFirstTouch instead runs code inside a notice, while the world is still
 * stepping. Between them the tests cover sensors, solid contacts, layers that ignore each other,
 * and changes made by a handler, which must wait until the step's notices are out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/PolygonCollider.h"
#include "tests/physics/PhysicsKit.h"

using namespace duel;
using namespace duel::test;

namespace {

// Runs a handler on the first contact or sensor notice this entity hears.
struct OnFirstTouch : Component {
  std::function<void(Entity& other)> fn;
  bool done = false;
  explicit OnFirstTouch(std::function<void(Entity&)> f) : fn(std::move(f)) {}
  void fire(Entity& other) {
    if (done) return;
    // Set before the handler runs, so a notice caused by the handler itself cannot start it again.
    done = true;
    fn(other);
  }
  void onContactBegin(const Contact& c) override { fire(*c.otherEntity); }
  void onSensorBegin(Collider& other) override { fire(other.entity()); }
};

// A wall whose collider reports overlaps but stops nothing.
Entity* sensorZone(Scene& s, const std::string& name, Vec2 at, Vec2 size) {
  Entity* e = wall(s, name, at, size);
  e->get<BoxCollider>()->setSensor(true);
  return e;
}

}  // namespace

// A moving sensor and a still collider, with every mix of bodies; the world
// itself makes contacts only for some of them, and none may be told twice.
TEST(Sensor, ReportsEnterStayAndExitWhateverTheBodies) {
  struct Case {
    const char* what;
    BodyType mover;
    // One side of the pair is the sensor: the stander takes the opposite of this flag.
    bool moverIsSensor;
    bool standerHasBody;  // a static Rigidbody, or none at all
  };
  for (Case k : {Case{"kinematic sensor over a still wall", BodyType::Kinematic, true, false},
                 Case{"kinematic sensor over a static body", BodyType::Kinematic, true, true},
                 Case{"static-bodied sensor moved by hand", BodyType::Static, true, false},
                 Case{"dynamic ball through a still sensor", BodyType::Dynamic, false, false},
                 Case{"dynamic sensor through a still wall", BodyType::Dynamic, true, false}}) {
    SCOPED_TRACE(k.what);
    Harness h;
    Entity *mover = nullptr, *stander = nullptr;
    h.loadScene([&](Scene& s) {
      stander = place(s, "Stander", {0.f, 0.f});
      if (k.standerHasBody) stander->add<Rigidbody>(BodyType::Static);
      stander->add<BoxCollider>(Vec2(1.f, 1.f))->setSensor(!k.moverIsSensor);
      stander->add<NoticeLog>();
      mover = ball(s, "Mover", {-2.f, 0.f}, 0.25f, k.mover);
      mover->get<CircleCollider>()->setSensor(k.moverIsSensor);
      mover->get<Rigidbody>()->setGravityScale(0.f);
      mover->add<NoticeLog>();
    });
    h.step();
    for (int i = 0; i < 100; ++i) {  // 4 units at 2 units a second
      // The static body is carried by its transform, 0.04 a step, which matches the 2 units a
      // second the other kinds get once as a velocity.
      if (k.mover == BodyType::Static)
        mover->transform().translate({0.04f, 0.f, 0.f});
      else if (i == 0)
        mover->get<Rigidbody>()->setVelocity({2.f, 0.f});
      fixedSteps(h, 1);
    }
    // Starting at -2 and due at 2, the mover must get through: neither side may block the other.
    EXPECT_GT(mover->transform().position().x, 1.5f);
    for (auto [log, other] :
         {std::pair{mover->get<NoticeLog>(), "Stander"}, std::pair{stander->get<NoticeLog>(), "Mover"}}) {
      std::string o = other;
      EXPECT_EQ(log->count("sensorBegin:" + o), 1);
      // The two overlap while the mover's centre is between -0.75 and 0.75, about 37 steps at 0.04
      // each, so 10 is a loose lower bound.
      EXPECT_GT(log->count("sensorStay:" + o), 10);
      EXPECT_EQ(log->count("sensorEnd:" + o), 1);
      // First and last lines pin the order: no stay may come before the begin or after the end.
      EXPECT_EQ(log->lines.front(), "sensorBegin:" + o);
      EXPECT_EQ(log->lines.back(), "sensorEnd:" + o);
      EXPECT_EQ(log->count("begin:" + o), 0);  // a sensor never makes a solid contact
    }
  }
}

TEST(Sensor, TurningASideOffReportsExitAndDestroyingOneTellsNobody) {
  Harness h;
  Entity *zone = nullptr, *a = nullptr, *b = nullptr;
  h.loadScene([&](Scene& s) {
    zone = sensorZone(s, "Zone", {0.f, 0.f}, {4.f, 4.f});
    zone->add<NoticeLog>();
    a = ball(s, "A", {-1.f, 0.f}, 0.25f, BodyType::Kinematic);
    b = ball(s, "B", {1.f, 0.f}, 0.25f, BodyType::Kinematic);
  });
  h.step();
  fixedSteps(h, 2);
  auto* log = zone->get<NoticeLog>();
  EXPECT_EQ(log->count("sensorBegin:A"), 1);
  EXPECT_EQ(log->count("sensorBegin:B"), 1);
  EXPECT_TRUE(zone->get<BoxCollider>()->isTouching(*a->get<CircleCollider>()));

  // Switching a collider off counts as leaving the zone and is reported; destroying an entity is
  // not, so code that tracks what is inside gets no end for B.
  a->get<CircleCollider>()->setEnabled(false);
  b->destroy();
  h.step();  // B goes at the end of this frame
  fixedSteps(h, 3);
  EXPECT_EQ(log->count("sensorEnd:A"), 1);
  EXPECT_EQ(log->count("sensorEnd:B"), 0);
  EXPECT_FALSE(zone->get<BoxCollider>()->isTouching(*a->get<CircleCollider>()));

  a->get<CircleCollider>()->setEnabled(true);
  fixedSteps(h, 1);
  // A has not moved, but coming back inside the zone counts as a fresh entry.
  EXPECT_EQ(log->count("sensorBegin:A"), 2);
}

TEST(Contact, BeginStayEndBetweenSolids) {
  Harness h;
  Entity *b = nullptr, *ground = nullptr;
  h.loadScene([&](Scene& s) {
    ground = wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f});
    ground->add<NoticeLog>();
    b = ball(s, "Ball", {0.f, 0.f});
    b->add<NoticeLog>();
  });
  h.step();
  fixedSteps(h, 40);
  auto* gl = ground->get<NoticeLog>();
  EXPECT_EQ(gl->count("begin:Ball"), 1);
  EXPECT_GT(gl->count("stay:Ball"), 5);
  ASSERT_EQ(gl->begins.size(), 1u);
  EXPECT_NEAR(gl->begins[0].normal.y, -1.f, 1e-3f);  // seen from the ground, the ball presses down
  // The relative velocity is the hearer's own minus the other's: 0 minus the ball's downward speed
  // is positive here, while the falling side reads a negative value.
  EXPECT_GT(gl->begins[0].relativeVelocity.y, 1.f);
  EXPECT_EQ(gl->begins[0].otherBody, b->get<Rigidbody>());
  // The ground has no body, so the ball's contact carries a null otherBody; handlers have to check
  // before using it.
  EXPECT_EQ(b->get<NoticeLog>()->begins[0].otherBody, nullptr);

  // Resizing rebuilds the shape: the touch goes on, told neither as an end nor a begin.
  b->get<CircleCollider>()->setRadius(0.3f);
  fixedSteps(h, 10);
  EXPECT_EQ(gl->count("begin:Ball"), 1);
  EXPECT_EQ(gl->count("end:Ball"), 0);

  b->get<Rigidbody>()->setVelocity({0.f, 8.f});
  fixedSteps(h, 10);
  EXPECT_EQ(gl->count("end:Ball"), 1);
  // Both sides hear of the parting, once each.
  EXPECT_EQ(b->get<NoticeLog>()->count("end:Ground"), 1);
}

TEST(Contact, NoticesReachDisabledComponentsAndTheBodysEntity) {
  Harness h;
  Entity *body = nullptr, *foot = nullptr;
  h.loadScene([&](Scene& s) {
    wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f});
    body = place(s, "Body", {0.f, 0.5f});
    body->add<Rigidbody>();
    body->add<NoticeLog>();
    foot = place(s, "Foot", {0.f, -0.5f}, body);
    foot->add<BoxCollider>(Vec2(0.5f, 0.5f));
    // Disabling the log must not silence it: notices go to disabled components as well.
    foot->add<NoticeLog>()->setEnabled(false);
  });
  h.step();
  EXPECT_EQ(foot->get<BoxCollider>()->attachedBody(), body->get<Rigidbody>());
  fixedSteps(h, 50);
  // The foot owns the collider and the parent owns the body, and each of the two entities is told
  // exactly once.
  EXPECT_EQ(body->get<NoticeLog>()->count("begin:Ground"), 1);
  EXPECT_EQ(foot->get<NoticeLog>()->count("begin:Ground"), 1);
  EXPECT_NEAR(foot->transform().position().y, -0.25f, 0.03f);  // the foot stands on the ground
}

TEST(Contact, CollisionMatrixKeepsLayersApart) {
  for (bool apart : {false, true}) {
    Harness h;
    Entity *b = nullptr, *zone = nullptr;
    h.loadScene([&](Scene& s) {
      // Set before the entities exist, so the very first step already goes by it.
      s.system<PhysicsWorld>().setLayersCollide(8, 9, !apart);
      wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f})->layer = 9;
      zone = sensorZone(s, "Zone", {0.f, 1.f}, {2.f, 1.f});
      zone->layer = 9;
      zone->add<NoticeLog>();
      b = ball(s, "Ball", {0.f, 2.f});
      b->layer = 8;
    });
    h.step();
    fixedSteps(h, 60);
    // Set as (8, 9) and asked as (9, 8): the order of the pair makes no difference.
    EXPECT_EQ(physics(h).layersCollide(9, 8), !apart);
    if (apart) {
      EXPECT_LT(b->transform().position().y, -2.f);  // fell through
      // Sensors obey the matrix too, so the ball passes through the zone unreported.
      EXPECT_EQ(zone->get<NoticeLog>()->count("sensorBegin:Ball"), 0);
    } else {
      EXPECT_NEAR(b->transform().position().y, -0.25f, 0.03f);
      EXPECT_EQ(zone->get<NoticeLog>()->count("sensorBegin:Ball"), 1);
    }
  }
}

TEST(Contact, ChangingTheMatrixOrTheLayerAtRunTimeTakesEffect) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) {
    wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f})->layer = 4;
    b = ball(s, "Ball", {0.f, 0.f});
  });
  h.step();
  fixedSteps(h, 40);
  EXPECT_NEAR(b->transform().position().y, -0.25f, 0.03f);
  // The ball, on layer 0, is already resting on the ground, so this has to release a live contact
  // and not just prevent new ones. Below -0.5 its centre is under the ground's top.
  physics(h).setLayersCollide(0, 4, false);
  fixedSteps(h, 20);
  EXPECT_LT(b->transform().position().y, -0.5f);  // dropping through now

  b->transform().setPosition({0.f, 0.f, 0.f});
  b->get<Rigidbody>()->setVelocity({0.f, 0.f});
  // Only the pair 0 and 4 is switched off, so on layer 5 the ball lands again.
  b->layer = 5;
  fixedSteps(h, 40);
  EXPECT_NEAR(b->transform().position().y, -0.25f, 0.03f);

  physics(h).setLayersCollide(0, 40, false);
  EXPECT_TRUE(DebugLog::contains("PhysicsWorld: layers 0 and 40 must both be 0 … 31; nothing changed"));
}

// Whatever a handler does to bodies, it lands once the step's notices are out.
TEST(Contact, ChangesInsideAHandlerWaitForTheEndOfTheStep) {
  struct Case {
    const char* what;
    // Runs inside the notice, mid-step; check runs later, after the step has finished.
    std::function<void(Entity& self, Entity& other)> act;
    std::function<void(Harness&, Entity& ball)> check;
  };
  std::vector<Case> cases = {
      {"speed it up and switch it to static",
       [](Entity& self, Entity&) {
         auto* rb = self.get<Rigidbody>();
         rb->setVelocity({3.f, 0.f});
         EXPECT_NE(rb->velocity(), Vec2(3.f, 0.f));  // not yet
         rb->setType(BodyType::Static);
         // The type reads back as set straight away, unlike the velocity just above.
         EXPECT_EQ(rb->type(), BodyType::Static);
       },
       [](Harness& h, Entity& b) {
         Vec3 p = b.transform().position();
         fixedSteps(h, 20);
         // The speed asked for before the switch must not survive it: the static ball stays
         // exactly in place.
         EXPECT_EQ(b.transform().position(), p);
       }},
      {"move it away",
       [](Entity& self, Entity&) {
         self.transform().setPosition({5.f, 5.f, 0.f});
       },
       [](Harness& h, Entity& b) {
         fixedSteps(h, 1);
         EXPECT_NEAR(b.transform().position().x, 5.f, 1e-3f);
         // A little under 5 is fine, since the ball keeps falling from its new place.
         EXPECT_GT(b.transform().position().y, 4.9f);
       }},
      {"destroy both",
       [](Entity& self, Entity& other) {
         // Both parties of the contact being reported are destroyed from inside its own notice, so
         // the world has to cope with either side going away.
         self.destroy();
         other.destroy();
       },
       [](Harness& h, Entity&) {
         // Looked up by name, because the ball's entity must not be touched once it is destroyed.
         fixedSteps(h, 5);
         EXPECT_EQ(h.find("Ball"), nullptr);
         EXPECT_EQ(h.find("Ground"), nullptr);
       }},
      {"take its shape away and deactivate",
       [](Entity& self, Entity&) {
         // Either change alone takes the shape out; asking for both in one handler must work as
         // well.
         self.get<CircleCollider>()->setEnabled(false);
         self.setActive(false);
       },
       [](Harness& h, Entity& b) {
         fixedSteps(h, 5);
         EXPECT_FALSE(b.get<CircleCollider>()->hasShape());
       }},
      {"build a new body and shape",
       [](Entity& self, Entity&) {
         Entity* e = place(self.scene(), "Extra", {3.f, 0.f});
         e->add<Rigidbody>();
         e->add<CircleCollider>(0.2f);
         self.get<CircleCollider>()->setRadius(1.f);
         self.get<Rigidbody>()->addImpulse({0.f, 2.f});
       },
       [](Harness& h, Entity& b) {
         fixedSteps(h, 10);
         EXPECT_LT(h.find("Extra")->transform().position().y, -0.05f);
         // A radius of 1 makes the bounds 2 wide, so the resize asked for mid-step did arrive.
         EXPECT_NEAR(b.get<CircleCollider>()->bounds()->size().x, 2.f, 0.01f);
       }},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.what);
    Harness h;
    Entity* b = nullptr;
    bool fired = false, duringStep = false;
    h.loadScene([&](Scene& s) {
      wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f});
      b = ball(s, "Ball", {0.f, 0.f});
      b->add<OnFirstTouch>([&](Entity& other) {
        fired = true;
        // Recorded inside the handler to prove it ran during a step; otherwise the case would say
        // nothing about changes being held back.
        duringStep = physics(h).isStepping();
        k.act(*b, other);
      });
    });
    h.step();
    // Stops the case if the ball never touches the ground within 2 seconds, since the checks would
    // then look at a scene the handler had not changed.
    ASSERT_TRUE(h.runUntil([&] { return fired; }, 2.f));
    EXPECT_TRUE(duringStep);
    k.check(h, *b);
  }
}
