#include "UiFixture.h"

#include "engine/ui/UiSystem.h"

using namespace duel;
using namespace duel::testing;

namespace {

// A 400 × 140 button at the centre of the screen (x 340 … 740, y 890 … 1030).
class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    button = UiFactory::button(*root, "Play", colors::white, "Play");
    button->onClick.add([this] { ++clicks; });
  }
  // Fingers the game sees this frame.
  std::vector<int> gameFingers() {
    std::vector<int> ids;
    for (const Touch& t : h.engine().input.touches()) ids.push_back(t.fingerId);
    return ids;
  }
  static constexpr Vec2 kOn{540, 960};
  static constexpr Vec2 kOff{540, 300};
  UiButton* button;
  int clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, TouchOnAWidgetIsCapturedAndOneElsewhereReachesTheGame) {
  h.press(0, kOn);
  h.press(1, kOff);
  h.step();
  EXPECT_EQ(gameFingers(), std::vector<int>{1});
  EXPECT_EQ(h.engine().input.allTouches().size(), 2u);
  // A captured finger stays the interface's while it moves off the widget.
  h.move(0, kOff + Vec2(10, 0));
  h.step();
  EXPECT_EQ(gameFingers(), std::vector<int>{1});
  EXPECT_TRUE(isPointerOverUi(h.scene(), kOn));
  EXPECT_FALSE(isPointerOverUi(h.scene(), kOff));
}

TEST_F(ButtonTest, ClickOnReleaseInsideNotOutside) {
  h.press(0, kOn);
  h.step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(clicks, 0);  // not on the press
  h.release(0, kOn + Vec2(150, 0));
  h.step();
  EXPECT_EQ(clicks, 1);

  // Dragged off and released outside: cancelled.
  h.press(0, kOn);
  h.step();
  h.move(0, kOff);
  h.step();
  EXPECT_FALSE(button->isPressed());
  h.release(0, kOff);
  h.step();
  EXPECT_EQ(clicks, 1);

  // Landing elsewhere and sliding onto the button does not click it either.
  h.press(0, kOff);
  h.step();
  h.move(0, kOn);
  h.step();
  h.release(0, kOn);
  h.step();
  EXPECT_EQ(clicks, 1);

  h.tap(kOn);  // pressed and lifted between two frames still clicks
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressedDarkensAndNotInteractableGreysAndIgnores) {
  UiImage* img = button->entity().get<UiImage>();
  h.press(0, kOn);
  h.step();
  EXPECT_EQ(img->stateTint, button->pressedColor);
  h.release(0, kOn);
  h.step();
  EXPECT_EQ(img->stateTint, button->normalColor);
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  h.step();
  EXPECT_EQ(img->stateTint, button->disabledColor);
  h.tap(kOn);
  button->click();
  EXPECT_EQ(clicks, 1);
  // A greyed button still blocks the game behind it.
  h.press(0, kOn);
  h.step();
  EXPECT_TRUE(gameFingers().empty());
  h.release(0, kOn);
  h.step();

  button->interactable = true;
  button->click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TurnedButtonIsHitWhereItIsDrawn) {
  // Blue's button, near the top, turned to face the far player.
  RectLayout* r = button->rect();
  r->anchorAt({0.5f, 1.f}, {400, 140}, {-200, -200}, {0.f, 0.f});  // pivot at its own bottom-left
  button->transform().setLocalEuler({0, 0, 180});
  Vec4 box = r->screenRect();  // turned about the pivot: it now hangs below and left of it
  expectBox(box, {-60, 1580, 400, 140});
  Vec2 inside{box.x + 300, box.y + 70};
  EXPECT_EQ(UiSystem::hitTest(h.scene(), inside), &button->entity());
  h.tap(inside);
  EXPECT_EQ(clicks, 1);
  h.tap({540 - 200 + 300, 1720 + 70});  // where it would be unturned
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TopMostWidgetWins) {
  UiButton* over = UiFactory::button(*root, "Over");
  int overClicks = 0;
  over->onClick.add([&] { ++overClicks; });
  h.tap(kOn);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(clicks, 0);

  over->transform().setChildIndex(0);  // now drawn first, under the play button
  h.tap(kOn);
  EXPECT_EQ(clicks, 1);

  Canvas* popup = UiFactory::canvas(h.scene(), "Popup", 10);
  UiImage* panel = UiFactory::image(popup->entity(), "Panel", colors::black.withAlpha(0.5f));
  panel->entity().get<RectLayout>()->stretch();
  h.press(0, kOn);
  h.step();
  EXPECT_TRUE(gameFingers().empty());  // the panel blocks what is behind it
  h.release(0, kOn);
  h.step();
  EXPECT_EQ(clicks, 1);

  panel->raycastTarget = false;  // a picture that lets touches through
  h.tap(kOn);
  EXPECT_EQ(clicks, 2);
  popup->entity().setActive(false);
  panel->raycastTarget = true;
  h.tap(kOn);
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, TextIsNotATouchTargetUnlessAsked) {
  UiText* label = UiFactory::text(*root, "Score", "3", 80);
  label->entity().get<RectLayout>()->anchorAt({0.5f, 0.2f}, {300, 200});
  Vec2 onLabel = centre(*label->entity().get<RectLayout>());
  EXPECT_FALSE(isPointerOverUi(h.scene(), onLabel));
  label->raycastTarget = true;
  EXPECT_TRUE(isPointerOverUi(h.scene(), onLabel));
}

TEST_F(ButtonTest, TenFingersOnTenButtonsEachClickTheirOwn) {
  std::vector<int> counts(10, 0);
  for (int i = 0; i < 10; ++i) {
    UiButton* b = UiFactory::button(*root, "B" + std::to_string(i));
    b->rect()->anchorAt({0.5f, 0.05f + 0.09f * i}, {300, 100});
    b->onClick.add([&counts, i] { ++counts[i]; });
  }
  for (int i = 0; i < 10; ++i) h.press(i, {540, 1920 * (0.05f + 0.09f * i)});
  h.press(10, {540, 1900});  // an eleventh finger is ignored by input
  h.step();
  EXPECT_TRUE(gameFingers().empty());
  for (int i = 0; i < 10; ++i) h.release(i, {540, 1920 * (0.05f + 0.09f * i)});
  h.step();
  EXPECT_EQ(counts, std::vector<int>(10, 1));
}

TEST_F(ButtonTest, SecondFingerOnAHeldButtonDoesNotStealIt) {
  h.press(0, kOn);
  h.step();
  h.press(1, kOn + Vec2(20, 0));
  h.step();
  EXPECT_EQ(UiSystem::hitTest(h.scene(), kOn), &button->entity());
  EXPECT_TRUE(gameFingers().empty());  // both are the interface's
  UiSystem& ui = h.scene().system<UiSystem>();
  EXPECT_EQ(ui.controlOf(0), button);
  EXPECT_EQ(ui.controlOf(1), nullptr);
  h.release(1, kOn);
  h.step();
  EXPECT_EQ(clicks, 0);  // the second finger drives nothing
  h.release(0, kOn);
  h.step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ButtonSwitchedOffWhileHeldDoesNotClick) {
  h.press(0, kOn);
  h.step();
  button->entity().setActive(false);
  h.step();
  button->entity().setActive(true);
  h.release(0, kOn);
  h.step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());

  h.press(0, kOn);
  h.step();
  button->entity().destroy();
  h.step();
  h.release(0, kOn);
  h.step();  // the route to a destroyed button just ends
  EXPECT_EQ(clicks, 0);
}
