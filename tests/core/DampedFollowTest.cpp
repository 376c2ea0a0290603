#include <gtest/gtest.h>

#include "engine/core/DampedFollow.h"

using namespace duel;

namespace {

// Chases a target `seconds` long at `fps` and reports where it ends, the
// largest step taken and whether it ever passed the target.
struct Chase {
  Vec3 end{0.f};
  bool passed = false;
  float seconds;
};
Chase chase(DampedFollow& f, Vec3 from, Vec3 to, float seconds, float fps) {
  Chase c{from, false, seconds};
  const int frames = static_cast<int>(seconds * fps + 0.5f);
  for (int i = 0; i < frames; ++i) {
    c.end = f.step(c.end, to, 1.f / fps);
    if (c.end.y > to.y + 1e-6f) c.passed = true;
  }
  return c;
}

}  // namespace

TEST(DampedFollow, EasesOntoTheTargetWithoutPassingItAtAnyFrameRate) {
  struct Case {
    const char* what;
    float smoothTime, fps;
  };
  const Case cases[] = {{"steady frames", 0.3f, 60}, {"slow frames", 0.3f, 20}, {"one long frame", 1.f, 1},
                        {"a long smoothing", 2.f, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DampedFollow f{c.smoothTime};
    const Chase half = chase(f, {0, 0, -10}, {0, 10, -10}, c.smoothTime, c.fps);
    EXPECT_FALSE(half.passed);
    EXPECT_GT(half.end.y, 5.f) << "most of the way in one smoothing time";
    EXPECT_LT(half.end.y, 10.f);
    EXPECT_FLOAT_EQ(half.end.z, -10.f) << "a camera's depth stays put";
    const Chase rest = chase(f, half.end, {0, 10, -10}, 6.f * c.smoothTime, c.fps);
    EXPECT_FALSE(rest.passed);
    EXPECT_NEAR(rest.end.y, 10.f, 0.05f);
  }
  // The path hardly depends on the frame rate.
  DampedFollow a{0.5f}, b{0.5f};
  EXPECT_NEAR(chase(a, {}, {0, 4, 0}, 0.5f, 60).end.y, chase(b, {}, {0, 4, 0}, 0.5f, 30).end.y, 0.05f);
}

TEST(DampedFollow, ArrivingStopsAtRestAndAZeroSmoothingTimeJumpsWithoutFaults) {
  DampedFollow f{0.2f};
  Vec3 p = f.step({0, 0, 0}, {0, 1, 0}, 1.f / 60);
  EXPECT_GT(f.velocity.y, 0.f);
  // A target that jumps back behind the follower: it turns without flying past.
  for (int i = 0; i < 120; ++i) p = f.step(p, {0, 0.01f, 0}, 1.f / 60);
  EXPECT_NEAR(p.y, 0.01f, 1e-3f);

  DampedFollow snap{0.f};
  const Vec3 q = snap.step({0, 0, 0}, {3, -2, 0}, 1.f / 60);
  EXPECT_NEAR(q.x, 3.f, 1e-3f);
  EXPECT_NEAR(q.y, -2.f, 1e-3f);
  EXPECT_TRUE(std::isfinite(snap.velocity.x) && std::isfinite(snap.velocity.y));
  EXPECT_EQ(snap.step(q, q, 1.f / 60), q) << "at the target it stays";
}
