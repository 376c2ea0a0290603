/*
 * Checks the renderers that draw ribbons: a trail that records its own path, a line through given
 * points, and a sprite stretched between entities. The trail is moved by hand one step at a time,
 * so its age limit and spacing turn into distances and point counts that can be calculated.
 * Drawing is checked by sampling a picture at world positions just inside and just outside the
 * expected edges. Where geometry alone matters, the computed points are compared instead.
 */
#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteStrip.h"
#include "engine/render/TrailRenderer.h"

using namespace duel;
using namespace duel::test;

namespace {
struct Lines : RenderTest {};
}  // namespace

TEST_F(Lines, TrailKeepsOnlyItsLastSecondsOfPath) {
  TrailRenderer* trail = nullptr;
  load([&](Scene& s) {
    trail = s.create("Comet")->add<TrailRenderer>();
    trail->time = 0.5f;
    trail->minPointSpacing = 0.1f;
  });
  h.step();
  for (int i = 0; i < 60; ++i) {  // one second moving right at 3 units a second
    trail->transform().translate({0.05f, 0, 0});
    h.step();
  }
  ASSERT_FALSE(trail->points().empty());
  double now = h.gameClock().sceneTime;
  for (const auto& p : trail->points()) EXPECT_LE(now - p.time, 0.5 + 1e-3);
  // At 3 units a second, half a second of path is 1.5 units, so with the head at 3 the oldest
  // point lies near 1.5.
  EXPECT_GT(trail->points().front().position.x, 1.4f) << "the first half second has gone";
  EXPECT_NEAR(trail->points().back().position.x, 3.f, 0.06f);
  // Half a second is 30 steps, so even a point on every step would give no more than 31.
  EXPECT_LE(trail->points().size(), 31u);

  trail->emitting = false;
  h.run(0.6f);
  EXPECT_TRUE(trail->points().empty()) << "with emitting off the points age away";
  trail->emitting = true;
  h.step();
  // Switching emission back on places a point at once, without waiting for the trail to move the
  // minimum distance.
  EXPECT_EQ(trail->points().size(), 1u);
  trail->clear();
  EXPECT_TRUE(trail->points().empty());
}

TEST_F(Lines, TrailAddsPointsOnlyAfterTheMinimumDistanceAndDrawsARibbon) {
  TrailRenderer* trail = nullptr;
  load([&](Scene& s) {
    trail = s.create("Comet")->add<TrailRenderer>();
    trail->time = 5.f;
    trail->minPointSpacing = 1.f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = colors::red;
    // Placed before the first step, so the trail starts at -2 and does not record a jump from the
    // origin.
    trail->transform().setPosition({-2, 0, 0});
  });
  h.step();
  for (int i = 0; i < 40; ++i) {
    trail->transform().translate({0.1f, 0, 0});
    h.step();
  }
  EXPECT_EQ(trail->points().size(), 5u);  // -2, -1, 0, 1, 2
  Image img = shot();
  EXPECT_TRUE(near(at(img, {-1.5f, 0}), colors::red));
  // A width of 0.5 reaches 0.25 to either side of the path, so 0.15 is covered and 0.4 below is
  // not.
  EXPECT_TRUE(near(at(img, {1.5f, 0.15f}), colors::red));
  EXPECT_TRUE(near(at(img, {0, 0.4f}), kBackground));
  EXPECT_TRUE(near(at(img, {-2.5f, 0}), kBackground));
}

TEST_F(Lines, LineDrawsAlongItsPointsWithWidthAndColourFromStartToEnd) {
  LineRenderer* line = nullptr;
  load([&](Scene& s) {
    line = s.create("Aim")->add<LineRenderer>();
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    line->startWidth = 1.f;
    line->endWidth = 0.f;
    line->startColor = colors::red;
    line->endColor = colors::blue;
  });
  Image img = shot();
  // The width tapers from 1 to 0 over 4 units. At x = -1.9 it is 0.975, reaching 0.49 to either
  // side, so 0.4 is covered; at x = 1.8 it is only 0.05.
  EXPECT_TRUE(near(at(img, {-1.9f, 0.4f}), colors::red, 0.05f));
  EXPECT_TRUE(near(at(img, {1.8f, 0}), colors::blue, 0.1f));
  EXPECT_TRUE(near(at(img, {1.8f, 0.3f}), kBackground)) << "narrow at the end";
  EXPECT_TRUE(near(at(img, {0, 0}), Color::lerp(colors::red, colors::blue, 0.5f), 0.03f));

  // With worldSpace off, the points are relative to the entity, so (-1, -1) at height 3 becomes
  // (-1, 2). The loop repeats the first point, making four out of three.
  line->worldSpace = false;
  line->transform().setPosition({0, 3, 0});
  line->loop = true;
  line->points = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
  std::vector<Vec3> w = line->worldPoints();
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w.front(), Vec3(-1, 2, 0));
  EXPECT_EQ(w.back(), w.front()) << "a loop comes back to its first point";
}

TEST_F(Lines, SpriteStripStretchesBetweenEntitiesAndLeavesOutDestroyedOnes) {
  SpriteStrip* arm = nullptr;
  Entity *shoulder = nullptr, *hand = nullptr;
  load([&](Scene& s) {
    shoulder = s.create("Shoulder");
    shoulder->transform().setPosition({-2, -1, 0});
    hand = s.create("Hand");
    hand->transform().setPosition({2, -1, 0});
    arm = s.create("Arm")->add<SpriteStrip>();
    arm->sprite = twoColourSprite(colors::red, colors::blue);
    arm->setEnds(shoulder, hand);
  });
  Image img = shot();
  EXPECT_TRUE(near(at(img, {-1, -1}), colors::red)) << "the sprite's left half near the shoulder";
  EXPECT_TRUE(near(at(img, {1, -1}), colors::blue));
  EXPECT_TRUE(near(at(img, {1, -1.4f}), colors::blue)) << "as wide as the sprite is high";
  EXPECT_TRUE(near(at(img, {1, -1.6f}), kBackground));

  hand->transform().setPosition({2, 3, 0});
  arm->setTint(colors::white.withAlpha(0.f));
  EXPECT_EQ(shot().countPixels(colors::red, 0.02f), 0) << "fully transparent: nothing";
  arm->setTint(colors::white);
  img = shot();
  // The strip now runs diagonally from (-2, -1) to (2, 3). The sampled point is about 0.35 from
  // its centre line, within the half width of 0.5, and well into the blue half.
  EXPECT_TRUE(near(at(img, {1.5f, 2}), colors::blue)) << "the end follows the hand";

  // A fixed point follows the two entities in the strip. Once the hand is gone it moves up to
  // index 1, right after the shoulder.
  arm->addPoint(Vec3(4, 3, 0));
  hand->destroy();
  h.step();
  std::vector<Vec3> pts = arm->worldPoints();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[1], Vec3(4, 3, 0));
}
