/*
 * Checks the geometry and colours a UiImage produces for its fill, sprite, tint and alpha
 * settings. The fixture puts one red image on the screen; a test changes its fields, draws the UI
 * and inspects the recorded batches rather than pixels. Settings persist between draws in a test,
 * so later steps start from what earlier ones left.
 */
#include "UiFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

// A 400 × 200 image centred on the screen: x 340 … 740, y 860 … 1060.
class FillTest : public UiTest {
 protected:
  FillTest() {
    image = UiFactory::image(*root, "Bar", colors::red);
    image->entity().get<RectLayout>()->sizeDelta = {400, 200};
  }
  // The one batch drawn, or a failure.
  RecordingBackend::Batch only() {
    auto batches = draw();
    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is only
    // recorded here and the next line avoids indexing an empty list.
    EXPECT_EQ(batches.size(), 1u);
    return batches.empty() ? RecordingBackend::Batch{} : batches[0];
  }
  UiImage* image;
};

struct FillCase {
  const char* what;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  // Left, bottom, width and height in screen pixels, with y pointing up: the top quarter of the
  // image starts at 1060 - 50 = 1010.
  Vec4 extent;
  float area;
};

}  // namespace

TEST_F(FillTest, FillAmountDrawsThatPortion) {
  const FillCase cases[] = {
      {"whole", FillMethod::None, FillOrigin::Left, true, 0.3f, {340, 860, 400, 200}, 80000},
      {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {340, 860, 100, 200}, 20000},
      {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {640, 860, 100, 200}, 20000},
      {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {340, 860, 400, 100}, 40000},
      {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.25f, {340, 1010, 400, 50}, 20000},
      {"radial quarter clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {540, 960, 200, 100}, 20000},
      {"radial half clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.5f, {540, 860, 200, 200}, 40000},
      {"radial quarter anticlockwise", FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {340, 960, 200, 100}, 20000},
      {"radial three quarters", FillMethod::Radial360, FillOrigin::Top, true, 0.75f, {340, 860, 400, 200}, 60000},
      {"radial full", FillMethod::Radial360, FillOrigin::Top, true, 1.f, {340, 860, 400, 200}, 80000},
      {"amount above 1 clamps", FillMethod::Horizontal, FillOrigin::Left, true, 3.f, {340, 860, 400, 200}, 80000},
  };
  // Each pass writes all four fill fields, so no case inherits a setting from the one before.
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    auto b = only();
    expectBox(RecordingBackend::extent(b), c.extent, 0.05f);
    // The box alone cannot tell a three-quarter sweep from a full one: both span 400 × 200, but
    // their areas are 60000 and 80000.
    EXPECT_NEAR(RecordingBackend::area(b), c.area, 1.f);
    EXPECT_EQ(b.texture, nullptr);  // no sprite: a flat colour
  }
}

TEST_F(FillTest, RadialSweepCoversTheRightShare) {
  image->fillMethod = FillMethod::Radial360;
  // An eighth from the top, clockwise, on a 400 × 200 box: the triangle from
  // the centre up to the top edge and across to the top-right corner.
  image->fillAmount = 0.125f;
  auto b = only();
  // The amount is a share of the angle, not of the area: an eighth of 80000 would be 10000, while
  // this triangle holds 5000.
  float expected = 0.5f * 100.f * 100.f;  // the 45° ray meets the top edge 100 px right of the middle
  EXPECT_NEAR(RecordingBackend::area(b), expected, 1.f);
}

TEST_F(FillTest, EmptyFillOrBadAmountDrawsNothing) {
  image->fillMethod = FillMethod::Vertical;
  // NAN compares false with everything, so a plain "amount <= 0" check would let it through.
  for (float amount : {0.f, -1.f, NAN}) {
    image->fillAmount = amount;
    EXPECT_TRUE(draw().empty()) << amount;
  }
  image->fillMethod = FillMethod::None;
  image->color = colors::red.withAlpha(0.f);
  EXPECT_TRUE(draw().empty());
}

TEST_F(FillTest, SpriteFillCropsTextureCoordinatesAndKeepsAspect) {
  image->sprite = Sprite(makeTexture(Image(100, 100, colors::white)));
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  auto b = only();
  EXPECT_EQ(b.texture, image->sprite.texture.get());
  float uMax = 0.f;
  for (const Vertex& v : b.vertices) uMax = std::max(uMax, v.uv.x);
  // Half the width shows half the picture; a maximum of 1 would mean the whole picture was
  // squeezed into it.
  EXPECT_NEAR(uMax, 0.5f, 1e-5);

  image->fillMethod = FillMethod::None;
  image->preserveAspect = true;  // a square picture in a 400 × 200 rect: 200 × 200 in the middle
  expectBox(RecordingBackend::extent(only()), {440, 860, 200, 200});
}

TEST_F(FillTest, TintsMultiplyAndFadesGoThroughTintable) {
  Tintable& t = *image;
  t.setAlpha(0.5f);
  image->stateTint = Color(0.5f, 0.5f, 0.5f, 1.f);
  Color c = only().vertices[0].color;
  // stateTint halves the red but has alpha 1, so the 0.5 set through Tintable stays as it is.
  EXPECT_NEAR(c.r, colors::red.r * 0.5f, 1e-5);
  EXPECT_NEAR(c.a, 0.5f, 1e-5);
}
