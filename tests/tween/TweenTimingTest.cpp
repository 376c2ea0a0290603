/*
 * Checks when tweens move and end: durations, delays, loops, pauses, stops, time scale and moves
 * given by speed. The fixture has already spent its first, zero-length frame, so a number of steps
 * is an exact time and the tests can look at the frame before an event and at the event itself.
 * Many of them also tell apart values read when a tween is created from values read when it sets
 * off, by moving the ball in between. Counters in the callbacks show that each report comes once
 * and on time.
 */
#include "tests/tween/TweenFixture.h"

using namespace duel;
using duel::testing::TweenTest;

TEST_F(TweenTest, MoveLandsExactlyOnItsTargetAfterItsDuration) {
  // Starts chosen so that start + (goal - start) * 1 rounds off the goal.
  const Vec3 start(0.7f, 1.1f, -0.3f), goal(3.3f, -2.7f, 0.1f);
  ball->transform().setPosition(start);
  int done = 0;
  TweenRef t = tween::travel(*ball, goal, 1.f).whenDone([&] { ++done; });
  // Thirty frames are half the duration, where out-quad gives 1 - 0.5² = 0.75, so x is 0.7 + 2.6 ·
  // 0.75 = 2.65.
  h.step(30);
  EXPECT_TRUE(t.isPlaying());
  EXPECT_NEAR(pos().x, start.x + (goal.x - start.x) * 0.75f, 1e-3f);  // out-quad, the default: 3/4 at half time
  // Frame 59 must still fall short and frame 60 must land, so neither rounding nor an extra frame
  // may shift the end.
  h.step(29);
  EXPECT_NE(pos(), goal);
  EXPECT_EQ(done, 0);
  h.step();
  EXPECT_EQ(pos(), goal);  // exactly, not nearly
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t.isDone());
  EXPECT_TRUE(t.completed());
  EXPECT_FLOAT_EQ(t.elapsed(), 1.f);
  // More frames after the end must neither repeat the report nor keep the tween in the system.
  h.step(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens().liveCount(), 0u);
}

TEST_F(TweenTest, ATweenStartedDuringAFrameFirstMovesInTheNext) {
  // Frame step 5: tweens advance after the frame hooks and before the late hooks.
  struct Watcher : Component {
    std::vector<float> seenInFrame, seenAfter;
    bool started = false;
    void onFrame() override {
      seenInFrame.push_back(transform().position().x);
      // Started once only, from inside a frame hook. The same frame's tween step comes after this
      // hook, so without a rule to hold it back the new tween would move at once.
      if (!started) tween::travel(entity(), Vec3(1, 0, 0), 0.1f).ease(Ease::Linear);
      started = true;
    }
    void onAfterFrame() override { seenAfter.push_back(transform().position().x); }
  };
  auto* w = ball->add<Watcher>();
  // At 0.05 s a frame the 0.1 s tween takes two steps, so the late hooks should see 0, 0.5 and 1.
  h.frameTime = 0.05f;
  h.step(3);
  ASSERT_EQ(w->seenAfter.size(), 3u);
  EXPECT_EQ(w->seenAfter[0], 0.f);             // started this frame: not moved yet
  EXPECT_NEAR(w->seenInFrame[1], 0.f, 1e-6f);  // the frame hooks still see the old value
  EXPECT_NEAR(w->seenAfter[1], 0.5f, 1e-5f);   // the late hooks see this frame's step
  EXPECT_EQ(w->seenAfter[2], 1.f);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
  Entity* parent = h.scene().create("Parent");
  parent->transform().setPosition(Vec3(10, 0, 0));
  parent->transform().setLocalScale(Vec3(2.f));
  ball->transform().setParent(&parent->transform(), false);
  // Local (1, 1, 0) under a parent at x = 10 with scale 2 is 10 + 2 · 1 = 12 in the world.
  tween::travel(*ball, Vec3(1, 1, 0), 0.5f, Space::Local);
  seconds(0.5f);
  EXPECT_EQ(ball->transform().localPosition(), Vec3(1, 1, 0));
  EXPECT_NEAR(pos().x, 12.f, 1e-5f);
  // The reverse: world x = 4 has to be turned into a local x of (4 - 10) / 2 = -3.
  tween::travel(*ball, Vec3(4, 0, 0), 0.5f, Space::World);
  seconds(0.5f);
  EXPECT_NEAR(pos().x, 4.f, 1e-5f);
  EXPECT_NEAR(ball->transform().localPosition().x, -3.f, 1e-5f);
}

