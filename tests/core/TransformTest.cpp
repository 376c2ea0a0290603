/*
 * Checks how local and world poses relate through parents, what reparenting keeps, and how a
 * negative scale acts on children. Each scene is built from local values, and the tests then read
 * or set world values and compare them with results worked out by hand. Comparisons allow a small
 * tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace duel;

namespace {
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, WorldPoseFollowsTheParentChain) {
  Harness h;
  h.loadScene([](Scene& s) {
    Entity* p = s.create("P");
    p->transform().setLocalPosition({1, 2, 0});
    p->transform().setLocalEuler({0, 0, 90});
    p->transform().setLocalScale({2, 2, 1});
    Entity* c = s.create("C", p);
    c->transform().setLocalPosition({1, 0, 0});
  });
  Transform& c = h.find("C")->transform();
  expectNear(c.position(), {1, 4, 0});  // 1 unit along the parent's x, which points up, times 2
  EXPECT_NEAR(c.euler().z, 90, 1e-3);
  expectNear(c.lossyScale(), {2, 2, 1});
  c.setPosition({3, 2, 0});
  // The world offset from the parent is (2, 0). Undoing the turn of 90 degrees gives (0, -2), and
  // undoing the scale of 2 gives (0, -1).
  expectNear(c.localPosition(), {0, -1, 0});
  expectNear(c.pointToLocal(c.pointToWorld({0.5f, 0.25f, 0})), {0.5f, 0.25f, 0});
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPose) {
  Harness h;
  h.loadScene([](Scene& s) {
    Entity* a = s.create("A");
    a->transform().setLocalPosition({5, 0, 0});
    a->transform().setLocalEuler({0, 0, 30});
    Entity* b = s.create("B");
    b->transform().setLocalPosition({1, 1, 0});
    s.create("K")->transform().setLocalPosition({2, 2, 0});
  });
  Transform& a = h.find("A")->transform();
  Transform& b = h.find("B")->transform();
  // With true the world pose stays and the local one is recomputed. With false, as for K below,
  // the local values stay and the world pose changes.
  b.setParent(&a, true);
  expectNear(b.position(), {1, 1, 0});
  EXPECT_NEAR(b.euler().z, 0, 1e-3);
  Transform& k = h.find("K")->transform();
  k.setParent(&a, false);
  expectNear(k.localPosition(), {2, 2, 0});
  // B was attached first and holds index 0.
  EXPECT_EQ(k.childIndex(), 1);
  k.setChildIndex(0);
  EXPECT_EQ(a.child(0), &k);
  a.setParent(&k);  // would make a loop: refused
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Transform, NegativeScaleMirrors) {
  Harness h;
  h.loadScene([](Scene& s) {
    Entity* m = s.create("M");
    m->transform().setLocalScale({-1, 1, 1});
    s.create("C", m)->transform().setLocalPosition({2, 0, 0});
  });
  // The parent's x scale of -1 turns the local 2 into -2.
  expectNear(h.find("C")->transform().position(), {-2, 0, 0});
}
