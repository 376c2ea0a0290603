/*
 * Checks how raw key and pad events become per-side actions and aim. Events are queued on an
 * Input, beginFrame turns the queue into one frame's state, and the assertions then read that
 * state through controls(), so a check made before beginFrame would not see the new events. The
 * first tests queue events by hand; the last one drives SDL virtual joysticks through SdlInput
 * into the same path.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

using namespace duel;

namespace {
void push(Input& in, InputEvent::Type t, int id = 0, int code = 0, glm::vec2 v = {}) { in.push({t, id, code, v}); }
using T = InputEvent::Type;
}  // namespace

TEST(Controls, TwoKeysOfOneSideHeldAtOnceMakeADiagonalAndLetGoOneByOne) {
  Input in;
  push(in, T::KeyDown, 0, static_cast<int>(Key::W));
  push(in, T::KeyDown, 0, static_cast<int>(Key::D));
  in.beginFrame();
  // This reference is kept across the next beginFrame, so the later checks through it read the
  // second frame.
  const Controls& c = in.controls();
  EXPECT_TRUE(c.pressed(Side::Red, Action::Up));
  EXPECT_TRUE(c.pressed(Side::Red, Action::Right));
  // Up and right together give (1, 1) scaled to length 1: 1 / sqrt(2) is about 0.7071 on each
  // axis.
  EXPECT_NEAR(c.aim(Side::Red).x, 0.7071f, 1e-3f);
  EXPECT_NEAR(c.aim(Side::Red).y, 0.7071f, 1e-3f);
  EXPECT_EQ(c.aim(Side::Blue), glm::vec2(0.f));
  EXPECT_EQ(c.lastDevice(), InputDevice::Keyboard);
  push(in, T::KeyUp, 0, static_cast<int>(Key::W));
  in.beginFrame();
  EXPECT_TRUE(c.released(Side::Red, Action::Up));
  EXPECT_TRUE(c.held(Side::Red, Action::Right));
  // D is still down but went down a frame earlier, so it counts as held and no longer as pressed.
  EXPECT_FALSE(c.pressed(Side::Red, Action::Right));
}

TEST(Controls, AKeyPressedAndLetGoBetweenTwoFramesIsStillSeen) {
  Input in;
  push(in, T::KeyDown, 0, static_cast<int>(Key::Enter));
  push(in, T::KeyUp, 0, static_cast<int>(Key::Enter));
  in.beginFrame();
  EXPECT_TRUE(in.controls().pressed(Side::Blue, Action::Main));
  EXPECT_FALSE(in.controls().held(Side::Blue, Action::Main));
}

TEST(Controls, AStickAtRestAimsNowhereAndPressesNothing) {
  Input in;
  push(in, T::PadConnect, 1);
  // About 0.22 from the centre, which has to count as rest; the 0.9 push further down has to count
  // as a direction.
  push(in, T::PadStick, 1, 0, {0.1f, -0.2f});  // a worn stick's drift
  in.beginFrame();
  const Controls& c = in.controls();
  EXPECT_FALSE(c.aimIsStick(Side::Blue));
  EXPECT_EQ(c.aim(Side::Blue), glm::vec2(0.f));
  for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right}) EXPECT_FALSE(c.held(Side::Blue, a));
  push(in, T::PadStick, 1, 0, {0.f, 0.9f});
  in.beginFrame();
  EXPECT_TRUE(c.aimIsStick(Side::Blue));
  EXPECT_TRUE(c.pressed(Side::Blue, Action::Up));
  EXPECT_EQ(c.lastDevice(), InputDevice::Pad);
}

TEST(Controls, APadPulledOutLetsGoOfWhatItHeld) {
  Input in;
  push(in, T::PadConnect, 0);
  push(in, T::PadDown, 0, static_cast<int>(PadButton::South));
  push(in, T::PadStick, 0, 0, {1.f, 0.f});
  in.beginFrame();
  EXPECT_TRUE(in.controls().held(Side::Red, Action::Main));
  // No PadUp or centred stick is queued, so the release has to come from the disconnect alone.
  push(in, T::PadDisconnect, 0);
  in.beginFrame();
  EXPECT_TRUE(in.controls().released(Side::Red, Action::Main));
  EXPECT_FALSE(in.controls().held(Side::Red, Action::Right));
  EXPECT_FALSE(in.controls().padPresent(0));
}

// SDL's virtual joysticks stand in for pads plugged in and pulled out.
TEST(SdlPads, PadsPluggedInTakeRedThenBlueAndAPulledOneFreesItsSlot) {
  // Set before the subsystem starts, since SDL reads this hint during joystick start-up.
  SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  Input in;
  {
    SdlInput sdl(in);
    auto pump = [&] {
      SDL_Event e;
      while (SDL_PollEvent(&e)) sdl.handle(e);
      in.beginFrame();
    };
    const int a = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
    const int b = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(a, 0) << SDL_GetError();
    ASSERT_GE(b, 0) << SDL_GetError();
    pump();
    EXPECT_TRUE(in.controls().padPresent(0));
    EXPECT_TRUE(in.controls().padPresent(1));

    SDL_Joystick* second = SDL_JoystickOpen(b);
    ASSERT_NE(second, nullptr);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
    // A virtual button's new state only becomes an event on a joystick update.
    SDL_JoystickUpdate();
    pump();
    EXPECT_TRUE(in.controls().pressed(Side::Blue, Action::Main));
    EXPECT_FALSE(in.controls().held(Side::Red, Action::Main));
    SDL_JoystickClose(second);

    SDL_JoystickDetachVirtual(a);
    pump();
    EXPECT_FALSE(in.controls().padPresent(0));
    EXPECT_TRUE(in.controls().padPresent(1));
    // Device indices close up after a detach: with pads at 0 and 1, removing 0 moves the second to
    // index 0, while its player slot stays 1.
    SDL_JoystickDetachVirtual(0);
    pump();
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
