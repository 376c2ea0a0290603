/*
 * Runs the shakers and the frame-rate text through real engine frames and checks where objects end
 * up, not only that they move. Two objects under one board share a single shaker, so the tests can
 * see whose resting position it restores when shakes overlap, switch target or are cut off. The
 * camera jolt and the counter build their own scenes, and each test takes the scene's first,
 * zero-length frame before it measures.
 */
#include <string>

#include "common/motion/FPSCounter.h"
#include "common/motion/My_Shaker.h"
#include "common/motion/Shake.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::expectNear;

namespace {

// A knife target at local (3, 4, 0) under a board at the origin, and a
// shaker on its own object, past the scene's first frame.
class ShakeTest : public CommonTest {
 protected:
  void SetUp() override {
    build([this](Scene& s) {
      Entity* board = s.create("Board");
      target = s.create("Target", board);
      target->transform().setLocalPosition(kHome);
      other = s.create("Log", board);
      other->transform().setLocalPosition(kOtherHome);
      shaker = s.create("Shaker")->add<Shake>();
    });
    h.step();
  }
  Vec3 at() const { return target->transform().localPosition(); }

  // Both homes lie well outside the 0 … 0.1 band that the 2D jitter is checked against, so a
  // shaken position cannot be mistaken for a resting one. The band starts at the parent's origin,
  // not at the home.
  static constexpr Vec3 kHome{3.f, 4.f, 0.f};
  static constexpr Vec3 kOtherHome{-1.f, 2.f, 0.f};
  Entity* target = nullptr;
  Entity* other = nullptr;
  Shake* shaker = nullptr;
};

TEST_F(ShakeTest, AShortShakeJittersThenReturnsExactly) {
  // 0.02 s falls between one frame (0.0167 s) and two (0.0333 s): the first step is still inside
  // the shake and the second ends it.
  shaker->Shake2D(target, 0.02f);
  EXPECT_TRUE(shaker->isShaking);
  EXPECT_FALSE(shaker->is3D);
  h.step();  // 1/60 s: still shaking
  Vec3 p = at();
  EXPECT_NE(p, kHome);
  EXPECT_GE(p.x, 0.f);
  EXPECT_LE(p.x, 0.1f);
  EXPECT_GE(p.y, 0.f);
  EXPECT_LE(p.y, 0.1f);
  EXPECT_EQ(p.z, 0.f);
  h.step();  // the first frame after 0.02 s
  EXPECT_FALSE(shaker->isShaking);
  EXPECT_EQ(at(), kHome);
  h.step(5);
  EXPECT_EQ(at(), kHome);
}

TEST_F(ShakeTest, A3DShakeMovesInDepthToo) {
  shaker->SetShakeValues(7.f, 0.4f);
  shaker->Shake3D(target, 1.f);
  bool deep = false;
  // 30 frames cover half of the 1 s shake, and the depth may not exceed the 0.4 set above. The
  // later run of 1 s carries it past its end.
  for (int i = 0; i < 30; ++i) {
    h.step();
    EXPECT_LE(at().z, 0.4f);
    EXPECT_GE(at().z, 0.f);
    deep = deep || at().z > 0.f;
  }
  EXPECT_TRUE(deep);
  h.run(1.f);
  EXPECT_EQ(at(), kHome);
}

TEST_F(ShakeTest, ShakingAgainMidShakeKeepsTheRealHome) {
  shaker->Shake2D(target, 0.1f);
  h.step(3);
  // The first shake would end at 0.1 s, this one starts at 0.05 s and ends at about 0.15 s. The
  // checks fall near 0.13 s and 0.18 s. Had the jittered position been taken as the new home, the
  // target would finish away from kHome.
  shaker->Shake2D(target, 0.1f);  // a second knife lands
  h.run(0.08f);
  EXPECT_TRUE(shaker->isShaking) << "the first shake's end no longer cuts the second short";
  h.run(0.05f);
  EXPECT_EQ(at(), kHome);

  shaker->Shake2D(target, 0.1f);
  h.step(2);
  shaker->Shake2D(other, 0.1f);
  EXPECT_EQ(at(), kHome) << "shaking another object sends the first one home";
  h.run(0.2f);
  EXPECT_EQ(other->transform().localPosition(), kOtherHome);
}

TEST_F(ShakeTest, DisablingEndsTheShake) {
  shaker->Shake2D(target, 5.f);
  h.step(3);
  // No frame runs between this and the checks, so the disabling itself must put the target back.
  shaker->setEnabled(false);
  EXPECT_FALSE(shaker->isShaking);
  EXPECT_EQ(at(), kHome);
}

TEST_F(CommonTest, AJellyShakeAlwaysLeavesTheCameraAtItsRestingPlace) {
  My_Shaker* jolt = nullptr;
  build([&](Scene&) { jolt = cam->entity().add<My_Shaker>(); });
  h.step();
  for (Vec3 from : {Vec3(2.f, -1.f, -10.f), Vec3(0.f, 0.f, -10.f), Vec3(0.f, 3.f, -4.f)}) {
    SCOPED_TRACE(from.y);
    // The camera is jolted from three places, yet it must end at (0, 0, −10) each time, not where
    // the jolt found it.
    cam->transform().setPosition(from);
    jolt->Jelly_shake();
    h.step(2);
    jolt->Jelly_shake();  // a second strike while the first jolt plays
    h.run(0.1f);
    EXPECT_EQ(cam->transform().position(), Vec3(0.f, 0.f, -10.f));
  }
}

TEST_F(CommonTest, TheFrameRateShowsInItsText) {
  struct Case {
    bool direct;
    float preset;
    float shown;
  };
  for (const Case& c : {Case{true, 0.f, 60.f}, Case{false, 42.f, 42.f}}) {
    SCOPED_TRACE(c.direct ? "direct" : "not direct");
    UiText* text = nullptr;
    build([&](Scene& s) {
      text = UiFactory::text(UiFactory::canvas(s, "Canvas")->entity(), "Fps", "");
      auto* counter = s.create("Counter")->add<FPSCounter>();
      counter->fpsText = Ref<UiText>(text);
      counter->direct = c.direct;
      counter->fps = c.preset;
    });
    h.step();  // the scene's first frame takes no time
    // With no time passed there is no rate to compute, so the preset shows: 0 or 42. After three
    // frames of 1/60 s the direct counter shows 60, the other still 42.
    EXPECT_EQ(std::stof(text->text), c.preset);
    h.step(3);
    EXPECT_NEAR(std::stof(text->text), c.shown, 1e-3f);
  }
}

}  // namespace