TEST_F(TweenTest, AxisMoveLeavesTheOtherAxesToOtherCode) {
  tween::travelAxis(*ball, Axis::X, 2.f, 1.f).ease(Ease::Linear);
  for (int i = 0; i < 60; ++i) {
    // Adds up to 60 · 0.1 = 6. A tween that wrote the whole position would undo the climb each
    // frame.
    ball->transform().translate(Vec3(0, 0.1f, 0));  // something else climbs meanwhile
    h.step();
  }
  EXPECT_EQ(pos().x, 2.f);
  EXPECT_NEAR(pos().y, 6.f, 1e-4f);
  tween::travelAxis(*ball, Axis::Z, -1.f, 0.2f, Space::Local);
  seconds(0.2f);
  EXPECT_EQ(pos().z, -1.f);
  EXPECT_EQ(pos().x, 2.f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValuesAreReadWhenItEnds) {
  TweenRef t = tween::travel(*ball, Vec3(0, 4, 0), 1.f).delay(0.5f).ease(Ease::Linear);
  h.step(15);
  // Done half way through the delay. A start read at creation would still be 0 and would pull the
  // ball back down when the move sets off.
  ball->transform().setPosition(Vec3(0, 2, 0));  // moved by the game during the delay
  h.step(15);
  EXPECT_NEAR(pos().y, 2.f, 1e-5f);  // the delay is over: it has only just set off
  // The elapsed time leaves out the delay, so it is still about zero here.
  EXPECT_LT(t.elapsed(), 1e-5f);
  seconds(0.5f);
  // From 2 to 4, half way is 3; with the old start of 0 it would be 2.
  EXPECT_NEAR(pos().y, 3.f, 1e-4f);  // half way from where it was when the delay ended
  seconds(0.5f);
  EXPECT_EQ(pos(), Vec3(0, 4, 0));
  EXPECT_TRUE(t.completed());
}

TEST_F(TweenTest, QueuedMovesStartWhereThePreviousOneEnded) {
  std::vector<Vec3> starts;
  tween::travel(*ball, Vec3(1, 0, 0), 0.5f).whenDone([&] {
    starts.push_back(pos());
    // Started from the first move's completion, so its start is the place where that move ended.
    // The inner callback also uses the list, which must therefore outlive both moves.
    tween::travel(*ball, Vec3(1, 1, 0), 0.5f).whenDone([&] { starts.push_back(pos()); });
  });
  seconds(0.5f);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], Vec3(1, 0, 0));
  // The follow-up is already live in the frame that finished the first, and the next half second
  // is enough to complete it.
  EXPECT_EQ(tweens().liveCount(), 1u);
  seconds(0.5f);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1], Vec3(1, 1, 0));
}

// One row of the table below: a kind of loop, how many loops, and the x at which a move from 1 to
// 3 should come to rest.
struct LoopCase {
  LoopKind kind;
  int loops;
  float endX;
};

// Adds the parameter to the tween fixture, which is already a GoogleTest fixture, so only the
// parameter interface is mixed in.
class LoopEnds : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopEnds, EndPositionAfterEveryLoop) {
  auto [kind, loops, endX] = GetParam();
  ball->transform().setPosition(Vec3(1, 0, 0));
  int each = 0, done = 0;
  TweenRef t = tween::travel(*ball, Vec3(3, 0, 0), 0.25f)
                   .loop(loops, kind)
                   .eachLoop([&] { ++each; })
                   .whenDone([&] { ++done; });
  // Stops three frames before the end, when all loops but the last have reported and the tween as
  // a whole has not.
  seconds(0.25f * loops - 0.05f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(each, loops - 1);
  seconds(0.05f);
  EXPECT_EQ(each, loops);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t.loopsDone(), loops);
  EXPECT_NEAR(pos().x, endX, 1e-5f);
}

// Restart ends at 3. Out and back ends at 1 after an even number of loops and at 3 after an odd
// one. Incremental adds 2 a loop: 1 + 3 · 2 = 7.
INSTANTIATE_TEST_SUITE_P(Tween, LoopEnds,
                         ::testing::Values(LoopCase{LoopKind::Restart, 3, 3.f},
                                           LoopCase{LoopKind::OutAndBack, 2, 1.f},
                                           LoopCase{LoopKind::OutAndBack, 3, 3.f},
                                           LoopCase{LoopKind::Incremental, 3, 7.f},
                                           LoopCase{LoopKind::Incremental, 1, 3.f}));

