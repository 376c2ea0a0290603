#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SdlRenderBackend.h"

using namespace duel;
using namespace duel::test;

namespace {

struct Offscreen : RenderTest {
  void buildKnownScene() {
    load([](Scene& s) {
      spriteAt(s, "Red", solidSprite(colors::red), {0, 0, 0});
      spriteAt(s, "Blue", solidSprite(colors::blue), {-2, 3, 0});
    });
  }
};

std::filesystem::path scratch(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "duelbox-render-test";
  std::filesystem::create_directories(dir);
  return dir / name;
}

// Counts the SDL textures created on a renderer, through a tiny one-pixel scene.
Vertex corner(Vec2 p, Vec2 uv) { return {p, colors::white, uv}; }
void drawTexture(SdlRenderBackend& b, const Texture& t) {
  Vertex v[3] = {corner({0, 0}, {0, 1}), corner({8, 0}, {1, 1}), corner({0, 8}, {0, 0})};
  b.drawTriangles(&t, v, 3, nullptr, 0);
}

}  // namespace

TEST_F(Offscreen, KnownSceneHasTheExpectedColoursWithoutAnyDisplay) {
  buildKnownScene();
  Image img = shot();
  ASSERT_EQ(img.width, 180);
  ASSERT_EQ(img.height, 320);
  EXPECT_TRUE(near(at(img, {0, 0}), colors::red));
  EXPECT_TRUE(near(at(img, {0.4f, -0.4f}), colors::red));
  EXPECT_TRUE(near(at(img, {-2, 3}), colors::blue));
  EXPECT_TRUE(near(at(img, {1, 0}), kBackground));
  EXPECT_TRUE(near(at(img, {2, -4}), kBackground));
  // The blue sprite is in the upper half: row 0 of the picture is its top.
  EXPECT_TRUE(near(img.pixel(90 - 64, 160 - 96), colors::blue));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "an offscreen picture must not need the video system";
}

TEST_F(Offscreen, FullSizePortraitPictureScalesTheScreen) {
  buildKnownScene();
  Image img = Screenshot::take(h.scene(), 1080, 1920);
  ASSERT_EQ(img.width, 1080);
  EXPECT_TRUE(near(img.pixel(540, 960), colors::red));
  EXPECT_TRUE(near(img.pixel(540 + 400, 960), kBackground));  // the red sprite is 192 px wide here
  EXPECT_TRUE(near(img.pixel(540 - 384, 960 - 576), colors::blue));
}

TEST_F(Offscreen, SavedPngReadsBackTheSamePicture) {
  buildKnownScene();
  auto path = scratch("known.png");
  std::string error;
  ASSERT_TRUE(Screenshot::save(h.scene(), 180, 320, path.string(), &error)) << error;
  auto back = loadPng(path.string(), &error);
  ASSERT_TRUE(back) << error;
  Image img = shot();
  EXPECT_EQ(back->width, img.width);
  EXPECT_EQ(back->height, img.height);
  EXPECT_EQ(back->rgba, img.rgba);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
}

