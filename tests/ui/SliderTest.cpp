#include "UiFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

// A 600 × 60 slider at the centre: the track runs x 240 … 840.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    slider = UiFactory::slider(*root, "Difficulty");
    slider->onValueChanged.add([this](float v) { events.push_back(v); });
  }
  static Vec2 at(float t) { return {240 + 600 * t, 960}; }
  UiSlider* slider;
  std::vector<float> events;
};

}  // namespace

TEST_F(SliderTest, ThreeStepsSnapToZeroHalfAndOne) {
  slider->numberOfSteps = 3;
  const std::pair<float, float> cases[] = {{0.2f, 0.f},  {0.26f, 0.5f}, {0.5f, 0.5f}, {0.74f, 0.5f},
                                           {0.76f, 1.f}, {1.7f, 1.f},   {-3.f, 0.f}};
  for (auto [raw, expected] : cases) EXPECT_FLOAT_EQ(slider->snapped(raw), expected) << raw;
  slider->setValue(0.7f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  slider->setValue(NAN);  // ignored, not stored
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(SliderTest, ValueEventsOnlyOnRealChange) {
  slider->numberOfSteps = 3;
  // A finger sweeps the whole track in small moves and back to the middle.
  std::vector<Vec2> path;
  for (float t = 0.f; t <= 1.001f; t += 0.05f) path.push_back(at(t));
  path.push_back(at(0.55f));
  drag(0, path);
  EXPECT_EQ(events, (std::vector<float>{0.5f, 1.f, 0.5f}));  // starts at 0, so the press at 0 says nothing

  events.clear();
  slider->setValue(0.5f);  // unchanged
  slider->setValue(1.f, false);  // changed quietly
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  slider->setValue(0.f);
  EXPECT_EQ(events, std::vector<float>{0.f});
}

TEST_F(SliderTest, TapJumpsAndTheHandleFollows) {
  h.tap(at(0.8f));
  EXPECT_NEAR(slider->value(), 0.8f, 1e-4);
  RectLayout* handle = slider->handleRect.get();
  EXPECT_NEAR(centre(*handle).x, at(0.8f).x, 0.01);
  EXPECT_NEAR(slider->fillRect->screenRect().z, 0.8f * 600, 0.01);

  // Grabbing the handle off its centre drags it without a jump.
  h.press(0, at(0.8f) + Vec2(20, 0));
  h.step();
  EXPECT_NEAR(slider->value(), 0.8f, 1e-4);
  h.move(0, at(0.5f) + Vec2(20, 0));
  h.step();
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
  h.move(0, {2000, 960});  // past the end clamps
  h.step();
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  h.release(0);
  h.step();
}

TEST_F(SliderTest, DirectionsAndTurnedSliders) {
  slider->direction = SlideDirection::RightToLeft;
  h.tap(at(0.25f));
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  EXPECT_NEAR(slider->fillRect->screenRect().x, 240 + 150, 0.01);  // the fill grows from the right end

  // Blue's slider turned to face across the table: its own left is the screen's right.
  slider->direction = SlideDirection::LeftToRight;
  slider->transform().setLocalEuler({0, 0, 180});
  h.tap(at(0.1f));
  EXPECT_NEAR(slider->value(), 0.9f, 1e-4);

  UiSlider* vertical = UiFactory::slider(*root, "Volume", SlideDirection::BottomToTop);
  vertical->rect()->anchorAt({0.1f, 0.5f}, {60, 600});  // y 660 … 1260
  h.tap({108, 660 + 600 * 0.3f});
  EXPECT_NEAR(vertical->value(), 0.3f, 1e-4);
}

TEST_F(UiTest, ScrollbarHandleCoversItsSizeAndDragsFromWhereItIsHeld) {
  UiScrollbar* bar = UiFactory::scrollbar(*root, "Bar");  // 40 × 600, y 660 … 1260
  bar->setSize(0.25f);
  bar->setValue(0.f);
  RectLayout* handle = bar->handleRect.get();
  expectBox(handle->screenRect(), {520, 660, 40, 150});
  bar->setValue(1.f);
  expectBox(handle->screenRect(), {520, 1110, 40, 150});

  // Hold the handle near its top and pull it down by 225 px: half the free travel.
  h.press(0, {540, 1240});
  h.step();
  EXPECT_FLOAT_EQ(bar->value(), 1.f);
  h.move(0, {540, 1015});
  h.step();
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
  h.release(0);
  h.step();

  h.tap({540, 680});  // a tap on the track centres the handle there, as far as it goes
  EXPECT_FLOAT_EQ(bar->value(), 0.f);
  bar->setSize(1.f);  // nothing to scroll: the handle fills the track and cannot move
  h.tap({540, 1200});
  EXPECT_FLOAT_EQ(bar->value(), 0.f);
}
