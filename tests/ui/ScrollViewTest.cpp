#include "UiFixture.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/UiSystem.h"

using namespace duel;
using namespace duel::testing;

namespace {

constexpr int kGames = 29;

// The catalogue: a 900 × 1200 viewport (x 90 … 990, y 360 … 1560) over a
// grid of 29 buttons, 3 a row, 250 square with 50 between and 50 above and
// below: 3050 tall, so it scrolls 1850.
void buildCatalogue(Entity& root, ScrollView*& view, UiScrollbar*& bar, std::vector<UiButton*>& buttons,
                    std::vector<int>& clicks) {
  view = UiFactory::scrollView(root, "Catalogue");
  UiFactory::image(view->entity(), "Backdrop", colors::black)->entity().get<RectLayout>()->stretch();
  view->content->transform().setChildIndex(1);  // over the backdrop
  GridLayout* grid = view->content->entity().add<GridLayout>();
  grid->cellSize = {250, 250};
  grid->spacing = {50, 50};
  grid->padding = {0, 50, 0, 50};
  clicks.assign(kGames, 0);
  for (int i = 0; i < kGames; ++i) {
    UiButton* b = UiFactory::button(view->content->entity(), "Game " + std::to_string(i));
    b->onClick.add([&clicks, i] { ++clicks[i]; });
    buttons.push_back(b);
  }
  grid->apply();
  bar = UiFactory::scrollbar(root, "Scrollbar");
  bar->rect()->anchorAt({1, 0.5f}, {40, 1200}, {-30, 0});
  view->setScrollbar(bar);
}

class ScrollTest : public UiTest {
 protected:
  ScrollTest() { buildCatalogue(*root, view, bar, buttons, clicks); }
  // A finger dragged from `from` by `by` in `frames` equal moves, then held still.
  void pull(int finger, Vec2 from, Vec2 by, int frames, bool lift = true) {
    h.press(finger, from);
    h.step();
    for (int i = 1; i <= frames; ++i) {
      h.move(finger, from + by * (static_cast<float>(i) / frames));
      h.step();
    }
    if (lift) {
      h.release(finger, from + by);
      h.step();
    }
  }
  ScrollView* view;
  UiScrollbar* bar;
  std::vector<UiButton*> buttons;
  std::vector<int> clicks;
};

}  // namespace

TEST_F(ScrollTest, GridLaysOutTheButtonsAndSizesTheContent) {
  EXPECT_NEAR(view->content->referenceSize().y, 3050, 0.01);
  EXPECT_NEAR(view->scrollRange(), 1850, 0.01);
  expectBox(buttons[0]->rect()->screenRect(), {115, 1260, 250, 250});  // columns centred: 25 in
  expectBox(buttons[4]->rect()->screenRect(), {415, 960, 250, 250});
  expectBox(buttons[28]->rect()->screenRect(), {415, 1260 - 9 * 300, 250, 250});  // the 10th row, middle
  EXPECT_NEAR(bar->size(), 1200.f / 3050.f, 1e-4);
  EXPECT_FLOAT_EQ(bar->value(), 1.f);  // at the top
}

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
  pull(0, {540, 800}, {0, 300}, 10, false);
  EXPECT_NEAR(view->scrollOffset(), 300, 0.01);
  EXPECT_TRUE(view->isDragging());
  EXPECT_TRUE(h.engine().input.touches().empty());  // the game never saw the finger
  h.step(60);  // held still: no gliding once it is let go
  h.release(0);
  h.step(30);
  EXPECT_NEAR(view->scrollOffset(), 300, 1.0);
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), 0), kGames);  // dragging over buttons clicked none
  EXPECT_NEAR(bar->value(), 1.f - view->scrollOffset() / 1850.f, 1e-4);
}

TEST_F(ScrollTest, FlickGlidesAndSlowsToRest) {
  pull(0, {540, 600}, {0, 500}, 5);  // 100 px a frame: 6000 px/s
  float v0 = view->velocity();
  EXPECT_GT(v0, 1000.f);
  float last = view->scrollOffset(), lastSpeed = v0;
  for (int i = 0; i < 30; ++i) {
    h.step();
    EXPECT_GT(view->scrollOffset(), last);  // still going
    EXPECT_LT(view->velocity(), lastSpeed);  // ever slower
    last = view->scrollOffset();
    lastSpeed = view->velocity();
  }
  h.run(8.f);
  EXPECT_EQ(view->velocity(), 0.f);
  float rest = view->scrollOffset();
  h.step(30);
  EXPECT_EQ(view->scrollOffset(), rest);
  EXPECT_GE(rest, 0.f);
  EXPECT_LE(rest, view->scrollRange());
}

TEST_F(ScrollTest, ElasticEndsStretchAndSpringBack) {
  pull(0, {540, 1400}, {0, -600}, 10, false);  // pull down past the top
  float stretched = view->scrollOffset();
  EXPECT_LT(stretched, -50.f);
  EXPECT_GT(stretched, -600.f);  // less than the finger moved
  h.release(0);
  h.step();
  h.run(1.f);
  EXPECT_EQ(view->scrollOffset(), 0.f);
  EXPECT_EQ(view->velocity(), 0.f);

  view->ends = ScrollEnds::Clamped;
  pull(0, {540, 1400}, {0, -600}, 10);
  EXPECT_EQ(view->scrollOffset(), 0.f);
  pull(0, {540, 400}, {0, 1100}, 3);  // a hard flick towards the bottom stops at the end
  h.run(5.f);
  EXPECT_FLOAT_EQ(view->scrollOffset(), view->scrollRange());
}

