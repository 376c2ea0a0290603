/*
 * Checks how colliders turn sizes, offsets, scales and outlines into shapes, and how those shapes
 * follow the body above them. The results are read through hasShape, bounds and collidersAt, or by
 * letting a ball come to rest on the shape. Several tests change a scale and read bounds with no
 * step in between, so the answer has to reflect the current transform. The last two tests call the
 * convex split directly, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/physics/PhysicsKit.h"

using namespace duel;
using namespace duel::test;

namespace {
// 0.01 on each side: a box 2 wide has bounds 2.02 wide. Circles carry none, so their bounds are
// compared without it.
constexpr float kSkin = 0.02f;  // polygons carry a thin skin on each side
}

TEST(Collider, NearZeroScaleTakesTheShapeOutUntilTheScaleReturns) {
  for (float tiny : {0.f, 1e-6f, -1e-7f}) {
    Harness h;
    Entity *floor = nullptr, *b = nullptr;
    h.loadScene([&](Scene& s) {
      floor = wall(s, "Floor", {0.f, -1.f}, {10.f, 1.f});
      b = ball(s, "Ball", {0.f, 1.f});
    });
    floor->transform().setLocalScale({1.f, tiny, 1.f});
    // Both axes have to shrink here, because a circle goes by the larger of its two scales; for
    // the box one flattened side is enough.
    b->transform().setLocalScale({tiny, tiny, 1.f});
    h.step();
    fixedSteps(h, 5);
    EXPECT_FALSE(floor->get<BoxCollider>()->hasShape());
    EXPECT_FALSE(b->get<CircleCollider>()->hasShape());
    EXPECT_TRUE(physics(h).collidersAt({0.f, -1.f}).empty());
    // With no shape there are no bounds either: the result is empty, so callers must test it
    // before use.
    EXPECT_FALSE(floor->get<BoxCollider>()->bounds());

    floor->transform().setLocalScale({1.f, 1.f, 1.f});
    // The ball's body may have gone on falling without its shape, so its place and speed are set
    // again before the scale returns. It then lands at -0.25, its radius above the floor's top at
    // -0.5.
    b->transform().setPosition({0.f, 1.f, 0.f});
    b->transform().setLocalScale({1.f, 1.f, 1.f});
    b->get<Rigidbody>()->setVelocity({0.f, 0.f});
    fixedSteps(h, 60);
    EXPECT_TRUE(floor->get<BoxCollider>()->hasShape());
    EXPECT_NEAR(b->transform().position().y, -0.25f, 0.03f);  // lands on the floor again
  }
}

TEST(Collider, SizeFollowsScaleDownTheHierarchy) {
  struct Case {
    const char* what;
    Vec3 parentScale;
    Vec3 childScale;
    // Scaled by the parent along with the size: 1 under a scale of 2 puts the centre at 2, and
    // under -2 at -2, while the size stays positive.
    Vec2 childOffset;  // local position of the child
    Vec2 wantCenter, wantSize;
  };
  for (Case k : {Case{"parent doubles", {2, 2, 1}, {1, 1, 1}, {0, 0}, {0, 0}, {2, 2}},
                 Case{"uneven chain", {2, 1, 1}, {1, 3, 1}, {0, 0}, {0, 0}, {2, 3}},
                 Case{"offset scales too", {2, 2, 1}, {1, 1, 1}, {1, 0}, {2, 0}, {2, 2}},
                 Case{"mirrored parent", {-2, 2, 1}, {1, 1, 1}, {1, 0}, {-2, 0}, {2, 2}}}) {
    SCOPED_TRACE(k.what);
    Harness h;
    Entity *parent = nullptr, *child = nullptr;
    h.loadScene([&](Scene& s) {
      parent = place(s, "Parent", {0.f, 0.f});
      child = place(s, "Child", k.childOffset, parent);
      child->add<BoxCollider>(Vec2(1.f, 1.f));
    });
    parent->transform().setLocalScale(k.parentScale);
    child->transform().setLocalScale(k.childScale);
    auto box = child->get<BoxCollider>()->bounds();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->center().x, k.wantCenter.x, 1e-4f);
    EXPECT_NEAR(box->center().y, k.wantCenter.y, 1e-4f);
    EXPECT_NEAR(box->size().x, k.wantSize.x + kSkin, 1e-4f);
    EXPECT_NEAR(box->size().y, k.wantSize.y + kSkin, 1e-4f);
    // A later change of the parent's scale reaches the shape as well.
    parent->transform().setLocalScale(k.parentScale * 1.5f);
    box = child->get<BoxCollider>()->bounds();
    // The skin does not grow with the scale: a width of 2 becomes 3 and the bounds 3.02.
    EXPECT_NEAR(box->size().x, k.wantSize.x * 1.5f + kSkin, 1e-3f);
  }
}

TEST(Collider, CircleTakesTheLargerScaleAndOffsetsMirror) {
  Harness h;
  Entity* e = nullptr;
  h.loadScene([&](Scene& s) {
    e = place(s, "Disc", {1.f, 1.f});
    e->add<CircleCollider>(0.5f)->setOffset({1.f, 0.f});
  });
  e->transform().setLocalScale({-1.f, 3.f, 1.f});
  auto box = e->get<CircleCollider>()->bounds();
  ASSERT_TRUE(box);
  // The larger scale counts by its magnitude: radius 0.5 times 3 gives a disc 3 across in both
  // directions.
  EXPECT_NEAR(box->size().x, 3.f, 1e-4f);
  EXPECT_NEAR(box->center().x, 0.f, 1e-4f);  // the offset flips with the mirror
  EXPECT_NEAR(box->center().y, 1.f, 1e-4f);
}

TEST(Collider, MovesWithTheNearestBodyAboveAndStandsAloneWithout) {
  Harness h;
  Entity *parent = nullptr, *child = nullptr;
  h.loadScene([&](Scene& s) {
    wall(s, "Ground", {0.f, -3.f}, {10.f, 1.f});
    parent = place(s, "Parent", {0.f, 0.f});
    child = place(s, "Child", {1.f, 0.f}, parent);
    child->add<CircleCollider>(0.25f);
  });
  auto* c = child->get<CircleCollider>();
  EXPECT_EQ(c->attachedBody(), nullptr);
  h.step();
  fixedSteps(h, 10);
  EXPECT_EQ(child->transform().position().y, 0.f);  // stands where it is put

  auto* rb = parent->add<Rigidbody>();
  // A body added later takes over colliders already sitting below it, at once and without a step.
  EXPECT_EQ(c->attachedBody(), rb);
  // Area times density: pi times 0.25 squared at density 1, about 0.196.
  EXPECT_NEAR(rb->mass(), 3.14159f * 0.0625f, 1e-3f);
  fixedSteps(h, 100);
  EXPECT_NEAR(child->transform().position().y, -2.25f, 0.03f);  // fell with the parent onto the ground
  // The circle is the body's only mass, so the centre of mass lies in it and not at the parent's
  // origin; it lands without tipping over.
  EXPECT_NEAR(child->transform().position().x, 1.f, 0.05f);

  rb->destroy();
  // The body goes with this step. The collider has to outlive it and stay where the fall left it,
  // now standing on its own.
  h.step();
  EXPECT_EQ(c->attachedBody(), nullptr);
  EXPECT_TRUE(c->hasShape());
  float y = child->transform().position().y;
  fixedSteps(h, 10);
  EXPECT_EQ(child->transform().position().y, y);
  EXPECT_EQ(physics(h).collidersAt(child->transform().position2()), std::vector<Collider*>{c});
}

TEST(Collider, ConcaveOutlineHoldsABallInItsHollow) {
  Harness h;
  Entity* b = nullptr;
  h.loadScene([&](Scene& s) {
    // A cup: outer walls at x = ±2, a hollow from x = -1.5 to 1.5 down to y = -1.
    place(s, "Cup", {0.f, 0.f})
        ->add<PolygonCollider>(
            std::vector<Vec2>{{-2, -2}, {2, -2}, {2, 1}, {1.5f, 1}, {1.5f, -1}, {-1.5f, -1}, {-1.5f, 1}, {-2, 1}});
    b = ball(s, "Ball", {0.5f, 3.f});
  });
  h.step();
  fixedSteps(h, 150);
  // The radius above the hollow's floor at -1. A shape filled in to its convex outline would have
  // held the ball up near y = 1.25.
  EXPECT_NEAR(b->transform().position().y, -0.75f, 0.03f);
  EXPECT_TRUE(physics(h).collidersAt({0.f, 0.f}).empty());  // the hollow is empty
  // Inside the right wall. The outline is made of several convex pieces, yet the collider is
  // listed once.
  EXPECT_EQ(physics(h).collidersAt({1.75f, 0.5f}).size(), 1u);
}

TEST(Collider, SeveralOutlinesMakeOneCollider) {
  Harness h;
  PolygonCollider* p = nullptr;
  h.loadScene([&](Scene& s) {
    p = place(s, "Twins", {0.f, 0.f})->add<PolygonCollider>();
    // The third outline is a straight line, so it is dropped and logged as number 2, counting from
    // 0; the two triangles stay.
    p->setPaths({{{-3, 0}, {-2, 0}, {-2, 1}}, {{2, 0}, {3, 0}, {3, 1}}, {{0, 0}, {1, 0}, {2, 0}}});
  });
  EXPECT_TRUE(DebugLog::contains("PolygonCollider: outline 2 encloses no area; it is left out"));
  auto box = p->bounds();
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->size().x, 6.f + kSkin, 1e-4f);
  EXPECT_EQ(physics(h).collidersAt({-2.2f, 0.2f}), std::vector<Collider*>{p});
  EXPECT_TRUE(physics(h).collidersAt({0.f, 0.2f}).empty());
}

TEST(Collider, EdgeStopsBallsFromEitherSide) {
  for (float from : {1.f, -1.f}) {
    Harness h;
    Entity* b = nullptr;
    h.loadScene([&](Scene& s) {
      // The repeated middle point makes a piece of no length, which must neither break the line
      // nor leave a gap.
      place(s, "Line", {0.f, 0.f})->add<EdgeCollider>(std::vector<Vec2>{{-3, 0}, {0, 0}, {0, 0}, {3, 0}});
      b = ball(s, "Ball", {0.5f, from});
      b->get<Rigidbody>()->setGravityScale(0.f);
    });
    h.step();
    b->get<Rigidbody>()->setVelocity({0.f, -4.f * from});
    fixedSteps(h, 50);
    // Multiplying by the starting side folds both cases into one check. At 4 units a second for a
    // full second, a ball that got through would be far across.
    EXPECT_GT(b->transform().position().y * from, 0.2f) << "coming from " << from;
  }
}

TEST(Decomposition, PiecesAreConvexSmallAndCoverTheOutline) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;
  };
  std::vector<Vec2> comb{{0, 0}, {7, 0}, {7, 3}};
  // The top edge jumps between heights 3 and 1, which gives a row of inward corners that the split
  // has to cut at.
  for (int i = 6; i >= 0; --i) comb.push_back({float(i), i % 2 ? 3.f : 1.f});
  std::vector<Vec2> circle12, star;
  // Already convex, but 12 corners are over the limit of 8, so it has to be cut all the same.
  for (int i = 0; i < 12; ++i) circle12.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 0.4f : 1.f;
    star.push_back({r * std::cos(i * 0.6283f), r * std::sin(i * 0.6283f)});
  }
  std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  for (const Case& k :
       {Case{"L, clockwise", clockwiseL}, Case{"comb", comb}, Case{"twelve-sided", circle12}, Case{"star", star}}) {
    SCOPED_TRACE(k.what);
    auto pieces = decomposeConvex(k.path, 8);
    ASSERT_FALSE(pieces.empty());
    float total = 0.f;
    for (auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 8u);
      for (std::size_t i = 0, n = piece.size(); i < n; ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
        // The cross product of two edges in a row is positive for a left turn; the small negative
        // bound lets rounding on straight corners pass.
        EXPECT_GE((b - a).x * (c - b).y - (b - a).y * (c - b).x, -1e-5f);  // turns left only
      }
      total += signedArea(piece);
    }
    // Pieces come out anticlockwise whichever way the outline runs, hence the absolute value: the
    // clockwise L counts as -3 and its pieces add up to 3. A gap would make the sum smaller, an
    // overlap larger.
    EXPECT_NEAR(total, std::abs(signedArea(k.path)), 1e-4f);
  }
}

TEST(Decomposition, DegenerateOutlinesGiveNothingAndCrossedOnesEnd) {
  EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 1}, {2, 2}}, 8).empty());
  EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 0}}, 8).empty());
  EXPECT_TRUE(decomposeConvex({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 8).empty());
  EXPECT_TRUE(decomposeConvex({{0, 0}, {NAN, 1}, {1, 0}}, 8).empty());
  // Seven points, four real corners: (1, 0) comes twice, (0.5, 1) lies on a straight edge and the
  // last point repeats the first.
  auto square = decomposeConvex({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0}}, 8);
  ASSERT_EQ(square.size(), 1u);
  EXPECT_EQ(square[0].size(), 4u);  // repeats and straight corners dropped
  // A bow tie crosses itself: some pieces, and no hang.
  auto tie = decomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8);
  // The area is not compared here: the two halves of the tie run in opposite directions and their
  // signed areas cancel to 0.
  for (auto& p : tie) EXPECT_GE(p.size(), 3u);
}
