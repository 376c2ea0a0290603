#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

namespace duel::testing {

// A portrait 1080 × 1920 screen and a scene whose main camera sits at
// (0, 0, −10) with size 5, as in every game, so the world is 10 units high
// and 5.625 wide. `build` adds the test's own objects; the scene's first
// frame (which takes no time) has not run yet when it returns.
class CommonTest : public ::testing::Test {
 protected:
  Scene& build(const std::function<void(Scene&)>& extra = {}) {
    return h.loadScene([&](Scene& s) {
      Entity* e = s.create("Main Camera");
      e->transform().setPosition({0.f, 0.f, -10.f});
      cam = e->add<Camera>();
      if (extra) extra(s);
    });
  }
  double now() { return h.gameClock().sceneTime; }
  // Whole frames until the scene clock reaches t.
  void runTo(double t) {
    while (now() < t - 1e-6) h.step();
  }

  Harness h;
  Camera* cam = nullptr;
};

// Debug log lines that contain `part`.
inline std::size_t logLinesWith(const std::string& part) {
  const auto& lines = DebugLog::lines();
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
}

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace duel::testing
