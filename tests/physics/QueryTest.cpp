/*
 * Checks what the physics world answers about rays, points, areas and touching pairs, and which
 * entity a finger press reaches. Each test fills a scene through a loadScene callback and keeps
 * the entity pointers it needs from there. Ray, point and overlap queries are asked straight after
 * loading, with no step between, while touching and presses need frames to run first. Expected
 * results come from the box edges, so moving or resizing a box changes the numbers below.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "tests/physics/PhysicsKit.h"

using namespace duel;
using namespace duel::test;

namespace {

// Three boxes along +x: Near (x = 2), Mid (x = 4, a sensor), Far (x = 6).
struct Row {
  Entity *nearBox, *midBox, *farBox;
  // Each box is one unit wide, so the faces a ray from the origin meets are at x = 1.5, 3.5 and
  // 5.5.
  explicit Row(Scene& s) {
    nearBox = wall(s, "Near", {2.f, 0.f}, {1.f, 1.f});
    midBox = wall(s, "Mid", {4.f, 0.f}, {1.f, 1.f});
    midBox->get<BoxCollider>()->setSensor(true);
    farBox = wall(s, "Far", {6.f, 0.f}, {1.f, 1.f});
  }
};

// Reduces a result to entity names and keeps its order, so one comparison checks both content and
// sorting.
std::vector<std::string> names(const std::vector<Collider*>& list) {
  std::vector<std::string> out;
  for (Collider* c : list) out.push_back(c->entity().name);
  return out;
}

std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->entity().name);
  return out;
}

}  // namespace

TEST(Query, RaycastFindsTheFirstHitAndAllHitsInOrder) {
  Harness h;
  Row* row = nullptr;
  h.loadScene([&](Scene& s) { row = new Row(s); });
  // The Row is allocated inside the callback because it needs the scene; this frees it at the end
  // of the test. It holds plain pointers, so the entities themselves are not deleted with it.
  std::unique_ptr<Row> keep(row);
  auto& w = physics(h);

  auto first = w.raycast({0.f, 0.f}, {3.f, 0.f}, 10.f);  // any length of direction
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider->entity().name, "Near");
  EXPECT_NEAR(first->point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(first->normal.x, -1.f, 1e-4f);
  EXPECT_NEAR(first->distance, 1.5f, 1e-4f);
  // The fraction is measured against the range, not the direction's length: 1.5 / 10 = 0.15,
  // although the direction passed in is 3 long.
  EXPECT_NEAR(first->fraction, 0.15f, 1e-5f);

  EXPECT_EQ(names(w.raycastAll({0.f, 0.f}, {1.f, 0.f})), (std::vector<std::string>{"Near", "Mid", "Far"}));
  // The second filter value says whether sensors count; with false, Mid drops out and the order of
  // the rest stays.
  EXPECT_EQ(names(w.raycastAll({0.f, 0.f}, {1.f, 0.f}, 10.f, {kDefaultQueryMask, false})),
            (std::vector<std::string>{"Near", "Far"}));
  // From here on Near is outside the default mask, which later expectations in this test rely on.
  // The change is seen by the next query without a step.
  row->nearBox->layer = kIgnoreQueriesLayer;
  EXPECT_EQ(w.raycast({0.f, 0.f}, {1.f, 0.f})->collider->entity().name, "Mid");
  // An explicit mask of all layers brings Near back, so the layer is skipped by the default mask
  // and not by the query itself.
  EXPECT_EQ(w.raycast({0.f, 0.f}, {1.f, 0.f}, 10.f, {kAllLayers, true})->collider->entity().name, "Near");
  EXPECT_FALSE(w.raycast({0.f, 0.f}, {1.f, 0.f}, 3.f, {layerBit(0), false}));  // too short for Far

  // Ends at x = 1.4, just short of Near's face at 1.5, so even the widest filter finds nothing.
  EXPECT_FALSE(w.linecast({0.f, 0.f}, {1.4f, 0.f}, {kAllLayers, true}));
  // Cast from the right, so the first face met is Far's at x = 6.5: order follows the ray, not the
  // x axis.
  EXPECT_EQ(w.linecast({8.f, 0.f}, {0.f, 0.f})->collider->entity().name, "Far");
  // Rays that go nowhere find nothing, without trouble.
  EXPECT_FALSE(w.raycast({0.f, 0.f}, {0.f, 0.f}));
  EXPECT_FALSE(w.raycast({0.f, 0.f}, {1.f, 0.f}, 0.f));
  EXPECT_FALSE(w.linecast({1.f, 1.f}, {1.f, 1.f}));
  // An endless range must still give a usable hit. Mid is the answer because Near is still on the
  // skipped layer.
  EXPECT_EQ(w.raycast({0.f, 0.f}, {1.f, 0.f}, INFINITY)->collider->entity().name, "Mid");
}

TEST(Query, PointQueryPutsTheNearestToTheCameraFirst) {
  Harness h;
  h.loadScene([&](Scene& s) {
    for (auto [name, z] :
         {std::pair{"Middle", 0.f}, std::pair{"Back", 3.f}, std::pair{"Front", -2.f}, std::pair{"MiddleLater", 0.f}}) {
      Entity* e = wall(s, name, {0.f, 0.f}, {2.f, 2.f});
      // Replaces the depth of 0 that wall sets; a smaller z is nearer to the camera.
      e->transform().setLocalPosition({0.f, 0.f, z});
    }
    wall(s, "Elsewhere", {5.f, 0.f}, {1.f, 1.f});
  });
  // Sorted by z: -2, 0, 0, 3. The two at 0 tie, and the one created later comes first.
  EXPECT_EQ(names(physics(h).collidersAt({0.5f, 0.5f})),
            (std::vector<std::string>{"Front", "MiddleLater", "Middle", "Back"}));
  // x = 3 lies in the gap between the stacked boxes, which end at 1, and Elsewhere, which starts
  // at 4.5.
  EXPECT_TRUE(physics(h).collidersAt({3.f, 0.f}).empty());
}

TEST(Query, OverlapCircleBoxAndCollider) {
  Harness h;
  Entity* probe = nullptr;
  h.loadScene([&](Scene& s) {
    wall(s, "A", {1.f, 0.f}, {0.5f, 0.5f});
    wall(s, "B", {0.f, 1.2f}, {0.5f, 0.5f});
    wall(s, "C", {3.f, 3.f}, {0.5f, 0.5f});
    wall(s, "D", {-1.f, 0.f}, {0.5f, 0.5f})->get<BoxCollider>()->setSensor(true);
    probe = place(s, "Probe", {0.f, 0.f});
    probe->add<CircleCollider>(1.f);
  });
  auto& w = physics(h);
  // The circle reaches 1 unit: A and D begin 0.75 away and B 0.95, although B's centre is at 1.2,
  // so shapes are tested and not centres. C's nearest corner is about 3.9 away. Probe's own
  // collider counts here, since the query is a bare circle.
  EXPECT_EQ(names(w.overlapCircle({0.f, 0.f}, 1.f)), (std::vector<std::string>{"A", "B", "D", "Probe"}));
  EXPECT_EQ(names(w.overlapCircle({0.f, 0.f}, 1.f, {kDefaultQueryMask, false})),
            (std::vector<std::string>{"A", "B", "Probe"}));
  EXPECT_EQ(names(w.overlapCircle({3.f, 3.f}, 0.1f)), (std::vector<std::string>{"C"}));

  // A thin box turned 45 degrees reaches C along the diagonal, and nothing else.
  EXPECT_EQ(names(w.overlapBox({2.f, 2.f}, {3.f, 0.1f}, 45.f)), (std::vector<std::string>{"C"}));
  // Turned the other way the box runs across the diagonal. C's nearest corner is about 1.06 from
  // the box's centre, far more than its half thickness of 0.05.
  EXPECT_TRUE(w.overlapBox({2.f, 2.f}, {3.f, 0.1f}, -45.f).empty());

  auto* mine = probe->get<CircleCollider>();
  // The collider asked about is left out of its own result, unlike in the circle query above.
  EXPECT_EQ(names(w.overlapCollider(*mine)), (std::vector<std::string>{"A", "B", "D"}));
  // The last argument limits how many results come back: A is kept and B dropped.
  EXPECT_EQ(names(w.overlapCollider(*mine, {kDefaultQueryMask, false}, 1)), (std::vector<std::string>{"A"}));
  h.find("B")->layer = 7;
  EXPECT_EQ(names(w.overlapCollider(*mine, {layerBit(7), true})), (std::vector<std::string>{"B"}));
}

TEST(Query, TouchingAsOfTheLastStep) {
  Harness h;
  Entity *b = nullptr, *ground = nullptr;
  h.loadScene([&](Scene& s) {
    ground = wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f});
    ground->layer = 6;
    b = ball(s, "Ball", {0.f, 0.f});
  });
  auto* bc = b->get<CircleCollider>();
  auto* gc = ground->get<BoxCollider>();
  // No step has run yet, so nothing touches. The ball's underside is at -0.25 and the ground's top
  // at -0.5, so there is also a gap to fall through.
  EXPECT_FALSE(bc->isTouching(*gc));
  h.step();
  // 30 steps are 0.6 s of game time, enough for the ball to drop 0.25 and rest on the ground.
  fixedSteps(h, 30);
  EXPECT_TRUE(bc->isTouching(*gc));
  EXPECT_TRUE(gc->isTouching(*bc));
  // The mask is matched against the other collider's layer: the ground is on 6, so 5 finds
  // nothing.
  EXPECT_TRUE(bc->isTouchingLayers(layerBit(6)));
  EXPECT_FALSE(bc->isTouchingLayers(layerBit(5)));
  EXPECT_TRUE(gc->isTouchingLayers());
}

// A tap on overlapping colliders goes to the nearest one's entity only.
TEST(Press, TapReachesTheNearestColliderUnderTheFinger) {
  Harness h;
  Entity *front = nullptr, *back = nullptr, *other = nullptr, *parent = nullptr;
  h.loadScene([&](Scene& s) {
    s.create("Camera")->add<Camera>();
    back = wall(s, "Back", {0.f, 0.f}, {2.f, 2.f});
    front = wall(s, "Front", {0.5f, 0.f}, {1.f, 1.f});
    // Moves Front to z = -1, ahead of Back at 0; at equal depth the test would depend on creation
    // order instead.
    front->transform().setLocalPosition({0.5f, 0.f, -1.f});
    other = wall(s, "Other", {3.f, 3.f}, {1.f, 1.f});
    parent = place(s, "Parent", {3.f, 3.f});
    // The box must keep its world position when it gets a parent. Keeping (3, 3) as a local offset
    // would put it at (6, 6), and the press at (3, 3) further down would miss.
    other->transform().setParent(&parent->transform());
    for (Entity* e : {front, back, other, parent}) e->add<NoticeLog>();
  });
  h.step();
  // (0.6, 0.1) is inside both Front, which spans x from 0 to 1, and Back, which spans -1 to 1.
  h.press(0, h.worldToScreen({0.6f, 0.1f, 0.f}));
  h.step();
  EXPECT_EQ(front->get<NoticeLog>()->presses.size(), 1u);
  EXPECT_TRUE(front->get<NoticeLog>()->presses[0].began());
  EXPECT_TRUE(back->get<NoticeLog>()->presses.empty());
  h.step(3);  // a held finger is no new press
  EXPECT_EQ(front->get<NoticeLog>()->presses.size(), 1u);
  h.release(0);
  h.step();

  // The front one on the layer queries skip: the one behind it gets the tap.
  front->layer = kIgnoreQueriesLayer;
  h.tap(h.worldToScreen({0.6f, 0.1f, 0.f}));
  EXPECT_EQ(front->get<NoticeLog>()->presses.size(), 1u);
  EXPECT_EQ(back->get<NoticeLog>()->presses.size(), 1u);

  // Two fingers at once, each to its own collider; the parent hears nothing.
  h.press(1, h.worldToScreen({3.f, 3.f, 0.f}));
  // A corner of Back that Front does not cover. Back's count becomes 2 with the earlier tap.
  h.press(2, h.worldToScreen({-0.8f, -0.8f, 0.f}));
  h.step();
  EXPECT_EQ(other->get<NoticeLog>()->presses.size(), 1u);
  EXPECT_EQ(back->get<NoticeLog>()->presses.size(), 2u);
  EXPECT_TRUE(parent->get<NoticeLog>()->presses.empty());
}

TEST(Press, NoCameraNoPress) {
  Harness h;
  Entity* e = nullptr;
  h.loadScene([&](Scene& s) {
    e = wall(s, "Button", {0.f, 0.f}, {2.f, 2.f});
    e->add<NoticeLog>();
  });
  h.step();
  h.tap(h.worldToScreen({0.f, 0.f, 0.f}));
  EXPECT_TRUE(e->get<NoticeLog>()->presses.empty());
}

TEST(World, SceneUnloadAndReloadReleaseEverything) {
  Harness h;
  // Used for both loads, so the second scene repeats the names of the first, and a find that
  // returned leftovers would show up.
  auto build = [](Scene& s) {
    wall(s, "Ground", {0.f, -1.f}, {10.f, 1.f});
    Entity* parent = ball(s, "Parent", {0.f, 1.f});
    place(s, "Arm", {1.f, 0.f}, parent)->add<BoxCollider>(Vec2(0.5f, 0.2f));
    // Parts in both orders: body before shape and shape before body.
    Entity* e = place(s, "Late", {2.f, 2.f});
    e->add<CircleCollider>(0.2f)->setSensor(true);
    e->add<Rigidbody>(BodyType::Kinematic);
  };
  h.loadScene(build, 100, "One");
  h.run(0.5f);
  h.loadScene(build, 101, "Two");
  h.run(0.5f);
  // The body was added after the collider, so the collider must pick up a body that arrives late.
  EXPECT_EQ(h.find("Late")->get<CircleCollider>()->attachedBody(), h.find("Late")->get<Rigidbody>());
  // Arm is a child with a shape but no body of its own, so destroying Parent has to take it along.
  // The lookup comes after a step.
  h.find("Parent")->destroy();
  h.step();
  EXPECT_EQ(h.find("Arm"), nullptr);
  // Keeps stepping after the removal; there is nothing to compare, the world only has to run on
  // without the destroyed parts.
  h.run(0.2f);
}
