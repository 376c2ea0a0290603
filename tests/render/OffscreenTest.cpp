/*
 * Renders scenes to images without a window and checks the pixels, PNG saving and loading, and the
 * refusal of bad input. Most tests share one known scene, a red sprite in the centre and a blue
 * one up and to the left, so positions can be turned into pixels by hand. World y grows upwards
 * while picture rows count from the top, so the pixel arithmetic subtracts the height. Files go to
 * a scratch folder under the system's temporary directory.
 */
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/PngFile.h"
#include "engine/render/SoftwareRenderBackend.h"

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

// Creating the folder is harmless when it already exists. Nothing here empties it, so files stay
// from one run to the next and each test uses names of its own.
std::filesystem::path scratch(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "duelbox-render-test";
  std::filesystem::create_directories(dir);
  return dir / name;
}

}  // namespace

TEST_F(Offscreen, KnownSceneHasTheExpectedColoursWithoutAnyDisplay) {
  buildKnownScene();
  Image img = shot();
  ASSERT_EQ(img.width, 180);
  ASSERT_EQ(img.height, 320);
  EXPECT_TRUE(near(at(img, {0, 0}), colors::red));
  // The sprite is one unit square, so 0.4 from its centre is still inside while a whole unit is
  // outside.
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
  // The picture is six times the small one, so a unit is 192 pixels instead of 32: 2 units left is
  // 384 and 3 units up is 576.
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
  // PNG loses nothing and the scene has not moved, so the bytes must match exactly, not just
  // nearly.
  EXPECT_EQ(back->rgba, img.rgba);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
}

TEST_F(Offscreen, BadSizesAndPathsAreRefusedWithAReason) {
  buildKnownScene();
  // Naming std::pair in the first entry fixes the element type, which lets the others be bare
  // braces.
  for (auto [w, hgt] : {std::pair{0, 10}, {10, -1}, {SoftwareRenderBackend::kMaxSide + 1, 10}})
    EXPECT_THROW((SoftwareRenderBackend{w, hgt}), std::invalid_argument) << w << " x " << hgt;

  std::string error;
  EXPECT_FALSE(Screenshot::save(h.scene(), 0, 0, scratch("never.png").string(), &error));
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(scratch("never.png")));

  // Three bytes of old content: the size check below would notice if the refused save had
  // truncated the file before finding the image empty.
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
  // The file still holds the word "old", which is no PNG, so loading must fail and give a reason.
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
    // 100 units to the side, so neither camera has the other's sprite in view. A sprite showing up
    // in the wrong half would then come from drawing outside the view rectangle.
    top->entity().transform().setPosition({100, 0, -10});
    spriteAt(s, "Red", solidSprite(colors::red), {0, 0, 0});
    spriteAt(s, "Blue", solidSprite(colors::blue), {100, 0, 0});
  });
  Image img = shot();
  // Each view is 180 x 160 pixels; its centre shows its own sprite.
  EXPECT_TRUE(near(img.pixel(90, 240), colors::red));
  // The view rectangle counts from the bottom but rows from the top, so the upper view covers rows
  // 0 to 159 with its centre at row 80.
  EXPECT_TRUE(near(img.pixel(90, 80), colors::blue));
  EXPECT_TRUE(near(img.pixel(10, 300), kBackground));
  EXPECT_TRUE(near(img.pixel(10, 20), kGreen));
  // Neither sprite leaks into the other view.
  for (int y = 0; y < 160; ++y) ASSERT_FALSE(near(img.pixel(90, y), colors::red)) << y;
  for (int y = 160; y < 320; ++y) ASSERT_FALSE(near(img.pixel(90, y), colors::blue)) << y;
}
