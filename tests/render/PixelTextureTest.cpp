/*
 * Checks that pixels changed on the CPU reach the drawn picture, and how many uploads that takes.
 * The scene tests render, change pixels, render again on the same backend, then read the picture
 * or the upload count. The others need no scene: they work on the pixels directly or play the
 * backend's part with noteUploaded() and watch the texture's version and changed rectangle. Discs
 * show at the next render without a further call, while setPixel() and paintRect() wait for
 * upload() or uploadPainted().
 */
#include "RenderFixture.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRenderBackend.h"

using namespace duel;
using namespace duel::test;

namespace {
struct Pixels : RenderTest {};
}  // namespace

TEST_F(Pixels, WrittenAndUploadedPixelsShowTheNewColour) {
  TexturePtr tex = makeTexture(Image(10, 10, colors::white));
  load([&](Scene& s) { spriteAt(s, "Board", Sprite(tex, 5.f), {0, 0, 0}); });  // 2 x 2 units
  EXPECT_TRUE(near(at(shot(), {0.5f, 0.5f}), colors::white));

  // One backend serves all three renders, so it holds a copy from before the change; a new one
  // would copy the red pixels at once.
  SoftwareRenderBackend backend(180, 320);
  RenderPass::render(h.scene(), backend);
  for (int y = 0; y < 5; ++y)
    for (int x = 5; x < 10; ++x) tex->setPixel(x, y, colors::red);  // the top-right quarter
  RenderPass::render(h.scene(), backend);
  EXPECT_TRUE(near(at(backend.readPixels(), {0.5f, 0.5f}), colors::white)) << "not shown before upload()";
  tex->upload();
  RenderPass::render(h.scene(), backend);
  Image img = backend.readPixels();
  EXPECT_TRUE(near(at(img, {0.5f, 0.5f}), colors::red));
  EXPECT_TRUE(near(at(img, {-0.5f, 0.5f}), colors::white));
  EXPECT_TRUE(near(at(img, {0.5f, -0.5f}), colors::white));
}

TEST_F(Pixels, PaintedDiscsShowAndAreCountedByColour) {
  PixelTexture canvas(64, 64, colors::white);
  load([&](Scene& s) { spriteAt(s, "Floor", canvas.sprite(16.f), {0, 0, 0}); });  // 4 x 4 units
  SoftwareRenderBackend backend(180, 320);
  RenderPass::render(h.scene(), backend);
  auto* floor = h.find("Floor")->get<SpriteRenderer>();

  // Red paints under a world point through the sprite's uv, blue at a uv.
  canvas.paintDisc(*floor->worldToUV({-1, 1}), 8.f, colors::red);
  // On 64 pixels this uv is pixel (48, 48), one world unit right of and below the sprite's middle.
  canvas.paintDisc({0.75f, 0.75f}, 8.f, colors::blue);
  RenderPass::render(h.scene(), backend);
  Image img = backend.readPixels();
  EXPECT_TRUE(near(at(img, {-1, 1}), colors::red));
  EXPECT_TRUE(near(at(img, {1, -1}), colors::blue)) << "v runs down: 0.75 is in the lower half";
  EXPECT_TRUE(near(at(img, {1, 1}), colors::white));
  EXPECT_EQ(backend.uploadCount(), 2u) << "both discs go up in one upload";

  int red = canvas.count(colors::red);
  // Pi times 64 is about 201; the tolerance of 12 allows for pixels cut by the rim.
  EXPECT_NEAR(red, 3.14159f * 64.f, 12.f);  // a disc of radius 8 pixels
  EXPECT_EQ(canvas.count(colors::blue), red);
  EXPECT_EQ(canvas.count(colors::white), 64 * 64 - 2 * red);
  EXPECT_NEAR(canvas.coverage(colors::red), red / 4096.f, 1e-6f);
  EXPECT_TRUE(near(canvas.colorAt({0.25f, 0.25f}), colors::red));

  // The same centre and radius cover exactly the blue pixels, so none are left and red doubles.
  canvas.paintDisc({0.75f, 0.75f}, 8.f, colors::red);  // blue painted over
  EXPECT_EQ(canvas.count(colors::blue), 0);
  EXPECT_EQ(canvas.count(colors::red), 2 * red);
}