TEST_F(Offscreen, BadSizesAndPathsAreRefusedWithAReason) {
  buildKnownScene();
  for (auto [w, hgt] : {std::pair{0, 10}, {10, -1}, {SdlRenderBackend::kMaxOffscreenSide + 1, 10}})
    EXPECT_THROW(SdlRenderBackend::offscreen(w, hgt), std::invalid_argument) << w << " x " << hgt;

  std::string error;
  EXPECT_FALSE(Screenshot::save(h.scene(), 0, 0, scratch("never.png").string(), &error));
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(scratch("never.png")));

  auto keep = scratch("keep.png");
  { std::ofstream(keep) << "old"; }
  error.clear();
  EXPECT_FALSE(savePng(Image(), keep.string(), &error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
  EXPECT_EQ(std::filesystem::file_size(keep), 3u) << "a refused write leaves the old file alone";

  error.clear();
  EXPECT_FALSE(savePng(Image(4, 4, colors::red), "/no/such/folder/x.png", &error));
  EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;

  error.clear();
  EXPECT_FALSE(loadPng(keep.string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(Offscreen, TwoCamerasEachDrawTheirOwnHalfWithTheirOwnBackground) {
  load([](Scene& s) {
    Camera* main = s.find("Main Camera")->get<Camera>();
    main->viewRect = {0, 0, 1, 0.5f};  // bottom half
    Camera* top = s.create("Top Camera")->add<Camera>();
    top->viewRect = {0, 0.5f, 1, 0.5f};
    top->background = kGreen;
    top->isMain = false;
    top->depth = 1;
    top->entity().transform().setPosition({100, 0, -10});
    spriteAt(s, "Red", solidSprite(colors::red), {0, 0, 0});
    spriteAt(s, "Blue", solidSprite(colors::blue), {100, 0, 0});
  });
  Image img = shot();
  // Each view is 180 x 160 pixels; its centre shows its own sprite.
  EXPECT_TRUE(near(img.pixel(90, 240), colors::red));
  EXPECT_TRUE(near(img.pixel(90, 80), colors::blue));
  EXPECT_TRUE(near(img.pixel(10, 300), kBackground));
  EXPECT_TRUE(near(img.pixel(10, 20), kGreen));
  // Neither sprite leaks into the other view.
  for (int y = 0; y < 160; ++y) ASSERT_FALSE(near(img.pixel(90, y), colors::red)) << y;
  for (int y = 160; y < 320; ++y) ASSERT_FALSE(near(img.pixel(90, y), colors::blue)) << y;
}

TEST(SdlBackend, TextureCacheUploadsOnceAndAgainOnlyWhenPixelsChange) {
  auto b = SdlRenderBackend::offscreen(16, 16);
  TexturePtr t = makeTexture(Image(8, 8, colors::red), "cached");
  b->begin(colors::black);
  drawTexture(*b, *t);
  drawTexture(*b, *t);
  b->end();
  EXPECT_EQ(b->uploadCount(), 1u);
  EXPECT_EQ(b->cachedTextureCount(), 1u);

  t->setPixel(0, 0, colors::blue);
  t->upload(PixelRect{0, 0, 1, 1});
  b->begin(colors::black);
  drawTexture(*b, *t);
  b->end();
  EXPECT_EQ(b->uploadCount(), 2u);
  EXPECT_EQ(b->cachedTextureCount(), 1u);

  t.reset();
  b->releaseUnused();
  EXPECT_EQ(b->cachedTextureCount(), 0u) << "a texture nobody holds is dropped";
}

TEST(SdlBackend, ResizedTexturePixelsAreUploadedAtTheirNewSize) {
  auto b = SdlRenderBackend::offscreen(8, 8);
  TexturePtr t = makeTexture(Image(2, 2, colors::red));
  b->begin(colors::black);
  drawTexture(*b, *t);
  t->pixelsForWriting() = Image(4, 4, colors::blue);
  t->upload();
  drawTexture(*b, *t);
  b->end();
  EXPECT_TRUE(near(b->readPixels().pixel(1, 6), colors::blue));
}

TEST(SdlBackend, BrokenMeshesDrawNothingAndDoNotCrash) {
  auto b = SdlRenderBackend::offscreen(8, 8);
  b->begin(colors::black);
  Vertex v[3] = {corner({0, 0}, {0, 0}), corner({8, 0}, {0, 0}), corner({0, 8}, {0, 0})};
  const int outOfRange[3] = {0, 1, 7};
  b->drawTriangles(nullptr, v, 3, outOfRange, 3);
  Vertex bad[3] = {corner({0, 0}, {0, 0}), corner({NAN, 0}, {0, 0}), corner({0, INFINITY}, {0, 0})};
  b->drawTriangles(nullptr, bad, 3, nullptr, 0);
  b->drawTriangles(nullptr, v, 2, nullptr, 0);
  TexturePtr empty = makeTexture(Image());
  b->drawTriangles(empty.get(), v, 3, nullptr, 0);
  TexturePtr torn = makeTexture(Image(4, 4, colors::red));
  torn->pixelsForWriting().rgba.resize(10);  // fewer bytes than its size says
  b->drawTriangles(torn.get(), v, 3, nullptr, 0);
  b->end();
  Image img = b->readPixels();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_TRUE(near(img.pixel(x, y), colors::black)) << x << "," << y;
}

TEST(SdlBackend, ClipAndClearUseBottomLeftPixels) {
  auto b = SdlRenderBackend::offscreen(10, 10);
  b->begin(colors::black);
  b->setClip({0, 0, 10, 5});        // the lower half
  b->clearRect({0, 0, 10, 10}, kGreen);
  b->setClip({0, 0, -1, -1});
  b->end();
  Image img = b->readPixels();
  EXPECT_TRUE(near(img.pixel(5, 8), kGreen));
  EXPECT_TRUE(near(img.pixel(5, 1), colors::black));
}

TEST(SdlBackend, WindowReportsItsDrawableSizeOnTheDummyDisplay) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  std::unique_ptr<SdlRenderBackend> b;
  try {
    b = SdlRenderBackend::openWindow("render test", 90, 160);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  EXPECT_FALSE(b->isOffscreen());
  EXPECT_EQ(b->size(), Vec2(90, 160));
  EXPECT_EQ(b->windowSize(), Vec2(90, 160));
  b->begin(colors::red);
  b->end();
  EXPECT_TRUE(b->readPixels().empty());
  b.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window's video system is closed with it";
}
