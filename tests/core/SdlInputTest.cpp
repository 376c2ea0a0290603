/*
 * Passes hand-built SDL events through SdlInput and reads the result from the Input it feeds. The
 * window size must be set before positions are compared, since they are turned into pixels with y
 * pointing up. As with direct input, touches appear only after beginFrame.
 */
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"

using namespace duel;

namespace {
// SDL_Event is a union, so the type decides whether the motion or the button fields may be filled.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.touchId = touch;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
}  // namespace

TEST(SdlInput, MouseIsOneFingerInPixelsWithYUp) {
  Input in;
  SdlInput sdl(in);
  sdl.setWindow({540, 960}, {1080, 1920});  // HiDPI: two pixels per window unit
  sdl.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].fingerId, SdlInput::kMouseFinger);
  EXPECT_EQ(in.touches()[0].position, glm::vec2(200, 1920 - 120));
}

TEST(SdlInput, CopiesBetweenTouchAndMouseAreDropped) {
  Input in;
  SdlInput sdl(in);
  sdl.setWindow({100, 100}, {100, 100});
  // SDL marks a mouse event made from a touch with this id, and a touch made from the mouse with
  // the one below. Taking both would count one press twice.
  EXPECT_FALSE(sdl.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(sdl.handle(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)));
  EXPECT_TRUE(sdl.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)));
  EXPECT_TRUE(sdl.handle(finger(SDL_FINGERDOWN, 78, 0.5f, 0.75f)));
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  // Half of 100 is 50 across, and a quarter down from the top is 75 up from the bottom.
  EXPECT_EQ(in.touches()[0].position, glm::vec2(50, 75));
  EXPECT_NE(in.touches()[0].fingerId, in.touches()[1].fingerId);
}

TEST(SdlInput, EscapeIsTheBackControlAndLostFocusLiftsFingers) {
  Input in;
  SdlInput sdl(in);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  sdl.handle(k);
  sdl.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  in.beginFrame();
  EXPECT_TRUE(in.backPressedThisFrame());
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.handle(w);
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Cancelled);
}
