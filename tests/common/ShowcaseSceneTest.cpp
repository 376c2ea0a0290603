/*
 * Loads the showcase scene and plays it through simulated touches: red's area answers below the
 * middle of the screen and blue's above it, independently of one another. A step has to follow a
 * press or release before the lights show it. The second test lets the balls run and then renders
 * a picture.
 */
#include "common/showcase/ShowcaseScene.h"
#include "common/showcase/TouchAreaLight.h"
#include "engine/render/Screenshot.h"
#include "tests/common/CommonFixture.h"

using namespace duel;

namespace {

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.loadScene(buildShowcaseScene);
    h.step();
    red = h.find("RedArea")->get<TouchAreaLight>();
    blue = h.find("BlueArea")->get<TouchAreaLight>();
  }
  Harness h;
  TouchAreaLight* red = nullptr;
  TouchAreaLight* blue = nullptr;
};

TEST_F(ShowcaseTest, EachSideLightsUpWhileHeldAndCountsItsPresses) {
  EXPECT_EQ(red->counter->text, "Red 0");
  h.pressWorld(0, {0.f, -3.f});
  h.pressWorld(1, {1.f, 3.f});
  h.step();
  EXPECT_FLOAT_EQ(red->area->alpha(), TouchAreaLight::kLitAlpha);
  EXPECT_FLOAT_EQ(blue->area->alpha(), TouchAreaLight::kLitAlpha);
  h.release(0);
  h.step();
  EXPECT_FLOAT_EQ(red->area->alpha(), TouchAreaLight::kDimAlpha);
  EXPECT_FLOAT_EQ(blue->area->alpha(), TouchAreaLight::kLitAlpha) << "blue still holds";
  h.release(1);
  h.step();
  // This is red's second press after the one at y -3. Blue's finger, held over several frames,
  // still counts as one press.
  h.tapWorld({-1.f, -2.f});
  EXPECT_EQ(red->counter->text, "Red 2");
  EXPECT_EQ(blue->counter->text, "Blue 1");
}

TEST_F(ShowcaseTest, TheBallsStayOnScreenAndThePictureDraws) {
  h.run(5.f);
  for (int i = 0; i < 5; ++i) {
    Vec3 p = h.find("Ball" + std::to_string(i))->transform().position();
    EXPECT_LT(std::abs(p.x), 2.8125f);
    EXPECT_LT(std::abs(p.y), 5.f);
  }
  Image shot = Screenshot::take(h.scene(), 90, 160);
  EXPECT_EQ(shot.width, 90);
}

}  // namespace
