/*
 * Lets objects travel along timed moves and way-point paths and compares their positions with
 * values worked out by hand. A timed move takes its start from where the object stands and blends
 * towards the end position by elapsed time. A path walks from point to point, and its current and
 * next index tell which leg it is on. Exact arrival matters as much as the way there, so many
 * checks look at the object after it has stopped.
 */
#include "common/motion/PathMoveAlongTime.h"
#include "common/motion/PathMoveLoop.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::expectNear;

namespace {

TEST_F(CommonTest, AMoveAlongTimeIsHalfWayAtHalfTimeAndReplaysOnReset) {
  PathMoveAlongTime* move = nullptr;
  build([&](Scene& s) {
    Entity* e = s.create("Cloud");
    e->transform().setLocalPosition({1.f, 2.f, 0.f});
    move = e->add<PathMoveAlongTime>();
    move->endPosition = {5.f, -2.f, 0.f};
    move->timeToComplete = 2.f;
  });
  h.step();
  expectNear(move->startPosition, {1.f, 2.f, 0.f});

  // Half of the 2 s: x is (1 + 5) / 2 = 3 and y is (2 − 2) / 2 = 0. Just past 2 s the move must
  // sit exactly on the end point, without overshooting by the surplus time.
  runTo(1.0);
  expectNear(move->transform().localPosition(), {3.f, 0.f, 0.f}, 1e-3f);
  EXPECT_FALSE(move->isCompleted);
  runTo(2.02);
  EXPECT_TRUE(move->isCompleted);
  expectNear(move->transform().localPosition(), {5.f, -2.f, 0.f}, 1e-6f);
  h.run(1.f);
  expectNear(move->transform().localPosition(), {5.f, -2.f, 0.f}, 1e-6f);

  // The replay begins at the stored start, not at the end point where the object now rests, so one
  // second later it is at (3, 0) again.
  move->ResetAndRestart();
  EXPECT_EQ(move->time, 0.f);
  h.run(1.f);
  expectNear(move->transform().localPosition(), {3.f, 0.f, 0.f}, 1e-3f);
}

TEST_F(CommonTest, AMoveAlongTimeWithoutDurationArrivesAtOnce) {
  PathMoveAlongTime* move = nullptr;
  build([&](Scene& s) {
    move = s.create("Cloud")->add<PathMoveAlongTime>();
    move->endPosition = {1.f, 1.f, 0.f};
    // Elapsed time divided by this duration would be 0 / 0 in the first frame, so the move has to
    // finish without that fraction.
    move->timeToComplete = 0.f;
  });
  h.step();  // the first frame takes no time at all
  EXPECT_TRUE(move->isCompleted);
  expectNear(move->transform().localPosition(), {1.f, 1.f, 0.f});
}

class PathLoopTest : public CommonTest {
 protected:
  PathMoveLoop* start(bool doLoop, PathMoveLoop::MovementType movement) {
    build([&](Scene& s) {
      Entity* e = s.create("Bird");
      e->transform().setLocalPosition({0.f, 0.f, 0.f});
      path = e->add<PathMoveLoop>();
      path->objectToMove = Ref<Entity>(e);
      for (Vec3 p : {Vec3(2.f, 1.f, 0.f), Vec3(2.f, 3.f, 0.f), Vec3(-1.f, 3.f, 0.f)}) {
        Entity* wayPoint = s.create("WayPoint");
        wayPoint->transform().setPosition(p);
        path->locationTransforms.emplace_back(wayPoint);
      }
      path->doLoop = doLoop;
      path->movement = movement;
      path->speed = 4.f;
    });
    h.step();
    return path;
  }
  PathMoveLoop* path = nullptr;
};

TEST_F(PathLoopTest, WithoutLoopItStopsAtTheLastPointAndThenReportsPointZero) {
  for (auto movement : {PathMoveLoop::MovementType::MoveTowards, PathMoveLoop::MovementType::Slerp}) {
    SCOPED_TRACE(static_cast<int>(movement));
    start(false, movement);
    ASSERT_EQ(path->points.size(), 3u);
    EXPECT_TRUE(path->startMove);

    std::vector<int> reached;
    // The limit of 600 frames, 10 s, keeps a path that never ends from hanging the test. Index 2
    // is not collected because startMove is already false in the frame that arrives there.
    for (int i = 0; i < 600 && path->startMove; ++i) {
      h.step();
      if (path->startMove && (reached.empty() || reached.back() != path->currentIndex))
        reached.push_back(path->currentIndex);
    }
    EXPECT_FALSE(path->startMove) << "the path ends";
    EXPECT_EQ(reached, (std::vector<int>{0, 1})) << "it went 0 → 1 → 2 and then stopped";
    expectNear(path->transform().localPosition(), {-1.f, 3.f, 0.f}, 1e-4f);
    // Stopping sets the indices back to 0 and 1 but leaves the object at the last point, so the
    // reported target and the real position differ from here on.
    expectNear(path->GetTargetPosition(), {2.f, 1.f, 0.f});
    EXPECT_EQ(path->nextIndex, 1);
    h.run(1.f);
    expectNear(path->transform().localPosition(), {-1.f, 3.f, 0.f}, 1e-4f);
  }
}

TEST_F(PathLoopTest, WithLoopItGoesFromTheLastPointBackToTheFirst) {
  start(true, PathMoveLoop::MovementType::MoveTowards);
  ASSERT_TRUE(h.runUntil([&] { return path->currentIndex == 2; }, 10.f));
  // At the last of three points the next index wraps from 2 to 0. The target position still names
  // the current point, not the one ahead.
  EXPECT_EQ(path->nextIndex, 0);
  expectNear(path->GetTargetPosition(), {-1.f, 3.f, 0.f});
  ASSERT_TRUE(h.runUntil([&] { return path->currentIndex == 0; }, 10.f));
  expectNear(path->transform().localPosition(), {2.f, 1.f, 0.f}, 1e-4f);
  EXPECT_EQ(path->nextIndex, 1);
  EXPECT_TRUE(path->startMove);
}

TEST_F(PathLoopTest, TheStepGrowsAlongEachLeg) {
  start(false, PathMoveLoop::MovementType::MoveTowards);
  // Leg 0 → 1 is from (2, 1) to (2, 3); the object first walks to point 1
  // from where it stands, then on.
  ASSERT_TRUE(h.runUntil([&] { return path->currentIndex == 1; }, 10.f));
  Vec3 before = path->transform().localPosition();
  h.step();
  float first = glm::distance(before, path->transform().localPosition());
  before = path->transform().localPosition();
  h.step();
  float second = glm::distance(before, path->transform().localPosition());
  // The step is speed times the time spent on the leg so far: 4 × 1/60 in its first frame, 4 ×
  // 2/60 in the second. The leg is 3 units long, so neither step is cut short by arriving.
  EXPECT_NEAR(first, 4.f / 60.f, 1e-4f);
  EXPECT_NEAR(second, 8.f / 60.f, 1e-4f);
}

TEST_F(CommonTest, APathWithoutPointsStaysPut) {
  PathMoveLoop* path = nullptr;
  build([&](Scene& s) {
    Entity* e = s.create("Bird");
    path = e->add<PathMoveLoop>();
    path->objectToMove = Ref<Entity>(e);
    // The points are taken as they are, and there are none. Asking for the target must then give
    // the zero vector rather than read an element of an empty list.
    path->usePointsDirectly = true;
  });
  h.step(10);
  expectNear(path->transform().localPosition(), {0.f, 0.f, 0.f});
  expectNear(path->GetTargetPosition(), {0.f, 0.f, 0.f});
}

}  // namespace