TEST(PixelTexture, PaintingAtTheEdgesOrFarOutsideIsSafe) {
  PixelTexture canvas(16, 16, colors::white);
  canvas.paintDisc({0.f, 0.f}, 4.f, colors::red);   // a quarter disc in the corner
  canvas.paintDisc({50.f, -50.f}, 4.f, colors::red);
  // These values are finite but far beyond an int, so converting them directly to pixel numbers
  // would be undefined.
  canvas.paintDisc({1e30f, 1e30f}, 1e20f, colors::blue);
  canvas.paintDisc({NAN, 0.5f}, 4.f, colors::blue);
  // Squared, this radius is 9, so a test on squared distance alone would still paint.
  canvas.paintDisc({0.5f, 0.5f}, -3.f, colors::blue);
  canvas.setPixel(-1, 3, colors::blue);
  EXPECT_NEAR(canvas.count(colors::red), 3.14159f * 16.f / 4.f, 4.f);
  EXPECT_EQ(canvas.count(colors::blue), 0);
  // u 5 clamps to column 15 and v -5 to row 0: the top-right corner, away from the red top-left
  // one.
  EXPECT_TRUE(near(canvas.colorAt({5.f, -5.f}), colors::white)) << "uv outside reads the nearest edge";
  EXPECT_THROW(PixelTexture(0, 4), std::invalid_argument);
}

TEST(PixelTexture, ChangesBeforeTheNextDrawMergeIntoOneRectangle) {
  Texture t(Image(32, 32));
  std::uint64_t v = t.version();
  // Marks version v as taken by a backend, so the next upload() starts a new version and a new
  // rectangle.
  t.noteUploaded(v);
  t.upload(PixelRect{2, 3, 4, 4});
  t.upload(PixelRect{20, 10, 2, 2});
  EXPECT_EQ(t.version(), v + 1);
  // The union spans x 2 to 22 and y 3 to 12, hence 20 by 9.
  EXPECT_EQ(t.lastChange(), (PixelRect{2, 3, 20, 9}));
  t.noteUploaded(t.version());
  t.upload(PixelRect{30, 30, 10, 10});  // clipped to the picture
  EXPECT_EQ(t.version(), v + 2);
  EXPECT_EQ(t.lastChange(), (PixelRect{30, 30, 2, 2}));
  t.upload(PixelRect{40, 40, 2, 2});  // wholly outside: nothing changed
  EXPECT_EQ(t.version(), v + 2);
}

TEST(PixelTexture, PaintedRectanglesAreClippedAndSentAsOneUploadWhenAsked) {
  PixelTexture canvas(16, 8, colors::white);
  const Texture& t = *canvas.texture();
  t.noteUploaded(t.version());
  const std::uint64_t v = t.version();

  canvas.paintRect({2, 1, 3, 2}, colors::red);
  canvas.paintRect({-4, 6, 6, 10}, colors::blue);  // over the left and bottom edges
  canvas.paintRect({30, 2, 5, 5}, colors::blue);   // wholly outside: nothing
  EXPECT_EQ(canvas.count(colors::red), 6);
  EXPECT_EQ(canvas.count(colors::blue), 2 * 2) << "x 0 … 1, rows 6 … 7 only";
  EXPECT_TRUE(near(canvas.texture()->pixel(4, 2), colors::red));
  EXPECT_TRUE(near(canvas.texture()->pixel(5, 2), colors::white));
  EXPECT_EQ(t.version(), v) << "nothing goes to the backend before uploadPainted()";
  // The union of the clipped rectangles: x 0 to 5 and y 1 to 8. The one wholly outside does not
  // stretch it.
  EXPECT_EQ(canvas.painted(), (PixelRect{0, 1, 5, 7}));

  canvas.uploadPainted();
  EXPECT_EQ(t.version(), v + 1);
  EXPECT_EQ(t.lastChange(), (PixelRect{0, 1, 5, 7}));
  EXPECT_TRUE(canvas.painted().empty());
  // Without this note a second upload would merge into version v + 1, and the check below could
  // not notice it.
  t.noteUploaded(t.version());
  canvas.uploadPainted();  // nothing new painted: no upload
  EXPECT_EQ(t.version(), v + 1);
}

TEST_F(Pixels, ManyPaintedRectanglesInAFrameReachTheBackendOnce) {
  PixelTexture canvas(64, 64, colors::white);
  load([&](Scene& s) { spriteAt(s, "Floor", canvas.sprite(16.f), {0, 0, 0}); });
  SoftwareRenderBackend backend(180, 320);
  RenderPass::render(h.scene(), backend);
  const std::size_t before = backend.uploadCount();
  for (int i = 0; i < 40; ++i) canvas.paintRect({i, 40, 9, 9}, colors::red);  // a stroke of squares
  canvas.uploadPainted();
  RenderPass::render(h.scene(), backend);
  EXPECT_EQ(backend.uploadCount(), before + 1);
  // This point is pixel column 40, row 44 of the canvas, inside the stroke's rows 40 to 48.
  EXPECT_TRUE(near(at(backend.readPixels(), {0.5f, -0.8f}), colors::red));
}