TEST_F(ScrollTest, ContentThatShrinksIsBroughtBackInRange) {
  for (ScrollEnds ends : {ScrollEnds::Elastic, ScrollEnds::Clamped}) {
    SCOPED_TRACE(ends == ScrollEnds::Elastic ? "elastic" : "clamped");
    view->ends = ends;
    for (UiButton* b : buttons) b->entity().setActive(true);
    h.step();
    view->setNormalizedPosition(0.f);  // at the bottom
    h.step();
    for (int i = 9; i < kGames; ++i) buttons[i]->entity().setActive(false);  // 3 rows left: 1000 tall
    h.run(1.f);
    EXPECT_NEAR(view->scrollRange(), 0.f, 1e-3);
    EXPECT_NEAR(view->scrollOffset(), 0.f, 1e-3);
    EXPECT_FLOAT_EQ(bar->size(), 1.f);
  }
}

TEST_F(ScrollTest, ScrollbarAndViewMoveEachOther) {
  bar->setValue(0.f);  // to the bottom
  EXPECT_NEAR(view->scrollOffset(), 1850, 0.01);
  bar->setValue(0.5f, false);  // quietly: the view still follows on its next frame
  h.step();
  EXPECT_NEAR(view->scrollOffset(), 925, 0.01);

  view->setNormalizedPosition(1.f);
  EXPECT_FLOAT_EQ(bar->value(), 1.f);
  pull(0, {540, 800}, {0, 370}, 10, false);
  h.step();
  EXPECT_NEAR(bar->value(), 1.f - 370.f / 1850.f, 1e-3);
  h.release(0);
  h.step(120);

  // Dragging the scrollbar's handle down scrolls the content down.
  view->setNormalizedPosition(1.f);
  Vec4 handle = bar->handleRect->screenRect();
  pull(1, {handle.x + 20, handle.y + handle.w / 2}, {0, -(1200 - handle.w) / 2}, 5);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
  EXPECT_NEAR(view->normalizedPosition(), 0.5f, 1e-3);
}

TEST(ScrollRestore, PositionSetWhileBuildingIsKept) {
  Harness h;
  ScrollView* view = nullptr;
  UiScrollbar* bar = nullptr;
  std::vector<UiButton*> buttons;
  std::vector<int> clicks;
  h.loadScene([&](Scene& s) {
    Canvas* c = UiFactory::canvas(s, "Menu");
    buildCatalogue(c->entity(), view, bar, buttons, clicks);
    bar->setValue(0.3f);  // the scroll position saved when the last game started
  });
  h.step();
  EXPECT_NEAR(bar->value(), 0.3f, 1e-5);
  EXPECT_NEAR(view->normalizedPosition(), 0.3f, 1e-5);
  EXPECT_NEAR(view->scrollOffset(), 0.7f * 1850, 0.01);
}

TEST_F(ScrollTest, TapOnAGameClicksItAndADragFromItScrolls) {
  Vec2 game4 = centre(*buttons[4]->rect());
  h.tap(game4);
  EXPECT_EQ(clicks[4], 1);

  pull(0, game4, {0, 10}, 2);  // a wobble under the threshold is still a tap
  EXPECT_EQ(clicks[4], 2);
  EXPECT_NEAR(view->scrollOffset(), 0, 1e-4);

  pull(0, game4, {0, 200}, 8, false);  // a real drag becomes a scroll
  EXPECT_FALSE(buttons[4]->isPressed());
  EXPECT_NEAR(view->scrollOffset(), 200, 0.01);  // from where the finger landed
  h.release(0);
  h.step();
  EXPECT_EQ(clicks[4], 2);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedAndCannotBeTouched) {
  // Game 13 (the 5th row) lies on the screen just below the viewport.
  Vec2 hidden = centre(*buttons[13]->rect());
  ASSERT_LT(hidden.y, 360);
  ASSERT_GT(hidden.y, 0);
  EXPECT_EQ(UiSystem::hitTest(h.scene(), hidden), nullptr);
  h.tap(hidden);
  EXPECT_EQ(clicks[13], 0);
  EXPECT_EQ(h.engine().input.touches().size(), 1u);  // the game got that touch

  auto batches = draw();
  int clipped = 0;
  for (const auto& b : batches)
    if (b.clipped) {
      ++clipped;
      expectBox(b.clip, {90, 360, 900, 1200});
    }
  EXPECT_EQ(clipped, 1 + kGames);  // the backdrop and every game; the scrollbar is outside
  EXPECT_FALSE(batches.back().clipped);
}

TEST_F(ScrollTest, TheScrollbarShowsOnlyWhileThereIsSomethingToScroll) {
  h.step();
  EXPECT_TRUE(bar->entity().activeSelf());
  for (int i = 9; i < kGames; ++i) buttons[i]->entity().setActive(false);  // 3 rows: they fit the viewport
  h.step();
  EXPECT_FALSE(bar->entity().activeSelf());
  buttons[9]->entity().setActive(true);  // a fourth row reaches past the viewport again
  h.step();
  EXPECT_TRUE(bar->entity().activeSelf());
}
