/*
 * Checks the canvas scale for different screen shapes, the step from anchors, pivot and offsets to
 * screen rects, and the order in which images are drawn. The fixture's 1080 × 1920 screen gives a
 * scale of 1, so layout units equal pixels there and expected boxes can be worked out by hand,
 * with y growing upwards. Rects are read straight after a field changes, with no frame stepped in
 * between, so they must reflect the current values.
 */
#include "UiFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

// The expected scales are the screen's size over 1080 × 1920, so 1200 × 1920 gives 1.111 by width
// and 1 by height.
struct ScaleCase {
  const char* shape;
  Vec2 screen;
  float fitWidth;   // match 0
  float fitHeight;  // match 1
};

}  // namespace

TEST(CanvasScale, FollowsWidthOrHeightForEveryScreenShape) {
  const ScaleCase cases[] = {
      {"9:16", {1080, 1920}, 1.f, 1.f},
      {"9:16 small", {720, 1280}, 2.f / 3.f, 2.f / 3.f},
      {"9:19.5", {1080, 2340}, 1.f, 2340.f / 1920.f},
      {"10:16", {1200, 1920}, 1200.f / 1080.f, 1.f},
      {"3:4", {1440, 1920}, 1440.f / 1080.f, 1.f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.shape);
    Harness h(1, c.screen);
    Canvas* canvas = nullptr;
    h.loadScene([&](Scene& s) { canvas = UiFactory::canvas(s, "Canvas"); });
    canvas->matchWidthOrHeight = 0.f;
    EXPECT_NEAR(canvas->scale(), c.fitWidth, 1e-4);
    canvas->matchWidthOrHeight = 1.f;
    EXPECT_NEAR(canvas->scale(), c.fitHeight, 1e-4);
    // Halfway blends in log space: the geometric mean.
    canvas->matchWidthOrHeight = 0.5f;
    // For 1440 × 1920 this is sqrt(1.333 × 1) = 1.155, where a plain average would give 1.167.
    EXPECT_NEAR(canvas->scale(), std::sqrt(c.fitWidth * c.fitHeight), 1e-4);
  }
}

TEST(CanvasScale, StrangeValuesStayFinite) {
  EXPECT_NEAR(Canvas::scaleFor({1, 5000}, {1080, 1920}, 1.f), 5000.f / 1920.f, 1e-4);
  EXPECT_NEAR(Canvas::scaleFor({1080, 1920}, {0, 0}, 0.f), 1.f, 1e-6);  // a broken reference falls back
  // Both ratios are 1 here, so this only shows that a NaN match does not reach the result.
  EXPECT_NEAR(Canvas::scaleFor({1080, 1920}, {1080, 1920}, NAN), 1.f, 1e-6);
  // The width ratio is 2 and the height ratio 1; an unclamped 7 would extrapolate the log blend to
  // 2^-6, about 0.016.
  EXPECT_NEAR(Canvas::scaleFor({2160, 1920}, {1080, 1920}, 7.f), 1.f, 1e-6);  // match clamps to 1
}

namespace {

// Size is the anchor span plus sizeDelta, and the pivot lands on the anchor point plus position.
// In "moved off the centre" the pivot is at (640, 910), and taking off half of 200 × 100 gives the
// corner (540, 860).
struct RectCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Vec4 expected;  // screen x, y, w, h on 1080 × 1920
};

}  // namespace

TEST_F(UiTest, AnchorsAndPivotGiveTheScreenRect) {
  const RectCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"moved off the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {200, 100}, {540, 860, 200, 100}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 100}, {20, 1800, 300, 100}},
      {"bottom-right, pivot centre", {1, 0}, {1, 0}, {.5f, .5f}, {0, 0}, {100, 100}, {1030, -50, 100, 100}},
      {"lower half", {0, 0}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 960}},
      {"upper half inset 10", {0, .5f}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 970, 1060, 940}},
      {"stretched across, fixed height at top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
  };
  Entity* e = make("Rect");
  RectLayout* r = e->get<RectLayout>();
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.what);
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;
    expectBox(r->screenRect(), c.expected);
  }
}

TEST_F(UiTest, HelpersStretchAndAnchor) {
  RectLayout* r = make("Rect")->get<RectLayout>();
  r->stretch({10, 20, 30, 40});  // left, bottom, right, top
  expectBox(r->screenRect(), {10, 20, 1040, 1860});
  // Has to replace the stretch completely: the pivot goes to (1080 - 60, 1920 - 35) = (1020,
  // 1885), and half the size less is (970, 1860).
  r->anchorAt({1, 1}, {100, 50}, {-60, -35});
  expectBox(r->screenRect(), {970, 1860, 100, 50});
}