TEST_F(TweenTest, OutAndBackRetracesTheWayOut) {
  // The ease is deliberately lopsided. At 0.2 s x is 2 · 0.4² = 0.32, and at 0.8 s it must be the
  // same again; easing the way back afresh would give 2 - 2 · 0.6² = 1.28.
  tween::travel(*ball, Vec3(2, 0, 0), 0.5f).loop(2, LoopKind::OutAndBack).ease(Ease::QuadIn);
  seconds(0.2f);
  float out = pos().x;
  seconds(0.6f);  // 0.8 s: the same moment of the way back, mirrored
  EXPECT_NEAR(pos().x, out, 1e-4f);
  seconds(0.2f);
  EXPECT_EQ(pos().x, 0.f);
}

TEST_F(TweenTest, EndlessLoopKeepsGoingUntilStopped) {
  int each = 0, done = 0;
  TweenRef t = tween::travel(*ball, Vec3(1, 0, 0), 0.5f)
                   .loop(-1, LoopKind::OutAndBack)
                   .eachLoop([&] { ++each; })
                   .whenDone([&] { ++done; });
  seconds(60.f);
  EXPECT_TRUE(t.isPlaying());
  // 60 s at 0.5 s a loop is exactly 120, so no time is lost or gained from one loop to the next.
  EXPECT_EQ(each, 120);
  EXPECT_EQ(done, 0);
  seconds(0.1f);
  // An endless tween has no final loop, so completing it means finishing the current one; odd
  // loops run outward.
  t.stop(true);  // the end of the loop under way: loop 121 runs out, so it lands at the far end
  EXPECT_EQ(pos().x, 1.f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t.isDone());
}

TEST_F(TweenTest, ZeroLengthEndlessLoopRunsOneLoopAFrameInsteadOfSpinning) {
  int each = 0;
  // A loop of no length uses up none of the frame's time, so running loops until the time is spent
  // would never return.
  tween::travel(*ball, Vec3(1, 0, 0), 0.f).loop(-1).eachLoop([&] { ++each; });
  h.step(5);
  EXPECT_EQ(each, 5);
  EXPECT_EQ(pos().x, 1.f);
}

TEST_F(TweenTest, StopWithoutCompletionStaysWhereItIs) {
  int done = 0;
  TweenRef t = tween::travel(*ball, Vec3(4, 0, 0), 1.f).ease(Ease::Linear).whenDone([&] { ++done; });
  seconds(0.5f);
  t.stop();
  float x = pos().x;
  EXPECT_NEAR(x, 2.f, 1e-4f);
  seconds(1.f);
  // The tween is half way when stopped; the ball must keep that very position through the time in
  // which it would have arrived.
  EXPECT_EQ(pos().x, x);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t.isDone());
  EXPECT_FALSE(t.completed());
  // Completion cannot be asked for afterwards, so the ball does not jump to 4.
  t.stop(true);  // already ended: nothing happens
  EXPECT_EQ(pos().x, x);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, StopWithCompletionJumpsToTheEndOnce) {
  int done = 0;
  TweenRef t = tween::travel(*ball, Vec3(4, 0, 0), 1.f).loop(3, LoopKind::OutAndBack).whenDone([&] { ++done; });
  seconds(0.3f);
  // Stopped within the first loop, but the jump goes to the end of all three: out, back, out.
  t.stop(true);
  EXPECT_EQ(pos().x, 4.f);  // three loops out and back end at the far end
  EXPECT_EQ(done, 1);
  t.stop(true);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StopDuringTheDelayStillReadsTheStartAndLandsOnTheEnd) {
  ball->transform().setPosition(Vec3(1, 0, 0));
  int done = 0;
  // Created with the ball already on its goal: a start read now would make each step 0 long and
  // leave the ball at 1.
  TweenRef t = tween::travel(*ball, Vec3(1, 0, 0), 1.f).loop(2, LoopKind::Incremental).delay(5.f).whenDone([&] {
    ++done;
  });
  tween::travel(*ball, Vec3(0, 0, 0), 0.f);  // it is at the origin by the time of the stop
  h.step();
  EXPECT_EQ(pos(), Vec3(0.f));
  // The 5 s delay is far from over, so the stop itself has to read the start, now 0, before it can
  // work out the end.
  t.stop(true);
  EXPECT_EQ(pos(), Vec3(2, 0, 0));  // two steps of (0 → 1)
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StopByTargetWithAndWithoutCompletion) {
  auto* sw = ball->add<duel::testing::Swatch>();
  Entity* other = h.scene().create("Other");
  int done = 0;
  tween::travel(*ball, Vec3(5, 0, 0), 1.f).whenDone([&] { ++done; });
  tween::fade(*sw, 0.f, 1.f).whenDone([&] { ++done; });
  TweenRef kept = tween::travel(*other, Vec3(5, 0, 0), 1.f);
  seconds(0.2f);
  EXPECT_TRUE(tweens().isTweening(*sw));
  // The return value counts the tweens that were stopped. Stopped without completion, the fade
  // does not report, which leaves the single report below to the move.
  EXPECT_EQ(tweens().stopTweensOf(*sw), 1);  // only the component's own tween
  float alpha = sw->colour.a;
  EXPECT_GT(alpha, 0.f);
  EXPECT_EQ(tweens().stopTweensOf(*ball, true), 1);  // what is left on the entity
  EXPECT_EQ(pos().x, 5.f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens().isTweening(*ball));
  EXPECT_TRUE(kept.isPlaying());
  EXPECT_EQ(tweens().liveCount(), 1u);
  seconds(1.f);
  // The fade must stay frozen where it was stopped, although its entity's other tween was
  // completed.
  EXPECT_EQ(sw->colour.a, alpha);
}

