/*
 * Feeds finger events into an Input and checks what the game sees frame by frame. Events given
 * between frames show up in the touch list only after beginFrame, so each test queues events,
 * begins a frame and then reads.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace duel;

TEST(Input, PressAndLiftBetweenTwoFramesAreBothSeen) {
  Input in;
  in.fingerDown(3, {10, 10});
  in.fingerUp(3, {10, 10});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, PhasesAndDeltas) {
  Input in;
  in.fingerDown(0, {0, 0});
  in.beginFrame();
  in.fingerMove(0, {5, 0});
  in.fingerMove(0, {8, 2});
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  // Both moves fall into one frame, so the delta runs from the old position (0, 0) to the last one
  // (8, 2).
  EXPECT_EQ(in.touches()[0].delta, glm::vec2(8, 2));
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_TRUE(in.pointerHeld());
}

TEST(Input, TenFingersAtMostAndStrayEventsIgnored) {
  Input in;
  for (int i = 0; i < 12; ++i) in.fingerDown(i, {float(i), 0});
  in.fingerUp(99, {0, 0});   // never went down
  in.fingerMove(98, {0, 0});
  in.fingerDown(0, {1, 1});  // a repeat
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), Input::kMaxFingers);
}

TEST(Input, CapturedFingerIsHiddenFromTheGameUntilItLifts) {
  Input in;
  in.fingerDown(1, {0, 0});
  in.fingerDown(2, {5, 5});
  in.beginFrame();
  in.capture(1);
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.allTouches().size(), 2u);
  in.fingerUp(1, {0, 0});
  in.beginFrame();
  // Finger 1 is in its last frame here and stays hidden, so the one touch counted is finger 2.
  EXPECT_EQ(in.touchCount(), 1);
  in.beginFrame();
  in.fingerDown(1, {0, 0});
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 2);  // the same id again is a new, uncaptured finger
}