TEST_F(UiTest, NestedRectsFollowTheirParentsAndTheCanvasScale) {
  Entity* panel = make("Panel");
  panel->get<RectLayout>()->anchorAt({0.5f, 0.25f}, {600, 400});
  RectLayout* inner = make("Inner", panel)->get<RectLayout>();
  inner->anchorMin = {0, 0};
  inner->anchorMax = {0.5f, 1};
  inner->sizeDelta = {-20, -20};
  // Panel: x 240 … 840, y 280 … 680; inner: left half, 10 in from each side.
  expectBox(inner->screenRect(), {250, 290, 280, 380});
  EXPECT_NEAR(inner->referenceSize().x, 280, 1e-3);

  h.engine().setScreenSize({2160, 3840});  // twice the reference: everything doubles, laid out again
  expectBox(inner->screenRect(), {500, 580, 560, 760});
  // The width on screen is now 560, but referenceSize stays in canvas units: 560 / 2 = 280.
  EXPECT_NEAR(inner->referenceSize().x, 280, 1e-3);
}

TEST_F(UiTest, RotatedHalfTurnForTheFarSide) {
  // Blue's panel in the upper half, turned to face across the table.
  Entity* panel = make("Blue Panel");
  panel->get<RectLayout>()->anchorAt({0.5f, 0.75f}, {600, 400});
  panel->transform().setLocalEuler({0, 0, 180});
  RectLayout* badge = make("Badge", panel)->get<RectLayout>();
  // Unturned it would cover x 240 … 340, y 1540 … 1640; the half turn about (540, 1440) maps x to
  // 1080 - x and y to 2880 - y.
  badge->anchorAt({0, 1}, {100, 100}, {50, -50});  // the panel's own top-left corner

  UiFrame f = panel->get<RectLayout>()->frame();
  expectBox(f.screenBounds(), {240, 1240, 600, 400});  // a half turn about the centre keeps the box
  Vec2 corners[4];
  f.screenCorners(corners);
  EXPECT_NEAR(corners[0].x, 840, 0.01);  // its bottom-left is the screen's top-right corner
  EXPECT_NEAR(corners[0].y, 1640, 0.01);
  // The far player's top-left is the screen's bottom-right of the panel.
  expectBox(badge->screenRect(), {740, 1240, 100, 100});
  // The first point is the badge's centre after the turn, the second where it would be without it,
  // so contains() must take the rotation into account.
  EXPECT_TRUE(badge->frame().contains({790, 1290}));
  EXPECT_FALSE(badge->frame().contains({290, 1590}));
}

TEST_F(UiTest, ScaledEntityScalesAboutItsPivot) {
  Entity* e = make("Pop");
  // The pivot is the bottom-left corner, so doubling keeps (540, 960) fixed and grows right and
  // up; a centred pivot would start the box at (340, 860).
  e->get<RectLayout>()->anchorAt({0.5f, 0.5f}, {200, 100}, {0, 0}, {0, 0});
  e->transform().setLocalScale({2, 2, 1});
  expectBox(e->get<RectLayout>()->screenRect(), {540, 960, 400, 200});
  e->transform().setLocalScale({0, 0, 1});  // collapsed: nothing to hit, nothing broken
  // The point is the pivot itself, which the collapsed rect still sits on, and a zero scale has no
  // inverse to map it back with.
  EXPECT_FALSE(e->get<RectLayout>()->frame().contains({540, 960}));
}

TEST_F(UiTest, CanvasDrawsParentsBeforeChildrenAndSiblingsInOrder) {
  // The red value serves as a label, so each batch can be traced to its image by its first vertex.
  auto tagged = [&](const std::string& name, Entity* parent, float red) {
    UiImage* img = UiFactory::image(*parent, name, Color(red, 0, 0, 1));
    return img;
  };
  UiImage* a = tagged("A", root, 0.1f);
  tagged("A1", &a->entity(), 0.2f);
  UiImage* b = tagged("B", root, 0.3f);
  tagged("B1", &b->entity(), 0.4f);
  auto order = [&] {
    std::vector<float> reds;
    for (auto& batch : draw()) reds.push_back(batch.vertices[0].color.r);
    return reds;
  };
  EXPECT_EQ(order(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  // Moving B to the front must take B1 along, just as switching A off below must hide A1.
  b->transform().setChildIndex(0);
  EXPECT_EQ(order(), (std::vector<float>{0.3f, 0.4f, 0.1f, 0.2f}));
  a->entity().setActive(false);
  EXPECT_EQ(order(), (std::vector<float>{0.3f, 0.4f}));
}

TEST_F(UiTest, CanvasesDrawInSortOrder) {
  // "Over" is created before "Under" yet must be drawn last, since the canvas decides and not the
  // age of the image.
  Canvas* top = UiFactory::canvas(h.scene(), "Top", 5);
  UiFactory::image(top->entity(), "Over", Color(0.9f, 0, 0, 1));
  UiFactory::image(*root, "Under", Color(0.1f, 0, 0, 1));
  auto batches = draw();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_FLOAT_EQ(batches[0].vertices[0].color.r, 0.1f);
  EXPECT_FLOAT_EQ(batches[1].vertices[0].color.r, 0.9f);
}