TEST_F(TweenTest, PauseAndResumeByHandleAndByTarget) {
  auto* sw = ball->add<duel::testing::Swatch>();
  TweenRef move = tween::travel(*ball, Vec3(2, 0, 0), 1.f).ease(Ease::Linear);
  TweenRef fade = tween::fade(*sw, 0.f, 1.f).ease(Ease::Linear);
  seconds(0.5f);
  move.pause();
  EXPECT_TRUE(move.isPaused());
  EXPECT_FALSE(move.isPlaying());
  seconds(0.5f);
  EXPECT_NEAR(pos().x, 1.f, 1e-4f);
  // Pausing one handle leaves the ball's other tween running, so the fade reaches its end at 1 s
  // as usual.
  EXPECT_TRUE(fade.isDone());
  move.resume();
  seconds(0.25f);
  EXPECT_NEAR(pos().x, 1.5f, 1e-4f);
  // Only the move is counted, since the fade is already over.
  EXPECT_EQ(tweens().pauseTweensOf(*ball), 1);  // the entity's tweens, its components' included
  seconds(1.f);
  EXPECT_NEAR(pos().x, 1.5f, 1e-4f);
  EXPECT_EQ(tweens().resumeTweensOf(*ball), 1);
  // The move has now run 0.5 + 0.25 + 0.25 s, its full second, with both pauses left out.
  seconds(0.25f);
  EXPECT_EQ(pos().x, 2.f);
}

TEST_F(TweenTest, PausedDelayDoesNotRunDown) {
  TweenRef t = tween::travel(*ball, Vec3(1, 0, 0), 0.5f).delay(0.5f);
  t.pause();
  seconds(2.f);
  EXPECT_EQ(pos().x, 0.f);
  t.resume();
  // After the resume the whole 0.5 s delay and the 0.5 s move are still to come, so 0.9 s is just
  // too short and 1 s is enough.
  seconds(0.9f);
  EXPECT_LT(pos().x, 1.f);
  seconds(0.1f);
  EXPECT_EQ(pos().x, 1.f);
}

TEST_F(TweenTest, UnscaledTweensRunOnRealTime) {
  Entity* other = h.scene().create("Other");
  tween::travel(*ball, Vec3(1, 0, 0), 1.f);
  TweenRef real = tween::travel(*other, Vec3(1, 0, 0), 1.f).unscaled();
  // Scaled time now stands still, so the ball waits at 0 while the unscaled tween finishes.
  h.engine().clock.timeScale = 0.f;  // the game is paused
  seconds(1.f);
  EXPECT_EQ(pos().x, 0.f);
  EXPECT_EQ(other->transform().position().x, 1.f);
  EXPECT_TRUE(real.completed());
  h.engine().clock.timeScale = 0.5f;
  // At half speed 2 real seconds are 1 s of game time, the ball's whole duration.
  seconds(2.f);
  EXPECT_EQ(pos().x, 1.f);
}

TEST_F(TweenTest, SpeedBasedMoveTakesItsDurationFromTheDistanceAtItsStart) {
  TweenRef t = tween::travelAtSpeed(*ball, Vec3(0, 8, 0), 2.f).delay(0.5f);
  seconds(0.25f);
  // Leaves 4 units at a speed of 2, so the move lasts 2 s. Worked out at creation, from 8 units,
  // it would have been 4 s.
  ball->transform().setPosition(Vec3(0, 4, 0));  // half the way gone before it starts
  seconds(0.25f);
  seconds(1.f);
  EXPECT_FLOAT_EQ(t.duration(), 2.f);
  // The delay is over and 1 s of the 2 s has passed, so the ball is still on its way.
  EXPECT_LT(pos().y, 8.f);
  seconds(1.f);
  EXPECT_EQ(pos().y, 8.f);
}
