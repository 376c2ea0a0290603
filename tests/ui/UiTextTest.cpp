/*
 * Checks that text is rasterised once into a cached texture and then scaled, wrapped, aligned and
 * coloured correctly when drawn. Most checks compare texture pointers or the change in the render
 * count: an equal pointer means the picture was shared, and a higher count means new rasterising.
 * The cache is static and outlives a single test, so it is cleared before a test starts counting.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/TextRenderer.h"

using namespace duel;
using namespace duel::testing;

namespace {

class TextTest : public UiTest {
 protected:
  TextTest() {
    // Without this, "Blue wins!" left over from another test could be found in the cache, and the
    // count would not rise by one.
    TextRenderer::clearCache();
    text = UiFactory::text(*root, "Title", "Red wins!", 80);
    text->entity().get<RectLayout>()->sizeDelta = {800, 300};  // x 140 … 940, y 810 … 1110
  }
  UiText* text;
};

bool anyOpaque(const Image& img) {
  // Starts at byte 3 and steps by 4 to read only the alpha of each RGBA pixel; the threshold of
  // 200 ignores faint edge pixels.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i] > 200) return true;
  return false;
}

}  // namespace

TEST_F(TextTest, RendersToANonEmptyTextureAndCachesIt) {
  auto first = draw();
  ASSERT_EQ(first.size(), 1u);
  const Texture* tex = first[0].texture;
  ASSERT_NE(tex, nullptr);
  EXPECT_GT(tex->width(), 100);
  EXPECT_GT(tex->height(), 40);
  EXPECT_TRUE(anyOpaque(tex->image()));
  std::uint64_t renders = TextRenderer::renderCount();

  h.step(3);
  auto again = draw();
  EXPECT_EQ(again[0].texture, tex);  // the same picture, not rasterised again
  EXPECT_EQ(TextRenderer::renderCount(), renders);

  // The same words elsewhere share the picture; other words get a new one.
  UiText* twin = UiFactory::text(*root, "Twin", "Red wins!", 80);
  twin->entity().get<RectLayout>()->sizeDelta = {800, 300};
  auto both = draw();
  EXPECT_EQ(both[1].texture, tex);
  EXPECT_EQ(TextRenderer::renderCount(), renders);
  // Only this text changes and the twin keeps its picture, so exactly one new render is expected.
  text->text = "Blue wins!";
  EXPECT_NE(draw()[0].texture, tex);
  EXPECT_EQ(TextRenderer::renderCount(), renders + 1);
}

TEST_F(TextTest, ColourIsAppliedWhenDrawnNotRasterised) {
  draw();
  std::uint64_t renders = TextRenderer::renderCount();
  text->color = colors::blue;
  auto b = draw();
  EXPECT_EQ(b[0].vertices[0].color, colors::blue);
  EXPECT_EQ(TextRenderer::renderCount(), renders);
}

TEST_F(TextTest, SizeFollowsTheCanvasScaleAndWrapsInItsRect) {
  const Texture* normal = draw()[0].texture;
  // Kept as a plain number, so the comparisons below do not need the first texture to stay alive.
  int h1 = normal->height();
  h.engine().setScreenSize({2160, 3840});
  const Texture* big = draw()[0].texture;
  // Doubling both screen sides doubles the pixel height of the text, so it is rasterised larger
  // instead of stretched; 4 px allow for rounding.
  EXPECT_NEAR(big->height(), 2 * h1, 4);

  h.engine().setScreenSize({1080, 1920});
  text->entity().get<RectLayout>()->sizeDelta = {250, 600};  // too narrow for one line
  const Texture* wrapped = draw()[0].texture;
  EXPECT_LE(wrapped->width(), 250);
  EXPECT_GE(wrapped->height(), 2 * h1 - 4);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInItsRect) {
  text->alignX = AlignX::Left;
  text->alignY = AlignY::Top;
  Vec4 e = RecordingBackend::extent(draw()[0]);
  EXPECT_NEAR(e.x, 140, 0.5);
  // y points up, so the top edge is the bottom plus the height: 810 + 300 = 1110 for the rect.
  EXPECT_NEAR(e.y + e.w, 1110, 0.5);
  text->alignX = AlignX::Right;
  text->alignY = AlignY::Bottom;
  e = RecordingBackend::extent(draw()[0]);
  EXPECT_NEAR(e.x + e.z, 940, 0.5);
  EXPECT_NEAR(e.y, 810, 0.5);
}

TEST_F(TextTest, OutlineAndShadowDrawBehindTheText) {
  text->outlineWidth = 3;
  text->shadowOffset = {6, -6};
  auto b = draw();
  ASSERT_EQ(b.size(), 10u);  // shadow, eight outline copies, the text
  EXPECT_EQ(b.back().vertices[0].color, text->color);
  // All ten batches share one texture, so an outline and a shadow need no extra pictures.
  for (const auto& batch : b) EXPECT_EQ(batch.texture, b.back().texture);
}

TEST_F(TextTest, MissingFontIsLoggedAndDrawsNothing) {
  text->font = "/nonexistent/NoSuchFont.ttf";
  EXPECT_TRUE(draw().empty());
  // The second draw is deliberate: a message logged on every draw would be counted twice below.
  EXPECT_TRUE(draw().empty());
  std::size_t lines = 0;
  for (const std::string& l : DebugLog::lines())
    if (l.find("cannot open font /nonexistent/NoSuchFont.ttf") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u);  // said once, not every frame
}

TEST_F(TextTest, NothingToShowDrawsNothing) {
  text->text = "";
  EXPECT_TRUE(draw().empty());
  text->text = "x";
  text->fontSize = 0;
  EXPECT_TRUE(draw().empty());
  // Put back to a valid size, so that the zero width alone explains the next empty draw.
  text->fontSize = 60;
  text->entity().get<RectLayout>()->sizeDelta = {0, 100};  // no width to wrap in
  EXPECT_TRUE(draw().empty());
  text->fontSize = 100000;  // absurdly large: clamped, not a giant surface
  // The rect is still 0 wide, so wrapping has to be off for anything to be drawn.
  text->wrap = false;
  auto b = draw();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_LE(b[0].texture->height(), 2 * TextRenderer::kMaxPixelSize);
}

TEST(TextRenderer, UnicodeAndRegularFace) {
  TextRenderer::clearCache();
  TexturePtr bold = TextRenderer::render("Ölçü — ½", 40, TextRenderer::kBoldFont, 0, AlignX::Left);
  TexturePtr regular = TextRenderer::render("Ölçü — ½", 40, TextRenderer::kRegularFont, 0, AlignX::Left);
  ASSERT_TRUE(bold && regular);
  // The face is part of what identifies a cached picture: the same words in another font must not
  // return the bold one.
  EXPECT_NE(bold, regular);
  EXPECT_TRUE(anyOpaque(bold->image()));
  EXPECT_EQ(TextRenderer::render("Ölçü — ½", 40, TextRenderer::kBoldFont, 0, AlignX::Left), bold);
  EXPECT_EQ(TextRenderer::render("", 40, TextRenderer::kBoldFont, 0, AlignX::Left), nullptr);
}
