/*
 * Opens a window backend on SDL's dummy display and checks its sizes, its empty read-back and its
 * shutdown.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SdlRenderBackend.h"

using namespace duel;

TEST(SdlBackend, WindowReportsItsDrawableSizeOnTheDummyDisplay) {
  // SDL reads this hint when video starts, so it comes before openWindow().
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  std::unique_ptr<SdlRenderBackend> b;
  try {
    b = SdlRenderBackend::openWindow("render test", 90, 160);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  EXPECT_EQ(b->size(), Vec2(90, 160));
  EXPECT_EQ(b->windowSize(), Vec2(90, 160));
  b->begin(colors::red);
  b->end();
  EXPECT_TRUE(b->readPixels().empty());
  b.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window's video system is closed with it";
}
