// A component whose hook throws (a pool used before it is ready, a double
// release) loses that call only: the fault is logged once with the entity
// and the component, and the rest of the scene plays on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

using namespace duel;

namespace {

struct Faulty : Component {
  int frames = 0, sequenceSteps = 0;
  bool throwInFrame = true;
  void onFirstFrame() override {
    runSequence(steps());
    callLater("Late", 0.05f, [] { throw std::logic_error("released twice"); });
  }
  void onFrame() override {
    ++frames;
    if (throwInFrame) throw std::runtime_error("used before it is ready");
  }
  Sequence steps() {
    ++sequenceSteps;
    co_await nextFrame();
    ++sequenceSteps;
    throw std::runtime_error("lost its target");
  }
};

struct Steady : Component {
  int frames = 0;
  void onFrame() override { ++frames; }
};

std::size_t faultLines() {
  std::size_t n = 0;
  for (const std::string& l : DebugLog::lines()) n += l.rfind("Hook fault", 0) == 0;
  return n;
}

}  // namespace

TEST(HookGuard, AThrowingHookStopsThatCallOnlyAndIsLoggedOncePerHook) {
  Harness h;
  h.allowHookFaults = true;
  Faulty* faulty = nullptr;
  Steady* steady = nullptr;
  h.loadScene([&](Scene& s) {
    faulty = s.create("Pool Owner")->add<Faulty>();
    steady = s.create("Bystander")->add<Steady>();
  });
  h.run(0.5f);
  const int frames = static_cast<int>(0.5f / h.frameTime + 0.5f);
  EXPECT_EQ(faulty->frames, frames);  // its frame hook still runs every frame
  EXPECT_EQ(steady->frames, frames);  // and so does everyone else's
  EXPECT_EQ(faulty->sequenceSteps, 2);
  EXPECT_EQ(h.hookFaults(), static_cast<std::uint64_t>(frames + 2));  // each fault counts
  // Logged once per hook: the frame hook, the sequence, the delayed call.
  EXPECT_EQ(faultLines(), 3u);
  EXPECT_TRUE(DebugLog::contains("Hook fault: frame of Faulty on 'Pool Owner': used before it is ready"));
  EXPECT_TRUE(DebugLog::contains("Hook fault: timed sequence of Faulty on 'Pool Owner': lost its target"));
  EXPECT_TRUE(DebugLog::contains("Hook fault: delayed call of Faulty on 'Pool Owner': released twice"));
}

TEST(HookGuard, TheHarnessFailsTheFrameThatSawAFault) {
  Harness h;
  Faulty* faulty = nullptr;
  h.loadScene([&](Scene& s) { faulty = s.create("Pool Owner")->add<Faulty>(); });
  faulty->throwInFrame = false;
  h.step();  // the sequence's first step runs, nothing throws yet
  try {
    h.step();
    FAIL() << "the sequence's fault went unnoticed";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Hook fault: timed sequence of Faulty on 'Pool Owner': lost its target");
  }
  h.allowHookFaults = true;
  h.run(0.1f);  // the delayed call's fault, allowed now
  EXPECT_EQ(h.hookFaults(), 2u);
}
