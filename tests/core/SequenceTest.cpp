/*
 * Checks timed sequences, which are coroutines run by a component, and the delayed calls kept by
 * name beside them. Runner logs each step it reaches, so a test compares the log with the game
 * time it has let pass. makeRunner plays the scene's first frame beforehand, so times count from 0
 * when a test starts its sequence.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace duel;

namespace {

struct Runner : Component {
  std::vector<std::string> log;
  // Must be set from the result of runSequence before the first wait ends, because steps() uses it
  // to stop itself. During the first step it still holds its old value.
  SequenceId id = 0;
  bool stopInside = false;

  Sequence steps() {
    log.push_back("step1");
    co_await wait(0.2f);
    // Logged in whole milliseconds, rounded by the added 0.5, so that small errors in the summed
    // frame times do not show.
    log.push_back("step2@" + std::to_string(static_cast<int>(gameClock().sceneTime * 1000 + 0.5)));
    if (stopInside) {
      stopSequence(id);
      log.push_back("after-stop");  // the running step is not cut short
    }
    co_await wait(0.6f);
    log.push_back("step3@" + std::to_string(static_cast<int>(gameClock().sceneTime * 1000 + 0.5)));
  }
  Sequence inner() {
    log.push_back("inner1");
    co_await nextFrame();
    log.push_back("inner2");
  }
  Sequence outer() {
    log.push_back("outer1");
    co_await inner();
    log.push_back("outer2");
  }
  // The flag is read through the pointer at later frames, so it must outlive the sequence.
  Sequence waitsFor(bool* flag) {
    co_await until([flag] { return *flag; });
    log.push_back("released");
  }
};

Runner* makeRunner(Harness& h) {
  h.loadScene([](Scene& s) { s.create("R")->add<Runner>(); });
  h.step();  // the scene's first frame (time 0)
  return h.findComponent<Runner>();
}

}  // namespace

TEST(Sequence, FirstStepRunsAtOnceAndWaitsLandOnTheirFrames) {
  Harness h;
  Runner* r = makeRunner(h);
  r->id = r->runSequence(r->steps());
  EXPECT_EQ(r->log, (std::vector<std::string>{"step1"}));
  h.run(0.2f);
  EXPECT_EQ(r->log.back(), "step2@200");
  h.run(0.6f);
  EXPECT_EQ(r->log.back(), "step3@800");
  EXPECT_FALSE(r->isSequenceRunning(r->id));
}

TEST(Sequence, StoppingFromInsideFinishesTheRunningStepOnly) {
  Harness h;
  Runner* r = makeRunner(h);
  r->stopInside = true;
  r->id = r->runSequence(r->steps());
  h.run(2.f);
  // Two seconds reach well past 0.8 s, when step3 would have been logged had the stop not worked.
  EXPECT_EQ(r->log, (std::vector<std::string>{"step1", "step2@200", "after-stop"}));
}

TEST(Sequence, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
  Harness h;
  Runner* r = makeRunner(h);
  r->runSequence(r->outer());
  // Awaiting the inner sequence runs its first step at once, within the same call.
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer1", "inner1"}));
  h.step();
  // A single frame both ends the inner sequence and resumes the outer one, with no extra frame
  // between them.
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

TEST(Sequence, UntilResumesWhenItsConditionHolds) {
  Harness h;
  Runner* r = makeRunner(h);
  bool flag = false;
  r->runSequence(r->waitsFor(&flag));
  h.step(5);
  EXPECT_TRUE(r->log.empty());
  flag = true;
  h.step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"released"}));
}

TEST(Sequence, DiesWhenItsEntityIsDeactivatedButDelayedCallsSurvive) {
  Harness h;
  Runner* r = makeRunner(h);
  int calls = 0;
  r->runSequence(r->steps());
  r->callLater("Ping", 0.5f, [&] { ++calls; });
  r->entity().setActive(false);
  // Long enough for both the wait of 0.2 s and the call at 0.5 s to come due, so only the sequence
  // was lost.
  h.run(1.f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"step1"}));
  EXPECT_EQ(calls, 1);
  // An inactive entity cannot start one either.
  EXPECT_EQ(r->runSequence(r->steps()), 0u);
}

TEST(Sequence, DelayedCallsDieWithTheirEntity) {
  Harness h;
  Runner* r = makeRunner(h);
  int calls = 0;
  r->runSequence(r->steps());
  r->callLater("Ping", 0.5f, [&] { ++calls; });
  r->entity().destroy();
  h.run(1.f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(h.scene().sequenceCount(), 0u);
}

TEST(DelayedCall, CancelByNameRepeatAndPending) {
  Harness h;
  Runner* r = makeRunner(h);
  int once = 0, repeated = 0;
  r->callLater("GoHome", 2.f, [&] { ++once; });
  r->callRepeating("Tick", 0.f, 0.5f, [&] { ++repeated; });
  EXPECT_TRUE(r->isCallPending("GoHome"));
  h.run(1.f);
  r->cancelCall("GoHome");
  EXPECT_FALSE(r->isCallPending("GoHome"));
  // Brings the total to 2.51 s, just past the repeat due at 2.5 s and also past the 2 s at which
  // the cancelled call would have run.
  h.run(1.51f);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeated, 6);  // 0.0 … 2.5 every 0.5 s (the first one on the next frame)
  r->cancelCall("Tick");
  h.run(1.f);
  EXPECT_EQ(repeated, 6);
}

TEST(DelayedCall, ACallbackMayScheduleAndCancelOthers) {
  Harness h;
  Runner* r = makeRunner(h);
  std::vector<std::string> order;
  r->callLater("A", 0.1f, [&] {
    order.push_back("A");
    // B is due at the same time as A but was scheduled after it, so it must be dropped even though
    // its time has already come.
    r->cancelCall("B");
    r->callLater("C", 0.1f, [&] { order.push_back("C"); });
  });
  r->callLater("B", 0.1f, [&] { order.push_back("B"); });
  h.run(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C"}));
}
